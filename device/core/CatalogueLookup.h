#pragma once

#include "core/DeviceCatalogue.h"
#include "core/TavixDeviceGlobal.h"

#include <QVariantList>
#include <QVariantMap>

#include <vector>

// What the discovery derives from a catalogue. Where several rows match, the
// last in name order wins.
namespace CatalogueLookup {

// The rows whose cable chip type is one of the given ones.
TAVIX_DEVICE_EXPORT DeviceCatalogue withChipTypes(const DeviceCatalogue& catalogue, const std::vector<int>& chipTypes);
// The Bluetooth LE device with these ids: "name", "connectType" ("ble"),
// "pid", "vid", "address" and "type"; empty when no row carries them.
TAVIX_DEVICE_EXPORT QVariantMap bleDevice(const DeviceCatalogue& catalogue, unsigned short vid, unsigned short blePid,
                                          const QString& address);
// Every value of every row as lower-case hex without leading zeros, mapped to
// the model name.
TAVIX_DEVICE_EXPORT QVariantMap hexIdMap(const DeviceCatalogue& catalogue);

} // namespace CatalogueLookup
