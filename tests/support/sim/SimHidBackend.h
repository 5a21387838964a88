#pragma once

#include "FixtureMutex.h"
#include "SimDevice.h"

#include "platform/HidBackend.h"

#include <functional>
#include <map>
#include <mutex>

// The HID backend of the tests: while one exists it is the backend every
// transport uses, and the simulated devices plugged into it are all the
// system has.
class SimHidBackend : public HidBackend
{
public:
    SimHidBackend();
    ~SimHidBackend() override;

    std::shared_ptr<SimDevice> plug(const SimIdentity& identity = SimIdentity());
    // A device at hand, not yet plugged in: neither listed nor opened until
    // its replug(), so what it holds can be set up before anything reads it.
    std::shared_ptr<SimDevice> hold(const SimIdentity& identity);
    // Runs before each listing, outside the backend's lock: what happens on
    // the bus between two looks at it, such as a device back from a restart
    // under new ids. One hook per owner; a null hook removes the owner's.
    void onScan(const void* owner, std::function<void()> hook);

    QList<HidDeviceInfo> enumerate(quint16 vendorId = 0, quint16 productId = 0) override;
    std::unique_ptr<HidConnection> openPath(const QString& path) override;

private:
    std::shared_ptr<SimDevice> add(const SimIdentity& identity, bool plugged);

    FixtureMutex m_lock;
    QList<std::shared_ptr<SimDevice>> m_devices;
    FixtureMutex m_hookLock;
    std::map<const void*, std::function<void()>> m_scanHooks;
};
