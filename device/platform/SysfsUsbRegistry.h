#pragma once

#include "UsbRegistry.h"

#include <QByteArray>
#include <QString>

#include <memory>

class UdevMonitor;

// Counts the entries of the kernel's USB device folder: one per device and
// one per interface, so plugging or unplugging anything changes it. Polled
// many times a second where udev does not run, so it reads the folder
// without building a list. Where udev runs, its announcements for USB and
// hidraw devices (Bluetooth LE HID devices among them) are the notice.
class TAVIX_DEVICE_EXPORT SysfsUsbRegistry : public UsbRegistry
{
public:
    explicit SysfsUsbRegistry(const QString& folder = QStringLiteral("/sys/bus/usb/devices"));
    ~SysfsUsbRegistry() override;

    int entryCount() override;
    int changeNotifier() override;
    void takeChanges() override;

private:
    const QByteArray m_folder;
    // Made on the first call of changeNotifier(), on the discovery thread.
    std::unique_ptr<UdevMonitor> m_monitor;
};
