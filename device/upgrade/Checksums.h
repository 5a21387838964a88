#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>

// The checksums the upgraders compute over images and command frames.
namespace Checksums {

// CRC-16/XMODEM: polynomial 0x1021, not reflected, initial value 0, no final
// exclusive-or. 0 for no data.
TAVIX_DEVICE_EXPORT quint16 crc16Xmodem(const unsigned char* data, std::size_t length);

// Generic bitwise CRC-16 over data[start, end): bits shifted in most
// significant first; with augment, two zero bytes follow the data, which gives
// the catalogued value (polynomial 0x1021, initial 0 is CRC-16/XMODEM).
// A range outside the data is clamped to it.
TAVIX_DEVICE_EXPORT quint16 crc16(const QByteArray& data, int start, int end, quint16 polynomial,
                                  quint16 initial, bool augment);

// One byte of the reflected CRC-32 with polynomial 0xEDB88320 (CRC-32/ISO-HDLC);
// the caller supplies the initial value and any final inversion.
TAVIX_DEVICE_EXPORT quint32 crc32Step(quint32 crc, unsigned char byte);

// The reflected CRC-32 (polynomial 0xEDB88320) from the given register, the
// result inverted: 0xFFFFFFFF gives the standard CRC-32; nRF54 SUIT images
// take 0xFFFFFFFE, which gives 1 for no data.
TAVIX_DEVICE_EXPORT quint32 crc32(const QByteArray& data, quint32 initial = 0xFFFFFFFF);

// Generic reflected CRC-16, least significant bit first, no final
// exclusive-or: polynomial 0xA001 with initial 0xFFFF is CRC-16/MODBUS,
// 0x8408 with 0xFFFF is CRC-16/MCRF4XX, 0x8408 with 0 CRC-16/KERMIT.
TAVIX_DEVICE_EXPORT quint16 crc16Reflected(const unsigned char* data, std::size_t length, quint16 polynomial,
                                           quint16 initial);
// The additive checksum of command frames and records: the sum of
// data[start, end) modulo 256. A range outside the data is clamped to it.
TAVIX_DEVICE_EXPORT quint8 sum8(const QByteArray& data, int start, int end);
// The standard CRC-32 (CRC-32/ISO-HDLC) of data, continued from previous: the
// CRC of a concatenation is the CRC of its second part continued from that
// of the first; 0 starts afresh.
inline quint32 crc32Continued(const QByteArray& data, quint32 previous = 0)
{
    return crc32(data, ~previous);
}

} // namespace Checksums
