#pragma once

#include "core/TimingHolder.h"

// The waits and tries of the account client and the assistant launcher in
// one place; tests may shorten the waits through setForTest.
struct AccountTiming
{
    // An account request's answer is awaited at most this long.
    static constexpr int DefaultRequestTimeoutMs = 30000;
    // A message of the password dialogs clears itself after this long.
    static constexpr int DefaultTipResetMs = 4000;
    // WeChat is asked this often whether the QR code was scanned.
    static constexpr int DefaultScanPollMs = 3000;
    // The assistant launcher looks for the assistant this long after it was made.
    static constexpr int DefaultAssistantCheckDelayMs = 100;
    // A sign-out that does not reach the server is sent this often in all.
    static constexpr int LogoutTries = 3;

    int requestTimeoutMs = DefaultRequestTimeoutMs;
    int tipResetMs = DefaultTipResetMs;
    int scanPollMs = DefaultScanPollMs;
    int assistantCheckDelayMs = DefaultAssistantCheckDelayMs;

    static AccountTiming current() { return TimingHolder<AccountTiming>::current(); }
    static void setForTest(const AccountTiming& timing) { TimingHolder<AccountTiming>::set(timing); }
};
