#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QtGlobal>

#include <cstddef>

// The checksums the upgraders compute over images and command frames.
namespace Checksums {

// CRC-16/XMODEM: polynomial 0x1021, not reflected, initial value 0, no final
// exclusive-or. 0 for no data.
TAVIX_DEVICE_EXPORT quint16 crc16Xmodem(const unsigned char* data, std::size_t length);

// One byte of the reflected CRC-32 with polynomial 0xEDB88320 (CRC-32/ISO-HDLC);
// the caller supplies the initial value and any final inversion.
TAVIX_DEVICE_EXPORT quint32 crc32Step(quint32 crc, unsigned char byte);

} // namespace Checksums
