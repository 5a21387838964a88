#include "PageWiring.h"

#include "DeviceManager.h"
#include "dataengine/ReadDataHandler.h"
#include "headset/HpSettingsManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyboard/KBPerformanceManager.h"
#include "keyboard/KBSetManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"
#include "mouse/MSDpiManager.h"
#include "mouse/MSPerformanceManager.h"
#include "mouse/MSRemapManager.h"
#include "mouse/MSSettingManager.h"
#include "mouse/MsParameterManager.h"
#include "station/SRDisplayManager.h"
#include "station/STLightingManager.h"
#include "station/STSettingManager.h"

#include <functional>
#include <vector>

namespace {

using Slot = DeviceManager::PageManager;

struct Ends
{
    DeviceManager& page;
    ReadDataHandler* engine;
};

// How a row treats its connection.
enum Flag {
    Plain = 0,
    // Refuses a second copy of the connection.
    Unique = 1,
    // Left in place when the page is left.
    Kept = 2,
};

struct Wire
{
    std::function<void(const Ends&)> connect;
    std::function<void(const Ends&)> disconnect;
    bool unbound;
};

template<typename>
struct ClassOf;
template<typename C, typename R, typename... Args>
struct ClassOf<R (C::*)(Args...)>
{
    using type = C;
};

template<typename Sender, typename Signal, typename Receiver, typename Method>
Wire wire(std::function<Sender*(const Ends&)> sender, Signal signal, std::function<Receiver*(const Ends&)> receiver,
          Method method, int flags)
{
    const Qt::ConnectionType type = (flags & Unique) ? Qt::UniqueConnection : Qt::AutoConnection;
    return {
        // A manager that is gone reads null; Qt refuses that connection.
        [=](const Ends& ends) { QObject::connect(sender(ends), signal, receiver(ends), method, type); },
        [=](const Ends& ends) {
            Sender* from = sender(ends);
            Receiver* to = receiver(ends);
            if (from && to)
                QObject::disconnect(from, signal, to, method);
        },
        !(flags & Kept),
    };
}

std::function<ReadDataHandler*(const Ends&)> engine()
{
    return [](const Ends& ends) { return ends.engine; };
}

template<typename Manager>
std::function<Manager*(const Ends&)> manager(Slot slot)
{
    return [slot](const Ends& ends) { return ends.page.pageManager<Manager>(slot); };
}

// The manager's request signal to the engine's setter.
template<typename Signal, typename Setter>
Wire request(Slot slot, Signal signal, Setter setter, int flags = Plain)
{
    using Manager = typename ClassOf<Signal>::type;
    return wire(manager<Manager>(slot), signal, engine(), setter, flags);
}

// The engine's result signal to the manager's slot.
template<typename Signal, typename Receive>
Wire result(Signal signal, Slot slot, Receive receive, int flags = Plain)
{
    using Manager = typename ClassOf<Receive>::type;
    return wire(engine(), signal, manager<Manager>(slot), receive, flags);
}

// The window's scale, passed on by the page.
template<typename Receive>
Wire scale(Slot slot, Receive receive)
{
    using Manager = typename ClassOf<Receive>::type;
    auto page = [](const Ends& ends) { return &ends.page; };
    return wire(std::function<DeviceManager*(const Ends&)>(page), &DeviceManager::scaleFactorChanged,
                manager<Manager>(slot), receive, Plain);
}

using Rows = std::vector<Wire>;
using E = ReadDataHandler;

const Rows& keyboardRows()
{
    static const Rows rows {
        scale(DeviceManager::KBService, &KBServiceManager::onScaleFactorChanged),
        scale(DeviceManager::KBRemap, &KBRemapManager::onScaleFactorChanged),
        result(&E::emitKeyInfoListChanged, DeviceManager::KBRemap, &KBRemapManager::onKeyInfoList),
        request(DeviceManager::KBRemap, &KBRemapManager::emitGetKeyInfoList, &E::setReadKeyInfoList),
        result(&E::emitRollerKeyInfoListChanged, DeviceManager::KBRemap, &KBRemapManager::onKeyRollerInfoList),
        request(DeviceManager::KBRemap, &KBRemapManager::emitGetKeyRollerInfoList, &E::setReadRollerKeyInfoList),
        result(&E::emitMacroInfoListChanged, DeviceManager::KBRemap, &KBRemapManager::onMacroInfoList),
        request(DeviceManager::KBRemap, &KBRemapManager::emitGetMacroInfoList, &E::setReadTypeToMacroInfo),
        result(&E::emitRemapConfigChanged, DeviceManager::KBRemap, &KBRemapManager::onConfigInfoList),
        request(DeviceManager::KBRemap, &KBRemapManager::emitGetConfigInfoList, &E::setReadTypeAsGetRemapConfig),
        result(&E::emitPerformanceModeChanged, DeviceManager::KBPerformance,
               &KBPerformanceManager::onGetPerformanceMode),
        request(DeviceManager::KBPerformance, &KBPerformanceManager::emitGetPerformanceMode,
                &E::setReadTypeToPerformanceMode),
        result(&E::emitTriggerInfoListChanged, DeviceManager::KBTravelDistance,
               &KBTravelDistanceManager::onTriggerInfoList),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitGetTriggerInfoList,
                &E::setReadTriggerInfoList),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitInDemoMode, &E::setInDemoMode),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitExitDemoMode, &E::setExitDemoMode),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitSetWASDShake, &E::setWASDShake),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitGetWasdShake, &E::setReadWASDShake),
        result(&E::emitWASDShakeChanged, DeviceManager::KBTravelDistance, &KBTravelDistanceManager::onGetWasdShake),
        result(&E::emitGetGlobalRTConfigID, DeviceManager::KBTravelDistance,
               &KBTravelDistanceManager::onGetGlobalRTConfigID, Unique | Kept),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitGetGlobalRTConfigID,
                &E::setReadTypeAsGetGlobalRTConfigID, Unique | Kept),
        result(&E::emitSetGlobalRTConfigID, DeviceManager::KBTravelDistance,
               &KBTravelDistanceManager::onSetGlobalRTConfigID, Unique | Kept),
        request(DeviceManager::KBTravelDistance, &KBTravelDistanceManager::emitSetGlobalRTConfigID,
                &E::setReadTypeAsSetGlobalRTConfigID, Unique | Kept),
        result(&E::emitDynamicLightListChanged, DeviceManager::KBLighting, &KBLightingManager::onDynamicLightList),
        request(DeviceManager::KBLighting, &KBLightingManager::emitGetDynamicLightList, &E::setDynamicLightList),
        result(&E::emitFixedLightListChanged, DeviceManager::KBLighting, &KBLightingManager::onFixedLightList),
        request(DeviceManager::KBLighting, &KBLightingManager::emitGetFixedLightList, &E::setFixedLightList),
        result(&E::emitCurLightModelChanged, DeviceManager::KBLighting, &KBLightingManager::onCurLightModel),
        request(DeviceManager::KBLighting, &KBLightingManager::emitGetCurLightModel, &E::setReadTypeToGetCurLightModel),
        result(&E::emitFixedCustomLightNum, DeviceManager::KBLighting, &KBLightingManager::onGetFixedCustomLightNum),
        request(DeviceManager::KBLighting, &KBLightingManager::emitGetFixedCustomLightNum,
                &E::setReadTypeToGetFixedCustomLightNum),
        result(&E::emitGetBacklightSwitch, DeviceManager::KBLighting, &KBLightingManager::onGetBacklightSwitch,
               Unique | Kept),
        request(DeviceManager::KBLighting, &KBLightingManager::emitGetBacklightSwitch,
                &E::setReadTypeToGetBacklightSwitch, Unique | Kept),
        result(&E::emitKBSetInfoListChanged, DeviceManager::KBSet, &KBSetManager::onKBSetInfo, Kept),
        request(DeviceManager::KBSet, &KBSetManager::emitGetKBSetInfoList, &E::setReadKBSetInfo, Kept),
    };
    return rows;
}

