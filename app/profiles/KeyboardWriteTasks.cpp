#include "KeyLayers.h"
#include "ProfileTasks.h"

#include "dataengine/ReadDataHandler.h"

#include "core/BaseDevice.h"

#include <QDebug>

// The keyboard's whole-profile write: one task per part of a stored profile.

using ProfileTasks::eachEntry;
using ProfileTasks::scalar;
using ProfileTasks::Write;
using ProfileTasks::WriteRow;

namespace {

constexpr int SolidMode = 1;
// setReturnRate's first argument, which keyboards do not read.
constexpr int AnyConnection = -1;

Write mapValue(const QString& key, bool (BaseDevice::*set)(QVariantMap))
{
    return [key, set](BaseDevice& device, const QVariantMap& data) { return (device.*set)(data.value(key).toMap()); };
}

Write wholeList(const QString& key, bool (BaseDevice::*set)(QVariantList))
{
    return [key, set](BaseDevice& device, const QVariantMap& data) { return (device.*set)(data.value(key).toList()); };
}

// A stored profile may hold one mode or, as a read captures it, all of them.
Write mapOrEach(const QString& key, bool (BaseDevice::*set)(QVariantMap))
{
    return [key, set](BaseDevice& device, const QVariantMap& data) {
        const QVariant value = data.value(key);
        return value.userType() == QMetaType::QVariantList ? eachEntry(key, set)(device, data)
                                                           : mapValue(key, set)(device, data);
    };
}

bool writeReturnRate(BaseDevice& device, const QVariantMap& data)
{
    return device.setReturnRate(AnyConnection, data.value(QStringLiteral("WirelessReturnRate")).toInt());
}

// A solid mode's key colours go first: a mode without them is not added.
bool writeCustomLight(BaseDevice& device, const QVariantMap& data)
{
    return ProfileTasks::writeEach(device, data.value(QStringLiteral("customLightModelInfo")),
                                   [&device](const QVariantMap& mode) {
                                       if (mode.value(QStringLiteral("Type")).toInt() == SolidMode
                                           && !device.updateCustomLightModeConfigInfo(mode))
                                           return false;
                                       return device.addCustomLightModeInfo(mode);
                                   });
}

bool writeGlobalRTSelection(BaseDevice& device, const QVariantMap& data)
{
    const int id = data.value(QStringLiteral("globalRTConfigID")).toInt();
    return ProfileTasks::writeEach(device, data.value(QStringLiteral("globalRTInfoList")),
                                   [&device](const QVariantMap& info) { return device.setGlobalRTConfigInfo(info); })
        && device.setGlobalRTConfigID(id);
}

bool writeGlobalRTConfigs(BaseDevice& device, const QVariantMap& data)
{
    qDebug() << "globalRTConfigInfo: " << data.value(QStringLiteral("globalRTConfigInfo")).toList();
    return eachEntry(QStringLiteral("globalRTConfigInfo"), &BaseDevice::setGlobalRTConfigInfo)(device, data);
}

// The records of one element of "key", each with its layer as a number: a
// key record keeps its own (0 when it has none), the records of a layer
// group take the group's. False for a group whose name no layer has: its
// records would land on another layer.
bool recordsOf(const QVariantMap& element, const KeyLayers& layers, QVariantList& records)
{
    if (element.contains(QStringLiteral("KeyID"))) {
        const int layer = element.value(QStringLiteral("LayoutID")).toInt();
        qDebug() << "layoutID: " << layer;
        QVariantMap record = element;
        record.insert(QStringLiteral("LayoutID"), layer);
        records.append(record);
        return true;
    }
    for (auto group = element.cbegin(); group != element.cend(); ++group) {
        const int layer = layers.number(group.key());
        if (layer < 0) {
            qCritical().noquote() << QStringLiteral("No key layer is named ") + group.key();
            return false;
        }
        for (const QVariant& entry : group.value().toList()) {
            QVariantMap record = entry.toMap();
            record.insert(QStringLiteral("LayoutID"), layer);
            records.append(record);
        }
    }
    return true;
}

bool writeLayeredKeys(BaseDevice& device, const QVariantMap& data, const KeyLayers& layers, int& skipped)
{
    for (const QVariant& element : data.value(QStringLiteral("key")).toList()) {
        QVariantList records;
        if (!recordsOf(element.toMap(), layers, records)
            || !ProfileTasks::writeKeys(device, records, &BaseDevice::setKeyNotCache, skipped))
            return false;
    }
    return true;
}

} // namespace

