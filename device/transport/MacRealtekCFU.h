#pragma once

#include "core/TavixDeviceGlobal.h"
#include "platform/HidBackend.h"

#include <memory>

// Room for the Realtek CFU upgrade path; the helpers below reach its HID
// interface on the vendor-defined usage.
class TAVIX_DEVICE_EXPORT MacRealtekCFU
{
public:
    MacRealtekCFU() = default;
};

namespace RealtekCfuHid {

constexpr quint16 UsagePage = 0xFF0B;
constexpr quint16 Usage = 0x0104;

// One interface on that usage; open once `connection` is set.
struct Device
{
    HidDeviceInfo info;
    std::unique_ptr<HidConnection> connection;
};

// The first listed interface on the usage, not yet open; null when none is.
TAVIX_DEVICE_EXPORT std::unique_ptr<Device> getDevice();
TAVIX_DEVICE_EXPORT bool openDevice(Device* device);
// Sends one output report with report id 0.
TAVIX_DEVICE_EXPORT bool sendDataToDevice(Device* device, const unsigned char* data, unsigned long length);
TAVIX_DEVICE_EXPORT void closeDevice(std::unique_ptr<Device> device);

// Finds, opens and pings the interface once, printing what failed on the
// standard output. Always returns 0.
TAVIX_DEVICE_EXPORT int runCheck();

} // namespace RealtekCfuHid
