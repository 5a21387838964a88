#pragma once

#include "station/BaseStation.h"

// Internet-cafe base stations.
class TAVIX_DEVICE_EXPORT BaseStationForInternet : public BaseStation
{
    Q_OBJECT

public:
    using BaseStation::BaseStation;

    // Estimated from the internet-bar tables, by the station's own chip type.
    QString getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType) override;
};
