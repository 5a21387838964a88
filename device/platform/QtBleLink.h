#pragma once

#include "BleLink.h"

#include <QHash>

class QBluetoothAddress;

// A link over Qt Bluetooth: one central controller, one service object per
// service whose details were asked for.
class QtBleLink : public BleLink
{
    Q_OBJECT

public:
    explicit QtBleLink(const QBluetoothAddress& address, QObject* parent = nullptr);

    void connectToPeripheral() override;
    void disconnectFromPeripheral() override;
    void discoverServices() override;
    QList<QBluetoothUuid> services() const override;
    void discoverDetails(const QBluetoothUuid& service) override;
    QLowEnergyService::ServiceState serviceState(const QBluetoothUuid& service) const override;
    QList<BleCharacteristic> characteristics(const QBluetoothUuid& service) const override;
    void readCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& characteristic) override;
    void writeCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                             const QByteArray& value, WriteMode mode) override;
    bool enableNotifications(const QBluetoothUuid& service, const QBluetoothUuid& characteristic) override;

private:
    QLowEnergyService* openService(const QBluetoothUuid& uuid);
    QLowEnergyCharacteristic characteristic(const QBluetoothUuid& service, const QBluetoothUuid& uuid) const;

    QLowEnergyController* m_controller;
    QHash<QBluetoothUuid, QLowEnergyService*> m_services;
};
