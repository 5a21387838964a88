#pragma once

// The device objects' own waits, in one place.
namespace DeviceTiming {

// Between the two reads of the receiver's pair list.
constexpr int PairListPauseMs = 100;
// After the device reports a profile switch, before its name is read.
constexpr int ProfileNameDelayMs = 100;

} // namespace DeviceTiming
