#pragma once

// The discovery thread's waits in one place.
namespace DiscoveryTiming {

// Between two looks at the USB and Bluetooth LE counts.
constexpr int PollIntervalMs = 50;
// After a count changed, before the devices are listed: a device that is
// still enumerating finishes first.
constexpr int SettleMs = 200;
// One step of waiting while discovery is paused.
constexpr int PausedStepMs = 500;

} // namespace DiscoveryTiming
