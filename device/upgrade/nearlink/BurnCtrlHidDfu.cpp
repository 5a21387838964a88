#include "BurnCtrlHidDfu.h"

#include "BurnFrame.h"
#include "DataConvertor.h"
#include "NearLinkLog.h"
#include "NearLinkTiming.h"
#include "core/ModelData.h"
#include "transport/UHid.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr int LoaderUsagePage = 0xFFB2;
constexpr int LoaderUsage = 1;
constexpr int ReportSize = BurnCtrlHidDfu::ReportData + 1;
constexpr int AnswerSize = 65;
constexpr int BarWidth = 25;
const QString NoFrame = QStringLiteral("\n");

unsigned short chooseLoader(const QVariantMap& deviceInfo, const QString& connectType)
{
    const ModelData::NearLinkLoaders& ids = ModelData::nearLinkLoaders();
    const bool wireless = connectType == QLatin1String("wireless");
    if (deviceInfo.value(QStringLiteral("ChipType")).toInt() == 10)
        return wireless ? ids.wirelessChip10 : ids.wiredChip10;
    return wireless ? ids.wireless : ids.wired;
}

QString frameText(const QByteArray& frame)
{
    QString text;
    if (DataConvertor::Buf2ByteStr(reinterpret_cast<const unsigned char*>(frame.constData()), unsigned(frame.size()),
                                   text)
        != 0)
        return NoFrame;
    return text;
}

} // namespace

