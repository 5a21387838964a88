#include "FirmwareUpgradeWCH585.h"

#include "core/ByteOrder.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "transport/UHid.h"
#include "upgrade/Checksums.h"
#include "upgrade/IntelHex.h"
#include "upgrade/UpgradeTiming.h"

#include <QtEndian>

namespace {

using ByteOrder::le16;
using ByteOrder::le32;

constexpr int ReportSize = 64;
constexpr int ChunkSize = 48;
constexpr int BlockSize = 16;
constexpr quint8 Failed = 0xFF;

// Select in the framed commands is reset in the unframed ones.
enum Command : quint8 {
    Check = 0x5A,
    Select = 0x84,
    Reset = 0x84,
    Erase = 0x81,
    Write = 0x80,
    Verify = 0x82,
    End = 0x83
};
// The unframed commands' report and the image bytes each one carries.
constexpr int LongReportSize = 65;
constexpr int LongWriteChunk = 62;
constexpr int LongVerifyChunk = 56;

constexpr int UpgradeUsagePage = 0xFF70;
constexpr unsigned short UpgradeUsage = 0x71;
constexpr int Looks = 8;

quint32 field32(const QByteArray& answer, int at)
{
    return qFromLittleEndian<quint32>(answer.constData() + at);
}

quint16 field16(const QByteArray& answer, int at)
{
    return qFromLittleEndian<quint16>(answer.constData() + at);
}

// An unframed report: the report id, the command, the length byte, the rest.
QByteArray unframed(quint8 command, quint8 length, const QByteArray& rest = {})
{
    return QByteArray(1, '\0') + char(command) + char(length) + rest;
}

} // namespace

const QByteArray FirmwareUpgradeWCH585::StartTag = QByteArrayLiteral("TVXBANK2");

