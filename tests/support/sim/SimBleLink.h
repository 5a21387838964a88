#pragma once

#include "platform/BleLink.h"

#include <QMap>
#include <QSet>

#include <functional>
#include <memory>

class SimBlePeripheral;

// A link of SimBleBackend to one simulated peripheral. Like a real one it
// answers later, on its own thread, never inside the call.
class SimBleLink : public BleLink
{
public:
    explicit SimBleLink(std::shared_ptr<SimBlePeripheral> peripheral);
    ~SimBleLink() override;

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

    // From the peripheral, with its lock held.
    void postNotification(const QBluetoothUuid& characteristic, const QByteArray& value);
    void postDrop();

private:
    void post(std::function<void()> work);
    void lose();
    // The characteristic with its service, when the peripheral has it.
    bool find(const QBluetoothUuid& characteristic, QBluetoothUuid* service, QByteArray* value,
              bool* configurable) const;

    const std::shared_ptr<SimBlePeripheral> m_peripheral;
    // Touched on the link's thread only.
    bool m_connected = false;
    QMap<QBluetoothUuid, QLowEnergyService::ServiceState> m_states;
    QSet<QBluetoothUuid> m_subscribed;
};