BurnCtrlHidDfu::BurnCtrlHidDfu(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : QObject(parent)
    , deviceInfo(std::move(deviceInfo))
    , vid(static_cast<unsigned short>(this->deviceInfo.value(QStringLiteral("Vid")).toUInt()))
    , loaderPid(chooseLoader(this->deviceInfo, connectType))
{
}

BurnCtrlHidDfu::~BurnCtrlHidDfu() = default;

void BurnCtrlHidDfu::InitBurnCmdByArray(const QMap<int, BIN_INFO>& images)
{
    commandList.clear();
    commandTypes.clear();
    commandPaths.clear();
    commandImages.clear();
    for (auto image = images.cbegin(); image != images.cend(); ++image) {
        const int index = commandList.size();
        const QByteArray frame = BurnFrame::forImage(*image);
        commandList.append(frame.isEmpty() ? NoFrame : frameText(frame));
        commandTypes.insert(index, frame.isEmpty() ? LoaderPlaceholder : ImageCommand);
        commandPaths.insert(index, image->filePath);
        commandImages.insert(index, *image);
    }
    if (autoBurn) {
        commandTypes.insert(commandList.size(), ClosingCommand);
        commandList.append(frameText(BurnFrame::closing()));
    }
    currentCommand = 0;
}

QVariantList BurnCtrlHidDfu::findLoader(int rounds)
{
    if (!hid)
        hid = std::make_unique<UHid>(nullptr, nullptr, nullptr);
    const ModelData::NearLinkLoaders& ids = ModelData::nearLinkLoaders();
    for (int round = 0; round < rounds; ++round) {
        QVariantList loaders = hid->getDeviceList(vid, loaderPid, LoaderUsagePage, LoaderUsage, QString());
        if (loaders.isEmpty())
            loaders = hid->getDeviceList(ids.fallbackVid, ids.fallbackPid, LoaderUsagePage, LoaderUsage, QString());
        if (loaders.size() == 1)
            return loaders;
        if (round + 1 < rounds)
            QThread::msleep(unsigned(NearLinkTiming::current().loaderRoundPauseMs));
    }
    return {};
}

bool BurnCtrlHidDfu::LoaderPresent()
{
    return !findLoader(1).isEmpty();
}

unsigned int BurnCtrlHidDfu::Connect()
{
    const NearLinkTiming timing = NearLinkTiming::current();
    const QVariantList loaders = findLoader(timing.loaderRounds);
    if (loaders.isEmpty()) {
        ++enumFailCount;
        return LoaderNotFound;
    }
    const unsigned int opened = openLoader(loaders);
    if (opened != Done)
        return opened;
    busy = true;
    currentCommand = 0;
    crcRetryCount = 0;
    return CommonAction2();
}

unsigned int BurnCtrlHidDfu::openLoader(const QVariantList& loaders)
{
    loaderPath = loaders.first().toMap().value(QStringLiteral("path")).toString();
    if (hid->openSingleDevice(loaderPath))
        return Done;
    if (openFailCount < MaxOpenFailures) {
        ++openFailCount;
        QThread::msleep(unsigned(NearLinkTiming::current().loaderOpenPauseMs));
        return LoaderNotFound;
    }
    qCCritical(lcNearLink) << "openDevice error !";
    return OpenGaveUp;
}

// Runs the list from currentCommand to its closing command or first failure.
unsigned int BurnCtrlHidDfu::CommonAction2()
{
    if (commandList.isEmpty())
        return NothingToBurn;
    while (currentCommand < commandList.size()) {
        if (stopRequested())
            return Stopped;
        if (currentCommand < commandImages.size())
            qCInfo(lcNearLink).noquote() << commandImages.value(currentCommand).imageName;
        const int type = GetCurrentCmdType();
        const QString& text = commandList.at(currentCommand);
        if (type != LoaderPlaceholder && text != NoFrame) {
            unsigned char frame[DataConvertor::MaxFrameBytes];
            unsigned int length = 0;
            if (DataConvertor::ByteStr2Buf(text, frame, length) != 0)
                return WriteFailed;
            const unsigned int written = hidWriteData(frame, int(length), false, 0);
            if (written != Done)
                return written;
        }
        const unsigned int result = runCommand(type);
        if (result != Done || type == ClosingCommand)
            return result;
    }
    return Done;
}

// Advances currentCommand unless the image goes again after a CRC mismatch.
unsigned int BurnCtrlHidDfu::runCommand(int type)
{
    switch (type) {
    case ImageCommand: {
        const unsigned int result = StartBurn();
        qCInfo(lcNearLink) << "CommonAction2Sub" << 139 << result;
        if (result == CrcMismatch && ++crcRetryCount < MaxCrcMismatches)
            return Done;
        crcRetryCount = 0;
        ++currentCommand;
        return result;
    }
    case LoaderPlaceholder:
        SetProgressRange();
        ++currentCommand;
        return Done;
    case ClosingCommand:
        emit SignalBurnFileFinish();
        currentCommand = 0;
        progressTotal = 0;
        loader = DfuImageLoader();
        return Done;
    default:
        currentCommand = commandList.size();
        return Done;
    }
}

int BurnCtrlHidDfu::GetCurrentCmdType() const
{
    return commandTypes.value(currentCommand, PastTheList);
}

bool BurnCtrlHidDfu::stopRequested() const
{
    return running && !running->load();
}

unsigned int BurnCtrlHidDfu::StartBurn()
{
    if (!busy)
        return NotBusy;
    const QString path = commandPaths.value(currentCommand);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.size() == 0)
        return FileMissing;
    const BIN_INFO image = commandImages.value(currentCommand);
    // Length 0 would load the whole package: an empty image sends nothing.
    if (image.GetFileSize() == 0)
        return Done;
    const int loaded = loader.LoadFile(path, image.GetFileIndex(), image.GetFileSize());
    if (loaded != DfuImageLoader::Loaded)
        return unsigned(loaded);
    return DfuloadDoDnloadHidDfu(loader.image());
}