FirmwareUpgradeWCH585::FirmwareUpgradeWCH585(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : HidImageUpgrade(std::move(deviceInfo), std::move(connectType),
                      {2025, "Write Updata Data FAil!", 2026, "Get Updata Return Data FAil!"}, parent)
{
    // An erase before any answer reads zeros, which it refuses.
    replyBuffer.fill('\0', ReportSize);
}

QByteArray FirmwareUpgradeWCH585::frame(quint8 command, const QByteArray& parameters)
{
    QByteArray bytes;
    bytes.append(char(command));
    bytes.append(char(parameters.size()));
    bytes.append(parameters);
    bytes.append(char(Checksums::sum8(bytes, 0, bytes.size())));
    return bytes;
}

bool FirmwareUpgradeWCH585::initFirmwareUpgrade()
{
    QString suffix;
    const QByteArray file = readImageFile({QStringLiteral("BIN"), QStringLiteral("HEX")}, &suffix);
    if (suffix != QLatin1String("HEX")) {
        image = file;
        return !image.isEmpty();
    }
    const IntelHex::Image hex = IntelHex::parse(file);
    if (!hex.error.isEmpty())
        qCInfo(lcDevice) << "HEX file refused:" << hex.error;
    image = hex.data;
    return !image.isEmpty();
}

bool FirmwareUpgradeWCH585::judgmentWCHUpdateType()
{
    const QString connection = deviceInfo.value(QStringLiteral("ConnectType")).toString();
    const char* key = connection == QLatin1String("wired") ? "Pid"
        : connection == QLatin1String("wireless")          ? "WirelessPid"
                                                           : nullptr;
    m_singleBank =
        key && ModelData::ch585SingleBankPids().contains(quint16(deviceInfo.value(QLatin1String(key)).toUInt()));
    return m_singleBank;
}

void FirmwareUpgradeWCH585::run()
{
    if (!hasImage()) {
        cleanDevice();
        return;
    }
    const UpgradeTiming timing = UpgradeTiming::current();
    const QVariantMap entry = findOne(
        [this] {
            return transport()->getDeviceList(quint16(vid), quint16(pid), UpgradeUsagePage, UpgradeUsage, QString());
        },
        Looks, timing.ch585LookPauseMs, "getDeviceList error ! WCH585");
    deviceSerial = entry.value(QStringLiteral("serial")).toString();
    const bool opened =
        !entry.isEmpty() && open(entry.value(QStringLiteral("path")).toString()) && pause(timing.ch585OpenedPauseMs);
    const bool sent = opened
        && (m_singleBank ? deviceUpdateCheck() && updateFirmwareIndex(1) && eraseDeviceFlashNew()
                    && writeDeviceFlashData() && checkDeviceFlashData()
                         : updateDeviceByDouble());
    if (sent && endDeviceUpdate()) {
        finish();
        return;
    }
    // An end the device refused, not one the upgrade was stopped before.
    if (sent && failed())
        fail(2005, QStringLiteral("Device Reset Fail!"));
    cleanDevice();
}

bool FirmwareUpgradeWCH585::sendDeviceData(const QByteArray& command)
{
    return exchangeChecked(padded(QByteArray(1, '\0') + command.left(ReportSize - 1), ReportSize));
}

bool FirmwareUpgradeWCH585::sendDeviceDataNoResponce(const QByteArray& report)
{
    return exchangeChecked(padded(report.left(LongReportSize), LongReportSize));
}

bool FirmwareUpgradeWCH585::exchangeChecked(const QByteArray& report)
{
    if (!exchange(report, ReportSize))
        return false;
    if (quint8(replyBuffer.at(2)) != Failed)
        return true;
    qCInfo(lcDevice) << "Updata Return Data FAil";
    fail(2027, QStringLiteral("Updata Return Data FAil!"));
    return false;
}

bool FirmwareUpgradeWCH585::deviceUpdateCheck()
{
    return sendDeviceData(frame(Check, le16(quint32(pid))));
}

bool FirmwareUpgradeWCH585::startDeviceUpdate()
{
    return sendDeviceData(frame(Check, StartTag));
}

bool FirmwareUpgradeWCH585::updateFirmwareIndex(unsigned char index)
{
    return sendDeviceData(frame(Select, QByteArray(1, char(index)) + QByteArray(3, '\0')));
}

bool FirmwareUpgradeWCH585::eraseDeviceFlashNew()
{
    return erase(field32(replyBuffer, 2) / BlockSize, field32(replyBuffer, 6), field16(replyBuffer, 10));
}

bool FirmwareUpgradeWCH585::eraseDeviceFlash()
{
    const quint32 bank = field16(replyBuffer, 6);
    return erase(bank / BlockSize, field32(replyBuffer, 2), bank);
}

bool FirmwareUpgradeWCH585::erase(quint32 start, quint32 dividend, quint32 divisor)
{
    if (!hasImage())
        return false;
    if (divisor == 0 || start + quint32(image.size()) / BlockSize > 0xFFFF) {
        qCInfo(lcDevice) << "Unusable erase fields:" << replyBuffer.mid(2, 10).toHex(' ');
        fail(2027, QStringLiteral("Updata Return Data FAil!"));
        return false;
    }
    m_startBlock = start;
    return sendDeviceData(frame(Erase, le16(m_startBlock) + le16(dividend / divisor)));
}

bool FirmwareUpgradeWCH585::writeDeviceFlashData()
{
    return sendChunks(Write, 0);
}

bool FirmwareUpgradeWCH585::checkDeviceFlashData()
{
    return sendChunks(Verify, 50);
}

// Every chunk but the last fills whole blocks.
bool FirmwareUpgradeWCH585::sendChunks(quint8 type, int progressOffset)
{
    return sendInChunks(ChunkSize, 0.5, progressOffset, [this, type](int offset, const QByteArray& chunk) {
        return sendDeviceData(frame(type, le16(m_startBlock + quint32(offset / BlockSize)) + chunk));
    });
}

bool FirmwareUpgradeWCH585::endDeviceUpdate()
{
    if (!sendDeviceData(frame(End, QByteArray())))
        return false;
    if (replyBuffer.at(2) != 0) {
        fail(2006, QStringLiteral("Device Update Fail!"));
        return false;
    }
    emit emitSendUpdateProgress(100);
    return true;
}

bool FirmwareUpgradeWCH585::updateDeviceByDouble()
{
    return startDeviceUpdate() && updateFirmwareIndex(1) && eraseDeviceFlash() && writeDeviceFlashData()
        && checkDeviceFlashData();
}

bool FirmwareUpgradeWCH585::updateDeviceBySingle()
{
    return eraseDeviceFlash();
}

bool FirmwareUpgradeWCH585::eraseDeviceFlashSingle()
{
    return hasImage() && sendDeviceDataNoResponce(unframed(Erase, 0, le32(m_startBlock)));
}

bool FirmwareUpgradeWCH585::writeDeviceFlashDataSingle()
{
    return sendInChunks(LongWriteChunk, 0.5, 0,
                        [this](int, const QByteArray& chunk) {
                            return sendDeviceDataNoResponce(unframed(Write, quint8(chunk.size()), chunk));
                        })
        && sendDeviceDataNoResponce(unframed(Write, 0));
}

bool FirmwareUpgradeWCH585::endWriteDeviceFlashData(unsigned length)
{
    return sendDeviceDataNoResponce(unframed(Write, 4, le32(length)));
}

bool FirmwareUpgradeWCH585::checkDeviceFlashDataSingle()
{
    return sendInChunks(LongVerifyChunk, 0.5, 50, [this](int offset, const QByteArray& chunk) {
        return sendDeviceDataNoResponce(
            unframed(Verify, quint8(chunk.size()), le32(m_startBlock + quint32(offset)) + chunk));
    });
}

bool FirmwareUpgradeWCH585::resetDevice()
{
    return sendDeviceDataNoResponce(unframed(Reset, 0));
}

bool FirmwareUpgradeWCH585::endDeviceUpdateSingle()
{
    return sendDeviceDataNoResponce(unframed(End, 0));
}
