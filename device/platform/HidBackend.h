#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// One top-level collection of a HID interface as the system lists it. On
// Linux a hidraw node is listed once per top-level collection (usage page
// and usage), all entries with the node's path; the backend returns them all.
struct HidDeviceInfo
{
    QString path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serialNumber;
    quint16 releaseNumber = 0;
    QString manufacturer;
    QString product;
    quint16 usagePage = 0;
    quint16 usage = 0;
    int interfaceNumber = -1;
    int busType = 0; // hidapi's hid_bus_type: 1 USB, 2 Bluetooth, ...
};

// An open HID interface. Results follow hidapi: the byte count, or -1 on
// failure; a read that times out gives 0. Closed when destroyed.
class TAVIX_DEVICE_EXPORT HidConnection
{
public:
    virtual ~HidConnection() = default;

    virtual int write(const unsigned char* data, size_t length) = 0;
    virtual int readTimeout(unsigned char* data, size_t length, int milliseconds) = 0;
    virtual int getInputReport(unsigned char* data, size_t length) = 0;
    virtual int sendFeatureReport(const unsigned char* data, size_t length) = 0;
    virtual int getFeatureReport(unsigned char* data, size_t length) = 0;
};

// The seam between the device library and the system's HID access: the real
// one wraps hidapi (hidraw), tests install a simulated one.
class TAVIX_DEVICE_EXPORT HidBackend
{
public:
    virtual ~HidBackend() = default;

    // Vendor and product id 0 mean any.
    virtual QList<HidDeviceInfo> enumerate(quint16 vendorId = 0, quint16 productId = 0) = 0;
    virtual std::unique_ptr<HidConnection> openPath(const QString& path) = 0;

    // The path of the first interface with these ids and, when one is given,
    // exactly this serial number (an empty one matches only an empty serial
    // number); empty when there is none. Opening by ids opens that path.
    QString pathFor(quint16 vendorId, quint16 productId, const std::optional<QString>& serialNumber = std::nullopt);
    std::unique_ptr<HidConnection> open(quint16 vendorId, quint16 productId,
                                        const std::optional<QString>& serialNumber = std::nullopt);

    // The backend every transport uses; hidapi unless a test installed
    // another one. Installing nullptr restores hidapi. Not owned.
    static HidBackend* instance();
    static void install(HidBackend* backend);
};