void ReadDataHandler::initKeyboardWriteTaskList(QVariantMap request)
{
    const QVariantMap support = ProfileTasks::supportOf(*m_servedDevice);
    const QVariantMap data = request.value(QStringLiteral("DeviceData")).toMap();
    const int writeType = ProfileTasks::writeTypeOf(request);
    const KeyLayers layers = KeyLayers::ofDevice(m_served.deviceName);
    const Write writeKeys = reportingSkippedKeys([layers](BaseDevice& device, const QVariantMap& data, int& skipped) {
        return writeLayeredKeys(device, data, layers, skipped);
    });
    const QList<WriteRow> rows {
        {"设置休眠时间",
         {"SleepTime"},
         {"supSleepTime"},
         "Writing sleepTime",
         scalar("SleepTime", &BaseDevice::setSleepTime)},
        {"设置性能模式",
         {"PerformanceModelID"},
         {"supPerformanceMode"},
         "Writing performanceMode",
         scalar("PerformanceModelID", &BaseDevice::setPerformanceMode)},
        {"设置回报率",
         {"WirelessReturnRate", "Wireless8KSwitch", "WiredReturnRate"},
         {"supReturnRate"},
         "Writing returnRate",
         writeReturnRate},
        {"设置当前灯效模式",
         {"CurLightModel"},
         {"supCurLightModel"},
         "Writing curLightModel",
         scalar("CurLightModel", &BaseDevice::changeCurLightModel)},
        {"设置动态灯效模式信息",
         {"trendLightModelInfo"},
         {"supTrendLightModeInfo"},
         "Writing trendLightModeInfo",
         eachEntry("trendLightModelInfo", &BaseDevice::updateTrendLightModeInfo)},
        {"设置自定义灯效模式详细信息",
         {"customLightModelInfo"},
         {"supCustomLight"},
         "Writing customLightModel",
         writeCustomLight},
        {"设置背光灯开关",
         {"BackLightSwitch"},
         {"supBackLightSwitch"},
         "Writing backLightSwitch",
         scalar("BackLightSwitch", &BaseDevice::setBacklightSwitch)},
        {"设置侧边灯当前灯效模式",
         {"CurSideLightModel"},
         {"supCurSideLightModel"},
         "Writing CurSideLightModel",
         scalar("CurSideLightModel", &BaseDevice::changeCurSideLightModel)},
        {"设置充电灯效模式信息",
         {"ChargeLightModelInfo"},
         {"supChargeLightModelInfo"},
         "Writing ChargeLightModelInfo",
         mapValue("ChargeLightModelInfo", &BaseDevice::updateChargeLightModeInfo)},
        {"设置氛围灯效模式信息",
         {"AtmosphereLightModelInfo"},
         {"supAtmosphereLightModelInfo"},
         "Writing atmosphereLightModelInfo",
         mapValue("AtmosphereLightModelInfo", &BaseDevice::updateAtmosphereLightModeInfo)},
        {"设置侧灯模式信息",
         {"SideLightModelInfo"},
         {"supSideLightModeInfo"},
         "Writing SideLightModelInfo",
         mapOrEach("SideLightModelInfo", &BaseDevice::updateSideeLightModeInfo)},
        {"设置全局RT配置ID",
         {"globalRTConfigID"},
         {"supGlobalRTConfigID"},
         "Writing globalRTConfigID",
         writeGlobalRTSelection},
        {"设置全局RT",
         {"globalRTConfigInfo"},
         {"supGlobalRTConfigInfo"},
         "Writing globalRTConfigInfo",
         writeGlobalRTConfigs},
        {"设置触发参数列表",
         {"triggerInfoList"},
         {"supTriggerInfoList"},
         "Writing triggerInfoList",
         wholeList("triggerInfoList", &BaseDevice::setTriggerInfoList)},
        {"设置宏",
         {"macro"},
         {"supMacro", "supMulMacro"},
         "Writing Macro...",
         eachEntry("macro", &BaseDevice::setMacro)},
        {"设置按键功能", {"key"}, {"supKey"}, "Writing key...", writeKeys},
        {"设置触发行程",
         {"TriggerTravel"},
         {"supTriggerTravel"},
         "Writing TriggerTravel...",
         wholeList("TriggerTravel", &BaseDevice::setTriggerTravelNoCache)},
        {"设置连续快速触发开关",
         {"ContRapidTrigger"},
         {"supContRapidTrigger"},
         "Writing ContRapidTrigger...",
         wholeList("ContRapidTrigger", &BaseDevice::setContRapidTriggerNoCache)},
        {"设置灵敏度",
         {"Sensitivity"},
         {"supSensitivity"},
         "Writing Sensitivity...",
         wholeList("Sensitivity", &BaseDevice::setSensitivityNoCache)},
        {"设置死区",
         {"DeadZone"},
         {"supDeadZone"},
         "Writing DeadZone...",
         wholeList("DeadZone", &BaseDevice::setDeadZoneNoCache)},
    };
    ProfileTasks::addWriteTasks(m_runner, writeType, rows, support, data, [this] { return m_servedDevice; });
}
