#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The pairing threads' pauses and limits in one place. Tests may shorten them
// through setForTest.
struct TAVIX_DEVICE_EXPORT PairingTiming
{
    // After a product-id change, a missed enumeration and the address write.
    static constexpr int DefaultSettleMs = 200;
    // After a failed open, before the next try.
    static constexpr int DefaultOpenRetryMs = 20;
    // Between two polls of the receiver, and after a refused pairing mode.
    static constexpr int DefaultPollIntervalMs = 100;
    // The Telink receiver's pause at the top of each pass, and before its
    // pairing mode once its product id has changed.
    static constexpr int DefaultTelinkPassMs = 2000;
    static constexpr int DefaultTelinkSettleMs = 500;

    // Enumerations in a row that find no single receiver, failed opens in a
    // row, and the polls of a receiver in pairing mode.
    static constexpr int DefaultMissLimit = 12;
    static constexpr int DefaultOpenLimit = 5;
    static constexpr int DefaultPollLimit = 350;
    // Refusals of pairing mode before a pairing gives up; the NearLink
    // receiver is asked three times.
    static constexpr int DefaultPairModeLimit = 12;
    static constexpr int DefaultNearLinkPairModeAttempts = 3;
    // Failed reopenings while an nRF54L15 receiver is polled; opens of a
    // Telink receiver in one pass.
    static constexpr int DefaultReopenLimit = 32;
    static constexpr int DefaultTelinkOpenAttempts = 7;

    int settleMs = DefaultSettleMs;
    int openRetryMs = DefaultOpenRetryMs;
    int pollIntervalMs = DefaultPollIntervalMs;
    int telinkPassMs = DefaultTelinkPassMs;
    int telinkSettleMs = DefaultTelinkSettleMs;
    int missLimit = DefaultMissLimit;
    int openLimit = DefaultOpenLimit;
    int pollLimit = DefaultPollLimit;
    int pairModeLimit = DefaultPairModeLimit;
    int nearLinkPairModeAttempts = DefaultNearLinkPairModeAttempts;
    int reopenLimit = DefaultReopenLimit;
    int telinkOpenAttempts = DefaultTelinkOpenAttempts;

    // The longest one exchange with the receiver lasts: the system gives a
    // control transfer up after 5 s. The program's end waits this long for
    // a pairing thread stuck in one.
    static constexpr int DefaultExchangeLimitMs = 5000;
    int exchangeLimitMs = DefaultExchangeLimitMs;

    static PairingTiming current() { return TimingHolder<PairingTiming>::current(); }
    static void setForTest(const PairingTiming& timing) { TimingHolder<PairingTiming>::set(timing); }
};
