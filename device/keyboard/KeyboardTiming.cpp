#include "KeyboardTiming.h"

#include <QThread>

#include <atomic>

namespace {

std::atomic<bool> s_waits {true};

} // namespace

void KeyboardTiming::pause(int ms)
{
    if (s_waits.load())
        QThread::msleep(ms);
}

void KeyboardTiming::setWaitsForTest(bool enabled)
{
    s_waits.store(enabled);
}
