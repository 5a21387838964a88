#pragma once

#include "UsbRegistry.h"

#include <QByteArray>
#include <QString>

// Counts the entries of the kernel's USB device folder: one per device and
// one per interface, so plugging or unplugging anything changes it. Polled
// many times a second, so it reads the folder without building a list.
class TAVIX_DEVICE_EXPORT SysfsUsbRegistry : public UsbRegistry
{
public:
    explicit SysfsUsbRegistry(const QString& folder = QStringLiteral("/sys/bus/usb/devices"));

    int entryCount() override;

private:
    const QByteArray m_folder;
};
