#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

#include <QDate>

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

    // The NearLink run's short steps and its pairing-state polls; after
    // broadcast mode; after an empty search for the receiver.
    static constexpr int DefaultNearLinkStepMs = 100;
    static constexpr int DefaultBroadcastMs = 300;
    static constexpr int DefaultEmptyScanMs = 500;

    // Enumerations in a row that find no single unit, and failed opens in a row.
    static constexpr int DefaultMissLimit = 12;
    static constexpr int DefaultOpenLimit = 5;
    // Searches for the NearLink receiver before its pairing state is
    // polled, and the polls.
    static constexpr int DefaultPairScans = 3;
    static constexpr int DefaultPairPolls = 100;
    // Attempts at a record that reads back but will not take its write.
    static constexpr int DefaultRecordLimit = 5;

    int retryMs = DefaultRetryMs;
    int mouseRetryMs = DefaultMouseRetryMs;
    int settleMs = DefaultSettleMs;
    int stepMs = DefaultStepMs;
    int receiverResetMs = DefaultReceiverResetMs;
    int finishMs = DefaultFinishMs;
    int nearLinkStepMs = DefaultNearLinkStepMs;
    int broadcastMs = DefaultBroadcastMs;
    int emptyScanMs = DefaultEmptyScanMs;
    int missLimit = DefaultMissLimit;
    int openLimit = DefaultOpenLimit;
    int recordLimit = DefaultRecordLimit;
    int pairScans = DefaultPairScans;
    int pairPolls = DefaultPairPolls;
    // The date serial numbers carry; a null date is the system's.
    QDate date;

    static QDate today()
    {
        const QDate fixed = current().date;
        return fixed.isValid() ? fixed : QDate::currentDate();
    }

    static FactoryTiming current() { return TimingHolder<FactoryTiming>::current(); }
    static void setForTest(const FactoryTiming& timing) { TimingHolder<FactoryTiming>::set(timing); }
};
