#pragma once

// The home device list's waits in one place.
namespace HomeListTiming {

// Before a Bluetooth LE device's information is read back: its name arrives
// after the connection.
constexpr int BleNameMs = 1000;
// Before a receiver or station is asked which device is paired with it.
constexpr int ReceiverMs = 300;
// Before an internet-bar mouse is asked for its current configuration.
constexpr int ConfigOffsetMs = 500;
// After start-up, before a saved sign-in is made.
constexpr int AutoLoginMs = 1000;
// The advertisement request's limit.
constexpr int AdRequestTimeoutMs = 30000;

// Sleeps for ms on the calling thread, or not at all once a test said so.
void wait(int ms);
// The one test hook for the waits above: false skips them.
void setWaitsForTests(bool on);

} // namespace HomeListTiming
