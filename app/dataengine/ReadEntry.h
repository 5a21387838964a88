#pragma once

#include "core/BaseDevice.h"

#include <QVariantMap>

// A read's answer with the entry count the device had as it began: taken on
// the worker, before the read, so that a read a switch ran through is older
// than the device and never passes for current.
namespace ReadEntry {

inline const QString Key = QStringLiteral("EntryCount");

template<typename Read>
QVariantMap stamped(BaseDevice& device, Read read)
{
    const quint64 entry = device.entryCount();
    QVariantMap answer = read(device);
    answer.insert(Key, entry);
    return answer;
}

inline quint64 of(const QVariantMap& answer)
{
    return answer.value(Key).toULongLong();
}

} // namespace ReadEntry
