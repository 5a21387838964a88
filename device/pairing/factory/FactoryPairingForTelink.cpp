#include "FactoryPairingForTelink.h"

#include "FactoryRecord.h"
#include "core/DeviceLog.h"
#include "upgrade/Checksums.h"

#include <QtEndian>

namespace {

constexpr unsigned char TelinkMouseKind = 1;
constexpr unsigned char TelinkOtherKind = 2;
constexpr quint32 TelinkMouseRecord = 0x0001A000;
constexpr quint32 TelinkOtherRecord = 0x0001A00C;
constexpr quint16 TelinkCrcPolynomial = 0x8408;
constexpr quint32 TelinkAccessPattern = 0x33333333;

} // namespace

FactoryPairingForTelink::FactoryPairingForTelink(QObject* parent)
    : FactoryPairingForRealtek(parent)
{
}

void FactoryPairingForTelink::SetParameters(QMap<QString, QVariant> deviceParams,
                                            QMap<QString, QVariant> receiverParams, quint32)
{
    const quint32 receiverSerial = receiverParams.value(QStringLiteral("SN")).toUInt();
    unsigned char serialBytes[4];
    qToLittleEndian(receiverSerial, serialBytes);
    const quint32 deviceRf = tsync_access_code_16to32(tsync_crc16(0xFFFF, serialBytes, 4));

    const quint32 deviceSerial = deviceParams.value(QStringLiteral("SN")).toUInt();
    m_deviceKind = deviceParams.value(QStringLiteral("DeviceType")).toUInt() == 1 ? TelinkMouseKind : TelinkOtherKind;

    FactoryPairingForRealtek::SetParameters(deviceParams, receiverParams, deviceRf);
    // The serial number's top byte makes way for the kind.
    m_receiverRf = (deviceSerial << 8) | m_deviceKind;
}

quint16 FactoryPairingForTelink::tsync_crc16(quint16 init, const unsigned char* data, int length)
{
    if (length <= 0 || !data)
        return init;
    return Checksums::crc16Reflected(data, std::size_t(length), TelinkCrcPolynomial, init);
}

quint32 FactoryPairingForTelink::tsync_access_code_16to32(quint16 value)
{
    quint32 code = 0;
    for (int group = 0; group < 8; ++group) {
        const quint32 bits = (value >> (2 * group)) & 3u;
        code |= (bits * 5u) << (28 - 4 * group);
    }
    return code ^ TelinkAccessPattern;
}

bool FactoryPairingForTelink::updateDongleRFAddress(quint32 value)
{
    const quint32 address = m_deviceKind == TelinkMouseKind ? TelinkMouseRecord : TelinkOtherRecord;
    if (writeRecord(Memory::Receiver, address, FactoryRecord::word(value).repeated(3)))
        return true;
    qCDebug(lcDevice) << "updateDongleRFAddress1 Fail! ";
    return false;
}
