#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The device objects' own waits, in one place. Tests may shorten them through
// setForTest.
struct TAVIX_DEVICE_EXPORT DeviceTiming
{
    // Between the two reads of the receiver's pair list.
    static constexpr int DefaultPairListPauseMs = 100;
    // After the device reports a profile switch, before its name is read.
    static constexpr int DefaultProfileNameDelayMs = 100;

    int pairListPauseMs = DefaultPairListPauseMs;
    int profileNameDelayMs = DefaultProfileNameDelayMs;

    static DeviceTiming current() { return TimingHolder<DeviceTiming>::current(); }
    static void setForTest(const DeviceTiming& timing) { TimingHolder<DeviceTiming>::set(timing); }
};
