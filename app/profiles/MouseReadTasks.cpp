#include "ProfileTasks.h"

#include "core/ProfileParts.h"
#include "dataengine/ReadDataHandler.h"

#include "core/BaseDevice.h"

#include <QDebug>
#include <QJsonArray>

// The mouse's whole-profile read: one task per part of the profile.

using ProfileTasks::failed;
using ProfileTasks::getter;
using ProfileTasks::ReadRow;

namespace {

const QString DataMap = QStringLiteral("DataMap");
// A mouse with this many report rates or more keeps them per connection.
constexpr int RichRateCount = 5;

// A setting the device answers as a bare number, -1 for none.
ProfileTasks::Read number(int (BaseDevice::*get)(), const QString& name)
{
    return [get, name](BaseDevice& device) {
        const int value = (device.*get)();
        return value == -1 ? QVariantMap() : QVariantMap {{DataMap, QVariantMap {{name, value}}}};
    };
}

// The rates under the profile's lower-case names: one for a mouse with few
// rates, those it gives per connection for the others.
QVariantMap readReturnRate(BaseDevice& device, const QVariantMap& support)
{
    const QVariantMap rates = device.getReturnRate();
    if (rates.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return QVariantMap();
    const int count = support.value(QStringLiteral("reportList")).toList().count();
    qDebug() << "supportMap.value(reportList).toList().count(): " << count;
    const QVariantMap data = rates.value(DataMap).toMap();
    QVariantMap result;
    if (count < RichRateCount) {
        result.insert(QStringLiteral("returnRate"), data.value(QStringLiteral("ReturnRate")).toInt());
        return result;
    }
    const std::pair<const char*, const char*> names[] = {{"WiredReturnRate", "wiredReturnRate"},
                                                         {"WirelessReturnRate", "wirelessReturnRate"},
                                                         {"ReturnRate", "returnRate"}};
    for (const auto& [from, to] : names) {
        const QVariant value = data.value(QLatin1String(from));
        if (!value.isNull())
            result.insert(QLatin1String(to), value.toInt());
    }
    return result;
}

// The buttons of the mouse's device profile, on layer 0.
QVariantMap readKeys(BaseDevice& device, const QString& deviceName)
{
    const QJsonObject profile = ProfileTasks::deviceProfile(deviceName);
    if (profile.isEmpty())
        return QVariantMap();
    QVariantList ids;
    for (const QJsonValue& button : profile.value(QStringLiteral("layout")).toArray()) {
        if (button.isObject() && button.toObject().contains(QStringLiteral("key")))
            ids.append(button.toObject().value(QStringLiteral("key")).toInt());
    }
    return device.getKeyInfoList(ids, 0);
}

QVariantMap readSensorModes(BaseDevice& device)
{
    QVariantMap modes = device.getSensorModeInfo();
    const QString code = modes.value(QStringLiteral("code")).toString();
    if (code == QLatin1String("0"))
        return QVariantMap();
    if (code == QLatin1String("1"))
        modes.insert(QStringLiteral("DataList"), modes.value(QStringLiteral("DataList")).toList());
    return modes;
}

} // namespace

QList<ReadRow> ProfileTasks::mouseReadRows(const QString& deviceName, const QVariantMap& support)
{
    QList<ReadRow> rows = versionRows();
    rows += QList<ReadRow> {
        {ProfilePart::Dpi, "DPI", {"supDPIList"}, "Reading DPI List...", getter(&BaseDevice::getDPIListInfo)},
        {ProfilePart::ReturnRate,
         "回报率",
         {"supReturnRate"},
         "Reading return rate...",
         [support](BaseDevice& device) { return readReturnRate(device, support); }},
        {ProfilePart::Parameter,
         "参数列表信息",
         {"supGlassOver", "supMotionSync", "supBtnPressDelay", "supBtnLiftDelay", "supSleepTime", "supLinear",
          "supRipple", "supSensorAngle", "supSilentHeight"},
         "Reading parameterListInfo...",
         getter(&BaseDevice::getParameterListInfo)},
        {ProfilePart::Macro, "宏信息", {"supMacro", "supMulMacro"}, "Reading macorInfo...", ProfileTasks::readMacros},
        {ProfilePart::Key,
         "按键信息",
         {"supKey"},
         "Reading keyListInfo...",
         [deviceName](BaseDevice& device) { return readKeys(device, deviceName); }},
        {ProfilePart::SensorModes,
         "回报率和模式的映射列表",
         {"supSensorMode"},
         "Reading sensorModeInfo...",
         readSensorModes},
        {ProfilePart::RfStrength,
         "rf强化开关状态",
         {"supRFStrengthenSwitch"},
         "Reading rfStrengthenSwitch...",
         getter(&BaseDevice::getRFStrengthenSwitch)},
        {ProfilePart::LowPowerSwitch,
         "省电模式开关标志",
         {"supLowPowerSwitch"},
         "Reading lowPowerSwitch...",
         getter(&BaseDevice::getLowPowerSwitch)},
        {ProfilePart::LightModel,
         "鼠标灯光信息",
         {"supCurLightModel"},
         "Reading curLightModel...",
         getter(&BaseDevice::getCurLightModel)},
        {ProfilePart::Wireless8K,
         "无线8K开关标志",
         {"supWireless8KSwitch"},
         "Reading wireless8KSwitch...",
         getter(&BaseDevice::getReturnRate)},
        {ProfilePart::KeyScanRate,
         "按键扫码率",
         {"supKeyScanRate"},
         "Reading keyScanRate...",
         number(&BaseDevice::getKeyScanRate, QStringLiteral("KeyScanRate"))},
        {ProfilePart::SendPackageType,
         "RF发包类型",
         {"supSendPackageType"},
         "Reading sendPackageType...",
         number(&BaseDevice::getSendPackageType, QStringLiteral("SendPackageType"))},
    };
    return rows;
}

void ReadDataHandler::initMouseReadTaskList()
{
    const QVariantMap support = ProfileTasks::supportOf(*m_servedDevice);
    ProfileTasks::addReadTasks(m_runner, ProfileTasks::mouseReadRows(m_served.deviceName, support), support,
                               m_served.connectType, [this] { return m_servedDevice; });
    qDebug().noquote() << m_runner.taskCount() << "tasks added to queue.\n";
}
