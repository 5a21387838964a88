#include "SimBleLink.h"

#include "SimBlePeripheral.h"

#include "transport/ThreadHandOff.h"

SimBleLink::SimBleLink(std::shared_ptr<SimBlePeripheral> peripheral)
    : m_peripheral(std::move(peripheral))
{
}

SimBleLink::~SimBleLink()
{
    m_peripheral->detach(this);
}

void SimBleLink::post(std::function<void()> work)
{
    invokeOrdered(this, std::move(work), Qt::QueuedConnection);
}

void SimBleLink::lose()
{
    if (!m_connected)
        return;
    m_connected = false;
    m_subscribed.clear();
    emit disconnected();
}

void SimBleLink::connectToPeripheral()
{
    switch (m_peripheral->connectAnswer()) {
    case SimBlePeripheral::ConnectAnswer::Accept:
    case SimBlePeripheral::ConnectAnswer::DropOnDiscovery:
        m_peripheral->attach(this);
        post([this] {
            m_connected = true;
            emit connected();
        });
        break;
    case SimBlePeripheral::ConnectAnswer::Refuse:
        post([this] {
            emit errorOccurred(QLowEnergyController::ConnectionError, QStringLiteral("Connection refused"));
        });
        break;
    case SimBlePeripheral::ConnectAnswer::Silent:
        break;
    }
}

void SimBleLink::disconnectFromPeripheral()
{
    m_peripheral->detach(this);
    post([this] { lose(); });
}

void SimBleLink::discoverServices()
{
    if (m_peripheral->connectAnswer() == SimBlePeripheral::ConnectAnswer::DropOnDiscovery) {
        m_peripheral->drop();
        return;
    }
    const QList<SimGattService> services = m_peripheral->services();
    post([this, services] {
        for (const SimGattService& service : services) {
            m_states.insert(service.uuid, QLowEnergyService::DiscoveryRequired);
            emit serviceDiscovered(service.uuid);
        }
        emit discoveryFinished();
    });
}

QList<QBluetoothUuid> SimBleLink::services() const
{
    return m_states.keys();
}

void SimBleLink::discoverDetails(const QBluetoothUuid& service)
{
    if (m_states.value(service, QLowEnergyService::InvalidService) != QLowEnergyService::DiscoveryRequired)
        return;
    m_states.insert(service, QLowEnergyService::DiscoveringServices);
    post([this, service] {
        emit serviceStateChanged(service, QLowEnergyService::DiscoveringServices);
        m_states.insert(service, QLowEnergyService::ServiceDiscovered);
        emit serviceStateChanged(service, QLowEnergyService::ServiceDiscovered);
    });
}

QLowEnergyService::ServiceState SimBleLink::serviceState(const QBluetoothUuid& service) const
{
    return m_states.value(service, QLowEnergyService::InvalidService);
}

QList<BleCharacteristic> SimBleLink::characteristics(const QBluetoothUuid& service) const
{
    QList<BleCharacteristic> found;
    if (serviceState(service) != QLowEnergyService::ServiceDiscovered)
        return found;
    for (const SimGattService& s : m_peripheral->services()) {
        if (s.uuid != service)
            continue;
        for (const SimGattCharacteristic& c : s.characteristics)
            found.append({c.uuid, c.properties});
    }
    return found;
}

bool SimBleLink::find(const QBluetoothUuid& characteristic, QBluetoothUuid* service, QByteArray* value,
                      bool* configurable) const
{
    for (const SimGattService& s : m_peripheral->services()) {
        for (const SimGattCharacteristic& c : s.characteristics) {
            if (c.uuid != characteristic)
                continue;
            *service = s.uuid;
            *value = c.value;
            *configurable = c.configurable;
            return true;
        }
    }
    return false;
}

void SimBleLink::readCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& characteristic)
{
    QBluetoothUuid owner;
    QByteArray value;
    bool configurable = false;
    if (m_connected && find(characteristic, &owner, &value, &configurable))
        post([this, service, characteristic, value] { emit characteristicRead(service, characteristic, value); });
}

void SimBleLink::writeCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                                     const QByteArray& value, WriteMode mode)
{
    if (!m_connected)
        return;
    m_peripheral->recordWrite(characteristic, value);
    if (mode != WriteMode::WithResponse)
        return;
    switch (m_peripheral->writeAnswer()) {
    case SimBlePeripheral::WriteAnswer::Written:
        post([this, service, characteristic, value] { emit characteristicWritten(service, characteristic, value); });
        break;
    case SimBlePeripheral::WriteAnswer::Refused:
        post([this, service] { emit serviceError(service, QLowEnergyService::CharacteristicWriteError); });
        break;
    case SimBlePeripheral::WriteAnswer::Silent:
        break;
    }
}

bool SimBleLink::enableNotifications(const QBluetoothUuid& service, const QBluetoothUuid& characteristic)
{
    QBluetoothUuid owner;
    QByteArray value;
    bool configurable = false;
    if (!find(characteristic, &owner, &value, &configurable) || !configurable)
        return false;
    post([this, service, characteristic] {
        m_subscribed.insert(characteristic);
        emit notificationsEnabled(service, characteristic, QByteArray::fromHex("0100"));
    });
    return true;
}

void SimBleLink::postNotification(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    post([this, characteristic, value] {
        QBluetoothUuid service;
        QByteArray current;
        bool configurable = false;
        if (m_connected && m_subscribed.contains(characteristic)
            && find(characteristic, &service, &current, &configurable))
            emit characteristicChanged(service, characteristic, value);
    });
}

void SimBleLink::postDrop()
{
    post([this] { lose(); });
}
