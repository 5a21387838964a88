#include "DeviceHandler.h"

#include "DeviceInfo.h"
#include "DiscoveryTiming.h"

#include "core/DeviceFactory.h"
#include "core/ModelData.h"
#include "core/QueryDevice.h"
#include "platform/BleBackend.h"
#include "platform/UsbRegistry.h"

#include <QBluetoothUuid>

#include <chrono>

int getConnectedBLECount()
{
    static const QBluetoothUuid deviceInformation(QBluetoothUuid::DeviceInformation);
    return BleBackend::instance()->connectedPeripherals(deviceInformation).size();
}

DeviceHandler::DeviceHandler(int mode, QObject* parent)
    : QThread(parent)
    , m_queryDevice(std::make_unique<QueryDevice>(mode))
    , m_makeDevice(&DeviceFactory::getDevice)
{
    setObjectName(QStringLiteral("Discovery"));
    // Queued even when emitted on the GUI thread: the reconciliation never
    // runs inside the caller that changed the list.
    connect(this, &DeviceHandler::deviceListChanged, this, &DeviceHandler::slotDeviceListChanged, Qt::QueuedConnection);
}

DeviceHandler::~DeviceHandler()
{
    m_isRunning = false;
    wake();
    wait();
    for (const QPointer<DeviceInfo>& record : qAsConst(m_devicesInfoList))
        delete record;
    for (const QPointer<DeviceInfo>& record : qAsConst(m_droppedRecords))
        delete record;
}

void DeviceHandler::setDeviceMaker(DeviceMaker maker)
{
    m_makeDevice = std::move(maker);
}

void DeviceHandler::setReleaseCheck(ReleaseCheck check)
{
    m_releaseCheck = std::move(check);
}

void DeviceHandler::setIsFindingDevices(bool on)
{
    m_isFindingDevices = on;
    if (on) {
        m_rescan = true;
        wake();
    }
}

void DeviceHandler::setIsFilterDevices(bool on)
{
    m_isFilterDevices = on;
    m_rescan = true;
    wake();
}

QVariantMap DeviceHandler::getDeviceMap() const
{
    return m_queryDevice->getDeviceMap();
}

QVariantList DeviceHandler::deviceList() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_deviceList;
}

void DeviceHandler::run()
{
    while (m_isRunning) {
        const quint64 wakeups = wakeCount();
        if (!m_isFindingDevices) {
            pause(DiscoveryTiming::PausedStepMs, wakeups);
            continue;
        }
        const int bleCount = getConnectedBLECount();
        const int count = UsbRegistry::instance()->entryCount() + bleCount;
        if (count == m_lastCount && !m_rescan.exchange(false)) {
            pause(DiscoveryTiming::PollIntervalMs, wakeups);
            continue;
        }
        if (!settle())
            break;
        QVariantList list = scan();
        if (bleCount != 0)
            list += bluetoothDevices();
        m_lastCount = count;
        if (store(list))
            emit deviceListChanged();
    }
}

quint64 DeviceHandler::wakeCount()
{
    std::lock_guard<std::mutex> locker(m_wakeLock);
    return m_wakeups;
}

void DeviceHandler::pause(int ms, quint64 wakeups)
{
    std::unique_lock<std::mutex> locker(m_wakeLock);
    m_woken.wait_for(locker, std::chrono::milliseconds(ms),
                     [this, wakeups] { return !m_isRunning || m_wakeups != wakeups; });
}

bool DeviceHandler::settle()
{
    std::unique_lock<std::mutex> locker(m_wakeLock);
    return !m_woken.wait_for(locker, std::chrono::milliseconds(DiscoveryTiming::SettleMs),
                             [this] { return !m_isRunning; });
}

void DeviceHandler::wake()
{
    {
        std::lock_guard<std::mutex> locker(m_wakeLock);
        ++m_wakeups;
    }
    m_woken.notify_all();
}

QVariantList DeviceHandler::scan() const
{
    const QVariantList list = m_queryDevice->getDeviceList();
    return m_isFilterDevices ? filterDevices(list) : list;
}

// The maker's Bluetooth LE mice among the connected peripherals, identified
// by the vendor and product id they report.
QVariantList DeviceHandler::bluetoothDevices() const
{
    QVariantList found;
    for (const QVariant& item : m_queryDevice->getDeviceListBle()) {
        const QVariantMap peripheral = item.toMap();
        const QString name = peripheral.value(QStringLiteral("name")).toString();
        const QString mac = peripheral.value(QStringLiteral("mac")).toString();
        if (!name.contains(ModelData::bluetoothMouseNameText()))
            continue;
        const QVariantList ids = m_queryDevice->transmitMacAddress(mac, name);
        if (ids.size() < 2)
            continue;
        const auto vid = static_cast<unsigned short>(ids.at(0).toUInt());
        const auto pid = static_cast<unsigned short>(ids.at(1).toUInt());
        for (const QVariant& device : m_queryDevice->getCorrespondingDevice(vid, pid, mac)) {
            // The library answers an empty map for a model it does not know.
            if (!device.toMap().isEmpty())
                found.append(device);
        }
    }
    return found;
}
