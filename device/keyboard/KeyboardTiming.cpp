#include "KeyboardTiming.h"

#include "core/TimingHolder.h"

#include <QThread>

namespace {

struct Waits
{
    bool enabled = true;
};

} // namespace

void KeyboardTiming::pause(int ms)
{
    if (TimingHolder<Waits>::current().enabled)
        QThread::msleep(ms);
}

void KeyboardTiming::setWaitsForTest(bool enabled)
{
    TimingHolder<Waits>::set(Waits {enabled});
}
