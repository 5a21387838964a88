#pragma once

#include "shell/models/DeviceDataInfo.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class BaseDevice;
class TimedSteps;

// The program's record of one discovered device: it owns the library's
// device object and the device's row of the device list, opens the device
// and keeps the row in step with what the device reports. Pages take the
// device object through getDevice(); the record's own signals reach the
// device list through the discovery object.
class DeviceInfo : public QObject
{
    Q_OBJECT

public:
    explicit DeviceInfo(QObject* parent = nullptr);
    // Deletes the device object, which closes it.
    ~DeviceInfo() override;

    // Takes ownership; a device set before is deleted.
    void setDevice(BaseDevice* device);
    // Not owned by the caller; null until one is set.
    BaseDevice* getDevice() const { return m_device; }

    DeviceDataInfo getDeviceDataInfo() const { return m_dataInfo; }
    void setDeviceDataInfo(const DeviceDataInfo& dataInfo) { m_dataInfo = dataInfo; }

    // Asks the device object to open the row's device and follows its
    // reports; the outcome arrives later, on this thread.
    void openDevice();
    // Holds the steps added after it back until the device is open or the
    // record is gone: the list shows a device before its open ends, and what
    // asks it earlier gets failures. One that never opens is asked after the
    // home list's open limit, and answers with failures.
    void gateOnOpen(TimedSteps& steps);

    // The name of the configuration the device uses now, as the program last
    // learnt it: its card shows it.
    void takeConfigName(const QString& name);

    // The "Name" of the entry with "ID" id in a device's configuration list
    // (getConfigInfo); empty when the list has none.
    static QString configNameInList(const QVariantMap& configInfo, int id);

signals:
    // The row changed: the device opened, or its battery changed.
    void updateDeviceDataInfo(DeviceDataInfo dataInfo);
    // The device has opened: it may be asked now.
    void opened(DeviceInfo* record);
    // An internet-bar receiver or station reported on its mouse.
    void updateInternetDeviceDataInfo(DeviceDataInfo dataInfo, int mousePid, bool connnectStatus);
    // An internet-bar receiver was paired with another mouse.
    void devicePair();
    // The stored configuration configName of the named device is to go.
    void deleteDeviceConfig(QString deviceName, QString configName);

private:
    void onOpenDeviceSucceed();
    void onCustomChange(const QVariantMap& customData);
    void onInternetChange(const QVariantMap& internetData);
    void onConfigChange(const QVariantMap& change);
    void takeBattery(const QVariantMap& report);

    BaseDevice* m_device = nullptr;
    DeviceDataInfo m_dataInfo;
};
