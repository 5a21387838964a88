#pragma once

#include "BleBackend.h"

// Bluetooth LE over Qt Bluetooth on BlueZ. The adapter comes from Qt; what
// BlueZ knows of peripherals (connected, their services, their names) is
// read from its object tree on the system bus. Without an adapter, or
// without the bus, every call ends at once with nothing.
class QtBleBackend : public BleBackend
{
public:
    BleAdapterState adapterState() override;
    QList<BlePeripheral> connectedPeripherals(const QBluetoothUuid& service) override;
    QList<BlePeripheral> scan(int timeoutMs) override;
    std::unique_ptr<BleLink> link(const QString& identifier) override;
};
