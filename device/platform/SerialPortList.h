#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QList>
#include <QString>

#include <functional>

// A serial port the system offers, with the USB ids of the device behind it
// when it has them.
struct SerialPortEntry
{
    QString portName; // what QSerialPort opens: a name under /dev, or a full path
    bool hasIds = false;
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// The serial ports of the system, in the system's order. Tests install a
// list of their own (pseudo-terminals have no USB ids).
namespace SerialPortList {

using Source = std::function<QList<SerialPortEntry>()>;

TAVIX_DEVICE_EXPORT QList<SerialPortEntry> available();
// An empty source restores the system's list.
TAVIX_DEVICE_EXPORT void install(Source source);

} // namespace SerialPortList
