#pragma once

#include "core/BaseDevice.h"

// The AI keyboard: the device base, with the serial number of its AI key.
class TAVIX_DEVICE_EXPORT KBForAI : public BaseDevice
{
    Q_OBJECT

public:
    using BaseDevice::BaseDevice;
};
