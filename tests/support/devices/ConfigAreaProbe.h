#pragma once

#include "core/BaseDevice.h"

// The memory map's tests move a device object's addresses to an area
// directly, as only the object's own entry into a configuration does.
class ConfigAreaProbe
{
public:
    static void select(BaseDevice& device, int area) { device.getCurConfigAdd(area); }
};
