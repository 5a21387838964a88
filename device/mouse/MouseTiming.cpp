#include "MouseTiming.h"

#include <mutex>

namespace {

std::mutex s_lock;
MouseTiming s_timing;

} // namespace

MouseTiming MouseTiming::current()
{
    std::lock_guard<std::mutex> locker(s_lock);
    return s_timing;
}

void MouseTiming::setForTest(const MouseTiming& timing)
{
    std::lock_guard<std::mutex> locker(s_lock);
    s_timing = timing;
}
