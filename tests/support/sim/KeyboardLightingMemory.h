#pragma once

#include <QByteArray>
#include <QColor>
#include <QtGlobal>

class SimFirmware;

// Where a keyboard keeps its lighting in its device memory, as tests set it
// up and read it back. The user's own light modes have a slot each (0-14): a
// header of 24 bytes, 32 apart (a name of 12 bytes, the type, the
// brightness and the colours), and a colour table of 4 bytes a key (red,
// green, blue and a reserved byte), 1024 apart. A profile's settings page
// holds the current mode, the trend modes' records and the side lights.
struct KeyboardLightingMemory
{
    static constexpr quint32 CustomHeaders = 0x10016010;
    static constexpr quint32 HeaderStride = 32;
    static constexpr quint32 ColourTables = 0x1001A000;
    static constexpr quint32 TableStride = 1024;
    static constexpr int TableKeys = 256;
    static constexpr int DefaultBrightness = 70;
    // Header types: one colour, or a gradient from top to bottom or from
    // left to right.
    enum Type : int { Solid = 1, TopToBottom = 2, LeftToRight = 3 };

    // Offsets in a profile's settings page: the current mode's byte, the
    // global brightness and speed after it; the trend modes' records of 8
    // bytes from id 100; the word of the side-light mode (byte 2) and its
    // switch (byte 3), the indicator light's charge and atmosphere records,
    // and the side-light records, on chip type 8 elsewhere.
    static constexpr quint32 CurrentMode = 0x08;
    static constexpr quint32 TrendModes = 0x34;
    static constexpr quint32 OtherLights = 0x84;
    static constexpr quint32 ChargeLight = 0x88;
    static constexpr quint32 AtmosphereLight = 0x90;
    static constexpr quint32 SideLights = 0x98;
    static constexpr quint32 ChipEightOtherLights = 0xB0;
    static constexpr quint32 ChipEightSideLights = 0xB4;

    static quint32 header(int slot);
    static quint32 table(int slot);
    // The current mode's byte of a profile (0-3).
    static quint32 currentMode(int profile);

    // A header: the name padded or cut to 12 bytes, the type, the
    // brightness, then the colours (a solid mode: two 0xFF bytes, the colour
    // type and red, green, blue; a gradient: the start and the end colour).
    static QByteArray customHeader(const QByteArray& name, int type, const QByteArray& colours,
                                   int brightness = DefaultBrightness);
    static void writeKeyColour(SimFirmware& firmware, int slot, int key, const QColor& colour);
    static QColor keyColour(const SimFirmware& firmware, int slot, int key);
};
