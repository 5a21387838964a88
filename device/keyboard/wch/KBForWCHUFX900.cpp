#include "KBForWCHUFX900.h"

#include "Ch585Capabilities.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/QueryReply.h"

#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<KBForWCHUFX900> registration {"KBForWCHUFX900"};

// The version request carries a memory read of the version record:
// [count][address, 32-bit little-endian].
constexpr unsigned char VersionReadCount = 8;

} // namespace

QVariantMap KBForWCHUFX900::getDgFWVersion()
{
    return getDgVersionBytes();
}

QVariantMap KBForWCHUFX900::getFWVersion()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    m_dataBuf[0] = VersionReadCount;
    qToLittleEndian(m_addresses.fwVersion, m_dataBuf.span() + 1);
    const int result = m_protocol ? m_protocol->getFWVersion(m_dataBuf, MemoryHeader) : 0;
    if (result == 0)
        return failure(DeviceMessages::text(DeviceMessages::VersionFailed));
    if (result != 1) {
        qCDebug(lcDevice).nospace() << "getFWVersion Error! " << m_dataBuf[0];
        return failure(DeviceMessages::text(DeviceMessages::VersionFailedShort));
    }
    const QString version = versionText({m_dataBuf[4], m_dataBuf[3], m_dataBuf[2], m_dataBuf[1]});
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获版本信息成功！"),
                            QVariantMap {{QStringLiteral("Version"), version}});
}

QVariantMap KBForWCHUFX900::getSupportParameterInfo()
{
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取设备支持的参数信息成功!"),
                            Ch585Capabilities::offered(false));
}

bool KBForWCHUFX900::setLightColor(unsigned char color)
{
    return setWorkModeLightColor(color);
}

void KBForWCHUFX900::RecvSlot(unsigned char* report)
{
    static const ReportLayout<KBForWCHUFX900> Layouts[] = {
        {0x07, 0x01, 9, &KBForWCHUFX900::decodeProfileSwitch},
        {0x07, 0x02, 14, &KBForWCHUFX900::decodeCalibration},
        {0x07, 0xA0, 6, &KBForWCHUFX900::decodeAiKey},
    };
    decodeReport(report, Layouts);
}
