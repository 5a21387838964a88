#pragma once

#include "core/ProfileParts.h"

#include <QString>
#include <QVariantMap>

#include <iterator>

// The kinds of request the data engine serves, by the number a request map
// carries under "TaskType", and how each is queued and served.
namespace TaskType {

// The key a request map carries its task type under.
inline const QString Key = QStringLiteral("TaskType");
inline int of(const QVariantMap& request)
{
    return request.value(Key).toInt();
}

enum : int {
    KeyInfoList = 0,
    TriggerInfoList = 1,
    DynamicLightList = 2,
    FixedLightList = 3,
    MacroInfoList = 4,
    Macro = 5,
    Macros = 6,
    PerformanceMode = 7,
    KBSetInfo = 8,
    InDemoMode = 9,
    ExitDemoMode = 10,
    FwVersion = 11,
    SetWASDShake = 12,
    WASDShake = 13,
    ConfigInfo = 14,
    RemapConfig = 15,
    CurConfigInfo = 16,
    SetCurConfig = 17,
    CurLightModel = 18,
    FixedCustomLightNum = 19,
    CurDPIListInfo = 20,
    MsSetInfo = 21,
    MsPerformanceInfo = 22,
    MsParameterInfo = 23,
    CurDPILevelInfo = 24,
    DPIKeyInfoList = 25,
    GetGlobalRTConfigID = 26,
    SetGlobalRTConfigID = 27,
    ReadDeviceData = 28,
    WriteCloudConfig = 29,
    WriteLocalConfig = 30,
    DgCurLightModel = 31,
    DgLightModelInfo = 32,
    SingleDgLightModelInfo = 33,
    ImageName = 34,
    PlayOrderList = 35,
    ScreenTimeList = 36,
    ScreenBackground = 37,
    BacklightSwitch = 38,
    StSetInfo = 39,
    RollerKeyInfoList = 40,
    HpSetInfo = 41,
    MsCrossInfo = 42,
    // A read a device's report decoder asked for (BaseDevice::requestRead).
    DeviceRequest = 43,
    // Everything the overview of a keyboard or mouse shows, read in one go.
    OverviewInfo = 44,
    Count = 45
};

// How a request is kept in the queue: page reads are dropped when the engine
// resumes after a pause; writes and whole-profile runs never are, nor the
// reads a device asked for, which nobody waits on when they are dropped with
// their device, nor a read whose asker shows nothing until it is answered,
// and is told when it is dropped.
enum class Kind { PageRead, Write, ProfileRun, DeviceRead, AwaitedRead };

// What a task does to the device it is served on: a read of the device
// itself or of a configuration's values (RequestEffect says what follows
// for its answer); a change of the profile parts the row names (none for a
// setting no profile holds), or of every part; a switch of the
// configuration.
enum class Effect { ReadDevice, ReadConfiguration, Change, ChangeEvery, Switch };

struct Rule
{
    // The kind of task the row is for: rows stand in the order of the kinds.
    int type;
    // Its setter records the type as the newest requested.
    bool marksNewest;
    // The worker drops it unserved once a request of another type (or, for
    // the key lists, of another layer) has been marked newest.
    bool servedOnlyIfNewest;
    // The newest test compares the layer too.
    bool checksLayer;
    Kind kind;
    Effect effect;
    const QString* parts[2];
};

// One row per task kind, in order: a kind without its row does not compile.
constexpr Rule Rules[] = {
    {KeyInfoList, true, true, true, Kind::PageRead, Effect::ReadConfiguration, {}},       // key list of a layer
    {TriggerInfoList, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},  // trigger list
    {DynamicLightList, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}}, // dynamic lighting
    {FixedLightList, true, false, false, Kind::PageRead, Effect::ReadConfiguration, {}},  // fixed lighting
    {MacroInfoList, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},    // macro list
    {Macro, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},            // one macro
    {Macros, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},           // several macros
    {PerformanceMode, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},  // performance mode
    {KBSetInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},        // keyboard settings
    {InDemoMode, false, false, false, Kind::Write, Effect::Change, {}},                   // enter demo mode
    {ExitDemoMode, false, false, false, Kind::Write, Effect::Change, {}},                 // leave demo mode
    {FwVersion, false, false, false, Kind::PageRead, Effect::ReadDevice, {}},             // firmware versions
    {SetWASDShake, false, false, false, Kind::Write, Effect::Change, {}},                 // WASD shake
    {WASDShake, true, false, false, Kind::PageRead, Effect::ReadConfiguration, {}},       // WASD shake
    {ConfigInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},       // profiles
    {RemapConfig, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},      // profiles of the remap page
    {CurConfigInfo, false, false, false, Kind::PageRead, Effect::ReadDevice, {}},         // current profile
    {SetCurConfig, true, false, false, Kind::Write, Effect::Switch, {}},                  // select profile
    {CurLightModel, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},    // current lighting mode
    {FixedCustomLightNum, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}}, // custom lighting count
    {CurDPIListInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},      // DPI list
    {MsSetInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},           // mouse settings
    {MsPerformanceInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},   // mouse performance
    {MsParameterInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},     // sensor parameters
    {CurDPILevelInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},     // DPI level
    {DPIKeyInfoList, true, true, true, Kind::PageRead, Effect::ReadConfiguration, {}},       // DPI key list of a layer
    {GetGlobalRTConfigID, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}}, // rapid-trigger preset
    // Select a rapid-trigger configuration, and the trigger values it
    // brings. A write: a newer read must not cost the user the setting.
    {SetGlobalRTConfigID,
     true,
     false,
     false,
     Kind::Write,
     Effect::Change,
     {&ProfilePart::GlobalRTConfig, &ProfilePart::Triggers}},
    {ReadDeviceData, true, false, false, Kind::ProfileRun, Effect::ReadConfiguration, {}}, // read the whole profile
    {WriteCloudConfig, true, false, false, Kind::ProfileRun, Effect::ChangeEvery, {}},     // write a cloud profile
    {WriteLocalConfig, true, false, false, Kind::ProfileRun, Effect::ChangeEvery, {}},     // write a local profile
    {DgCurLightModel, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},   // station lighting mode
    {DgLightModelInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},  // station lighting details
    {SingleDgLightModelInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}}, // one station mode
    {ImageName, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},              // picture names
    {PlayOrderList, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},          // play order
    {ScreenTimeList, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},         // display times
    {ScreenBackground, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},       // home background
    {BacklightSwitch, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},        // backlight switch
    {StSetInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},              // station settings
    {RollerKeyInfoList, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},      // roller keys
    {HpSetInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},              // headset settings
    {MsCrossInfo, true, true, false, Kind::PageRead, Effect::ReadConfiguration, {}},            // receiver's devices
    {DeviceRequest, false, false, false, Kind::DeviceRead, Effect::ReadDevice, {}},             // a device's own read
    // Served in turn: it displaces no page's read, and none displaces it.
    {OverviewInfo, false, false, false, Kind::AwaitedRead, Effect::ReadConfiguration, {}}, // the overview
};

constexpr bool rowsInOrder()
{
    for (std::size_t row = 0; row < std::size(Rules); ++row) {
        if (Rules[row].type != int(row))
            return false;
    }
    return true;
}
static_assert(std::size(Rules) == Count, "every task kind has its row in the task table");
static_assert(rowsInOrder(), "the task table's rows stand in the order of their kinds");

constexpr bool isKnown(int type)
{
    return type >= 0 && type < Count;
}

} // namespace TaskType
