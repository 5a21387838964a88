#pragma once

#include "core/TavixDeviceGlobal.h"

#include <atomic>

// The receiver polls of the protocol (getDgTelinkPaiMode) take seconds. A
// thread that must stop sooner names its run flag here: its polls end early,
// as failed, once the flag clears. One flag per thread; null forgets it.
namespace PollStop {

TAVIX_DEVICE_EXPORT void watch(const std::atomic<bool>* running);
// True on a thread whose flag has cleared.
TAVIX_DEVICE_EXPORT bool stopped();

} // namespace PollStop
