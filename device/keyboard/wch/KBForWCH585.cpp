#include "KBForWCH585.h"

#include "Ch585Capabilities.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/QueryReply.h"
#include "transport/Passage.h"

#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<KBForWCH585> registration {"KBForWCH585"};

// The side-light records in the profile's first page.
constexpr quint32 OtherLightOffset = 0xB0;
constexpr quint32 SideLightOffset = 0xB4;

// The version requests carry one selector byte: 0 the first version, 1 the
// second.
constexpr unsigned char SelectorLength = 1;
constexpr unsigned char SecondSelector = 1;
constexpr int ChipIdByte = 7;

quint32 versionNumber(const unsigned char* reply)
{
    return qFromLittleEndian<quint32>(reply + 1);
}

// The receiver counts its second version from 1: the major number is one
// less, but never below 0.
QString receiverSecondVersion(quint32 number)
{
    return QStringLiteral("V%1.%2").arg(std::max<int>(int(number / 100) - 1, 0)).arg(number % 100);
}

} // namespace

KBForWCH585::KBForWCH585(QString name, QString connectType, QObject* parent)
    : KeyBoard(std::move(name), std::move(connectType), parent)
{
    const quint32 base = m_addresses.currentPages[0];
    m_addresses.otherLight = base + OtherLightOffset;
    m_addresses.sideLight = base + SideLightOffset;
}

QVariantMap KBForWCH585::getDgFWVersion()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? m_protocol->getDgMultiFWVersion(m_dataBuf, SelectorLength) : 0;
    if (result != 1) {
        qCDebug(lcDevice).nospace() << "getDgFWVersion Fail! " << result;
        return failure(DeviceMessages::text(DeviceMessages::DongleVersionFailed));
    }
    const QVariantMap first {{QStringLiteral("Version"), versionText(versionNumber(m_dataBuf.bytes()))}};
    askSecondVersion();
    return judgeSecondVersion(m_protocol->getDgMultiFWVersion(m_dataBuf, SelectorLength), first,
                              "获取dongle版本信息成功！", [this](QVariantMap& data) {
                                  data.insert(QStringLiteral("VersionSec"),
                                              receiverSecondVersion(versionNumber(m_dataBuf.bytes())));
                                  data.insert(QStringLiteral("ChipID"), int(m_dataBuf[ChipIdByte]));
                              });
}

QVariantMap KBForWCH585::getFWVersion()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (!m_protocol || m_protocol->getMultiFWVersion(m_dataBuf, SelectorLength) != 1)
        return failure(DeviceMessages::text(DeviceMessages::VersionFailed));
    const QVariantMap first {{QStringLiteral("Version"), versionText(versionNumber(m_dataBuf.bytes()))}};
    if (m_connectType != QLatin1String("wired"))
        return getReturnResults(QStringLiteral("1"), QStringLiteral("获版本信息成功！"), first);
    askSecondVersion();
    return judgeSecondVersion(
        m_protocol->getMultiFWVersion(m_dataBuf, SelectorLength), first, "获版本信息成功！", [this](QVariantMap& data) {
            data.insert(QStringLiteral("VersionSec"), versionText(versionNumber(m_dataBuf.bytes())));
        });
}

void KBForWCH585::askSecondVersion()
{
    m_dataBuf.clear();
    m_dataBuf[0] = SecondSelector;
}

// Only a request the device answered with status 1 gives a second version:
// one that could not be sent is a failure too, whatever the buffer holds.
QVariantMap KBForWCH585::judgeSecondVersion(int result, QVariantMap data, const char* succeeded,
                                            const SecondVersion& addSecond)
{
    const int status = m_dataBuf[0];
    if (result == 1) {
        addSecond(data);
        return getReturnResults(QStringLiteral("1"), QString::fromUtf8(succeeded), data);
    }
    if (status == HidReport::StatusBusy) {
        qCDebug(lcDevice).nospace() << "getFWVersion TIMEOUT:" << status;
        return getReturnResults(QStringLiteral("0"), DeviceMessages::message(DeviceMessages::VersionTimedOut), data);
    }
    qCDebug(lcDevice).nospace() << "getFWVersion Error! " << status;
    return getReturnResults(QStringLiteral("0"), DeviceMessages::message(DeviceMessages::VersionFailedShort), data);
}

QVariantMap KBForWCH585::getSupportParameterInfo()
{
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取设备支持的参数信息成功!"),
                            Ch585Capabilities::offered(true));
}

void KBForWCH585::RecvSlot(unsigned char* report)
{
    static const ReportLayout<KBForWCH585> Layouts[] = {
        {0x0C, 0x01, 12, &KBForWCH585::decodePackedStatus},
        {0x0C, 0x02, 14, &KBForWCH585::decodeCalibration},
    };
    decodeReport(report, Layouts);
}
