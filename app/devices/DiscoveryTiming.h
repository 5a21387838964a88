#pragma once

#include "core/TimingHolder.h"

// The discovery thread's waits in one place. Tests may shorten them through
// setForTest.
struct DiscoveryTiming
{
    // Between two looks at the USB and Bluetooth LE counts.
    static constexpr int DefaultPollIntervalMs = 50;
    // After a count changed, before the devices are listed: a device that is
    // still enumerating finishes first.
    static constexpr int DefaultSettleMs = 200;
    // One step of waiting while discovery is paused.
    static constexpr int DefaultPausedStepMs = 500;

    int pollIntervalMs = DefaultPollIntervalMs;
    int settleMs = DefaultSettleMs;
    int pausedStepMs = DefaultPausedStepMs;

    static DiscoveryTiming current() { return TimingHolder<DiscoveryTiming>::current(); }
    static void setForTest(const DiscoveryTiming& timing) { TimingHolder<DiscoveryTiming>::set(timing); }
};
