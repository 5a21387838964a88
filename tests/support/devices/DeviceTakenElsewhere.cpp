#include "DeviceTakenElsewhere.h"

#include "core/BaseDevice.h"

DeviceTakenElsewhere::DeviceTakenElsewhere(BaseDevice& device)
{
    std::promise<void> taken;
    std::future<void> hasIt = taken.get_future();
    m_thread = std::thread([&device, &taken, letGo = m_letGo.get_future()] {
        device.inOneEntry([&taken, &letGo] {
            taken.set_value();
            letGo.wait();
        });
    });
    hasIt.wait();
}

DeviceTakenElsewhere::~DeviceTakenElsewhere()
{
    m_letGo.set_value();
    m_thread.join();
}
