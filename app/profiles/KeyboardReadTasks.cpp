#include "KeyLayers.h"
#include "ProfileTasks.h"

#include "core/ProfileParts.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceProfileFile.h"

#include "core/BaseDevice.h"

#include <QDebug>
#include <QJsonArray>

// The keyboard's whole-profile read: one task per part of the profile.

using ProfileTasks::failed;
using ProfileTasks::getter;
using ProfileTasks::ReadRow;

namespace {

const QString DataList = QStringLiteral("DataList");
constexpr int SolidMode = 1;

// The mode list, with every solid mode's colours in place of its entry. No
// modes at all is a part like any other: the profile just has none.
QVariantMap readCustomLight(BaseDevice& device)
{
    const QVariantMap info = device.getCustomLightModelInfo();
    if (failed(info)) {
        qDebug() << "getCustomLightModelInfo error";
        return info;
    }
    QVariantList modes;
    for (const QVariant& entry : info.value(DataList).toList()) {
        const QVariantMap mode = entry.toMap();
        if (mode.value(QStringLiteral("Type")).toInt() != SolidMode) {
            modes.append(mode);
            continue;
        }
        QVariantMap detail = device.getCustomLightModel(mode.value(QStringLiteral("ID")).toInt());
        if (failed(detail)) {
            qDebug() << "getCustomLightModel solid error";
            return detail;
        }
        detail.insert(QStringLiteral("ID"), mode.value(QStringLiteral("ID")).toInt());
        detail.insert(QStringLiteral("Type"), mode.value(QStringLiteral("Type")).toInt());
        detail.insert(QStringLiteral("Name"), mode.value(QStringLiteral("Name")).toString());
        detail.insert(QStringLiteral("Brightness"), mode.value(QStringLiteral("Brightness")).toInt());
        modes.append(detail);
    }
    return QVariantMap {{DataList, modes}};
}

// One key table per layer the profile names, numbered by position; a layer
// that fails drops them all.
QVariantMap readKeys(BaseDevice& device, const QString& deviceName)
{
    QString error;
    const QJsonObject profile = ProfileTasks::deviceProfile(deviceName, &error);
    if (profile.isEmpty()) {
        qDebug().noquote() << QStringLiteral("error:") + error;
        return QVariantMap();
    }
    const QVariantList ids = DeviceProfileFile::keyIds(profile);
    if (ids.isEmpty()) {
        qDebug() << "layoutKeyList is empty, no keys parsed from layout json";
        return QVariantMap();
    }
    const KeyLayers layers = KeyLayers::ofDevice(deviceName);
    QVariantMap tables;
    for (int layer = 0; layer < layers.names().size(); ++layer) {
        const QString& name = layers.names().at(layer);
        qDebug().noquote() << name;
        const QVariantMap table = device.getKeyInfoList(ids, layer);
        if (failed(table))
            return QVariantMap();
        tables.insert(name, table);
    }
    return tables;
}

} // namespace

QList<ReadRow> ProfileTasks::keyboardReadRows(const QString& deviceName)
{
    QList<ReadRow> rows = versionRows();
    rows += QList<ReadRow> {
        {ProfilePart::SleepTime,
         "休眠时间",
         {"supSleepTime"},
         "Reading sleepTime...",
         getter(&BaseDevice::getSleepTime)},
        {ProfilePart::PerformanceMode,
         "性能模式",
         {"supPerformanceMode"},
         "Reading performanceMode...",
         getter(&BaseDevice::getPerformanceMode)},
        {ProfilePart::ReturnRate,
         "回报率",
         {"supReturnRate"},
         "Reading returnRate...",
         getter(&BaseDevice::getReturnRate)},
        {ProfilePart::CurLightModel,
         "当前灯效模式",
         {"supCurLightModel"},
         "Reading curLightModel...",
         getter(&BaseDevice::getCurLightModel)},
        {ProfilePart::TrendLightModel,
         "动态灯效模式信息",
         {"supTrendLightModeInfo"},
         "Reading trendLightModeInfo...",
         getter(&BaseDevice::getTrendLightModelInfo)},
        {ProfilePart::CustomLight,
         "自定义灯效模式详细信息",
         {"supCustomLight"},
         "Reading customLight...",
         readCustomLight},
        {ProfilePart::BackLightSwitch,
         "背光灯开关",
         {"supBackLightSwitch"},
         "Reading backLightSwitch...",
         getter(&BaseDevice::getBacklightSwitch)},
        {ProfilePart::OtherLightSwitch,
         "其他灯效开关信息（充电灯、氛围灯、侧灯）",
         {"supOtherLightSwitch"},
         "Reading otherLightSwitch...",
         getter(&BaseDevice::getOtherlightSwitch)},
        {ProfilePart::CurSideLightModel,
         "侧边灯当前灯效模式",
         {"supCurSideLightModel"},
         "Reading CurSideLightModel...",
         getter(&BaseDevice::getCurSideLightModel)},
        {ProfilePart::ChargeLightModel,
         "充电灯效模式信息",
         {"supChargeLightModelInfo"},
         "Reading chargeLightModelInfo...",
         getter(&BaseDevice::getChargeLightModelInfo)},
        {ProfilePart::AtmosphereLightModel,
         "氛围灯效模式信息",
         {"supAtmosphereLightModelInfo"},
         "Reading atmosphereLightModelInfo...",
         getter(&BaseDevice::getAtmosphereLightModelInfo)},
        {ProfilePart::SideLightModel,
         "侧灯模式信息",
         {"supSideLightModeInfo"},
         "Reading sideLightModelInfo...",
         getter(&BaseDevice::getSideLightModelInfo)},
        {ProfilePart::Key,
         "按键功能",
         {"supKey"},
         "Reading keyListInfo...",
         [deviceName](BaseDevice& device) { return readKeys(device, deviceName); }},
        {ProfilePart::GlobalRTConfig,
         "全局RT配置ID",
         {"supGlobalRTConfigID"},
         "Reading globalRTConfigID...",
         getter(&BaseDevice::getGlobalRTConfigID)},
        {ProfilePart::Triggers,
         "触发参数列表",
         {"supTriggerInfoList"},
         "Reading triggerInfoList...",
         getter(static_cast<QVariantMap (BaseDevice::*)()>(&BaseDevice::getTriggerInfoList))},
        {ProfilePart::Macro, "宏", {"supMacro"}, "Reading macorInfo...", ProfileTasks::readMacros},
    };
    return rows;
}

void ReadDataHandler::initKeyboardReadTaskList()
{
    const QVariantMap support = ProfileTasks::supportOf(*m_servedDevice);
    qDebug() << "keyboard supportMap: " << support;
    ProfileTasks::addReadTasks(m_runner, ProfileTasks::keyboardReadRows(m_served.deviceName), support,
                               m_served.connectType, [this] { return m_servedDevice; });
    qDebug().noquote() << m_runner.taskCount() << "keyboard tasks added to queue.\n";
}
