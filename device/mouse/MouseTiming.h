#pragma once

#include "core/TavixDeviceGlobal.h"
#include "core/TimingHolder.h"

// The mouse classes' waits in one place. Tests may shorten them through
// setForTest.
struct TAVIX_DEVICE_EXPORT MouseTiming
{
    // After a factory reset, while the mouse reloads its defaults.
    static constexpr int DefaultResetSettleMs = 1000;
    // After a single-bank macro is stored, while the mouse takes it in.
    static constexpr int DefaultMacroSettleMs = 500;

    // Between the X and the Y record of a NearLink mouse's DPI levels.
    static constexpr int DefaultDpiListPauseMs = 100;
    // Before each of the two reads of a TLSR8373 mouse's key records.
    static constexpr int DefaultKeyListPauseMs = 100;
    // For the answer to each interrupt command of a 3228C mouse.
    static constexpr int DefaultInterruptReplyMs = 500;
    // After each read of a NearLink BS21E mouse's macro.
    static constexpr int DefaultMacroReadPauseMs = 5;

    int resetSettleMs = DefaultResetSettleMs;
    int macroSettleMs = DefaultMacroSettleMs;
    int dpiListPauseMs = DefaultDpiListPauseMs;
    int keyListPauseMs = DefaultKeyListPauseMs;
    int interruptReplyMs = DefaultInterruptReplyMs;
    int macroReadPauseMs = DefaultMacroReadPauseMs;

    static MouseTiming current() { return TimingHolder<MouseTiming>::current(); }
    static void setForTest(const MouseTiming& timing) { TimingHolder<MouseTiming>::set(timing); }
};
