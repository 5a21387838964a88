#include "QtBleLink.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyDescriptor>

namespace {

const QByteArray NotificationsOn = QByteArray::fromHex("0100");

} // namespace

QtBleLink::QtBleLink(const QBluetoothAddress& address, QObject* parent)
    : BleLink(parent)
    , m_controller(QLowEnergyController::createCentral(QBluetoothDeviceInfo(address, QString(), 0), this))
{
    connect(m_controller, &QLowEnergyController::connected, this, &BleLink::connected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &BleLink::disconnected);
    connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &BleLink::serviceDiscovered);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this, &BleLink::discoveryFinished);
    connect(m_controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
            [this](QLowEnergyController::Error error) { emit errorOccurred(error, m_controller->errorString()); });
}

void QtBleLink::connectToPeripheral()
{
    m_controller->connectToDevice();
}

void QtBleLink::disconnectFromPeripheral()
{
    m_controller->disconnectFromDevice();
}

void QtBleLink::discoverServices()
{
    m_controller->discoverServices();
}

QList<QBluetoothUuid> QtBleLink::services() const
{
    return m_controller->services();
}

QLowEnergyService* QtBleLink::openService(const QBluetoothUuid& uuid)
{
    if (QLowEnergyService* known = m_services.value(uuid))
        return known;
    QLowEnergyService* service = m_controller->createServiceObject(uuid, this);
    if (!service)
        return nullptr;
    m_services.insert(uuid, service);
    connect(service, &QLowEnergyService::stateChanged, this,
            [this, uuid](QLowEnergyService::ServiceState state) { emit serviceStateChanged(uuid, state); });
    connect(service, &QLowEnergyService::characteristicRead, this,
            [this, uuid](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                emit characteristicRead(uuid, c.uuid(), value);
            });
    connect(service, &QLowEnergyService::characteristicWritten, this,
            [this, uuid](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                emit characteristicWritten(uuid, c.uuid(), value);
            });
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this, uuid](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                emit characteristicChanged(uuid, c.uuid(), value);
            });
    connect(service, &QLowEnergyService::descriptorWritten, this,
            [this, uuid, service](const QLowEnergyDescriptor& descriptor, const QByteArray& value) {
                if (descriptor.type() != QBluetoothUuid::ClientCharacteristicConfiguration)
                    return;
                for (const QLowEnergyCharacteristic& c : service->characteristics()) {
                    if (c.descriptor(QBluetoothUuid::ClientCharacteristicConfiguration) == descriptor)
                        emit notificationsEnabled(uuid, c.uuid(), value);
                }
            });
    connect(service, QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error), this,
            [this, uuid](QLowEnergyService::ServiceError error) { emit serviceError(uuid, error); });
    return service;
}

void QtBleLink::discoverDetails(const QBluetoothUuid& service)
{
    if (QLowEnergyService* object = openService(service))
        object->discoverDetails();
}

QLowEnergyService::ServiceState QtBleLink::serviceState(const QBluetoothUuid& service) const
{
    if (QLowEnergyService* object = m_services.value(service))
        return object->state();
    return services().contains(service) ? QLowEnergyService::DiscoveryRequired : QLowEnergyService::InvalidService;
}

QList<BleCharacteristic> QtBleLink::characteristics(const QBluetoothUuid& service) const
{
    QList<BleCharacteristic> found;
    if (QLowEnergyService* object = m_services.value(service)) {
        for (const QLowEnergyCharacteristic& c : object->characteristics())
            found.append({c.uuid(), c.properties()});
    }
    return found;
}

QLowEnergyCharacteristic QtBleLink::characteristic(const QBluetoothUuid& service, const QBluetoothUuid& uuid) const
{
    if (QLowEnergyService* object = m_services.value(service))
        return object->characteristic(uuid);
    return QLowEnergyCharacteristic();
}

void QtBleLink::readCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& uuid)
{
    const QLowEnergyCharacteristic c = characteristic(service, uuid);
    if (c.isValid())
        m_services.value(service)->readCharacteristic(c);
}

void QtBleLink::writeCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& uuid, const QByteArray& value,
                                    WriteMode mode)
{
    const QLowEnergyCharacteristic c = characteristic(service, uuid);
    if (!c.isValid())
        return;
    m_services.value(service)->writeCharacteristic(c, value,
                                                   mode == WriteMode::WithResponse
                                                       ? QLowEnergyService::WriteWithResponse
                                                       : QLowEnergyService::WriteWithoutResponse);
}

bool QtBleLink::enableNotifications(const QBluetoothUuid& service, const QBluetoothUuid& uuid)
{
    const QLowEnergyDescriptor descriptor =
        characteristic(service, uuid).descriptor(QBluetoothUuid::ClientCharacteristicConfiguration);
    if (!descriptor.isValid())
        return false;
    m_services.value(service)->writeDescriptor(descriptor, NotificationsOn);
    return true;
}
