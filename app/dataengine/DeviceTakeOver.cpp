#include "DeviceTakeOver.h"

#include "ReadDataHandler.h"

#include "core/BaseDevice.h"

// The hold is made here, where the work is asked for, not on the worker: a
// device is never released as free between the ask and its hold.
DeviceTakeOver::DeviceTakeOver(const QList<BaseDevice*>& devices)
    : m_holding(std::make_shared<bool>(true))
{
    for (BaseDevice* device : devices) {
        if (!device || m_devices.contains(device))
            continue;
        device->holdForTakeOver(true);
        m_devices.append(device);
    }
}

DeviceTakeOver::~DeviceTakeOver()
{
    release();
}

void DeviceTakeOver::whenFree(ReadDataHandler* engine, std::function<void()> start)
{
    if (!m_holding)
        return;
    auto guarded = [holding = std::weak_ptr<bool>(m_holding), start = std::move(start)] {
        if (holding.lock())
            start();
    };
    if (!engine) {
        guarded();
        return;
    }
    QList<BaseDevice*> devices;
    for (const QPointer<BaseDevice>& device : qAsConst(m_devices)) {
        if (device)
            devices.append(device.data());
    }
    engine->afterRuns(devices, std::move(guarded));
}

void DeviceTakeOver::release()
{
    m_holding.reset();
    for (const QPointer<BaseDevice>& device : std::exchange(m_devices, {})) {
        if (device)
            device->holdForTakeOver(false);
    }
}
