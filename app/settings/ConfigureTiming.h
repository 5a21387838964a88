#pragma once

#include "core/TimingHolder.h"

// The configurations page's waits and tries in one place. Each wait runs as
// a timer, so the window stays live; tests may shorten them through
// setForTest.
struct ConfigureTiming
{
    // The device pages reload this long after a switch or a delete.
    static constexpr int DefaultReloadNoticeMs = 200;
    // A switch made on the device is followed after this long.
    static constexpr int DefaultFollowDeviceMs = 500;
    // A refused delete is tried again after this long.
    static constexpr int DefaultDeleteRetryMs = 200;
    // A delete is tried this often in all.
    static constexpr int DeleteTries = 4;
    // A cloud profile's delete is sent this often while the server is silent.
    static constexpr int CloudDeleteTries = 3;

    int reloadNoticeMs = DefaultReloadNoticeMs;
    int followDeviceMs = DefaultFollowDeviceMs;
    int deleteRetryMs = DefaultDeleteRetryMs;

    static ConfigureTiming current() { return TimingHolder<ConfigureTiming>::current(); }
    static void setForTest(const ConfigureTiming& timing) { TimingHolder<ConfigureTiming>::set(timing); }
};