const Rows& mouseRows()
{
    static const Rows rows {
        scale(DeviceManager::MSRemap, &MSRemapManager::onScaleFactorChanged),
        result(&E::emitCurDPIListInfoChanged, DeviceManager::MSDpi, &MSDpiManager::slot_curDPIInfoListChanged),
        request(DeviceManager::MSDpi, &MSDpiManager::sigGetDPIInfoChanged, &E::setReadCurDPIListInfo),
        result(&E::emitDPIKeyInfoListChanged, DeviceManager::MSDpi, &MSDpiManager::slot_DPIKeyInfoListChanged),
        request(DeviceManager::MSDpi, &MSDpiManager::sigGetDPIKeyInfoList, &E::setReadDPIKeyList),
        result(&E::emitKeyInfoListChanged, DeviceManager::MSRemap, &MSRemapManager::slot_KeyInfoListChanged),
        request(DeviceManager::MSRemap, &MSRemapManager::sig_getKeyInfoList, &E::setReadKeyInfoList),
        result(&E::emitMacroInfoListChanged, DeviceManager::MSRemap, &MSRemapManager::slot_macroInfoListChanged),
        request(DeviceManager::MSRemap, &MSRemapManager::sig_getMacroInfoList, &E::setReadTypeToMacroInfo),
        result(&E::emitMsSetInfoListChanged, DeviceManager::MSSetting, &MSSettingManager::onMsSetInfo),
        request(DeviceManager::MSSetting, &MSSettingManager::emitGetMsSetInfoList, &E::setReadMsSetInfo),
        result(&E::emitMsPerformanceChanged, DeviceManager::MSPerformance, &MSPerformanceManager::onMsPerformanceInfo),
        request(DeviceManager::MSPerformance, &MSPerformanceManager::emitGetMsPerformanceInfoList,
                &E::setReadMsPerformanceInfo),
        result(&E::emitMsParameterChanged, DeviceManager::MsParameter, &MsParameterManager::onMsParameterInfo),
        request(DeviceManager::MsParameter, &MsParameterManager::emitGetMsParameterInfoList,
                &E::setReadMsParameterInfo),
        request(DeviceManager::MSDpi, &MSDpiManager::sigGetDPICurLevelInfo, &E::setReadDPICurLevelInfo),
        result(&E::emitCurDPILevelInfoChanged, DeviceManager::MSDpi, &MSDpiManager::slot_DPICurLevelInfoChanged),
    };
    return rows;
}

