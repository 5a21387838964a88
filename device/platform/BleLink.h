#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>

// One characteristic of a remote service, as its discovery found it.
struct BleCharacteristic
{
    QBluetoothUuid uuid;
    QLowEnergyCharacteristic::PropertyTypes properties;
};

// One GATT connection to a peripheral, made by the Bluetooth backend. It
// lives on the thread that created it and reports there; every operation
// returns at once and the outcome follows by signal.
class TAVIX_DEVICE_EXPORT BleLink : public QObject
{
    Q_OBJECT

public:
    enum class WriteMode { WithResponse, WithoutResponse };

    using QObject::QObject;

    virtual void connectToPeripheral() = 0;
    // Cancels the connection or an attempt; disconnected() follows when a
    // connection existed.
    virtual void disconnectFromPeripheral() = 0;

    // serviceDiscovered() for every primary service, then discoveryFinished().
    virtual void discoverServices() = 0;
    virtual QList<QBluetoothUuid> services() const = 0;

    // Finds the characteristics of a discovered service; serviceStateChanged()
    // reports the progress.
    virtual void discoverDetails(const QBluetoothUuid& service) = 0;
    virtual QLowEnergyService::ServiceState serviceState(const QBluetoothUuid& service) const = 0;
    virtual QList<BleCharacteristic> characteristics(const QBluetoothUuid& service) const = 0;

    virtual void readCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& characteristic) = 0;
    virtual void writeCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                                     const QByteArray& value, WriteMode mode) = 0;
    // Writes 01 00 to the characteristic's client configuration descriptor;
    // false, with nothing written, when it has none. notificationsEnabled()
    // or serviceError() follows.
    virtual bool enableNotifications(const QBluetoothUuid& service, const QBluetoothUuid& characteristic) = 0;

signals:
    void connected();
    void disconnected();
    void errorOccurred(QLowEnergyController::Error error, const QString& text);
    void serviceDiscovered(const QBluetoothUuid& service);
    void discoveryFinished();
    void serviceStateChanged(const QBluetoothUuid& service, QLowEnergyService::ServiceState state);
    void characteristicRead(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                            const QByteArray& value);
    void characteristicWritten(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                               const QByteArray& value);
    void characteristicChanged(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                               const QByteArray& value);
    // The client configuration descriptor took the value.
    void notificationsEnabled(const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                              const QByteArray& value);
    void serviceError(const QBluetoothUuid& service, QLowEnergyService::ServiceError error);
};
