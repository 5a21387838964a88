#pragma once

#include "core/MouseMemoryMap.h"
#include "core/TavixDeviceGlobal.h"

#include <array>
#include <initializer_list>
#include <vector>

// Where a mouse keeps the settings of one configuration: each entry of the
// memory map that follows the configuration, as an offset from the base of
// a configuration area. It is data: a chip family's class holds its layout,
// and a class derived from it edits the offsets that differ in its
// constructor, or drops an entry it keeps at a fixed address.
struct TAVIX_DEVICE_EXPORT MouseConfigLayout
{
    using Entry = quint32 MouseMemoryMap::*;
    struct Offset
    {
        Entry entry;
        quint32 offset;
    };

    MouseConfigLayout(const std::array<quint32, MouseMemoryMap::KeyCount>& keyOffsets,
                      std::initializer_list<Offset> offsets);

    // Moves entry to this offset, adding it when the layout lacks it.
    void setOffset(Entry entry, quint32 offset);
    // Leaves entry where the map holds it.
    void drop(Entry entry);
    // Points the entries of the layout into the area at base.
    void place(quint32 base, MouseMemoryMap* map) const;
    // Makes area configuration (1 to areas) of the map the current one and
    // points the entries into it; any other number points them into the
    // current area again.
    void select(int configuration, int areas, MouseMemoryMap* map) const;

    // The layout of the nRF54 family, which the NearLink mice share.
    static const MouseConfigLayout& nordic54();

    // The key records; every one follows the configuration.
    std::array<quint32, MouseMemoryMap::KeyCount> keyOffsets;
    std::vector<Offset> offsets;
};
