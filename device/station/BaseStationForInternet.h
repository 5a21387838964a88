#pragma once

#include "station/BaseStation.h"

// Internet-cafe base stations.
class TAVIX_DEVICE_EXPORT BaseStationForInternet : public BaseStation
{
    Q_OBJECT

public:
    using BaseStation::BaseStation;
};
