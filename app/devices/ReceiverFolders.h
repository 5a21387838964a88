#pragma once

#include <QString>

// Where a receiver's firmware lies on the firmware server: one folder per
// receiver line. The version check finds the line by the device's wireless
// chip; the mouse settings page, which updates the receiver, by the mouse's
// own chip.
namespace ReceiverFolders {

enum class Lookup { ByWirelessChip, ByDeviceChip };

// The folder for a chip of a device type; empty when the server has no
// receiver line for them.
QString forChip(Lookup lookup, int chip, int deviceType, const QString& deviceName);

// Whether the receivers of a chip name their line by their chip id.
bool namedByChipId(int chip);

// The folder a Nordic receiver's chip id names ("Dongle_NordicL" and the id,
// with two ids of folders of their own); null for "0", which names none, and
// for an id that is not a number, since it becomes part of an address.
QString forNordicChipId(const QString& chipId);

} // namespace ReceiverFolders
