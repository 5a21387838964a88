#include "HidApiBackend.h"

#include <hidapi.h>

namespace {

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

class HidApiConnection : public HidConnection
{
public:
    HidApiConnection(HidApiBackend& backend, hid_device* device)
        : m_backend(backend)
        , m_device(device)
    {
    }

    ~HidApiConnection() override
    {
        {
            std::lock_guard<std::mutex> locker(m_backend.m_lock);
            hid_close(m_device);
        }
        m_backend.release();
    }

    int write(const unsigned char* data, size_t length) override { return hid_write(m_device, data, length); }
    int readTimeout(unsigned char* data, size_t length, int milliseconds) override
    {
        return hid_read_timeout(m_device, data, length, milliseconds);
    }
    int getInputReport(unsigned char* data, size_t length) override
    {
        return hid_get_input_report(m_device, data, length);
    }
    int sendFeatureReport(const unsigned char* data, size_t length) override
    {
        return hid_send_feature_report(m_device, data, length);
    }
    int getFeatureReport(unsigned char* data, size_t length) override
    {
        return hid_get_feature_report(m_device, data, length);
    }

private:
    HidApiBackend& m_backend;
    hid_device* m_device;
};

HidApiBackend& HidApiBackend::shared()
{
    static HidApiBackend backend;
    return backend;
}

bool HidApiBackend::acquire()
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_users == 0 && hid_init() != 0)
        return false;
    ++m_users;
    return true;
}

void HidApiBackend::release()
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_users > 0 && --m_users == 0)
        hid_exit();
}

QList<HidDeviceInfo> HidApiBackend::enumerate(quint16 vendorId, quint16 productId)
{
    QList<HidDeviceInfo> entries;
    if (!acquire())
        return entries;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        hid_device_info* list = hid_enumerate(vendorId, productId);
        for (const hid_device_info* info = list; info; info = info->next) {
            HidDeviceInfo entry;
            entry.path = QString::fromUtf8(info->path);
            entry.vendorId = info->vendor_id;
            entry.productId = info->product_id;
            entry.serialNumber = fromWide(info->serial_number);
            entry.releaseNumber = info->release_number;
            entry.manufacturer = fromWide(info->manufacturer_string);
            entry.product = fromWide(info->product_string);
            entry.usagePage = info->usage_page;
            entry.usage = info->usage;
            entry.interfaceNumber = info->interface_number;
            entry.busType = int(info->bus_type);
            entries.append(entry);
        }
        hid_free_enumeration(list);
    }
    release();
    return entries;
}

std::unique_ptr<HidConnection> HidApiBackend::openPath(const QString& path)
{
    if (!acquire())
        return nullptr;
    hid_device* device = nullptr;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        device = hid_open_path(path.toUtf8().constData());
    }
    if (!device) {
        release();
        return nullptr;
    }
    return std::make_unique<HidApiConnection>(*this, device);
}
