#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The keyboard's waits in one place. Tests may shorten them through
// setForTest.
struct TAVIX_DEVICE_EXPORT KeyboardTiming
{
    // The firmware moves to another profile before it answers again.
    static constexpr int DefaultProfileSwitchMs = 300;
    // A factory reset or admin restore rewrites the settings before the
    // keyboard is read again.
    static constexpr int DefaultResetMs = 1000;
    // Between the two copies of the WASD anti-shake values.
    static constexpr int DefaultWasdShakeCopyMs = 20;

    int profileSwitchMs = DefaultProfileSwitchMs;
    int resetMs = DefaultResetMs;
    int wasdShakeCopyMs = DefaultWasdShakeCopyMs;

    static KeyboardTiming current() { return TimingHolder<KeyboardTiming>::current(); }
    static void setForTest(const KeyboardTiming& timing) { TimingHolder<KeyboardTiming>::set(timing); }
    // Every wait at 0, or (enabled) back at its default.
    static void setWaitsForTest(bool enabled) { setForTest(enabled ? KeyboardTiming {} : KeyboardTiming {0, 0, 0}); }
};
