#pragma once

#include "core/TimingHolder.h"

// The home device list's waits in one place. The rebuild's pauses run as
// timers; tests may shorten them through setForTest.
struct HomeListTiming
{
    // Before a Bluetooth LE device's information is read back: its name
    // arrives after the connection.
    static constexpr int DefaultBleNameMs = 1000;
    // Before a receiver or station is asked which device is paired with it.
    static constexpr int DefaultReceiverMs = 300;
    // Before an internet-bar mouse is asked for its current configuration.
    static constexpr int DefaultConfigOffsetMs = 500;
    // The longest a device's steps wait for it to open; they run anyway
    // after it, as one that failed to open answers with failures.
    static constexpr int DefaultOpenLimitMs = 3000;
    // The longest the steps after one wait for what it asked of the device,
    // where the device's requests run, to be done.
    static constexpr int DefaultAnswerLimitMs = 5000;
    // After start-up, before a saved sign-in is made.
    static constexpr int AutoLoginMs = 1000;
    // The advertisement request's limit.
    static constexpr int AdRequestTimeoutMs = 30000;

    int bleNameMs = DefaultBleNameMs;
    int receiverMs = DefaultReceiverMs;
    int configOffsetMs = DefaultConfigOffsetMs;
    int openLimitMs = DefaultOpenLimitMs;
    int answerLimitMs = DefaultAnswerLimitMs;

    static HomeListTiming current() { return TimingHolder<HomeListTiming>::current(); }
    static void setForTest(const HomeListTiming& timing) { TimingHolder<HomeListTiming>::set(timing); }
};
