#include "SimHidBackend.h"

SimHidBackend::SimHidBackend()
{
    HidBackend::install(this);
}

SimHidBackend::~SimHidBackend()
{
    HidBackend::install(nullptr);
}

std::shared_ptr<SimDevice> SimHidBackend::plug(const SimIdentity& identity)
{
    return add(identity, true);
}

std::shared_ptr<SimDevice> SimHidBackend::hold(const SimIdentity& identity)
{
    return add(identity, false);
}

std::shared_ptr<SimDevice> SimHidBackend::add(const SimIdentity& identity, bool plugged)
{
    auto device = std::make_shared<SimDevice>(identity);
    if (!plugged)
        device->unplug();
    std::lock_guard<std::mutex> locker(m_lock);
    m_devices.append(device);
    return device;
}

void SimHidBackend::onScan(const void* owner, std::function<void()> hook)
{
    std::lock_guard<std::mutex> locker(m_hookLock);
    if (hook)
        m_scanHooks[owner] = std::move(hook);
    else
        m_scanHooks.erase(owner);
}

QList<HidDeviceInfo> SimHidBackend::enumerate(quint16 vendorId, quint16 productId)
{
    {
        // Held while the hooks run, so an owner that removes its hook is
        // never called after.
        std::lock_guard<std::mutex> hookLocker(m_hookLock);
        for (const auto& hook : m_scanHooks)
            hook.second();
    }
    std::lock_guard<std::mutex> locker(m_lock);
    QList<HidDeviceInfo> entries;
    for (const auto& device : qAsConst(m_devices)) {
        const SimIdentity& id = device->identity();
        if (!device->isPlugged() || (vendorId && id.vendorId != vendorId) || (productId && id.productId != productId))
            continue;
        HidDeviceInfo entry;
        entry.path = id.path;
        entry.vendorId = id.vendorId;
        entry.productId = id.productId;
        entry.serialNumber = id.serialNumber;
        entry.releaseNumber = id.releaseNumber;
        entry.manufacturer = id.manufacturer;
        entry.product = id.product;
        entry.interfaceNumber = id.interfaceNumber;
        entry.busType = id.busType;
        const QList<SimCollection> collections = QList<SimCollection> {{id.usagePage, id.usage}} + id.moreCollections;
        for (const SimCollection& collection : collections) {
            entry.usagePage = collection.usagePage;
            entry.usage = collection.usage;
            entries.append(entry);
        }
    }
    return entries;
}

std::unique_ptr<HidConnection> SimHidBackend::openPath(const QString& path)
{
    std::shared_ptr<SimDevice> match;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        for (const auto& device : qAsConst(m_devices)) {
            if (device->identity().path == path && device->isPlugged())
                match = device;
        }
    }
    return match ? match->open() : nullptr;
}
