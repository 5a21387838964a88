#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QObject>
#include <QVariantList>

// The Bluetooth LE questions of the device discovery, one blocking call
// each: which peripherals are connected and offer the device-information
// service, and which vendor and product id one of them reports in its PnP
// ID. The calls wait with the calling thread's events running.
class TAVIX_DEVICE_EXPORT bluetooth_mac : public QObject
{
    Q_OBJECT

public:
    explicit bluetooth_mac(QObject* parent = nullptr);

    // [{"name", "mac"}] of the connected peripherals offering the
    // device-information service; empty when Bluetooth is not on within 5 s.
    Q_INVOKABLE QVariantList getConnectedDevices();
    // [vendor id, product id] of the peripheral, or empty; name is not used.
    Q_INVOKABLE QVariantList getDeviceDetails(QString uuid, QString name);
};
