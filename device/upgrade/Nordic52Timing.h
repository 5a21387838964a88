#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The waits of the nRF52 serial upgrade, which runs on the caller's thread
// with its events turning. Tests may shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT Nordic52Timing
{
    // Before looking for the boot loader's port.
    static constexpr int DefaultStartPauseMs = 3000;
    // For the answer to each request but the writes.
    static constexpr int DefaultRequestTimeoutMs = 3000;
    // Before the last object is checked.
    static constexpr int DefaultLastObjectPauseMs = 1000;

    int startPauseMs = DefaultStartPauseMs;
    int requestTimeoutMs = DefaultRequestTimeoutMs;
    int lastObjectPauseMs = DefaultLastObjectPauseMs;

    static Nordic52Timing current() { return TimingHolder<Nordic52Timing>::current(); }
    static void setForTest(const Nordic52Timing& timing) { TimingHolder<Nordic52Timing>::set(timing); }
};
