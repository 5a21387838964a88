#include "KeyboardLightingMemory.h"

#include "Bytes.h"
#include "SimFirmware.h"

namespace {

constexpr int NameSize = 12;
constexpr int HeaderSize = 24;
constexpr int ColourEntry = 4;

} // namespace

quint32 KeyboardLightingMemory::header(int slot)
{
    return CustomHeaders + HeaderStride * quint32(slot);
}

quint32 KeyboardLightingMemory::table(int slot)
{
    return ColourTables + TableStride * quint32(slot);
}

quint32 KeyboardLightingMemory::currentMode(int profile)
{
    return SimFirmware::keyboardProfilePage(profile) + CurrentMode;
}

QByteArray KeyboardLightingMemory::customHeader(const QByteArray& name, int type, const QByteArray& colours,
                                                int brightness)
{
    return (name.left(NameSize).leftJustified(NameSize, '\0') + Bytes::of({type, brightness}) + colours)
        .leftJustified(HeaderSize, '\0');
}

void KeyboardLightingMemory::writeKeyColour(SimFirmware& firmware, int slot, int key, const QColor& colour)
{
    firmware.writeMemory(table(slot) + ColourEntry * quint32(key),
                         Bytes::of({colour.red(), colour.green(), colour.blue(), 0}));
}

QColor KeyboardLightingMemory::keyColour(const SimFirmware& firmware, int slot, int key)
{
    const QByteArray entry = firmware.memory(table(slot) + ColourEntry * quint32(key), ColourEntry);
    return QColor(quint8(entry.at(0)), quint8(entry.at(1)), quint8(entry.at(2)));
}
