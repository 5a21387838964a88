#pragma once

#include "DevicePairing.h"

// Pairs a device through a Telink receiver.
class TAVIX_DEVICE_EXPORT DevicePairingForTelink : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForTelink(QString deviceName, QString connectType, QObject* parent = nullptr);
};
