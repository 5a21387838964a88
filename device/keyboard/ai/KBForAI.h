#pragma once

#include "core/BaseDevice.h"

// The AI keyboard, reached over Bluetooth LE: the device base and the serial
// number of the keyboard.
class TAVIX_DEVICE_EXPORT KBForAI : public BaseDevice
{
    Q_OBJECT

public:
    using BaseDevice::BaseDevice;

    // {"sn": lower-case hexadecimal}; only a "ble" connection asks.
    QVariantMap getAIDeviceSN() override;
    // The same; no MAC address is read.
    QVariantMap getAIDeviceSNMAC() override;

private:
    QVariantMap readSerialNumber(int clearedBytes, bool logged);
};
