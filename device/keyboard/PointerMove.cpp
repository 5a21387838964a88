#include "PointerMove.h"

namespace {

constexpr int SignBit = 0x800;
constexpr int Range = 0x1000;

int signed12(int value)
{
    return (value & SignBit) ? value - Range : value;
}

} // namespace

PointerMove PointerMove::unpack(const unsigned char* bytes)
{
    return {signed12((bytes[0] >> 4) << 8 | bytes[1]), signed12((bytes[0] & 0x0F) << 8 | bytes[2])};
}

void PointerMove::pack(unsigned char* bytes) const
{
    bytes[0] = static_cast<unsigned char>(((x >> 4) & 0xF0) | ((y >> 8) & 0x0F));
    bytes[1] = static_cast<unsigned char>(x);
    bytes[2] = static_cast<unsigned char>(y);
}
