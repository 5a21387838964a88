#pragma once

#include "core/TavixDeviceGlobal.h"

// Waits and limits of the Bluetooth LE transport, discovery and client, in
// one place.
namespace BleTiming {

constexpr int PowerOnWaitMs = 4999;            // transport open, details query
constexpr int ConnectedListPowerWaitMs = 5000; // list of connected peripherals
constexpr int PowerPollMs = 50;                // how often the adapter is asked meanwhile
constexpr int ConnectWaitMs = 15000;           // connection and discovery
constexpr int NotificationWaitMs = 1000;       // readDevice
constexpr int WriteAnswerWaitMs = 1000;        // a write's confirmation by the peripheral
constexpr int CommandDelayMs = 2000;           // client: its command after subscribing
constexpr int ServiceCheckDelayMs = 100;       // client: the device-information service check

// Notifications kept for readDevice; beyond it the oldest go.
constexpr int NotificationQueueLimit = 256;

// A wait as it runs: the value above, shortened by the test hook.
TAVIX_DEVICE_EXPORT int ms(int wait);
// The one test hook for the waits above: divides every one of them; 1
// restores the real values.
TAVIX_DEVICE_EXPORT void setDivisorForTests(int divisor);

} // namespace BleTiming
