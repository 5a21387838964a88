#include "FirmwareUpgradeNordic.h"

#include "Checksums.h"
#include "InterfaceSearch.h"
#include "SingleImage.h"
#include "UpgradeTiming.h"
#include "core/DeviceLog.h"
#include "transport/UHid.h"

#include <QtEndian>

#include <algorithm>

namespace {

// What differs between the chips of the family.
struct Variant
{
    int reportLength;
    unsigned short usage;
    bool smallBlockPause;
    // The image file's suffix; empty: any.
    QStringList suffixes;
};

const Variant& variantOf(int chipType)
{
    static const Variant Suit {249, 0x0E, false, {QStringLiteral("SUIT")}};
    static const Variant Small {64, 0x10, true, {QStringLiteral("BIN")}};
    static const Variant Other {249, 0x0E, false, {}};
    if (chipType == 17)
        return Small;
    return chipType == 1 || chipType == 3 ? Suit : Other;
}

constexpr unsigned char ReportId = 0x09;
constexpr int FrameHeader = 5;
constexpr unsigned short UsagePage = 0xFF00;
// Where the status answer after the transfer start carries the block size.
constexpr int BlockSizeOffset = 18;
constexpr int BootEntryRepeats = 10;
constexpr int FindAttempts = 5;
constexpr int OpenAttempts = 5;
constexpr int HeaderPayload = 12;

// (command << 8) | option.
enum Frame : unsigned short {
    BootFirst = 0x0300,
    BootSecond = 0x0200,
    BootThird = 0x0100,
    BootRepeated = 0x0700,
    BootFifth = 0x0706,
    BootLast = 0x0400,
    TransferStart = 0x0705,
    Status = 0x0703,
    Header = 0x0601,
    Data = 0x0602,
    Restart = 0x0704,
};

int percent(qint64 part, qint64 whole)
{
    return int(part * 100 / whole);
}

} // namespace

FirmwareUpgradeNordic::FirmwareUpgradeNordic(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), std::move(connectType), parent)
    , chipType(this->deviceInfo.value(QStringLiteral("ChipType")).toInt())
    , reportLength(variantOf(chipType).reportLength)
    , packetDataSize(reportLength - FrameHeader)
    , smallBlockPause(variantOf(chipType).smallBlockPause)
    , usage(variantOf(chipType).usage)
    , suffixes(variantOf(chipType).suffixes)
{
}

FirmwareUpgradeNordic::~FirmwareUpgradeNordic()
{
    delete hid;
}

bool FirmwareUpgradeNordic::initFirmwareUpgrade()
{
    return false;
}

bool FirmwareUpgradeNordic::fileTransfer()
{
    return false;
}

quint32 FirmwareUpgradeNordic::Crc32(const QByteArray& data)
{
    return Checksums::crc32(data, 0xFFFFFFFE);
}

// An image that is missing or empty would otherwise put the device into its
// boot loader only to restart it with nothing.
bool FirmwareUpgradeNordic::readSuitFile(const QString& folder)
{
    if (!SingleImage::read(folder, suffixes, &image) || image.isEmpty())
        return false;
    imageCrc = Crc32(image);
    return true;
}

void FirmwareUpgradeNordic::run()
{
    if (!readSuitFile(imagePaths.value(QStringLiteral("binPath")))) {
        fail(2008, QStringLiteral("Open Update Bin File Fail!"));
        return;
    }
    if (!hid)
        hid = new UHid(nullptr, &hidMutex, nullptr);
    if (locateAndOpen() && writeCommondToBoot()) {
        msleep(unsigned(UpgradeTiming::current().nordicBootEntryPauseMs));
        if (writeSuitDataToDevice())
            writeCommondToResetDevice();
    }
    hid->closeDevice();
    delete hid;
    hid = nullptr;
}

bool FirmwareUpgradeNordic::locateAndOpen()
{
    const InterfaceSearch search {UsagePage, usage, FindAttempts, OpenAttempts,
                                  UpgradeTiming::current().nordicOpenRetryMs, "Nordic"};
    const InterfaceSearch::Outcome outcome = search.open(*hid, vid, pid, running, &devicePath, &deviceSerial);
    if (outcome == InterfaceSearch::NotFound || outcome == InterfaceSearch::NotOpened)
        fail(InterfaceSearch::errorCode(outcome), InterfaceSearch::errorMessage(outcome));
    return outcome == InterfaceSearch::Opened;
}

