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

// Bitwise reflected CRC-16: bits taken least significant first, register
// shifted right, no final exclusive-or. polynomial is the reflected one
// (0x8408 with initial 0xFFFF is CRC-16/MCRF4XX).
TAVIX_DEVICE_EXPORT quint16 crc16Reflected(const unsigned char* data, std::size_t length, quint16 initial,
                                           quint16 polynomial);

// One byte of the reflected CRC-32 with polynomial 0xEDB88320 (CRC-32/ISO-HDLC);
// the caller supplies the initial value and any final inversion.
TAVIX_DEVICE_EXPORT quint32 crc32Step(quint32 crc, unsigned char byte);

} // namespace Checksums
