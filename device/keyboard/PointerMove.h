#pragma once

#include "core/TavixDeviceGlobal.h"

// A pointer move as key records and macros keep it: X and Y signed 12-bit
// numbers (-2048 to 2047) packed into three bytes, [X bits 11-8 | Y bits
// 11-8], [X bits 7-0], [Y bits 7-0]. Wider values keep their low 12 bits.
struct TAVIX_DEVICE_EXPORT PointerMove
{
    static constexpr int PackedSize = 3;

    static PointerMove unpack(const unsigned char* bytes);
    void pack(unsigned char* bytes) const;

    int x = 0;
    int y = 0;
};
