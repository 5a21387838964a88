#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The waits of the upgrade dispatch and of the upgraders, in one place. The
// dispatch's pauses run as timers on the caller's thread, so its window keeps
// turning. Tests may shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT UpgradeTiming
{
    // After an nRF54L15 upgrader started over HID, before its Test().
    static constexpr int DefaultNordicL15TestPauseMs = 3000;
    // After a CH585 device accepted its boot-loader entry.
    static constexpr int DefaultCh585BootPauseMs = 1000;
    // After a lighting controller accepted its boot-loader entry.
    static constexpr int DefaultLightBootPauseMs = 800;
    // How long a device being destroyed waits for its upgrader's thread
    // before leaving the thread to delete itself when it ends.
    static constexpr int DefaultReleaseWaitMs = 3000;
    // Before an nRF54L15 upgrade over the serial bridge looks for its port.
    static constexpr int DefaultNordicL15SerialPauseMs = 5000;
    // An SMP request unanswered this long is sent again.
    static constexpr int DefaultSmpResponseTimeoutMs = 2000;
    // Between the nRF54L15 HID method's searches for its vendor interface, and
    // after it asked the device into its upgrade mode.
    static constexpr int DefaultNordicL15HidPauseMs = 2000;

    int nordicL15TestPauseMs = DefaultNordicL15TestPauseMs;
    int ch585BootPauseMs = DefaultCh585BootPauseMs;
    int lightBootPauseMs = DefaultLightBootPauseMs;
    int releaseWaitMs = DefaultReleaseWaitMs;
    int nordicL15SerialPauseMs = DefaultNordicL15SerialPauseMs;
    int smpResponseTimeoutMs = DefaultSmpResponseTimeoutMs;
    int nordicL15HidPauseMs = DefaultNordicL15HidPauseMs;

    static UpgradeTiming current() { return TimingHolder<UpgradeTiming>::current(); }
    static void setForTest(const UpgradeTiming& timing) { TimingHolder<UpgradeTiming>::set(timing); }
};
