#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QObject>
#include <QString>

class BaseDevice;

// Makes the device object of the right class for a model name. The class
// depends on the name alone: a catalogue model gets the class its row names,
// any other name the class of the first factory rule that holds for it, and a
// name no rule takes a KeyBoard. The connection type is only handed on.
class TAVIX_DEVICE_EXPORT DeviceFactory : public QObject
{
    Q_OBJECT

public:
    explicit DeviceFactory(QObject* parent = nullptr);

    // A new device object without parent, which the caller owns; null for the
    // models the library does not drive.
    static BaseDevice* getDevice(QString name, QString connectType);
};
