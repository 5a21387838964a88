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

void MouseConfigLayout::select(int configuration, int areas, MouseMemoryMap* map) const
{
    areas = std::min<int>(areas, MouseMemoryMap::ConfigBaseCount);
    if (configuration >= 1 && configuration <= areas)
        map->currentConfigBase = map->configBases[std::size_t(configuration - 1)];
    place(map->currentConfigBase, map);
}

// The analog-button words follow the rule of the others: inside the area, at
// the mouse base's addresses less the first area's base.
const MouseConfigLayout& MouseConfigLayout::nordic54()
{
    static const MouseConfigLayout layout {
        {0, 4, 8, 12, 16, 20, 24, 36, 40, 44, 48, 52, 56},
        {
            {&MouseMemoryMap::returnRate, 0x280},      {&MouseMemoryMap::silentHeight, 0x284},
            {&MouseMemoryMap::motionSync, 0x285},      {&MouseMemoryMap::dpiList, 0x288},
            {&MouseMemoryMap::dpiLevel, 0x298},        {&MouseMemoryMap::lightMode, 0x299},
            {&MouseMemoryMap::lightColour, 0x2B8},     {&MouseMemoryMap::pressDelay, 0x2C0},
            {&MouseMemoryMap::liftDelay, 0x2C1},       {&MouseMemoryMap::sleepTime, 0x2C2},
            {&MouseMemoryMap::correctionFlags, 0x2C3}, {&MouseMemoryMap::sensorAngle, 0x2C4},
            {&MouseMemoryMap::glassOver, 0x2C5},       {&MouseMemoryMap::yDpiList, 0x2C8},
            {&MouseMemoryMap::switches, 0x2D8},        {&MouseMemoryMap::lowPowerSwitch, 0x2D8},
            {&MouseMemoryMap::sensorModes, 0x2DC},     {&MouseMemoryMap::leftRTSwitch, 0x2E4},
            {&MouseMemoryMap::leftTrigger, 0x2E8},     {&MouseMemoryMap::rightRTSwitch, 0x2EC},
            {&MouseMemoryMap::rightTrigger, 0x2F0},    {&MouseMemoryMap::leftMotor, 0x2F4},
            {&MouseMemoryMap::rightMotor, 0x2F8},
        },
    };
    return layout;
}
