#include "QtBleBackend.h"

#include "QtBleLink.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>

namespace {

// BlueZ answers at once or not at all; a stuck daemon must not stall discovery.
constexpr int BluezCallTimeoutMs = 2000;

using BluezInterfaces = QMap<QString, QVariantMap>;
using BluezObjects = QMap<QDBusObjectPath, BluezInterfaces>;

struct BluezDevice
{
    QString address;
    QString name;
    bool connected = false;
    QStringList services;
};

// The peripherals BlueZ knows, with what it knows of each.
QList<BluezDevice> bluezDevices()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {};
    static const bool registered = [] {
        qDBusRegisterMetaType<BluezInterfaces>();
        qDBusRegisterMetaType<BluezObjects>();
        return true;
    }();
    Q_UNUSED(registered)
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                             QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                             QStringLiteral("GetManagedObjects"));
    const QDBusReply<BluezObjects> reply = bus.call(call, QDBus::Block, BluezCallTimeoutMs);
    if (!reply.isValid())
        return {};
    QList<BluezDevice> devices;
    for (const BluezInterfaces& interfaces : reply.value()) {
        const auto device = interfaces.constFind(QStringLiteral("org.bluez.Device1"));
        if (device == interfaces.constEnd())
            continue;
        BluezDevice entry;
        entry.address = device->value(QStringLiteral("Address")).toString().toUpper();
        entry.name = device->value(QStringLiteral("Name")).toString();
        entry.connected = device->value(QStringLiteral("Connected")).toBool();
        entry.services = device->value(QStringLiteral("UUIDs")).toStringList();
        devices.append(entry);
    }
    return devices;
}

bool offers(const BluezDevice& device, const QBluetoothUuid& service)
{
    for (const QString& uuid : device.services) {
        if (QBluetoothUuid(uuid) == service)
            return true;
    }
    return false;
}

} // namespace

BleAdapterState QtBleBackend::adapterState()
{
    // BlueZ is reached over the system bus alone. Without one there is no
    // adapter, and asking Qt would build and fail D-Bus calls on every look
    // of a polling discovery.
    if (!QDBusConnection::systemBus().isConnected())
        return BleAdapterState::Absent;
    const QList<QBluetoothHostInfo> adapters = QBluetoothLocalDevice::allDevices();
    if (adapters.isEmpty())
        return BleAdapterState::Absent;
    QBluetoothLocalDevice adapter(adapters.first().address());
    if (!adapter.isValid())
        return BleAdapterState::Absent;
    return adapter.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? BleAdapterState::PoweredOff
                                                                       : BleAdapterState::PoweredOn;
}

QList<BlePeripheral> QtBleBackend::connectedPeripherals(const QBluetoothUuid& service)
{
    if (adapterState() == BleAdapterState::Absent)
        return {};
    QList<BlePeripheral> found;
    for (const BluezDevice& device : bluezDevices()) {
        if (device.connected && offers(device, service))
            found.append({device.address, device.name});
    }
    return found;
}

QList<BlePeripheral> QtBleBackend::scan(int timeoutMs)
{
    QList<BlePeripheral> found;
    if (adapterState() == BleAdapterState::Absent)
        return found;
    QBluetoothDeviceDiscoveryAgent agent;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, &loop,
                     [&found](const QBluetoothDeviceInfo& info) {
                         if (info.isValid() && !info.address().isNull())
                             found.append({info.address().toString().toUpper(), info.name()});
                     });
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::finished, &loop, &QEventLoop::quit);
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::canceled, &loop, &QEventLoop::quit);
    // A scan that cannot start (adapter off or gone) reports it right inside
    // start(), before the loop would run: ending on the error as well keeps
    // the wait from lasting for ever.
    QObject::connect(&agent,
                     QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
                     &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&agent, &loop] {
        agent.stop();
        loop.quit();
    });
    deadline.start(timeoutMs);
    agent.start(QBluetoothDeviceDiscoveryAgent::supportedDiscoveryMethods());
    if (agent.isActive())
        loop.exec();
    return found;
}

std::unique_ptr<BleLink> QtBleBackend::link(const QString& identifier)
{
    const QBluetoothAddress address(identifier);
    if (address.isNull() || adapterState() == BleAdapterState::Absent)
        return nullptr;
    const QString wanted = address.toString().toUpper();
    for (const BluezDevice& device : bluezDevices()) {
        if (device.address == wanted)
            return std::make_unique<QtBleLink>(address);
    }
    return nullptr;
}
