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

    // C-Media headsets: the pause after the identification, the wait for the
    // information replies, for the GUID answer, the silence that ends a
    // transfer and the whole transfer.
    static constexpr int DefaultCmediaPauseMs = 200;
    static constexpr int DefaultCmediaInfoWaitMs = 200;
    static constexpr int DefaultCmediaGuidWaitMs = 3000;
    static constexpr int DefaultCmediaSilenceMs = 10000;
    static constexpr int DefaultCmediaTransferMs = 300000;

    int nordicL15TestPauseMs = DefaultNordicL15TestPauseMs;
    int ch585BootPauseMs = DefaultCh585BootPauseMs;
    int lightBootPauseMs = DefaultLightBootPauseMs;
    int releaseWaitMs = DefaultReleaseWaitMs;
    int cmediaPauseMs = DefaultCmediaPauseMs;
    int cmediaInfoWaitMs = DefaultCmediaInfoWaitMs;
    int cmediaGuidWaitMs = DefaultCmediaGuidWaitMs;
    int cmediaSilenceMs = DefaultCmediaSilenceMs;
    int cmediaTransferMs = DefaultCmediaTransferMs;

    static UpgradeTiming current() { return TimingHolder<UpgradeTiming>::current(); }
    static void setForTest(const UpgradeTiming& timing) { TimingHolder<UpgradeTiming>::set(timing); }
};
