#include "PollStop.h"

namespace {

thread_local const std::atomic<bool>* watched = nullptr;

} // namespace

void PollStop::watch(const std::atomic<bool>* running)
{
    watched = running;
}

bool PollStop::stopped()
{
    return watched && !*watched;
}
