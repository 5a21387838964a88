#include "KBForAI.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"

#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<KBForAI> registration {"KBForAI"};

// The serial number, 32-bit little-endian, in reply bytes 3-6.
constexpr int SerialNumberByte = 3;
// The MAC read clears only the bytes of the Bluetooth LE reply.
constexpr int BleReplyLength = 21;

} // namespace

QVariantMap KBForAI::getAIDeviceSN()
{
    return readSerialNumber(m_dataBuf.size(), true);
}

QVariantMap KBForAI::getAIDeviceSNMAC()
{
    return readSerialNumber(BleReplyLength, false);
}

QVariantMap KBForAI::readSerialNumber(int clearedBytes, bool logged)
{
    const DeviceLock lock(this);
    std::fill_n(m_dataBuf.span().data(), clearedBytes, 0);
    if (!m_protocol || !m_protocol->getAIDeviceSNData(m_dataBuf)) {
        qCDebug(lcDevice).noquote() << "getAIDeviceSN Fail! " << false;
        return failure("获取AI设备SN失败");
    }
    const quint32 serial = qFromLittleEndian<quint32>(m_dataBuf.span() + SerialNumberByte);
    if (logged)
        qCDebug(lcDevice).noquote() << "Bluetooth SN：" << QString::number(serial, 16);
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取AI设备SN成功"),
                            QVariantMap {{QStringLiteral("sn"), QString::number(serial, 16)}});
}
