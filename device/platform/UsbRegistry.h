#pragma once

#include "core/TavixDeviceGlobal.h"

// The seam the discovery watches to notice that USB devices came or went: a
// count of the system's USB registry entries that changes whenever a device
// or one of its interfaces appears or leaves, and, where the system
// announces such changes, a descriptor to wait on instead of polling. The
// real one reads sysfs and listens to udev; tests install one of their own.
class TAVIX_DEVICE_EXPORT UsbRegistry
{
public:
    virtual ~UsbRegistry() = default;

    // 0 when the registry cannot be read.
    virtual int entryCount() = 0;
    // A descriptor that turns readable when the system announces a device
    // coming or going, or -1 where nothing is announced and the count must
    // be polled. Called on the discovery thread.
    virtual int changeNotifier() { return -1; }
    // Reads what was announced, so the descriptor waits for the next change.
    virtual void takeChanges() {}

    // The sysfs registry unless a test installed another one. Installing
    // nullptr restores it. Not owned.
    static UsbRegistry* instance();
    static void install(UsbRegistry* registry);
};
