#include "MouseConfigLayout.h"

#include <algorithm>

MouseConfigLayout::MouseConfigLayout(const std::array<quint32, MouseMemoryMap::KeyCount>& keyOffsets,
                                     std::initializer_list<Offset> offsets)
    : keyOffsets(keyOffsets)
    , offsets(offsets)
{
}

void MouseConfigLayout::setOffset(Entry entry, quint32 offset)
{
    const auto found =
        std::find_if(offsets.begin(), offsets.end(), [entry](const Offset& row) { return row.entry == entry; });
    if (found == offsets.end())
        offsets.push_back({entry, offset});
    else
        found->offset = offset;
}

void MouseConfigLayout::drop(Entry entry)
{
    offsets.erase(
        std::remove_if(offsets.begin(), offsets.end(), [entry](const Offset& row) { return row.entry == entry; }),
        offsets.end());
}

void MouseConfigLayout::place(quint32 base, MouseMemoryMap* map) const
{
    for (std::size_t key = 0; key < keyOffsets.size(); ++key)
        map->keys[key] = base + keyOffsets[key];
    for (const Offset& row : offsets)
        map->*row.entry = base + row.offset;
}
