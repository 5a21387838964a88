#pragma once

#include "core/TavixDeviceGlobal.h"

// The protocol's waits for replies that the listening loop hands over, in
// one place. Tests may shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT ProtocolTiming
{
    static constexpr int DefaultBulkReplyMs = 5000;
    static constexpr int DefaultNearLinkReplyMs = 2000;
    // Bluetooth LE replies are read until one matches; this bounds the search.
    static constexpr int DefaultBleReplyMs = 2000;

    int bulkReplyMs = DefaultBulkReplyMs;
    int nearLinkReplyMs = DefaultNearLinkReplyMs;
    int bleReplyMs = DefaultBleReplyMs;

    static ProtocolTiming current();
    static void setForTest(const ProtocolTiming& timing);
};