unsigned int BurnCtrlHidDfu::DfuloadDoDnloadHidDfu(const dfu_file& image)
{
    qCInfo(lcNearLink) << "Copying data from PC to DFU device";
    DfuProgressBar("Download", 0, 1);
    const qint64 expected = image.totalSize - image.suffixLength;
    const auto* data = reinterpret_cast<const unsigned char*>(image.firmware.constData());
    const unsigned short crc = DataConvertor::SopCrc16(data, unsigned(expected));
    qCInfo(lcNearLink) << "DfuloadDoDnloadHidDfu expectedSize" << expected;
    qCInfo(lcNearLink) << "DfuloadDoDnloadHidDfu CRC" << crc;
    qint64 sent = 0;
    while (sent < expected) {
        if (stopRequested())
            return Stopped;
        const qint64 chunk = std::min<qint64>(ReportData, expected - sent);
        const unsigned int result = hidWriteData(data + sent, int(chunk), expected - sent <= ReportData, crc);
        if (result != Done)
            return result;
        sent += chunk;
        DfuProgressBar("Download", quint64(sent), quint64(expected + chunk));
        UpdateProgress(unsigned(chunk), 0);
    }
    qCInfo(lcNearLink) << "Done!";
    return Done;
}

unsigned int BurnCtrlHidDfu::hidWriteData(const unsigned char* data, int length, bool last, unsigned short crc)
{
    if (!hid || length < 0 || length > ReportData)
        return WriteFailed;
    unsigned char report[ReportSize];
    std::fill(std::begin(report), std::end(report), 0xFF);
    report[0] = 0;
    std::copy(data, data + length, report + 1);
    if (hid->writeDeviceData(report, ReportSize) < 0)
        return WriteFailed;
    unsigned char answer[AnswerSize] = {};
    if (!hid->readTimeout(answer, AnswerSize, NearLinkTiming::current().answerTimeoutMs))
        return NoAnswer;
    if (!last)
        return Done;
    const unsigned short loaderCrc = qFromLittleEndian<quint16>(answer);
    qCInfo(lcNearLink) << "mCrc::" << loaderCrc;
    qCInfo(lcNearLink) << "CRC::" << crc;
    return loaderCrc == crc ? Done : CrcMismatch;
}

void BurnCtrlHidDfu::cleanDevice()
{
    if (hid)
        hid->closeWCHDevice();
    hid.reset();
}

void BurnCtrlHidDfu::SetProgressRange()
{
    emit SignalSetProgressRange(0, ProgressMaximum);
    progressTotal = 0;
    UpdateProgress(0, imageBytes(!loaderDfu));
}

// A sum of 0 counts every image, loaders included: the chip kind the burner
// serves counts as a USB one.
void BurnCtrlHidDfu::UpdateProgress(unsigned int sent, unsigned int sum)
{
    if (sum == 0)
        sum = imageBytes(true);
    progressTotal += sent;
    if (progressTotal == sum) {
        emit SignalSetProgressValue(ProgressMaximum);
        progressTotal = 0;
    } else if (progressTotal != 0 && sum != 0) {
        emit SignalSetProgressValue(int(float(progressTotal) / float(sum) * float(ProgressMaximum)));
    } else {
        emit SignalSetProgressValue(0);
    }
}

unsigned int BurnCtrlHidDfu::imageBytes(bool withLoaders) const
{
    unsigned int sum = 0;
    for (const BIN_INFO& image : commandImages) {
        if (withLoaders || image.type != 0)
            sum += image.GetFileSize();
    }
    return sum;
}

void BurnCtrlHidDfu::DfuProgressBar(const char* text, unsigned long long done, unsigned long long max)
{
    if (max < done)
        max = done + 1;
    if (max == 0)
        max = 1;
    const int step = int(std::min<unsigned long long>(BarWidth, BarWidth * done / max));
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (step == barStep && second == barSecond)
        return;
    barStep = step;
    barSecond = second;
    const QString bar = QString(step, QLatin1Char('=')).leftJustified(BarWidth, QLatin1Char(' '));
    const QString line = QStringLiteral("\r%1\t[%2] %3 %4 bytes")
                             .arg(QLatin1String(text), bar)
                             .arg(100 * done / max)
                             .arg(done);
    qCDebug(lcNearLink).noquote() << line;
    emit SignalBurnProgress(line);
    if (step == BarWidth)
        qCDebug(lcNearLink).noquote() << QStringLiteral("\n%1 done.\n").arg(QLatin1String(text));
}
