#include "KeyboardMemoryMap.h"

#include "core/ModelData.h"

namespace {

// Offsets from the first page of the current profile.
struct ProfileOffset
{
    quint32 KeyboardMemoryMap::*address;
    quint32 offset;
};
constexpr ProfileOffset ProfileOffsets[] = {
    {&KeyboardMemoryMap::keyLock, 0x04},
    {&KeyboardMemoryMap::winLock, 0x05},
    {&KeyboardMemoryMap::fullKeyLock, 0x06},
    {&KeyboardMemoryMap::backlightSwitch, 0x07},
    {&KeyboardMemoryMap::curLightModel, 0x08},
    {&KeyboardMemoryMap::wasdSwitch, 0x1C},
    {&KeyboardMemoryMap::returnRate, 0x2C},
    {&KeyboardMemoryMap::sleepTime, 0x30},
    {&KeyboardMemoryMap::performanceMode, 0x30},
    {&KeyboardMemoryMap::trendLight, 0x34},
    {&KeyboardMemoryMap::otherLight, 0x84},
    {&KeyboardMemoryMap::chargeLight, 0x88},
    {&KeyboardMemoryMap::globalRTConfigID, 0x8C},
    {&KeyboardMemoryMap::trendLightExtra, 0x8C},
    {&KeyboardMemoryMap::globalRTConfigInfo, 0x90},
    {&KeyboardMemoryMap::atmosphereLight, 0x90},
    {&KeyboardMemoryMap::sideLight, 0x98},
    {&KeyboardMemoryMap::triggerInfo, 0x100},
};

// The twelve-mode lighting keeps its second part further up.
constexpr quint32 TwelveModeTrendLightExtra = 0xBC;
// Chip type 8 moves the side light.
constexpr int SideLightChip = 8;
constexpr quint32 ChipOtherLight = 0xB0;
constexpr quint32 ChipSideLight = 0xB4;

} // namespace

bool KeyboardMemoryMap::hasTwelveLightModes(const QString& deviceName)
{
    return deviceName.contains(ModelData::diySeriesText()) || ModelData::twelveModeKeyboards().contains(deviceName);
}

KeyboardMemoryMap::KeyboardMemoryMap(const QString& deviceName, int chipType)
{
    for (int profile = 0; profile < ProfileCount; ++profile)
        for (int page = 0; page < PagesPerProfile; ++page)
            profilePages[profile][page] = FirstPage + quint32(profile * PagesPerProfile + page) * PageSize;
    // Profile 1 from the start: a setting written before the first profile
    // read must not land on the identity records at the bare offsets.
    selectProfile(1, deviceName, chipType);
}

void KeyboardMemoryMap::selectProfile(int profile, const QString& deviceName, int chipType)
{
    if (profile >= 1 && profile <= ProfileCount)
        currentPages = profilePages[profile - 1];
    const quint32 base = currentPages[0];
    for (const ProfileOffset& entry : ProfileOffsets)
        this->*entry.address = base + entry.offset;
    if (hasTwelveLightModes(deviceName))
        trendLightExtra = base + TwelveModeTrendLightExtra;
    if (chipType == SideLightChip) {
        otherLight = base + ChipOtherLight;
        sideLight = base + ChipSideLight;
    }
    for (int page = 1; page < PagesPerProfile; ++page)
        keyTables[page - 1] = currentPages[page];
}
