#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The production-line writers' pauses and limits in one place. Tests may
// shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT FactoryTiming
{
    // Between two enumerations of a cable-attached unit, and between opens.
    static constexpr int DefaultRetryMs = 20;
    // Between two enumerations of a cable-attached nRF54 mouse.
    static constexpr int DefaultMouseRetryMs = 50;
    // After a record set, a product-id change, a restart, and between two
    // enumerations of a receiver.
    static constexpr int DefaultSettleMs = 200;
    // After each single memory write of a record set.
    static constexpr int DefaultStepMs = 10;
    // Before a receiver with new records is reset.
    static constexpr int DefaultReceiverResetMs = 1000;
    // Before a run reports its outcome.
    static constexpr int DefaultFinishMs = 2000;

    // Enumerations in a row that find no single unit, and failed opens in a row.
    static constexpr int DefaultMissLimit = 12;
    static constexpr int DefaultOpenLimit = 5;

    int retryMs = DefaultRetryMs;
    int mouseRetryMs = DefaultMouseRetryMs;
    int settleMs = DefaultSettleMs;
    int stepMs = DefaultStepMs;
    int receiverResetMs = DefaultReceiverResetMs;
    int finishMs = DefaultFinishMs;
    int missLimit = DefaultMissLimit;
    int openLimit = DefaultOpenLimit;

    static FactoryTiming current() { return TimingHolder<FactoryTiming>::current(); }
    static void setForTest(const FactoryTiming& timing) { TimingHolder<FactoryTiming>::set(timing); }
};
