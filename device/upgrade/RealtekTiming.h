#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The waits and tries of the Realtek upgrade, in its own thread. Tests may
// shorten the waits through setForTest.
struct TAVIX_DEVICE_EXPORT RealtekTiming
{
    static constexpr int EnumerationAttempts = 22;
    static constexpr int OpenAttempts = 7;

    static constexpr int DefaultReplyMs = 500;
    static constexpr int DefaultPartPauseMs = 3000;        // before each part
    static constexpr int DefaultEnumerationPauseMs = 1000; // after a search without the device
    static constexpr int DefaultOpenRetryPauseMs = 500;
    static constexpr int DefaultOpenedPauseMs = 1000;      // after the open, for the listening loop
    static constexpr int DefaultRestartPauseMs = 3000;     // after the stack part, while the device restarts
    static constexpr int DefaultPassPauseMs = 100;

    int replyMs = DefaultReplyMs;
    int partPauseMs = DefaultPartPauseMs;
    int enumerationPauseMs = DefaultEnumerationPauseMs;
    int openRetryPauseMs = DefaultOpenRetryPauseMs;
    int openedPauseMs = DefaultOpenedPauseMs;
    int restartPauseMs = DefaultRestartPauseMs;
    int passPauseMs = DefaultPassPauseMs;

    static RealtekTiming current() { return TimingHolder<RealtekTiming>::current(); }
    static void setForTest(const RealtekTiming& timing) { TimingHolder<RealtekTiming>::set(timing); }
};
