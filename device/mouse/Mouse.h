#pragma once

#include "core/BaseDevice.h"
#include "core/MouseMemoryMap.h"

// The base of the mouse device classes: settings at the addresses of a mouse's
// own memory map.
class TAVIX_DEVICE_EXPORT Mouse : public BaseDevice
{
    Q_OBJECT

public:
    using BaseDevice::BaseDevice;

protected:
    // Chip classes overwrite their entries in their constructors.
    MouseMemoryMap m_mouseAddresses;
};
