#include "McubootImage.h"

#include "core/DeviceLog.h"

#include <QMap>

namespace {

constexpr quint16 TlvInfoMagic = 0x6907;
constexpr int TlvInfoSize = 4;

quint32 readField(const QByteArray& data, int offset, int width, McubootImage::image_endian_t endian)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i) {
        const int index = endian == McubootImage::LittleEndian ? offset + width - 1 - i : offset + i;
        value = value << 8 | quint8(data.at(index));
    }
    return value;
}

// Hash entry types and the length each must have.
int hashLength(quint8 type)
{
    static const QMap<quint8, int> lengths {{0x10, 32}, {0x11, 48}, {0x12, 64}};
    return lengths.value(type, 0);
}

} // namespace

bool McubootImage::extractBinFileHeader(const QByteArray& data, image_endian_t& endian)
{
    static const QMap<QByteArray, image_endian_t> magics {
        {QByteArray::fromHex("96f3b83d"), BigEndian},    {QByteArray::fromHex("96f3b83c"), BigEndian},
        {QByteArray::fromHex("3db8f396"), LittleEndian}, {QByteArray::fromHex("3cb8f396"), LittleEndian},
        {QByteArray::fromHex("ffffffff"), Unknown},
    };
    const auto found = magics.constFind(data.left(4));
    if (data.size() < 4 || found == magics.constEnd())
        return false;
    endian = found.value();
    return true;
}

bool McubootImage::extractHashValue(const QByteArray& data, image_endian_t endian, QByteArray& hash)
{
    const qint64 length = data.size();
    if (length < 16)
        return false;
    const qint64 headerSize = readField(data, 8, 2, endian);
    const qint64 protectedSize = readField(data, 10, 2, endian);
    const qint64 imageSize = readField(data, 12, 4, endian);
    if (imageSize >= 0x7FFFFFFF || headerSize + imageSize + protectedSize + 2 >= length)
        return false;

    int magicAt = int(headerSize + imageSize + protectedSize);
    for (; magicAt < length - 3; ++magicAt) {
        if (readField(data, magicAt, 2, endian) == TlvInfoMagic)
            break;
    }
    if (magicAt >= length - 3)
        return false;
    const int areaEnd = magicAt + int(readField(data, magicAt + 2, 2, endian));
    if (areaEnd <= magicAt + TlvInfoSize)
        return false;

    QByteArray found;
    for (int entry = magicAt + TlvInfoSize; entry + TlvInfoSize <= qMin<qint64>(areaEnd, length);) {
        const quint8 type = quint8(data.at(entry));
        const int valueLength = int(readField(data, entry + 2, 2, endian));
        const int expected = hashLength(type);
        if (expected && valueLength != expected) {
            qCDebug(lcDevice) << "Invalid length hash found";
        } else if (expected && entry + TlvInfoSize + valueLength <= length) {
            if (!found.isEmpty())
                return false;
            found = data.mid(entry + TlvInfoSize, valueLength);
        }
        entry += TlvInfoSize + valueLength;
    }
    if (found.isEmpty())
        return false;
    hash = found;
    return true;
}
