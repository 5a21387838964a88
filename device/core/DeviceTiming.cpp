#include "DeviceTiming.h"

#include <mutex>

namespace {

std::mutex s_lock;
DeviceTiming s_timing;

} // namespace

DeviceTiming DeviceTiming::current()
{
    std::lock_guard<std::mutex> locker(s_lock);
    return s_timing;
}

void DeviceTiming::setForTest(const DeviceTiming& timing)
{
    std::lock_guard<std::mutex> locker(s_lock);
    s_timing = timing;
}
