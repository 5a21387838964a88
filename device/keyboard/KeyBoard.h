#pragma once

#include "core/BaseDevice.h"

// The keyboard device class: settings, lighting, key records and macros at the
// addresses of the keyboard memory map. Every model no other class claims
// gets one.
class TAVIX_DEVICE_EXPORT KeyBoard : public BaseDevice
{
    Q_OBJECT

public:
    using BaseDevice::BaseDevice;
};
