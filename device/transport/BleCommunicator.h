#pragma once

#include "core/TavixDeviceGlobal.h"

#include "platform/BleLink.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <memory>

// A Bluetooth LE client of its own: a blocking scan for nearby devices, a
// monitoring connection that subscribes to a device's response
// characteristic, sends one fixed command and logs what comes back, and a
// blocking query of a device's vendor and product id. Everything runs and
// waits on the calling thread; the blocking calls keep its events running.
class TAVIX_DEVICE_EXPORT BleCommunicator : public QObject
{
public:
    explicit BleCommunicator(QObject* parent = nullptr);
    ~BleCommunicator() override;

    // [{"name", "mac"}] of the devices a scan of timeoutMs found.
    QVariantList getNearbyBluetoothDevices(int timeoutMs);
    // Starts the monitoring connection; one started before is dropped.
    void scanFinished(QString address);
    // [vendor id, product id] from the PnP ID, or empty after timeoutMs.
    QVariantList connectToDeviceSync(QString address, int timeoutMs);

    static QStringList byteArrayToHexArray(const QByteArray& data);

    // Steps of the monitoring connection.
    void deviceConnected();
    void deviceDisconnected();
    void handleError(QLowEnergyController::Error error, const QString& text);
    void serviceDiscovered(const QBluetoothUuid& service);
    void onServiceStateChanged(QLowEnergyService::ServiceState state);
    void onDeviceInfoServiceStateChanged(QLowEnergyService::ServiceState state);
    void characteristicRead(const QBluetoothUuid& characteristic, const QByteArray& value);
    void characteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value);
    void characteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void serviceError(QLowEnergyService::ServiceError error);
    void setupNotifications();
    void writeDataToCharacteristic();
    void readDeviceInfoCharacteristics();
    void serviceDiscoveryFinished();

private:
    void logCharacteristics(const QBluetoothUuid& service, const char* label) const;

    std::unique_ptr<BleLink> m_controller;
    const QBluetoothUuid m_commandService;
    const QBluetoothUuid m_writeCharacteristic;
    const QBluetoothUuid m_responseCharacteristic;
    const QBluetoothUuid m_deviceInfoService;
    const QBluetoothUuid m_pnpIdCharacteristic;
    QByteArray m_lastWritten;
};
