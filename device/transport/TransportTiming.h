#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// Waits, pauses and retry counts of the USB HID transport, in one place.
// Tests may shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT TransportTiming
{
    static constexpr int DefaultInputReadMs = 2000;   // readDeviceData
    static constexpr int DefaultFastReadMs = 10;      // readDeviceDataFast
    static constexpr int DefaultBolutekReadMs = 50;   // readDeviceDataBolutek
    static constexpr int DefaultReportReadMs = 100;   // readTimeout
    static constexpr int DefaultListenReadMs = 10;    // one round of the listening loop
    static constexpr int DefaultListenPauseUs = 2000; // after every routed report
    static constexpr int DefaultBusyRetryCount = 250; // get-report requests while the device answers busy
    static constexpr int DefaultBusyRetryPauseUs = 2000;
    static constexpr int DefaultIgnoreIdRetryCount = 100; // readDeviceIgnoreReportID
    static constexpr int DefaultIgnoreIdRetryPauseMs = 2;

    int inputReadMs = DefaultInputReadMs;
    int fastReadMs = DefaultFastReadMs;
    int bolutekReadMs = DefaultBolutekReadMs;
    int reportReadMs = DefaultReportReadMs;
    int listenReadMs = DefaultListenReadMs;
    int listenPauseUs = DefaultListenPauseUs;
    int busyRetryCount = DefaultBusyRetryCount;
    int busyRetryPauseUs = DefaultBusyRetryPauseUs;
    int ignoreIdRetryCount = DefaultIgnoreIdRetryCount;
    int ignoreIdRetryPauseMs = DefaultIgnoreIdRetryPauseMs;

    static TransportTiming current() { return TimingHolder<TransportTiming>::current(); }
    static void setForTest(const TransportTiming& timing) { TimingHolder<TransportTiming>::set(timing); }
};

// The serial port of the boot loaders.
namespace SerialTiming {

constexpr int OpenAttempts = 5;
constexpr int OpenRetryPauseMs = 200; // after every failed attempt
constexpr int WriteOutMs = 1000;      // sendData waits this long for the bytes to leave

} // namespace SerialTiming
