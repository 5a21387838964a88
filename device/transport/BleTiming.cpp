#include "BleTiming.h"

#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<int> s_divisor {1};

} // namespace

int BleTiming::ms(int wait)
{
    return wait / s_divisor.load();
}

void BleTiming::setDivisorForTests(int divisor)
{
    s_divisor.store(qMax(1, divisor));
}
