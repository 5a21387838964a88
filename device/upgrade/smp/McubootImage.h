#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>

// The parts of an MCUboot image file the upload needs: its byte order, told
// by the header's magic, and the hash in its TLV area.
class TAVIX_DEVICE_EXPORT McubootImage
{
public:
    enum image_endian_t { BigEndian = 0, LittleEndian = 1, Unknown = 2 };

    // False when the file is no image; an erased header (all 0xFF) is one,
    // of unknown byte order.
    static bool extractBinFileHeader(const QByteArray& data, image_endian_t& endian);
    // The one hash entry of the TLV area (SHA-256, SHA-384 or SHA-512);
    // false with none or more than one.
    static bool extractHashValue(const QByteArray& data, image_endian_t endian, QByteArray& hash);
};
