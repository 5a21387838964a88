#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QtGlobal>

#include <array>

// Where a keyboard keeps its settings in its 32-bit device memory. Four
// on-board profiles own five 4 KB pages each; the first page of the current
// profile (B) holds the profile's settings, pages 2-5 its key tables. The
// profile-relative addresses always point into a profile, the first one until
// another is selected, never at the global records below 0x100.
struct TAVIX_DEVICE_EXPORT KeyboardMemoryMap
{
    static constexpr int ProfileCount = 4;
    static constexpr int PagesPerProfile = 5;
    static constexpr quint32 FirstPage = 0x10002000;
    static constexpr quint32 PageSize = 0x1000;

    // Starts on profile 1 of this model.
    KeyboardMemoryMap(const QString& deviceName, int chipType);

    // Moves the profile-relative addresses to profile 1-4; any other value
    // keeps the current profile and recomputes them from it. The DIY series,
    // the twelve-mode keyboards and chip type 8 lay out their lighting
    // differently.
    void selectProfile(int profile, const QString& deviceName, int chipType);
    // The keyboards with twelve trend light modes, whose extra trend records
    // sit further up.
    static bool hasTwelveLightModes(const QString& deviceName);

    quint32 systemDisplayMode = 0x84;
    std::array<std::array<quint32, PagesPerProfile>, ProfileCount> profilePages {};
    std::array<quint32, PagesPerProfile> currentPages {};

    // Profile-relative: B + offset.
    quint32 keyLock = 0; // an 8-byte group; the three below are in it
    quint32 winLock = 0;
    quint32 fullKeyLock = 0;
    quint32 backlightSwitch = 0;
    quint32 wasdSwitch = 0;
    quint32 returnRate = 0;
    quint32 sleepTime = 0;
    quint32 performanceMode = 0; // shares its word with the sleep time
    quint32 globalRTConfigID = 0;
    quint32 globalRTConfigInfo = 0;
    quint32 curLightModel = 0;
    quint32 trendLight = 0;
    quint32 trendLightExtra = 0;
    quint32 otherLight = 0; // side light and the other light switches
    quint32 chargeLight = 0;
    quint32 atmosphereLight = 0;
    quint32 sideLight = 0;
    quint32 triggerInfo = 0;
    std::array<quint32, PagesPerProfile - 1> keyTables {};

    // Offsets inside a profile that do not move.
    quint32 profileNameOffset = 0xF0;
    std::array<quint32, 5> rollerKeyOffsets {0x520, 0x530, 0x560, 0x550, 0x540};

    // Global records.
    quint32 fwVersion = 0x08;
    quint32 productId = 0x0C;
    quint32 curConfig = 0x2C; // profile selection
    quint32 rfAddress = 0x18;
    quint32 serialNumber = 0x34;
    quint32 evaluationMode = 0x38;
    quint32 waveFilter = 0x3C;
    quint32 customLightInfo = 0x10016010;
    quint32 customLight = 0x1001A000;
    quint32 macro = 0x10020000;
    quint32 macroInfo = 0x10030000;
    // The WASD anti-shake values: the copy the keyboard reads, and a second
    // one it is written to first.
    quint32 wasdShake = 0x1001E3CC;
    quint32 wasdShakeCopy = 0x100003CC;
    quint32 receiverRfAddress = 0x20; // in the receiver's own memory
    quint32 chipRegisters = 0x40000;  // the analog-key sensor's registers
    // The maximum deltas the keyboard sampled: an 80-byte entry per sensing
    // chip.
    quint32 sampledMaxDelta = 0x1001E02C;
};
