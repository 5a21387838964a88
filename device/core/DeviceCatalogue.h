#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <map>

// One catalogue row: sixteen 16-bit values per model, indexed by RowField.
// Elements 0-11 carry the names of the device-information keys the device
// base copies them into.
using DeviceRow = std::array<unsigned short, 16>;

// Model name to row, in QString order (case-sensitive): consumers that let a
// later match replace an earlier one rely on this order.
using DeviceCatalogue = std::map<QString, DeviceRow>;

namespace RowField {

enum : std::size_t {
    Vid,
    Pid,         // cable connection; 0 = none
    WirelessPid, // through the receiver; 0 = none
    DeviceType,  // 0 keyboard, 1 mouse, 3 headset, 4-7 base-station family
    Iface,       // command interface on the cable; also what a Bluetooth LE entry shows
    Usage,
    UsageReport,
    ChipType,
    WirelessIface,
    WirelessUsage,
    WirelessUsageReport,
    WirelessChipType,
    BlePid, // 0 = no Bluetooth LE
    BleIface,
    BleUsage, // what a Bluetooth LE entry shows in the AI-device listing
    BleUsageReport,
};

} // namespace RowField
