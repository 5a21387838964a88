#pragma once

#include "profiles/ProfileParts.h"

#include <QString>

// The kinds of request the data engine serves, by the number a request map
// carries under "TaskType", and how each is queued and served.
namespace TaskType {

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

// What a task does to the device it is served on: a read; a change of the
// profile parts the row names (none for a setting no profile holds), or of
// every part; a switch of the configuration.
enum class Effect { Read, Change, ChangeEvery, Switch };

struct Rule
{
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

constexpr Rule Rules[Count] = {
    {true, true, true, Kind::PageRead, Effect::Read, {}},    // 0 key list of a layer
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 1 trigger list
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 2 dynamic lighting
    {true, false, false, Kind::PageRead, Effect::Read, {}},  // 3 fixed lighting
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 4 macro list
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 5 one macro
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 6 several macros
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 7 performance mode
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 8 keyboard settings
    {false, false, false, Kind::Write, Effect::Change, {}},  // 9 enter demo mode
    {false, false, false, Kind::Write, Effect::Change, {}},  // 10 leave demo mode
    {false, false, false, Kind::PageRead, Effect::Read, {}}, // 11 firmware versions
    {false, false, false, Kind::Write, Effect::Change, {}},  // 12 WASD shake
    {true, false, false, Kind::PageRead, Effect::Read, {}},  // 13 WASD shake
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 14 profiles
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 15 profiles of the remap page
    {false, false, false, Kind::PageRead, Effect::Read, {}}, // 16 current profile
    {true, false, false, Kind::Write, Effect::Switch, {}},   // 17 select profile
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 18 current lighting mode
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 19 custom lighting count
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 20 DPI list
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 21 mouse settings
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 22 mouse performance
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 23 sensor parameters
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 24 DPI level
    {true, true, true, Kind::PageRead, Effect::Read, {}},    // 25 DPI key list of a layer
    {true, true, false, Kind::PageRead, Effect::Read, {}},   // 26 rapid-trigger configuration
    // 27 select rapid-trigger configuration, and the trigger values it
    // brings. A write: a newer read must not cost the user the setting.
    {true, false, false, Kind::Write, Effect::Change, {&ProfilePart::GlobalRTConfig, &ProfilePart::Triggers}},
    {true, false, false, Kind::ProfileRun, Effect::Read, {}},        // 28 read the whole profile
    {true, false, false, Kind::ProfileRun, Effect::ChangeEvery, {}}, // 29 write a cloud profile
    {true, false, false, Kind::ProfileRun, Effect::ChangeEvery, {}}, // 30 write a local profile
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 31 station lighting mode
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 32 station lighting details
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 33 one station lighting mode
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 34 picture names
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 35 play order
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 36 display times
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 37 home background
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 38 backlight switch
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 39 station settings
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 40 roller keys
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 41 headset settings
    {true, true, false, Kind::PageRead, Effect::Read, {}},           // 42 receiver cross-device information
    {false, false, false, Kind::DeviceRead, Effect::Read, {}},       // 43 a device's own read
    // Served in turn: it displaces no page's read, and none displaces it.
    {false, false, false, Kind::AwaitedRead, Effect::Read, {}}, // 44 the overview
};

constexpr bool isKnown(int type)
{
    return type >= 0 && type < Count;
}

} // namespace TaskType
