#pragma once

#include "DevicePairing.h"

// Pairs a device through an nRF54L15 or nRF52 receiver, or through a station
// that holds one.
class TAVIX_DEVICE_EXPORT DevicePairingForNordicL15 : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForNordicL15(QString deviceName, QString connectType, QObject* parent = nullptr);
};
