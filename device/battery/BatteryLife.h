#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

// The estimated runtime of a wireless mouse on a full charge for its power
// settings, chip type and model, as a text such as "990-1010h"; empty where
// no table holds an estimate. Pure functions: safe from any thread.
class TAVIX_DEVICE_EXPORT BatteryLife
{
public:
    static QString getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType,
                                  int chipType, QString deviceName);
    // The internet-bar mice and station.
    static QString getBatteryLifeForInternet(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType,
                                             int chipType, QString name);

    // One table each, looked up by exact key; a key it lacks gives "".
    static QString l15_pt0_3398_kt0_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l15_pt1_3398_kt0_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l15_pt0_3950_kt1_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l15_pt1_3950_kt1_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l15_pt0_3950_kt1_rt1_300(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l15_pt1_3950_kt1_rt1_300(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString h20_pt0_3950_kt1_rt1_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString h20_pt1_3950_kt1_rt1_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString h20_pt0_3950_kt1_rt1_300(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString h20_pt1_3950_kt1_rt1_300(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l05_pt0_3398_kt0_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l05_pt1_3398_kt0_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l05_pt0_3950_kt1_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
    static QString l05_pt1_3950_kt1_rt0_800(int reportRate, int modeId, int rfSwitch, int keyScanRate);
};
