#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

class BaseDevice;

// The device classes the factory can make, by class key: the key a catalogue
// row names. Each class registers itself in its own source file, so adding a
// class touches neither the factory nor a list of classes.
//
// Registration happens while the library loads; afterwards the table is only
// read, from any thread.
namespace DeviceClassRegistry {

using Constructor = BaseDevice* (*)(const QString& name, const QString& connectType);

// False when the key is taken already; the first registration stays.
TAVIX_DEVICE_EXPORT bool add(const char* key, Constructor constructor);
// Null for a key no class registered.
TAVIX_DEVICE_EXPORT Constructor find(const QString& key);

} // namespace DeviceClassRegistry

// Registers a device class under its key; one of these stands, at namespace
// scope, in the class's own source file.
template<class DeviceClass>
struct DeviceClassRegistration
{
    explicit DeviceClassRegistration(const char* key)
    {
        DeviceClassRegistry::add(key, [](const QString& name, const QString& connectType) -> BaseDevice* {
            return new DeviceClass(name, connectType);
        });
    }
};
