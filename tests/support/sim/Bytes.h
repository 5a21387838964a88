#pragma once

#include "core/ByteOrder.h"

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

// Bytes as a test writes them into a simulated memory or reply.
namespace Bytes {

inline QByteArray of(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

using ByteOrder::le32;

// Bytes that repeat only every 65792 bytes, so a range read from the wrong
// place shows.
inline QByteArray sequence(int size)
{
    QByteArray result(size, '\0');
    for (int i = 0; i < size; ++i)
        result[i] = char(i + i / 256);
    return result;
}

} // namespace Bytes
