#include "BurnCtrlHidDfu.h"

#include "BurnFrame.h"
#include "DataConvertor.h"
#include "Global.h"
#include "NearLinkLog.h"
#include "NearLinkTiming.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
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

enum ImageType { Loader = 0, KeyValue = 2, Otp = 3, OtpSecond = 4, Factory = 6, Version = 7 };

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

bool closesWithFrame(int endMode)
{
    return endMode == 1 || endMode == 2;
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

// The maps are keyed by command index, which is the image's index in the
// list that is built: loaders come first, and outside erase-only lists every
// image gets one command.
void BurnCtrlHidDfu::InitBurnCmdByArray(const QMap<int, BIN_INFO>& images)
{
    commandList.clear();
    commandTypes.clear();
    commandPaths.clear();
    currentCommand = 0;
    bool eraseDone = false;
    QMap<int, BIN_INFO> list;
    for (auto image = images.cbegin(); image != images.cend(); ++image) {
        const int index = commandList.size();
        if (image->type == Loader) {
            QString text;
            LoaderSendPayload(text, list, *image, index);
            commandList.append(text);
            commandTypes.insert(index, LoaderPlaceholder);
        } else if (!eraseOnly) {
            AddCmdByInfo(*image, eraseDone, list);
        } else {
            continue;
        }
        commandPaths.insert(index, image->filePath);
    }
    commandImages = list;
    if (autoBurn) {
        QString text = NoFrame;
        if (eraseOnly)
            OnlyEraseAllSendPayload(text);
        else if (closesWithFrame(endMode))
            text = frameText(BurnFrame::closing());
        commandTypes.insert(commandList.size(), ClosingCommand);
        commandList.append(text);
    }
    currentCommand = 0;
}

void BurnCtrlHidDfu::LoaderSendPayload(QString& text, QMap<int, BIN_INFO>& list, const BIN_INFO& image, int index)
{
    text = NoFrame;
    list.insert(index, image);
}

void BurnCtrlHidDfu::AddCmdByInfo(BIN_INFO image, bool& eraseDone, QMap<int, BIN_INFO>& list)
{
    list.insert(list.size(), image);
    commandTypes.insert(commandList.size(), ImageCommand);
    switch (image.type) {
    case Otp:
    case OtpSecond:
        commandList.append(HandleImageOTP(image));
        return;
    case Version:
        commandList.append(HandleImageVer(image));
        return;
    case Factory:
        commandList.append(HandleImageFactory(image, eraseDone));
        return;
    case KeyValue:
        if (eraseMode == EraseImageAreas) {
            commandList.append(HandleImageKVNV(image, eraseDone));
            return;
        }
        break;
    default:
        break;
    }
    commandList.append(HandleImageOthers(image, eraseDone));
}

void BurnCtrlHidDfu::OnlyEraseAllSendPayload(QString& text)
{
    text = frameText(BurnFrame::eraseAll());
}

QString BurnCtrlHidDfu::HandleImageOTP(const BIN_INFO& image) const
{
    return frameText(BurnFrame::otp(image.GetFileSize()));
}

QString BurnCtrlHidDfu::HandleImageVer(const BIN_INFO& image) const
{
    return frameText(BurnFrame::version(image.GetFileSize()));
}

QString BurnCtrlHidDfu::HandleImageFactory(const BIN_INFO& image, bool& eraseDone) const
{
    return frameText(BurnFrame::factory(placementOf(image, eraseDone)));
}

// The erase flag is set only outside erase modes 0 and 2; the list itself
// builds this frame only in mode 0.
QString BurnCtrlHidDfu::HandleImageKVNV(const BIN_INFO& image, bool& eraseDone) const
{
    const quint16 eraseFlag = eraseMode != EraseImageAreas && eraseMode != EraseNothing ? 1 : 0;
    return frameText(BurnFrame::keyValue(placementOf(image, eraseDone), eraseFlag));
}

QString BurnCtrlHidDfu::HandleImageOthers(const BIN_INFO& image, bool& eraseDone) const
{
    return frameText(BurnFrame::image(placementOf(image, eraseDone), BurnFrame::imageKind(image.type)));
}

// The erase size follows the erase mode; eraseDone is set by the frame that
// erases everything.
BurnFrame::Placement BurnCtrlHidDfu::placementOf(const BIN_INFO& image, bool& eraseDone) const
{
    BurnFrame::Placement placement {BIN_INFO::Str2U32DecHex(image.burnAddr), image.GetFileSize(), 0};
    if (eraseMode == EraseImageAreas) {
        placement.eraseSize = BurnFrame::eraseSize(BIN_INFO::Str2U32DecHex(image.eraseSize));
    } else if (eraseMode == EraseAllFirst && !eraseDone) {
        placement.eraseSize = BurnFrame::EraseEverything;
        eraseDone = true;
    }
    return placement;
}

QVariantList BurnCtrlHidDfu::findLoader(int rounds)
{
    if (!hid)
        hid = std::make_unique<UHid>(nullptr, nullptr, nullptr);
    if (!protocol)
        protocol = std::make_unique<BaseProtocol>(hid.get(), deviceInfo, nullptr, nullptr, nullptr);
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
    lastTransferFault = TransferFault::None;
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
    cancelled = true;
    qCCritical(lcNearLink) << "openDevice error !";
    return OpenGaveUp;
}

unsigned int BurnCtrlHidDfu::CommonAction2()
{
    if (commandList.isEmpty())
        return NothingToBurn;
    if (currentCommand >= commandList.size())
        currentCommand = 0;
    unsigned int result = Done;
    while (CommonAction2Sub(result))
        continue;
    return result;
}

bool BurnCtrlHidDfu::CommonAction2Sub(unsigned int& result)
{
    result = Done;
    if (currentCommand >= commandList.size())
        return false;
    result = stopReason();
    if (result != Done)
        return false;
    if (currentCommand < commandImages.size())
        qCInfo(lcNearLink).noquote() << commandImages.value(currentCommand).imageName;
    const int type = GetCurrentCmdType();
    const QString& text = commandList.at(currentCommand);
    if (type != LoaderPlaceholder && text != NoFrame) {
        result = writeFrame(text);
        if (result != Done)
            return false;
    }
    switch (type) {
    case ImageCommand:
        result = runImage();
        return result == Done;
    case LoaderPlaceholder:
        SetProgressRange();
        ++currentCommand;
        return true;
    case ClosingCommand:
        CommonAction2SubAdd();
        return false;
    default:
        return false;
    }
}

unsigned int BurnCtrlHidDfu::writeFrame(const QString& text)
{
    unsigned char frame[DataConvertor::MaxFrameBytes];
    unsigned int length = 0;
    if (DataConvertor::ByteStr2Buf(text, frame, length) != 0)
        return transferFailed(TransferFault::NotWritten);
    return hidWriteData(frame, int(length), false, 0);
}

unsigned int BurnCtrlHidDfu::transferFailed(TransferFault fault)
{
    lastTransferFault = fault;
    return TransferFailed;
}

// Advances currentCommand unless the image goes again after a CRC mismatch.
unsigned int BurnCtrlHidDfu::runImage()
{
    const unsigned int result = StartBurn();
    qCInfo(lcNearLink) << "CommonAction2Sub" << 139 << result;
    if (result == CrcMismatch && ++crcRetryCount < MaxCrcMismatches)
        return Done;
    crcRetryCount = 0;
    ++currentCommand;
    return result;
}

void BurnCtrlHidDfu::CommonAction2SubAdd()
{
    ++currentCommand;
    emit SignalBurnFileFinish();
    ResetUIAndFSM();
}

void BurnCtrlHidDfu::ResetUIAndFSM()
{
    currentCommand = 0;
    progressTotal = 0;
    loader = DfuImageLoader();
}

int BurnCtrlHidDfu::GetCurrentCmdType() const
{
    return commandTypes.value(currentCommand, PastTheList);
}

// Cancelling outranks the running flag: the caller asked for it.
unsigned int BurnCtrlHidDfu::stopReason() const
{
    if (cancelled)
        return Cancelled;
    if (running && !running->load())
        return Stopped;
    return Done;
}

unsigned int BurnCtrlHidDfu::StartBurn()
{
    if (!busy)
        return NotBusy;
    const QString path = GetCurrentFilePath();
    SetFileInfo(path);
    if (path.isEmpty() || fileInfo.size == 0)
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

// A missing file, or one that is not a regular file, records size 0.
void BurnCtrlHidDfu::SetFileInfo(QString path)
{
    const QFileInfo file(path);
    fileInfo.path = path;
    fileInfo.name = file.fileName();
    fileInfo.size = file.isFile() ? file.size() : 0;
    fileInfo.sizeText = QString::number(fileInfo.size);
}

void BurnCtrlHidDfu::SetFilePath(int index, QString path)
{
    commandPaths.insert(index, path);
}

QString BurnCtrlHidDfu::GetCurrentFilePath() const
{
    if (currentCommand < 0 || currentCommand >= commandList.size())
        return QString();
    return commandPaths.value(currentCommand);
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
        const unsigned int stop = stopReason();
        if (stop != Done)
            return stop;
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
        return transferFailed(TransferFault::NotWritten);
    unsigned char report[ReportSize];
    std::fill(std::begin(report), std::end(report), 0xFF);
    report[0] = 0;
    std::copy(data, data + length, report + 1);
    if (hid->writeDeviceData(report, ReportSize) < 0)
        return transferFailed(TransferFault::NotWritten);
    unsigned char answer[AnswerSize] = {};
    if (!hid->readTimeout(answer, AnswerSize, NearLinkTiming::current().answerTimeoutMs))
        return transferFailed(TransferFault::NotAnswered);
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
    protocol.reset();
    hid.reset();
}

void BurnCtrlHidDfu::SetProgressRange()
{
    SetProgressRange(0, ProgressMaximum);
    progressTotal = 0;
    UpdateProgress(0, imageBytes(!loaderDfu));
}

void BurnCtrlHidDfu::SetProgressRange(int minimum, int maximum)
{
    emit SignalSetProgressRange(minimum, maximum);
}

void BurnCtrlHidDfu::SetProgressValue(unsigned int value)
{
    emit SignalSetProgressValue(int(value));
}

void BurnCtrlHidDfu::UpdateProgressSlider(unsigned int value)
{
    SetProgressValue(value);
}

// A sum of 0 counts every image; loaders are left out only for a chip that is
// not a USB one when the loader itself is not burned.
void BurnCtrlHidDfu::UpdateProgress(unsigned int sent, unsigned int sum)
{
    if (sum == 0)
        sum = imageBytes(Global::IsUSBType(chipKind) || !loaderDfu);
    progressTotal += sent;
    if (progressTotal == sum) {
        SetProgressValue(ProgressMaximum);
        progressTotal = 0;
    } else if (progressTotal != 0 && sum != 0) {
        SetProgressValue(unsigned(float(progressTotal) / float(sum) * float(ProgressMaximum)));
    } else {
        SetProgressValue(0);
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
