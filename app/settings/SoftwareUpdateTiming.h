#pragma once

#include "core/TimingHolder.h"

// The software update's waits in one place; tests may shorten them through
// setForTest.
struct SoftwareUpdateTiming
{
    // The maintenance tool has this long to say whether an update exists.
    static constexpr int DefaultToolCheckLimitMs = 30000;

    int toolCheckLimitMs = DefaultToolCheckLimitMs;

    static SoftwareUpdateTiming current() { return TimingHolder<SoftwareUpdateTiming>::current(); }
    static void setForTest(const SoftwareUpdateTiming& timing) { TimingHolder<SoftwareUpdateTiming>::set(timing); }
};
