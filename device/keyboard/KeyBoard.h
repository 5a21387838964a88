#pragma once

#include "core/BaseDevice.h"

// The keyboard device class: settings, lighting, key records and macros at the
// addresses of the keyboard memory map. The keyboards of no series get one,
// and so does a name neither the catalogue nor a factory rule knows.
class TAVIX_DEVICE_EXPORT KeyBoard : public BaseDevice
{
    Q_OBJECT

public:
    using BaseDevice::BaseDevice;
};