const Rows& headsetSettingsRows()
{
    static const Rows rows {
        result(&E::emitHpSetInfoListChanged, DeviceManager::HpSettings, &HpSettingsManager::onHpSetInfo),
        request(DeviceManager::HpSettings, &HpSettingsManager::emitGetHpSetInfoList, &E::setReadHpSetInfo),
    };
    return rows;
}

// The current light mode and the light-mode list of a station's lighting.
const Rows& lightingRows()
{
    static const Rows rows {
        result(&E::emitGetDgCurLightModel, DeviceManager::STLighting, &STLightingManager::onGetDgCurLightModel),
        request(DeviceManager::STLighting, &STLightingManager::emitGetDgCurLightModel,
                &E::setReadTypeAsGetDgCurLightModel),
        result(&E::emitGetDgLightModelInfo, DeviceManager::STLighting, &STLightingManager::onGetDgLightModelInfo),
        request(DeviceManager::STLighting, &STLightingManager::emitGetDgLightModelInfo,
                &E::setReadTypeAsGetDgLightModelInfo),
    };
    return rows;
}

const Rows& singleLightRows()
{
    static const Rows rows {
        result(&E::emitGetSingleDgLightModelInfo, DeviceManager::STLighting,
               &STLightingManager::onGetDgSingleLightModelInfo, Kept),
        request(DeviceManager::STLighting, &STLightingManager::emitGetSingleDgLightModelInfo,
                &E::setReadTypeAsGetSingleDgLightModelInfo, Kept),
    };
    return rows;
}

