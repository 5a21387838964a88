#pragma once

#include <future>
#include <thread>

class BaseDevice;

// Another thread has the device, in a unit of its own, from construction
// (which returns once it has it) until destruction: reports the device
// sends meanwhile wait undecoded, as they do behind any other thread's
// exchange.
class DeviceTakenElsewhere
{
public:
    explicit DeviceTakenElsewhere(BaseDevice& device);
    ~DeviceTakenElsewhere();
    DeviceTakenElsewhere(const DeviceTakenElsewhere&) = delete;
    DeviceTakenElsewhere& operator=(const DeviceTakenElsewhere&) = delete;

private:
    std::promise<void> m_letGo;
    std::thread m_thread;
};
