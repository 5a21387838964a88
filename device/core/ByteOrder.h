#pragma once

#include <QByteArray>
#include <QtGlobal>

// Numbers as the devices' frames and images carry them: least significant
// byte first.
namespace ByteOrder {

// The low size bytes of value.
inline QByteArray littleEndian(quint32 value, int size = 4)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

inline QByteArray le16(quint32 value)
{
    return littleEndian(value, 2);
}

inline QByteArray le32(quint32 value)
{
    return littleEndian(value, 4);
}

} // namespace ByteOrder
