#include "DataEngineTiming.h"

#include <mutex>

namespace {

std::mutex s_lock;
DataEngineTiming s_timing;

} // namespace

DataEngineTiming DataEngineTiming::current()
{
    std::lock_guard<std::mutex> locker(s_lock);
    return s_timing;
}

void DataEngineTiming::setForTest(const DataEngineTiming& timing)
{
    std::lock_guard<std::mutex> locker(s_lock);
    s_timing = timing;
}
