#pragma once

#include "core/TavixDeviceGlobal.h"

// The keyboard's waits in one place.
namespace KeyboardTiming {

// The firmware moves to another profile before it answers again.
constexpr int ProfileSwitchMs = 300;
// A factory reset or admin restore rewrites the settings before the keyboard
// is read again.
constexpr int ResetMs = 1000;
// Between the two copies of the WASD anti-shake values.
constexpr int WasdShakeCopyMs = 20;

// Blocks the calling thread for the wait, unless a test switched waits off.
TAVIX_DEVICE_EXPORT void pause(int ms);
TAVIX_DEVICE_EXPORT void setWaitsForTest(bool enabled);

} // namespace KeyboardTiming
