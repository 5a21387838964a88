#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The waits and retry counts of the NearLink upgrader and its HID-DFU burner.
// Tests may shorten them through setForTest.
struct TAVIX_DEVICE_EXPORT NearLinkTiming
{
    // Upgrader: rounds looking for the device in its normal mode, and opens.
    int deviceRounds = 5;
    int deviceRoundPauseMs = 50;
    int deviceOpens = 5;
    int deviceOpenPauseMs = 20;
    // After the loader request, before the device's interface is closed.
    int loaderSwitchPauseMs = 200;
    // Burner: rounds looking for the loader, and the pause after a failed open.
    int loaderRounds = 100;
    int loaderRoundPauseMs = 5;
    int loaderOpenPauseMs = 20;
    // How long the loader may take to answer one report.
    int answerTimeoutMs = 6000;

    static NearLinkTiming current() { return TimingHolder<NearLinkTiming>::current(); }
    static void setForTest(const NearLinkTiming& timing) { TimingHolder<NearLinkTiming>::set(timing); }
};
