#pragma once

#include "FixtureMutex.h"
#include "SimBlePeripheral.h"

#include "platform/BleBackend.h"

#include <memory>
#include <mutex>

// The Bluetooth LE backend of the tests: while one exists it is the backend
// every Bluetooth LE user gets, with a powered adapter and the simulated
// peripherals added to it as all the system knows.
class SimBleBackend : public BleBackend
{
public:
    SimBleBackend();
    ~SimBleBackend() override;

    std::shared_ptr<SimBlePeripheral> add(const QString& identifier,
                                          const QString& name = QStringLiteral("Sim BLE Device"));
    // Powering off drops every connection.
    void setAdapterState(BleAdapterState state);

    BleAdapterState adapterState() override;
    QList<BlePeripheral> connectedPeripherals(const QBluetoothUuid& service) override;
    // Every peripheral added is in range.
    QList<BlePeripheral> scan(int timeoutMs) override;
    std::unique_ptr<BleLink> link(const QString& identifier) override;

private:
    QList<std::shared_ptr<SimBlePeripheral>> peripherals() const;

    mutable FixtureMutex m_lock;
    BleAdapterState m_state = BleAdapterState::PoweredOn;
    QList<std::shared_ptr<SimBlePeripheral>> m_peripherals;
};