bool FirmwareUpgradeNordic::writeCommondToBoot()
{
    emit emitSendUpdateProgress(0);
    QVector<unsigned short> frames {BootFirst, BootSecond, BootThird};
    frames.insert(frames.size(), BootEntryRepeats, BootRepeated);
    frames << BootFifth << BootLast;
    return std::all_of(frames.begin(), frames.end(), [this](unsigned short frame) { return sendCmd(frame); });
}

bool FirmwareUpgradeNordic::writeSuitDataToDevice()
{
    if (!sendCmd(TransferStart) || !sendCmd(Status))
        return false;
    deviceBlockSize = qFromLittleEndian<quint16>(answerBuffer.constData() + BlockSizeOffset);
    // The transfer could never pass a boundary of size 0.
    if (deviceBlockSize == 0) {
        qCCritical(lcDevice) << "The device announced a block size of 0";
        fail(2026, QStringLiteral("Get Updata Return Data FAil!"));
        return false;
    }
    QByteArray header(HeaderPayload, 0);
    qToLittleEndian<quint32>(quint32(image.size()), header.data());
    qToLittleEndian<quint32>(imageCrc, header.data() + 4);
    if (!sendCmd(Header, header) || !sendCmd(Status))
        return false;

    const qint64 length = image.size();
    qint64 offset = 0;
    qint64 boundary = deviceBlockSize;
    while (offset < length) {
        const qint64 end = offset + packetDataSize;
        if (end > length)
            return sendData(int(offset), int(length - offset));
        if (end > boundary) {
            if (!sendData(int(offset), int(boundary - offset)) || !sendStatusPair())
                return false;
            offset = boundary;
            boundary += deviceBlockSize;
        } else {
            if (!sendData(int(offset), packetDataSize))
                return false;
            offset = end;
        }
        emit emitSendUpdateProgress(percent(offset, length));
    }
    return true;
}

bool FirmwareUpgradeNordic::sendData(int offset, int length)
{
    return sendCmd(Data, image.mid(offset, length));
}

bool FirmwareUpgradeNordic::sendStatusPair()
{
    if (!sendCmd(Status))
        return false;
    const UpgradeTiming timing = UpgradeTiming::current();
    msleep(unsigned(smallBlockPause ? timing.nordicSmallBlockPauseMs : timing.nordicBlockPauseMs));
    return sendCmd(Status);
}

// The device restarts on the last frame and may be gone before it answers.
bool FirmwareUpgradeNordic::writeCommondToResetDevice()
{
    const UpgradeTiming timing = UpgradeTiming::current();
    if (!sendCmd(Status))
        return false;
    msleep(unsigned(timing.nordicRestartPauseMs));
    if (!sendCmd(Status))
        return false;
    msleep(unsigned(timing.nordicResetPauseMs));
    if (!sendCmd(Restart, {}, Answer::Optional))
        return false;
    emit emitSendUpdateProgress(100);
    emit emitUpdateFinished();
    return true;
}

bool FirmwareUpgradeNordic::sendCmd(unsigned short frame, const QByteArray& payload, Answer answer)
{
    if (!running)
        return false;
    QByteArray report(reportLength, 0);
    report[0] = char(ReportId);
    report[2] = char(frame & 0xFF);
    report[3] = char(frame >> 8);
    report[4] = char(payload.size());
    std::copy(payload.begin(), payload.end(), report.begin() + FrameHeader);

    const UpgradeTiming timing = UpgradeTiming::current();
    delayMicroseconds(timing.nordicBeforeWriteUs);
    int written;
    {
        QMutexLocker locker(&hidMutex);
        written = hid->setFeatureDevice(reinterpret_cast<unsigned char*>(report.data()), quint16(reportLength));
    }
    if (written < 0) {
        fail(2025, QStringLiteral("Write Updata Data FAil!"));
        return false;
    }
    delayMicroseconds(timing.nordicBeforeReadUs);
    QByteArray reply(reportLength, 0);
    reply[0] = char(ReportId);
    int read;
    {
        QMutexLocker locker(&hidMutex);
        read = hid->getFeatureDevice(reinterpret_cast<unsigned char*>(reply.data()), quint16(reportLength));
    }
    if (read > 0) {
        answerBuffer = reply;
        return true;
    }
    if (answer == Answer::Optional)
        return true;
    fail(2026, QStringLiteral("Get Updata Return Data FAil!"));
    return false;
}

void FirmwareUpgradeNordic::fail(int code, const QString& message)
{
    running = false;
    qCCritical(lcDevice) << "nRF54 upgrade:" << code << message;
    emit updateError(code, message);
}
