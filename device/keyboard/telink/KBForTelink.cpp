#include "KBForTelink.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/ModelData.h"
#include "core/QueryReply.h"

namespace {

const DeviceClassRegistration<KBForTelink> registration {"KBForTelink"};

// Where a Telink keyboard keeps what the keyboard map places elsewhere.
constexpr quint32 SystemDisplayMode = 0x38;
struct RollerOffset
{
    int key; // in the order of KeyboardMemoryMap::rollerKeyOffsets
    quint32 offset;
};
constexpr RollerOffset RollerOffsets[] = {{2, 0x100}, {3, 0x110}}; // forward and back roller

constexpr int DisplayModeLength = 4;
constexpr KeyBoard::Word FirmwareVersion {&KeyboardMemoryMap::fwVersion, false};

// The status report's status-light switch, in the plain layout.
constexpr int StatusLightByte = 9;
constexpr int ProfileByte = 2;

const char* const Offered[] = {
    "supSleepTime",
    "supReturnRate",
    "supCurFwVersion",
    "supCurLightModel",
    "supTrendLightModeInfo",
    "supCustomLight",
    "supBackLightSwitch",
    "supOtherLightSwitch",
    "supCurSideLightModel",
    "supChargeLightModelInfo",
    "supAtmosphereLightModelInfo",
    "supKey",
    "supMacro",
};
const char* const NotOffered[] = {"supPerformanceMode", "supGlobalRTConfigID", "supTriggerInfoList"};

} // namespace

KBForTelink::KBForTelink(QString name, QString connectType, QObject* parent)
    : KeyBoard(std::move(name), std::move(connectType), parent)
{
    m_addresses.systemDisplayMode = SystemDisplayMode;
    for (const RollerOffset& roller : RollerOffsets)
        m_addresses.rollerKeyOffsets[roller.key] = roller.offset;
}

// A failed read is a failure, not mode 0.
QVariantMap KBForTelink::getSystemDisplayMode()
{
    int mode = 0;
    if (isSystemModeModel()) {
        const DeviceLock lock(this);
        if (!readMemory(m_addresses.systemDisplayMode, DisplayModeLength)) {
            qCDebug(lcDevice) << "[ERROR]BaseDevice::getSystemDisplayMode(): Failed to read system mode";
            return failure("获取系统模式失败！");
        }
        mode = memoryData()[0];
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取系统模式成功！"),
                            QVariantMap {{QStringLiteral("SystemMode"), mode}});
}

QVariantMap KBForTelink::getDgFWVersion()
{
    return getDgVersionBytes();
}

QVariantMap KBForTelink::getFWVersion()
{
    return readWord("getFWVersion", FirmwareVersion, "获版本信息成功！",
                    DeviceMessages::text(DeviceMessages::VersionFailed), [](const unsigned char* data) {
                        return QVariantMap {{QStringLiteral("Version"), versionText({data[0], data[1], data[2]})}};
                    });
}

QVariantMap KBForTelink::getSupportParameterInfo()
{
    QVariantMap offered;
    for (const char* key : Offered)
        offered.insert(QLatin1String(key), true);
    for (const char* key : NotOffered)
        offered.insert(QLatin1String(key), false);
    if (m_deviceName.contains(ModelData::diySeriesText()))
        offered.insert(QStringLiteral("supSideLightModeInfo"), true);
    else if (ModelData::sideLightOffModels().contains(m_deviceName))
        offered.insert(QStringLiteral("supSideLightModeInfo"), false);
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取设备支持的参数信息成功!"), offered);
}

bool KBForTelink::setLightColor(unsigned char color)
{
    return setWorkModeLightColor(color);
}

void KBForTelink::RecvSlot(unsigned char* report)
{
    static const ReportLayout<KBForTelink> Plain[] = {
        {0xBD, 0x01, StatusLightByte + 1, &KBForTelink::decodePlainStatus},
        {0xBD, 0xA0, 6, &KBForTelink::decodeTelinkAiKey},
    };
    static const ReportLayout<KBForTelink> Packed[] = {
        {0xBD, 0x01, 12, &KBForTelink::decodePackedStatus},
        {0xBD, 0xA0, 6, &KBForTelink::decodeTelinkAiKey},
    };
    if (isSystemModeModel())
        decodeReport(report, Packed);
    else
        decodeReport(report, Plain);
}

// Names are compared whole: a name that only contains a system-mode model
// is a Telink keyboard with the plain layout.
bool KBForTelink::isSystemModeModel() const
{
    return ModelData::systemModeModels().contains(m_deviceName);
}

// The status light goes out with a report the keyboard's profile was taken from.
void KBForTelink::decodePlainStatus(const QByteArray& report)
{
    decodeProfileSwitch(report);
    const int profile = quint8(report[ProfileByte]);
    if (!ModelData::statusLightModels().contains(m_deviceName) || m_curConfig != profile)
        return;
    const int light = quint8(report[StatusLightByte]);
    afterUnlock([this, light] { emit emitStatusLightSwitch(light); });
}

void KBForTelink::decodeTelinkAiKey(const QByteArray& report)
{
    qCDebug(lcDevice) << "AI键触发";
    decodeAiKey(report);
}
