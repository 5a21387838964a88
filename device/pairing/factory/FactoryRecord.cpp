#include "FactoryRecord.h"

#include <QtEndian>

namespace FactoryRecord {

QByteArray word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray markedRf(quint32 rf, int count)
{
    return (word(Marker) + word(rf)).repeated(count);
}

QByteArray pairedReceivers(unsigned char index)
{
    const char record[4] = {char(index + 1), char(index), 0, 0};
    return QByteArray(record, 4).repeated(3);
}

QByteArray frame(quint32 address, const QByteArray& data)
{
    return char(data.size()) + word(address) + data;
}

} // namespace FactoryRecord
