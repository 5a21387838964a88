#include "DeviceClassRegistry.h"

#include "core/BaseDevice.h"

#include <QtGlobal>

#include <vector>

namespace DeviceClassRegistry {

namespace {

struct Entry
{
    const char* key;
    Constructor constructor;
};

// A function-local table, so that registrations from other source files find
// it built whatever order the library's static objects start in.
std::vector<Entry>& entries()
{
    static std::vector<Entry> table;
    return table;
}

const Entry* entryFor(const QString& key)
{
    for (const Entry& entry : entries()) {
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

} // namespace

bool add(const char* key, Constructor constructor)
{
    if (entryFor(QLatin1String(key))) {
        qCritical("Device class %s is registered twice", key);
        return false;
    }
    entries().push_back({key, constructor});
    return true;
}

Constructor find(const QString& key)
{
    const Entry* entry = entryFor(key);
    return entry ? entry->constructor : nullptr;
}

} // namespace DeviceClassRegistry

namespace {

// The device base drives the headset: its exchanges are the base's own.
const DeviceClassRegistration<BaseDevice> registration {"BaseDevice"};

} // namespace
