#include "FirmwareUpgradeTelink.h"

#include "Checksums.h"
#include "InterfaceSearch.h"
#include "SingleImage.h"
#include "UpgradeTiming.h"
#include "core/ByteOrder.h"
#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

using ByteOrder::le16;

constexpr int ReportLength = 64;
// The first bytes of a report and where its payload starts.
const QByteArray OtaHead = QByteArray::fromHex("0502");
constexpr int OtaPayloadAt = 4;
const QByteArray BootloadHead = QByteArray::fromHex("0709");
constexpr int BootloadPayloadAt = 14;
constexpr unsigned short UsagePage = 0xFFEF;
constexpr unsigned short Usage = 0;
constexpr int PacketData = 16;
constexpr int PacketsPerReport = 3;
constexpr int FindAttempts = 5;
constexpr int OpenAttempts = 5;
// Where the image file states its length, and where the configuration code
// file states the length of the code that starts at CodeStart.
constexpr int ImageLengthOffset = 24;
constexpr int CodeLengthOffset = 48;
constexpr int CodeStart = 256;
// The result reply: id, kind, payload length 3, result command 0xFF06, status.
const QByteArray ResultHead = QByteArray::fromHex("050203" "0006FF");
constexpr int ResultStatus = 6;

const char* const ConfigFolder = "/lib/bin";
const char* const CodeFile = "/code_2M.bin";
const char* const ParamFile = "/param_128K.bin";

bool readWhole(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

} // namespace

FirmwareUpgradeTelink::FirmwareUpgradeTelink(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), std::move(connectType), parent)
{
}

FirmwareUpgradeTelink::~FirmwareUpgradeTelink()
{
    delete protocol;
    delete hid;
}

quint16 FirmwareUpgradeTelink::crc16(const unsigned char* data, int length)
{
    return Checksums::crc16Reflected(data, std::size_t(std::max(length, 0)), 0xA001, 0xFFFF);
}

bool FirmwareUpgradeTelink::fileTransfer()
{
    return true;
}

// A package that fails leaves no image behind: the configuration code must
// never go out in place of the package's image.
bool FirmwareUpgradeTelink::initFirmwareUpgrade()
{
    setImage({}, 0);
    if (!readConfigFile() || !loadParam() || !readBinFile(imagePaths.value(QStringLiteral("binPath")))) {
        setImage({}, 0);
        return false;
    }
    return true;
}

bool FirmwareUpgradeTelink::readConfigFile()
{
    const QString folder = imagePaths.value(QStringLiteral("configPath")) + QLatin1String(ConfigFolder);
    return readWhole(folder + QLatin1String(CodeFile), &codeImage)
        && readWhole(folder + QLatin1String(ParamFile), &paramData);
}

bool FirmwareUpgradeTelink::loadParam()
{
    QByteArray lengthBytes = codeImage.mid(CodeLengthOffset, 4);
    lengthBytes.append(4 - lengthBytes.size(), '\0');
    const quint32 size = qFromBigEndian<quint32>(lengthBytes.constData());
    if (size >= MaxImageSize) {
        qCCritical(lcDevice) << "bin size error";
        return false;
    }
    setImage(codeImage.mid(CodeStart, int(size)), size);
    return true;
}

// The length comes from the file: it must lie inside the file and the
// device's image area.
bool FirmwareUpgradeTelink::readBinFile(const QString& folder)
{
    QByteArray bytes;
    if (!SingleImage::read(folder, {QStringLiteral("BIN")}, &bytes))
        return false;
    if (bytes.size() < ImageLengthOffset + 4) {
        qCCritical(lcDevice) << "bin size error: no length in a file of" << bytes.size() << "bytes";
        return false;
    }
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + ImageLengthOffset);
    if (size == 0 || size > quint32(bytes.size()) || size > MaxImageSize) {
        qCCritical(lcDevice) << "bin size error: length" << size << "in a file of" << bytes.size() << "bytes";
        return false;
    }
    setImage(bytes.left(int(size)), size);
    return true;
}

void FirmwareUpgradeTelink::setImage(const QByteArray& bytes, quint32 size)
{
    imageSize = size;
    imageBuffer = bytes;
    imageBuffer.append(int(size) - bytes.size(), '\0');
    imageBuffer.append(PacketData, char(0xFF));
}

