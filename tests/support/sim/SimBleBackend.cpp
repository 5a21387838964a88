#include "SimBleBackend.h"

#include "SimBleLink.h"

SimBleBackend::SimBleBackend()
{
    BleBackend::install(this);
}

SimBleBackend::~SimBleBackend()
{
    BleBackend::install(nullptr);
}

std::shared_ptr<SimBlePeripheral> SimBleBackend::add(const QString& identifier, const QString& name)
{
    auto peripheral = std::make_shared<SimBlePeripheral>(identifier, name);
    std::lock_guard<std::mutex> locker(m_lock);
    m_peripherals.append(peripheral);
    return peripheral;
}

void SimBleBackend::setAdapterState(BleAdapterState state)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_state = state;
    }
    if (state != BleAdapterState::PoweredOn) {
        for (const auto& peripheral : peripherals())
            peripheral->drop();
    }
}

QList<std::shared_ptr<SimBlePeripheral>> SimBleBackend::peripherals() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_peripherals;
}

BleAdapterState SimBleBackend::adapterState()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_state;
}

QList<BlePeripheral> SimBleBackend::connectedPeripherals(const QBluetoothUuid& service)
{
    QList<BlePeripheral> found;
    if (adapterState() != BleAdapterState::PoweredOn)
        return found;
    for (const auto& peripheral : peripherals()) {
        if (!peripheral->isListedConnected())
            continue;
        for (const SimGattService& offered : peripheral->services()) {
            if (offered.uuid == service) {
                found.append({peripheral->identifier(), peripheral->name()});
                break;
            }
        }
    }
    return found;
}

QList<BlePeripheral> SimBleBackend::scan(int)
{
    QList<BlePeripheral> found;
    if (adapterState() != BleAdapterState::PoweredOn)
        return found;
    for (const auto& peripheral : peripherals())
        found.append({peripheral->identifier(), peripheral->name()});
    return found;
}

std::unique_ptr<BleLink> SimBleBackend::link(const QString& identifier)
{
    if (adapterState() != BleAdapterState::PoweredOn)
        return nullptr;
    for (const auto& peripheral : peripherals()) {
        if (peripheral->identifier().compare(identifier, Qt::CaseInsensitive) == 0)
            return std::make_unique<SimBleLink>(peripheral);
    }
    return nullptr;
}
