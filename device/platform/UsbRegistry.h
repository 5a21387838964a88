#pragma once

#include "core/TavixDeviceGlobal.h"

// The seam the discovery polls to notice that USB devices came or went: a
// count of the system's USB registry entries that changes whenever a device
// or one of its interfaces appears or leaves. The real one reads sysfs;
// tests install one of their own.
class TAVIX_DEVICE_EXPORT UsbRegistry
{
public:
    virtual ~UsbRegistry() = default;

    // 0 when the registry cannot be read.
    virtual int entryCount() = 0;

    // The sysfs registry unless a test installed another one. Installing
    // nullptr restores it. Not owned.
    static UsbRegistry* instance();
    static void install(UsbRegistry* registry);
};
