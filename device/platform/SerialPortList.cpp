#include "SerialPortList.h"

#include <QSerialPortInfo>

#include <mutex>

namespace SerialPortList {

namespace {

std::mutex s_lock;
Source s_installed;

QList<SerialPortEntry> systemPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
        entry.portName = info.portName();
        entry.hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
        entry.vendorId = info.vendorIdentifier();
        entry.productId = info.productIdentifier();
        ports.append(entry);
    }
    return ports;
}

} // namespace

QList<SerialPortEntry> available()
{
    Source source;
    {
        std::lock_guard<std::mutex> locker(s_lock);
        source = s_installed;
    }
    return source ? source() : systemPorts();
}

void install(Source source)
{
    std::lock_guard<std::mutex> locker(s_lock);
    s_installed = std::move(source);
}

} // namespace SerialPortList
