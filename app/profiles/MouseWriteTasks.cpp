#include "ProfileTasks.h"

#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"

#include "core/BaseDevice.h"

#include <QDebug>
#include <QThread>

// The mouse's whole-profile write: one task per part of a stored profile.

using ProfileTasks::eachEntry;
using ProfileTasks::scalar;
using ProfileTasks::Write;
using ProfileTasks::WriteRow;

namespace {

const QString ListX = QStringLiteral("DPIListX");
const QString ListY = QStringLiteral("DPIListY");
const QString Level = QStringLiteral("CurDpiGear");
// setReturnRate's first argument, which mice do not read.
constexpr int AnyConnection = 0;

bool writeLightMode(BaseDevice& device, const QVariantMap& data)
{
    QVariantMap mode {{QStringLiteral("ID"), data.value(QStringLiteral("ModelID")).toInt()}};
    for (const char* name : {"Speed", "Brightness", "R", "G", "B"})
        mode.insert(QLatin1String(name), data.value(QLatin1String(name)).toInt());
    return device.updateTrendLightModeInfo(mode);
}

// Without levels only the current level is set, and without a level either
// nothing: an empty table would leave the mouse without levels.
bool writeDpi(BaseDevice& device, const QVariantMap& data)
{
    const int level = data.value(Level).toInt();
    if (data.value(ListX).toList().isEmpty() && data.value(ListY).toList().isEmpty()) {
        if (!data.value(Level).isNull() && level > 0)
            return device.setCurDPIGear(level);
    } else if (!data.value(ListX).isNull() && !data.value(ListY).isNull() && !data.value(Level).isNull()) {
        return device.setDPIListInfo(data);
    }
    qDebug() << "DpiListInfo is empty";
    return true;
}

// The silent height may be stored with a fraction; the mouse takes levels.
bool writeSilentHeight(BaseDevice& device, const QVariantMap& data)
{
    return device.setSilentHeight(int(data.value(QStringLiteral("SilentHeight")).toDouble()));
}

bool writeSensorModes(BaseDevice& device, const QVariantMap& data)
{
    const QVariantList modes = data.value(QStringLiteral("rateVariantList")).toList();
    for (int slot = 0; slot < modes.size(); ++slot) {
        QThread::msleep(DataEngineTiming::current().sensorModeWritePauseMs);
        if (!device.setSensorMode(slot, modes.at(slot).toInt()))
            return false;
    }
    return true;
}

// The rate of the connection the mouse is on, else the one rate a profile of
// a mouse with few rates holds.
Write returnRate(const QString& connectType)
{
    const QString own = connectType == QLatin1String("wired") ? QStringLiteral("wiredReturnRate")
                                                              : QStringLiteral("wirelessReturnRate");
    return [own](BaseDevice& device, const QVariantMap& data) {
        for (const QString& key : {own, QStringLiteral("returnRate")}) {
            if (!data.value(key).isNull())
                return device.setReturnRate(AnyConnection, data.value(key).toInt());
        }
        return true;
    };
}

} // namespace

void ReadDataHandler::initMouseWriteTaskList(QVariantMap request)
{
    const QVariantMap support = ProfileTasks::supportOf(*m_servedDevice);
    const QVariantMap data = request.value(QStringLiteral("DeviceData")).toMap();
    const Write writeKeys = reportingSkippedKeys([](BaseDevice& device, const QVariantMap& data, int& skipped) {
        return ProfileTasks::writeKeys(device, data.value(QStringLiteral("key")).toList(), &BaseDevice::setKey,
                                       skipped);
    });
    const QList<WriteRow> rows {
        {"设置按下消抖延时",
         {"BtnPressDelay"},
         {"supBtnPressDelay"},
         "Writing btnPressDelay...",
         scalar("BtnPressDelay", &BaseDevice::setBtnPressDelay)},
        {"设置抬起消抖延时",
         {"BtnLiftDelay"},
         {"supBtnLiftDelay"},
         "Writing btnLiftDelay...",
         scalar("BtnLiftDelay", &BaseDevice::setBtnLiftDelay)},
        {"设置玻璃面开关",
         {"GlassOver"},
         {"supGlassOver"},
         "Writing glassOver...",
         scalar("GlassOver", &BaseDevice::setGlassOver)},
        {"设置传感器角度",
         {"SensorAngle"},
         {"supSensorAngle"},
         "Writing sensorAngle...",
         scalar("SensorAngle", &BaseDevice::setSensorAngle)},
        {"设置灯光模式信息",
         {"ModelID", "Speed", "Brightness", "R", "G", "B"},
         {"supCurLightModel"},
         "Writing lightModeInfo...",
         writeLightMode},
        {"设置无线8K开关",
         {"wireless8KSwitch"},
         {"supWireless8KSwitch"},
         "Writing wireless8KSwitch...",
         scalar("wireless8KSwitch", &BaseDevice::setWireless8KSwitch)},
        {"设置DPI", {"DPIListX", "DPIListY", "CurDpiGear"}, {"supDPIList"}, "Writing DPIListInfo...", writeDpi},
        {"设置移动同步",
         {"MotionSync"},
         {"supMotionSync"},
         "Writing MotionSync...",
         scalar("MotionSync", &BaseDevice::setMotionSync)},
        {"设置直线修正",
         {"Linear"},
         {"supLinear"},
         "Writing LinearCorrection...",
         scalar("Linear", &BaseDevice::setLinearCorrection)},
        {"设置曲线修正",
         {"Ripple"},
         {"supRipple"},
         "Writing RippleCorrection...",
         scalar("Ripple", &BaseDevice::setRippleCorrection)},
        {"设置静默高度", {"SilentHeight"}, {"supSilentHeight"}, "Writing SilentHeight...", writeSilentHeight},
        {"设置SensorMode", {"rateVariantList"}, {"supSensorMode"}, "Writing SensorMode...", writeSensorModes},
        {"设置RF强化开关状态",
         {"rfStrength"},
         {"supRFStrengthenSwitch"},
         "Writing RFStrengthenSwitch...",
         scalar("rfStrength", &BaseDevice::setRFStrengthenSwitch)},
        {"设置休眠时间",
         {"SleepTime"},
         {"supSleepTime"},
         "Writing SleepTime...",
         scalar("SleepTime", &BaseDevice::setSleepTime)},
        {"设置按键扫码率",
         {"KeyScanRate"},
         {"supKeyScanRate"},
         "Writing keyScanRate...",
         scalar("KeyScanRate", &BaseDevice::setKeyScanRate)},
        {"设置RF发包类型",
         {"SendPackageType"},
         {"supSendPackageType"},
         "Writing sendPackageType...",
         scalar("SendPackageType", &BaseDevice::setSendPackageType)},
        {"设置低电量提示开关状态",
         {"SwitchState"},
         {"supLowPowerSwitch"},
         "Writing LowPowerSwitch...",
         scalar("SwitchState", &BaseDevice::setLowPowerSwitch)},
        {"设置回报率",
         {"wiredReturnRate", "wirelessReturnRate", "returnRate"},
         {"supReturnRate"},
         "Writing ReturnRate...",
         returnRate(m_served.connectType),
         true},
        {"设置宏",
         {"macro"},
         {"supMacro", "supMulMacro"},
         "Writing Macro...",
         eachEntry("macro", &BaseDevice::setMacro)},
        {"设置按键功能", {"key"}, {"supKey"}, "Writing key...", writeKeys},
    };
    ProfileTasks::addWriteTasks(m_runner, ProfileTasks::writeTypeOf(request), rows, support, data,
                                [this] { return m_servedDevice; });
}
