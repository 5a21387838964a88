#pragma once

#include "core/TimingHolder.h"

// The account client's waits and tries in one place; tests may shorten the
// waits through setForTest.
struct AccountTiming
{
    // An account request's answer is awaited at most this long.
    static constexpr int DefaultRequestTimeoutMs = 30000;
    // A message of the password dialogs clears itself after this long.
    static constexpr int DefaultTipResetMs = 4000;
    // A sign-out that does not reach the server is sent this often in all.
    static constexpr int LogoutTries = 3;

    int requestTimeoutMs = DefaultRequestTimeoutMs;
    int tipResetMs = DefaultTipResetMs;

    static AccountTiming current() { return TimingHolder<AccountTiming>::current(); }
    static void setForTest(const AccountTiming& timing) { TimingHolder<AccountTiming>::set(timing); }
};
