#pragma once

#include "core/BaseDevice.h"

#include <QVariantMap>

// Values a page shows with where the device object read them: its entry
// count (BaseDevice::entryCount) as their read began on the worker, or as a
// write answered what it wrote. A change built from them is written as
// built only while that count is the device's; otherwise it is completed
// where the device is, and the page reads again.
template<typename T>
struct ReadValues
{
    // Never read: entry counts start at 1.
    static constexpr quint64 Unread = 0;

    T values {};
    quint64 entry = Unread;

    bool current(const BaseDevice* device) const { return device && entry != Unread && entry == device->entryCount(); }
};
