#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QObject>
#include <QVariantMap>

// A placeholder device object for Bluetooth LE; the real devices reach
// Bluetooth LE through their transport.
class TAVIX_DEVICE_EXPORT DeviceForBle : public QObject
{
    Q_OBJECT

public:
    explicit DeviceForBle(QObject* parent = nullptr);

    QVariantMap getFWVersion() const;
};
