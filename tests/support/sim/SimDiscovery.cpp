#include "SimDiscovery.h"

#include "FakeDevice.h"
#include "GuiExchangeCheck.h"
#include "core/DeviceFactory.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DiscoveryTiming.h"
#include "transport/JoinableThread.h"
#include "transport/ThreadHandOff.h"

#include <QTest>

SimDiscovery::SimDiscovery(int mode, Factory factory)
    : handler(std::make_unique<DeviceHandler>(mode))
{
    if (factory == Fake) {
        handler->setDeviceMaker([this](const QString& name, const QString& connectType) {
            auto* device = new FakeDevice(name, connectType);
            made.append(device);
            devices.append(device);
            return device;
        });
    } else {
        // Served by a worker of the fixture's, as the program serves every
        // listed device.
        if (factory == Library) {
            worker = std::make_unique<JoinableThread>();
            workerContext = std::make_unique<QObject>();
            workerContext->moveToThread(worker.get());
            worker->start();
        }
        handler->setDeviceMaker([this](const QString& name, const QString& connectType) {
            BaseDevice* device = DeviceFactory::getDevice(name, connectType);
            if (device && workerContext)
                device->setRequestRunner(
                    [context = workerContext.get()](BaseDevice::DeviceRequest request, const RequestEffect&) {
                        invokeOrdered(context, std::move(request), Qt::QueuedConnection);
                    });
            devices.append(device);
            return device;
        });
    }
    handler->setReleaseCheck([this](BaseDevice*) { return !pagesHoldDevices; });
    log.watch(handler.get(), &DeviceHandler::emitDeviceListChanged, "list");
    handler->start();
}

// The test's own end: the devices still listed close with their records.
SimDiscovery::~SimDiscovery()
{
    // What the worker has queued is dropped: the devices go below.
    if (worker)
        worker->join();
    const GuiExchangeCheck::TestOwnExchanges end;
    handler.reset();
}

SimModel& SimDiscovery::plug(const QString& model, const QString& connectType, const QString& path)
{
    return sims.emplace_back(hid, model, connectType, path);
}

SimReceiver& SimDiscovery::plugReceiver(const QString& model, int framingChip, const QString& path)
{
    return receivers.emplace_back(hid, model, framingChip, 0, path);
}

QList<DeviceInfo*> SimDiscovery::records() const
{
    QList<DeviceInfo*> listed;
    for (const QPointer<DeviceInfo>& record : handler->getDevicesInfoList()) {
        if (record)
            listed.append(record);
    }
    return listed;
}

QStringList SimDiscovery::recordNames() const
{
    QStringList names;
    for (DeviceInfo* record : records())
        names.append(record->getDeviceDataInfo().deviceName);
    return names;
}

FakeDevice* SimDiscovery::deviceOf(int record) const
{
    return static_cast<FakeDevice*>(records().at(record)->getDevice());
}

void SimDiscovery::settle() const
{
    QTest::qWait(DiscoveryTiming::current().settleMs + 2 * DiscoveryTiming::current().pollIntervalMs);
}
