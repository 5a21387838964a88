#pragma once

#include "DevicePairing.h"

// Pairs an office mouse into one of the device slots of its receiver, which
// keeps several devices (Telink and NearLink receivers of the office series).
class TAVIX_DEVICE_EXPORT DevicePairingForTelinkMouse : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForTelinkMouse(QString deviceName, QString connectType, QObject* parent = nullptr);

    // The slot the mouse takes in the receiver.
    void setDeviceID_YZ(int id) override;
    int deviceSlot() const { return m_deviceSlot; }

private:
    int m_deviceSlot = 0;
};
