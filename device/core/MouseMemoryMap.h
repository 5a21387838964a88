#pragma once

#include <QtGlobal>

#include <array>

// Where a mouse keeps its settings in its parameter memory: one address per
// setting. The values here are the mouse base's layout; a chip family's class
// overwrites the entries that differ in its constructor, and a chip variant
// overwrites a few more in its own, so a variant is its family's table plus
// its deltas, never a copy. Classes that keep several configurations
// recompute the configuration-relative entries when one is selected. The
// stride, counts and directories the device base holds stay there.
struct MouseMemoryMap
{
    static constexpr int ConfigBaseCount = 8;
    static constexpr int KeyCount = 13;

    std::array<quint32, ConfigBaseCount> configBases {0x600, 0xA00, 0xE00, 0x1200, 0x1600, 0x1A00, 0x1E00, 0x2200};
    quint32 currentConfigBase = 0x600;
    quint32 macroData = 0x1000; // record n at macroData + n * maxMacroBufLen
    quint32 multiMacroData = 0x11000;
    quint32 keyType = 0x58;
    quint32 rollerType = 0x5C;
    quint32 sendPackageType = 0x60;
    // Key records; the first is the key base, record n at key base + 4 * n.
    std::array<quint32, KeyCount> keys {0x600, 0x604, 0x608, 0x60C, 0x610, 0x614, 0x618,
                                        0x624, 0x628, 0x62C, 0x630, 0x634, 0x638};
    quint32 returnRate = 0x880; // wireless code, 8K switch and scan rate, wired code
    quint32 silentHeight = 0x884;
    quint32 motionSync = 0x885;
    quint32 dpiList = 0x888;
    quint32 dpiLevel = 0x898;
    quint32 yDpiList = 0x8C8;
    quint32 pressDelay = 0x8C0;
    quint32 liftDelay = 0x8C1;
    quint32 sleepTime = 0x8C2;
    quint32 correctionFlags = 0x8C3;
    quint32 sensorAngle = 0x8C4;
    quint32 glassOver = 0x8C5;
    quint32 lightMode = 0x899;
    quint32 lightColour = 0x8B8;
    quint32 switches = 0x8D8; // RF strengthen and DC switch; chip classes only
    quint32 lowPowerSwitch = 0x8D8;
    quint32 sensorModes = 0x8DC; // one byte per report rate
    quint32 leftRTSwitch = 0x8E4;
    quint32 leftTrigger = 0x8E8;
    quint32 rightRTSwitch = 0x8EC;
    quint32 rightTrigger = 0x8F0;
    quint32 leftMotor = 0x8F4;
    quint32 rightMotor = 0x8F8;
};
