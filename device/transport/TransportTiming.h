#pragma once

// Waits, pauses and retry counts of the USB HID transport and the serial
// port, in one place.
namespace TransportTiming {

constexpr int InputReadMs = 2000;   // readDeviceData
constexpr int FastReadMs = 10;      // readDeviceDataFast
constexpr int BolutekReadMs = 50;   // readDeviceDataBolutek
constexpr int ReportReadMs = 100;   // readTimeout
constexpr int ListenReadMs = 10;    // one round of the listening loop
constexpr int ListenPauseUs = 2000; // after every routed report
constexpr int BusyRetryCount = 250; // get-report requests while the device answers busy
constexpr int BusyRetryPauseUs = 2000;
constexpr int IgnoreIdRetryCount = 100; // readDeviceIgnoreReportID
constexpr int IgnoreIdRetryPauseMs = 2;

} // namespace TransportTiming

// The serial port of the boot loaders.
namespace SerialTiming {

constexpr int OpenAttempts = 5;
constexpr int OpenRetryPauseMs = 200; // after every failed attempt
constexpr int WriteOutMs = 1000;      // sendData waits this long for the bytes to leave

} // namespace SerialTiming
