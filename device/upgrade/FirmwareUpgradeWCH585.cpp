#include "FirmwareUpgradeWCH585.h"

#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "transport/UHid.h"
#include "upgrade/Checksums.h"
#include "upgrade/IntelHex.h"
#include "upgrade/UpgradeTiming.h"
#include "core/ByteOrder.h"

#include <QtEndian>

namespace {

using ByteOrder::le16;

constexpr int ReportSize = 64;
constexpr int ChunkSize = 48;
constexpr int BlockSize = 16;
constexpr quint8 Failed = 0xFF;

enum Command : quint8 { Check = 0x5A, Select = 0x84, Erase = 0x81, Write = 0x80, Verify = 0x82, End = 0x83 };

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

} // namespace

const QByteArray FirmwareUpgradeWCH585::StartTag = QByteArrayLiteral("TVXBANK2");

FirmwareUpgradeWCH585::FirmwareUpgradeWCH585(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : HidImageUpgrade(std::move(deviceInfo), std::move(connectType),
                      {2025, "Write Updata Data FAil!", 2026, "Get Updata Return Data FAil!"}, parent)
{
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
    const QByteArray opening = m_singleBank ? le16(quint32(pid)) : StartTag;
    if (opened && send(Check, opening) && send(Select, QByteArray::fromHex("01000000")) && erase()
        && sendChunks(Write, 0) && sendChunks(Verify, 50) && endDeviceUpdate()) {
        finish();
        return;
    }
    cleanDevice();
}

bool FirmwareUpgradeWCH585::send(quint8 type, const QByteArray& parameters)
{
    if (!exchange(padded(QByteArray(1, '\0') + frame(type, parameters), ReportSize), ReportSize))
        return false;
    if (quint8(replyBuffer.at(2)) != Failed)
        return true;
    qCInfo(lcDevice) << "Updata Return Data FAil";
    fail(2027, QStringLiteral("Updata Return Data FAil!"));
    return false;
}

// The erase fields come from the select answer; a divisor of 0, or a first
// block or an image end past the 16-bit block address, makes them unusable.
bool FirmwareUpgradeWCH585::erase()
{
    const quint32 a = field32(replyBuffer, 2);
    const quint32 divisor = m_singleBank ? field16(replyBuffer, 10) : field16(replyBuffer, 6);
    const quint32 dividend = m_singleBank ? field32(replyBuffer, 6) : a;
    const quint32 start = (m_singleBank ? a : divisor) / BlockSize;
    const quint32 lastBlock = start + quint32(image.size()) / BlockSize;
    if (divisor == 0 || lastBlock > 0xFFFF) {
        qCInfo(lcDevice) << "Unusable erase fields:" << replyBuffer.mid(2, 10).toHex(' ');
        fail(2027, QStringLiteral("Updata Return Data FAil!"));
        return false;
    }
    m_startBlock = start;
    return send(Erase, le16(m_startBlock) + le16(dividend / divisor));
}

bool FirmwareUpgradeWCH585::sendChunks(quint8 type, int progressOffset)
{
    quint32 block = m_startBlock;
    for (int offset = 0; offset < image.size(); offset += ChunkSize) {
        const QByteArray chunk = image.mid(offset, ChunkSize);
        if (!send(type, le16(block) + chunk))
            return false;
        block += quint32(chunk.size() / BlockSize);
        progress(offset + chunk.size(), image.size(), 0.5, progressOffset);
    }
    return true;
}

bool FirmwareUpgradeWCH585::endDeviceUpdate()
{
    if (!send(End, QByteArray()))
        return false;
    if (replyBuffer.at(2) != 0) {
        fail(2006, QStringLiteral("Device Update Fail!"));
        return false;
    }
    emit emitSendUpdateProgress(100);
    return true;
}
