#include "DeviceTestAccess.h"

#include "core/BaseDevice.h"
#include "protocol/BaseProtocol.h"

#include <limits>
#include <typeinfo>

bool DeviceTestAccess::reset(BaseDevice& device, const BaseDevice& made)
{
    if (typeid(device) != typeid(made))
        return false;
    const BaseDevice::DeviceLock lock(&device);
    device.takeKeptValues(made);
    device.m_dataBuf.clear();
    if (device.m_protocol)
        device.m_protocol->setFailNumber(false);
    return true;
}

QByteArray DeviceTestAccess::replyBuffer(const BaseDevice& device)
{
    const BaseDevice::DeviceLock lock(&device);
    return QByteArray(reinterpret_cast<const char*>(device.m_dataBuf.bytes()), BaseDevice::SharedReport::size());
}

void DeviceTestAccess::selectArea(BaseDevice& device, int area)
{
    device.getCurConfigAdd(area);
}

int DeviceTestAccess::area(const BaseDevice& device)
{
    const BaseDevice::DeviceLock lock(&device);
    return device.m_curArea;
}

int DeviceTestAccess::lockWaiters(const BaseDevice& device)
{
    return device.m_lockWaiters.load(std::memory_order_relaxed);
}

bool DeviceTestAccess::reportsWaiting(const BaseDevice& device)
{
    return device.reportsWaiting();
}

void DeviceTestAccess::markSwitchNow(BaseDevice& device)
{
    device.selectionInputTaken(0);
}

bool DeviceTestAccess::switchMarked(const BaseDevice& device)
{
    return device.m_heardAtSelection.load() != std::numeric_limits<quint64>::max();
}