const Rows& stationSettingsRows(int flags)
{
    static const Rows plain {
        result(&E::emitStSetInfoListChanged, DeviceManager::STSetting, &STSettingManager::onStSetInfo),
        request(DeviceManager::STSetting, &STSettingManager::emitGetStSetInfoList, &E::setReadStSetInfo),
    };
    static const Rows unique {
        result(&E::emitStSetInfoListChanged, DeviceManager::STSetting, &STSettingManager::onStSetInfo, Unique),
        request(DeviceManager::STSetting, &STSettingManager::emitGetStSetInfoList, &E::setReadStSetInfo, Unique),
    };
    return flags & Unique ? unique : plain;
}

const Rows& screenRows()
{
    static const Rows rows {
        result(&E::emitGetImageName, DeviceManager::SRDisplay, &SRDisplayManager::onGetImageName),
        request(DeviceManager::SRDisplay, &SRDisplayManager::emitGetImageName, &E::setReadTypeAsGetImageName),
        result(&E::emitGetPlayOrderList, DeviceManager::SRDisplay, &SRDisplayManager::onGetPlayOrderList),
        request(DeviceManager::SRDisplay, &SRDisplayManager::emitGetPlayOrderList, &E::setReadTypeAsGetPlayOrderList),
        result(&E::emitGetScreenTimeList, DeviceManager::SRDisplay, &SRDisplayManager::onGetScreenTime),
        request(DeviceManager::SRDisplay, &SRDisplayManager::emitGetScreenTime, &E::setReadTypeAsGetScreenTimeList),
        result(&E::emitGetScreenBackGround, DeviceManager::SRDisplay, &SRDisplayManager::onGetHomeBackground),
        request(DeviceManager::SRDisplay, &SRDisplayManager::emitGetHomeBackground, &E::setReadScreenBackground),
    };
    return rows;
}

// The row groups of each table, in the order they are made.
std::vector<const Rows*> groups(PageWiring::Table table)
{
    switch (table) {
    case PageWiring::Keyboard:
        return {&keyboardRows()};
    case PageWiring::Mouse:
        return {&mouseRows()};
    case PageWiring::HeadsetSettings:
        return {&headsetSettingsRows()};
    case PageWiring::HeadsetLighting:
        return {&lightingRows()};
    case PageWiring::OtherHeadset:
        return {&lightingRows(), &stationSettingsRows(Unique)};
    case PageWiring::Station:
        return {&lightingRows(), &singleLightRows(), &stationSettingsRows(Plain)};
    case PageWiring::ScreenStation:
        return {&lightingRows(), &screenRows(), &stationSettingsRows(Plain)};
    }
    return {};
}

} // namespace

void PageWiring::connect(Table table, DeviceManager& page, ReadDataHandler* engine)
{
    const Ends ends {page, engine};
    for (const Rows* rows : groups(table)) {
        for (const Wire& row : *rows)
            row.connect(ends);
    }
}

void PageWiring::unbind(DeviceManager& page, ReadDataHandler* engine)
{
    const Ends ends {page, engine};
    const std::vector<const Rows*> all {&keyboardRows(),
                                        &mouseRows(),
                                        &headsetSettingsRows(),
                                        &lightingRows(),
                                        &screenRows(),
                                        &stationSettingsRows(Plain),
                                        &stationSettingsRows(Unique)};
    for (const Rows* rows : all) {
        for (const Wire& row : *rows) {
            if (row.unbound)
                row.disconnect(ends);
        }
    }
}