void FirmwareUpgradeTelink::run()
{
    // Without an image nothing is sent, and the progress has no divisor.
    if (imageSize == 0) {
        fail(1001, QStringLiteral("File error!"));
        return;
    }
    hid = new UHid(nullptr, nullptr, nullptr);
    protocol = new BaseProtocol(hid, deviceInfo, nullptr, nullptr, nullptr);
    const UpgradeTiming timing = UpgradeTiming::current();
    if (locateAndOpen()) {
        msleep(unsigned(timing.telinkOpenPauseMs));
        otaState = 1;
        lastProgress = 0;
        sendError = false;
        bool ok = true;
        while (ok && running && otaState != 0) {
            writeNext();
            if (sendError) {
                qCCritical(lcDevice) << "sendCmd error.";
                fail(1301, QStringLiteral("SendCmd error."));
                ok = false;
            } else {
                ok = readFileData();
            }
        }
        if (ok && running) {
            hid->closeDevice();
            emit emitUpdateFinished();
            msleep(unsigned(timing.telinkFinishPauseMs));
        }
    }
    hid->closeDevice();
    delete std::exchange(protocol, nullptr);
    delete std::exchange(hid, nullptr);
}

void FirmwareUpgradeTelink::writeNext()
{
    ota_write();
}

bool FirmwareUpgradeTelink::locateAndOpen()
{
    const InterfaceSearch search {UsagePage, Usage, FindAttempts, OpenAttempts,
                                  UpgradeTiming::current().telinkOpenRetryMs, "Telink"};
    const InterfaceSearch::Outcome outcome = search.open(*hid, vid, pid, running, &devicePath, &deviceSerial);
    if (outcome == InterfaceSearch::NotFound || outcome == InterfaceSearch::NotOpened)
        fail(InterfaceSearch::errorCode(outcome), InterfaceSearch::errorMessage(outcome));
    return outcome == InterfaceSearch::Opened;
}

// The payload of the next report: the start command, up to three packets,
// or, once the image is out, the end command.
QByteArray FirmwareUpgradeTelink::nextPayload(int packetsPerReport)
{
    if (otaState == 1) {
        packetIndex = 0;
        otaState = 2;
        return QByteArray::fromHex("01FF");
    }
    QByteArray payload;
    for (int n = 0; n < packetsPerReport && quint32(packetIndex) * PacketData < imageSize; ++n, ++packetIndex) {
        QByteArray packet = le16(packetIndex) + imageBuffer.mid(packetIndex * PacketData, PacketData);
        packet += le16(crc16(reinterpret_cast<const unsigned char*>(packet.constData()), packet.size()));
        payload += packet;
    }
    const int progress = int(std::min<quint64>(quint64(packetIndex) * PacketData * 100 / imageSize, 100));
    if (progress != lastProgress) {
        lastProgress = progress;
        emit emitSendUpdateProgress(progress);
    }
    if (!payload.isEmpty())
        return payload;
    msleep(unsigned(UpgradeTiming::current().telinkEndPauseMs));
    payload = QByteArray::fromHex("02FF") + le16(quint16(packetIndex - 1)) + le16(quint16(1 - packetIndex));
    otaState = 0;
    packetIndex = 0;
    return payload;
}

void FirmwareUpgradeTelink::ota_write()
{
    writePayload(OtaHead, OtaPayloadAt, PacketsPerReport);
}

void FirmwareUpgradeTelink::ota_write_bootload()
{
    writePayload(BootloadHead, BootloadPayloadAt, 1);
}

void FirmwareUpgradeTelink::writePayload(const QByteArray& head, int payloadAt, int packetsPerReport)
{
    if (otaState != 1 && otaState != 2)
        return;
    const QByteArray payload = nextPayload(packetsPerReport);
    QByteArray report(ReportLength, char(0xFF));
    report.replace(0, head.size(), head);
    qToLittleEndian<quint16>(quint16(payload.size()), report.data() + 2);
    report.replace(payloadAt, payload.size(), payload);
    // A device that restarts once it has the whole image may not answer.
    if (!sendCmd(report) && lastProgress != 100)
        sendError = true;
}

bool FirmwareUpgradeTelink::sendCmd(const QByteArray& report)
{
    QByteArray sent = report.leftJustified(ReportLength, '\0', true);
    inReport.fill('\0', ReportLength);
    msleep(unsigned(std::max(exchangeDelayMs, 0)));
    if (!hid || hid->writeDevice(reinterpret_cast<unsigned char*>(sent.data()), ReportLength) < 0)
        return false;
    msleep(unsigned(std::max(exchangeDelayMs, 0)));
    return hid->readTimeout(reinterpret_cast<unsigned char*>(inReport.data()), ReportLength);
}

bool FirmwareUpgradeTelink::readFileData()
{
    if (!inReport.startsWith(ResultHead))
        return true;
    otaState = 0;
    const int status = quint8(inReport.at(ResultStatus));
    if (status == 0) {
        qCInfo(lcDevice) << "OTA success";
        return true;
    }
    const QString message = QStringLiteral("OTA fail:") + QString::number(status);
    qCCritical(lcDevice) << message;
    fail(1301, message);
    return false;
}

void FirmwareUpgradeTelink::fail(int code, const QString& message)
{
    running = false;
    emit updateError(code, message);
}
