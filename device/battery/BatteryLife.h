#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

// The estimated runtime of a wireless mouse on a full charge for its power
// settings, chip type and model, as a text such as "990-1010h"; empty where
// no table holds an estimate. No tables are filled yet: every answer is
// empty.
class TAVIX_DEVICE_EXPORT BatteryLife
{
public:
    static QString getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType,
                                  int chipType, QString deviceName);
    // The internet-bar mice and station.
    static QString getBatteryLifeForInternet(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType,
                                             int chipType, QString name);
};
