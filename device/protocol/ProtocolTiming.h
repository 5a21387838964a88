#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The protocol's waits, intervals and retry counts in one place. Tests may
// shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT ProtocolTiming
{
    static constexpr int DefaultBulkReplyMs = 5000;
    static constexpr int DefaultNearLinkReplyMs = 2000;
    // Bluetooth LE replies are read until one matches; this bounds the search.
    static constexpr int DefaultBleReplyMs = 2000;
    // A receiver asked for its pairing kind is polled this often, this far apart.
    static constexpr int DefaultPairingPolls = 1000;
    static constexpr int DefaultPairingPollIntervalMs = 10;
    // The pause before and after the request that starts a key-travel calibration.
    static constexpr int DefaultCalibrationDelayMs = 500;
    static constexpr int DefaultWirelessCalibrationDelayMs = 100;

    int bulkReplyMs = DefaultBulkReplyMs;
    int nearLinkReplyMs = DefaultNearLinkReplyMs;
    int bleReplyMs = DefaultBleReplyMs;
    int pairingPolls = DefaultPairingPolls;
    int pairingPollIntervalMs = DefaultPairingPollIntervalMs;
    int calibrationDelayMs = DefaultCalibrationDelayMs;
    int wirelessCalibrationDelayMs = DefaultWirelessCalibrationDelayMs;

    static ProtocolTiming current() { return TimingHolder<ProtocolTiming>::current(); }
    static void setForTest(const ProtocolTiming& timing) { TimingHolder<ProtocolTiming>::set(timing); }
};
