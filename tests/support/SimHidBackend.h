#pragma once

#include "SimDevice.h"

#include "platform/HidBackend.h"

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

    QList<HidDeviceInfo> enumerate(quint16 vendorId = 0, quint16 productId = 0) override;
    std::unique_ptr<HidConnection> openPath(const QString& path) override;

private:
    std::mutex m_lock;
    QList<std::shared_ptr<SimDevice>> m_devices;
};
