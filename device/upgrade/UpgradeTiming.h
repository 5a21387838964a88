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
    // The HID loaders of the WCH, CH585 and screen-controller upgraders:
    // between two looks for an interface, after the boot-loader command,
    // between two looks for the WCH loader, after a failed loader open, and
    // after an open before the first command.
    static constexpr int DefaultWchLookPauseMs = 2000;
    static constexpr int DefaultWchBootPauseMs = 2000;
    static constexpr int DefaultWchLoaderLookPauseMs = 1000;
    static constexpr int DefaultWchOpenRetryPauseMs = 20;
    static constexpr int DefaultWchOpenedPauseMs = 100;
    static constexpr int DefaultCh585LookPauseMs = 1000;
    static constexpr int DefaultCh585OpenedPauseMs = 1000;
    static constexpr int DefaultScreenLookPauseMs = 2000;
    static constexpr int DefaultScreenOpenedPauseMs = 500;

    // C-Media headsets: the pause after the identification, the wait for the
    // information replies, for the GUID answer, the silence that ends a
    // transfer and the whole transfer.
    static constexpr int DefaultCmediaPauseMs = 200;
    static constexpr int DefaultCmediaInfoWaitMs = 200;
    static constexpr int DefaultCmediaGuidWaitMs = 3000;
    static constexpr int DefaultCmediaSilenceMs = 10000;
    static constexpr int DefaultCmediaTransferMs = 300000;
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
    int cmediaPauseMs = DefaultCmediaPauseMs;
    int cmediaInfoWaitMs = DefaultCmediaInfoWaitMs;
    int cmediaGuidWaitMs = DefaultCmediaGuidWaitMs;
    int cmediaSilenceMs = DefaultCmediaSilenceMs;
    int cmediaTransferMs = DefaultCmediaTransferMs;

    // nRF54 SUIT: after the boot-entry frames; between failed opens; at a
    // device block boundary (the 64-byte chips pause less); the restart's
    // two pauses; the busy waits before each feature-report write and read.
    int nordicBootEntryPauseMs = 100;
    int nordicOpenRetryMs = 20;
    int nordicBlockPauseMs = 1500;
    int nordicSmallBlockPauseMs = 100;
    int nordicRestartPauseMs = 1500;
    int nordicResetPauseMs = 20;
    int nordicBeforeWriteUs = 2000;
    int nordicBeforeReadUs = 5000;

    // Telink OTA: after the open; before the end command; between failed
    // opens; after the end.
    int telinkOpenPauseMs = 3000;
    int telinkEndPauseMs = 100;
    int telinkOpenRetryMs = 20;
    int telinkFinishPauseMs = 100;

    // Bolutek: between searches and opens of the application interface;
    // after the enter-update command; between searches and opens of the boot
    // interface; before the enter-update reply is read; between transfer
    // passes, and while the device is busy; the busy poll; before the
    // interfaces are closed at the end.
    int bolutekAppRetryMs = 2000;
    int bolutekEnterPauseMs = 2000;
    int bolutekBootRetryMs = 1000;
    int bolutekBootOpenRetryMs = 20;
    int bolutekReplyPauseMs = 2;
    int bolutekPassMs = 1;
    int bolutekBusyRetryMs = 2;
    int bolutekPollMs = 10;
    int bolutekCloseDelayMs = 100;
    int wchLookPauseMs = DefaultWchLookPauseMs;
    int wchBootPauseMs = DefaultWchBootPauseMs;
    int wchLoaderLookPauseMs = DefaultWchLoaderLookPauseMs;
    int wchOpenRetryPauseMs = DefaultWchOpenRetryPauseMs;
    int wchOpenedPauseMs = DefaultWchOpenedPauseMs;
    int ch585LookPauseMs = DefaultCh585LookPauseMs;
    int ch585OpenedPauseMs = DefaultCh585OpenedPauseMs;
    int screenLookPauseMs = DefaultScreenLookPauseMs;
    int screenOpenedPauseMs = DefaultScreenOpenedPauseMs;
    int nordicL15SerialPauseMs = DefaultNordicL15SerialPauseMs;
    int smpResponseTimeoutMs = DefaultSmpResponseTimeoutMs;
    int nordicL15HidPauseMs = DefaultNordicL15HidPauseMs;

    static UpgradeTiming current() { return TimingHolder<UpgradeTiming>::current(); }
    static void setForTest(const UpgradeTiming& timing) { TimingHolder<UpgradeTiming>::set(timing); }
};
