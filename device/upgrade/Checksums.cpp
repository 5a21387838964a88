#include "Checksums.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> crc16XmodemTable()
{
    std::array<quint16, 256> table {};
    for (unsigned index = 0; index < table.size(); ++index) {
        unsigned value = index << 8;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? (value << 1) ^ 0x1021 : value << 1;
        table[index] = quint16(value);
    }
    return table;
}

constexpr std::array<quint32, 256> crc32Table()
{
    std::array<quint32, 256> table {};
    for (quint32 index = 0; index < table.size(); ++index) {
        quint32 value = index;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[index] = value;
    }
    return table;
}

constexpr auto Crc16Xmodem = crc16XmodemTable();
constexpr auto Crc32 = crc32Table();

} // namespace

namespace Checksums {

quint16 crc16Xmodem(const unsigned char* data, std::size_t length)
{
    if (!data)
        return 0;
    quint16 crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = quint16((crc << 8) ^ Crc16Xmodem[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

namespace {

quint16 shiftIn(quint16 crc, unsigned char byte, quint16 polynomial)
{
    for (int bit = 7; bit >= 0; --bit) {
        const bool carry = crc & 0x8000;
        crc = quint16((crc << 1) | ((byte >> bit) & 1));
        if (carry)
            crc ^= polynomial;
    }
    return crc;
}

} // namespace

quint16 crc16(const QByteArray& data, int start, int end, quint16 polynomial, quint16 initial,
              bool augment)
{
    start = qBound(0, start, data.size());
    end = qBound(start, end, data.size());
    quint16 crc = initial;
    for (int i = start; i < end; ++i)
        crc = shiftIn(crc, static_cast<unsigned char>(data.at(i)), polynomial);
    if (augment) {
        crc = shiftIn(crc, 0, polynomial);
        crc = shiftIn(crc, 0, polynomial);
    }
    return crc;
}

quint16 crc16Reflected(const unsigned char* data, std::size_t length, quint16 initial, quint16 polynomial)
{
    quint16 crc = initial;
    if (!data)
        return crc;
    for (std::size_t i = 0; i < length; ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool low = ((crc ^ (data[i] >> bit)) & 1) != 0;
            crc = low ? quint16((crc >> 1) ^ polynomial) : quint16(crc >> 1);
        }
    }
    return crc;
}

quint32 crc32Step(quint32 crc, unsigned char byte)
{
    return (crc >> 8) ^ Crc32[(crc ^ byte) & 0xFF];
}

} // namespace Checksums
