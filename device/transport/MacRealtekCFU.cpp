#include "MacRealtekCFU.h"

#include "core/GuiThreadExchanges.h"

#include <QByteArray>

#include <cstdio>

namespace RealtekCfuHid {

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

std::unique_ptr<Device> getDevice()
{
    const QList<HidDeviceInfo> entries = HidBackend::instance()->enumerate();
    for (const HidDeviceInfo& entry : entries) {
        if (entry.usagePage == UsagePage && entry.usage == Usage)
            return std::unique_ptr<Device>(new Device {entry, nullptr});
    }
    return nullptr;
}

bool openDevice(Device* device)
{
    GuiThreadExchanges::check("HID open");
    if (!device) {
        say("Device not found");
        return false;
    }
    device->connection = HidBackend::instance()->openPath(device->info.path);
    if (!device->connection) {
        say("Failed to open device");
        return false;
    }
    return true;
}

bool sendDataToDevice(Device* device, const unsigned char* data, unsigned long length)
{
    GuiThreadExchanges::check("HID write");
    if (!device)
        return false;
    QByteArray report(1, '\0');
    report.append(reinterpret_cast<const char*>(data), int(length));
    if (!device->connection
        || device->connection->write(reinterpret_cast<const unsigned char*>(report.constData()), size_t(report.size()))
            < 0) {
        say("Failed to send data to device");
        return false;
    }
    return true;
}

void closeDevice(std::unique_ptr<Device> device)
{
    // Dropping the connection closes the interface.
    device.reset();
}

int runCheck()
{
    std::unique_ptr<Device> device = getDevice();
    if (!device) {
        say("Device not found");
        return 0;
    }
    if (openDevice(device.get()))
        sendDataToDevice(device.get(), nullptr, 0);
    closeDevice(std::move(device));
    return 0;
}

} // namespace RealtekCfuHid
