#pragma once

#include "DevicePairing.h"

// Pairs a device through a NearLink receiver.
class TAVIX_DEVICE_EXPORT DevicePairingNearLink : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingNearLink(QString deviceName, QString connectType, QObject* parent = nullptr);
};
