#include "HomeListTiming.h"

namespace {

HomeListTiming timingOverride;
bool timingOverridden = false;

} // namespace

HomeListTiming HomeListTiming::current()
{
    return timingOverridden ? timingOverride : HomeListTiming();
}

void HomeListTiming::setForTest(const HomeListTiming& timing)
{
    timingOverride = timing;
    timingOverridden = true;
}
