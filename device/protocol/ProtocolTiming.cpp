#include "ProtocolTiming.h"

#include <mutex>

namespace {

std::mutex s_lock;
ProtocolTiming s_timing;

} // namespace

ProtocolTiming ProtocolTiming::current()
{
    std::lock_guard<std::mutex> locker(s_lock);
    return s_timing;
}

void ProtocolTiming::setForTest(const ProtocolTiming& timing)
{
    std::lock_guard<std::mutex> locker(s_lock);
    s_timing = timing;
}
