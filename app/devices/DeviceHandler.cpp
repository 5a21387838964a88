#include "DeviceHandler.h"

#include "DeviceInfo.h"
#include "DiscoveryTiming.h"

#include "core/DeviceFactory.h"
#include "core/ModelData.h"
#include "core/QueryDevice.h"
#include "platform/BleBackend.h"
#include "platform/UsbRegistry.h"
#include "transport/JoinableThread.h"
#include "transport/ThreadHandOff.h"

#include <QBluetoothUuid>
#include <QDeadlineTimer>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

int getConnectedBLECount()
{
    static const QBluetoothUuid deviceInformation(QBluetoothUuid::DeviceInformation);
    return BleBackend::instance()->connectedPeripherals(deviceInformation).size();
}

namespace {

std::atomic<bool> s_startPaused {false};

} // namespace

void DeviceHandler::setStartPausedForTests(bool paused)
{
    s_startPaused = paused;
}

DeviceHandler::DeviceHandler(int mode, QObject* parent)
    : QThread(parent)
    , m_queryDevice(std::make_unique<QueryDevice>(mode))
    , m_makeDevice(&DeviceFactory::getDevice)
    , m_isFindingDevices(!s_startPaused)
    , m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    setObjectName(QStringLiteral("Discovery"));
    announceEnds(this);
    // Queued even when emitted on the GUI thread: the reconciliation never
    // runs inside the caller that changed the list.
    connect(this, &DeviceHandler::deviceListChanged, this, &DeviceHandler::slotDeviceListChanged, Qt::QueuedConnection);
}

DeviceHandler::~DeviceHandler()
{
    m_isRunning = false;
    wake();
    wait();
    announceJoined(this);
    if (m_wakeFd >= 0)
        close(m_wakeFd);
    if (m_closer) {
        invokeOrdered(
            m_closerContext.get(), [] {}, Qt::BlockingQueuedConnection);
        m_closer->join();
    }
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
    UsbRegistry* registry = UsbRegistry::instance();
    while (m_isRunning) {
        const quint64 wakeups = wakeCount();
        if (!m_isFindingDevices) {
            pause(DiscoveryTiming::current().pausedStepMs, wakeups);
            continue;
        }
        const int bleCount = getConnectedBLECount();
        const int count = registry->entryCount() + bleCount;
        if (count == m_lastCount && !m_rescan.exchange(false)) {
            waitForChange(registry, wakeups);
            continue;
        }
        if (!settle())
            break;
        // What was announced while the device settled is in this scan.
        registry->takeChanges();
        QVariantList list = scan();
        if (bleCount != 0)
            list += bluetoothDevices();
        m_lastCount = count;
        if (store(list))
            emit deviceListChanged();
    }
}

quint64 DeviceHandler::wakeCount() const
{
    return m_wakeups.load();
}

// Where the system announces changes, the thread sleeps until one comes (or
// a wake); elsewhere it looks at the counts again after the poll interval.
void DeviceHandler::waitForChange(UsbRegistry* registry, quint64 wakeups)
{
    // Without its own wake the thread could not be ended while it waits.
    const int notifier = m_wakeFd < 0 ? -1 : registry->changeNotifier();
    if (notifier < 0) {
        pause(DiscoveryTiming::current().pollIntervalMs, wakeups);
        return;
    }
    // A change the counts may not show (a Bluetooth LE HID device, a
    // replugged one) is a change all the same.
    if (waitFor(
            -1, [this, wakeups] { return !m_isRunning || wakeCount() != wakeups; }, notifier))
        m_rescan = true;
}

void DeviceHandler::pause(int ms, quint64 wakeups)
{
    waitFor(ms, [this, wakeups] { return !m_isRunning || wakeCount() != wakeups; });
}

bool DeviceHandler::settle()
{
    waitFor(DiscoveryTiming::current().settleMs, [this] { return !m_isRunning; });
    return m_isRunning;
}

bool DeviceHandler::waitFor(int ms, const std::function<bool()>& done, int notifier)
{
    QDeadlineTimer deadline(ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms));
    while (!done()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0)
            return false;
        pollfd waited[2] = {{m_wakeFd, POLLIN, 0}, {notifier, POLLIN, 0}};
        if (::poll(waited, notifier < 0 ? 1 : 2, int(remaining)) <= 0)
            continue;
        if (waited[0].revents & POLLIN) {
            quint64 drained = 0;
            Q_UNUSED(::read(m_wakeFd, &drained, sizeof drained))
        }
        if (notifier >= 0 && (waited[1].revents & POLLIN))
            return true;
    }
    return false;
}

void DeviceHandler::wake()
{
    ++m_wakeups;
    const quint64 one = 1;
    Q_UNUSED(::write(m_wakeFd, &one, sizeof one))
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
