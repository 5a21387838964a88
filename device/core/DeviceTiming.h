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

    // How often a list read, between two records, looks whether the threads
    // waiting for the device lock have taken it.
    static constexpr int DefaultLockHandOverPollUs = 50;
    // How long a multi-record write or a list read, between two records,
    // gives the reports that came meanwhile to be decoded on the device
    // object's thread.
    static constexpr int DefaultReportHandOverMs = 20;
    // Reads of which configuration the device is in, when a switch it
    // reported crossed the program's: one more after a failed one.
    static constexpr int SettleReadAttempts = 2;

    int pairListPauseMs = DefaultPairListPauseMs;
    int profileNameDelayMs = DefaultProfileNameDelayMs;
    int lockHandOverPollUs = DefaultLockHandOverPollUs;
    int reportHandOverMs = DefaultReportHandOverMs;

    static DeviceTiming current() { return TimingHolder<DeviceTiming>::current(); }
    static void setForTest(const DeviceTiming& timing) { TimingHolder<DeviceTiming>::set(timing); }
};
