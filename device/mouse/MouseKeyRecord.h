#pragma once

#include "core/CodeTable.h"
#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVariantMap>

#include <array>
#include <optional>

// The 4-byte record that says what a mouse button (or a wheel direction)
// does, and the "KeyInfo" map the pages speak for it: byte 0 the kind, bytes
// 1-3 its operands. Modifier and button lists travel as bit masks through the
// device's code tables. The chip families share the kinds and differ in a
// few rules, which their layout gives.
class TAVIX_DEVICE_EXPORT MouseKeyRecord
{
public:
    static constexpr int Size = 4;

    // How a family keeps wheel directions: kinds 0x0B and 0x0C with a
    // direction flag, 1 for back (or left), but 1 for forward on the key
    // invertedKeyId; a flag of 0xFF reads as erasedFlagReads.
    struct RollerFlag
    {
        int invertedKeyId;
        int erasedFlagReads;
    };
    // How the Telink mice keep a wheel direction: byte 2 the step forward
    // (up or right) or back, byte 3 fixed.
    struct RollerStep
    {
        unsigned char forward;
        unsigned char back;
        unsigned char byte3;
    };
    struct SteppedRollers
    {
        RollerStep vertical;
        RollerStep horizontal;
    };
    struct Layout
    {
        // The records a key list reads: KeyID 0 to recordCount - 1.
        int recordCount;
        // What a shortcut may hold, as the remap page is told.
        int maxCodes;
        int maxModifiers;
        // Kind 2 keeps two keys (bytes 1 and 3) and kind 0x0D three keys
        // without a modifier; otherwise kind 2 keeps one key in byte 3.
        bool wideShortcuts;
        // Wheel directions get roller records; without, the erased record.
        bool rollerRecords;
        RollerFlag rollerFlag;
        // The keys whose erased record reads as their wheel direction:
        // vertical forward and back, horizontal forward and back (-1 none).
        std::array<int, 4> wheelKeyIds {9, 10, 11, 12};
        // Kind 0x0D holds one to three codes, modifiers first, 0 or 0xFF
        // for none; more or fewer go as kind 2 with the modifiers and one key.
        bool combinedShortcuts = false;
        // A roller flag of 0xFF reads as the key's own wheel direction.
        bool erasedFlagReadsWheel = false;
        // The kind of a keyboard-key record.
        unsigned char keyKind = 0x00;
        // Wheel directions as kinds 0x0B and 0x0C with steps, in place of the
        // roller records or the erased record.
        std::optional<SteppedRollers> steppedRollers {};
        // The fire button (KeyType 51, code 2) as the button record 03 00 01 01.
        bool fireAsButtons = false;
        // AI functions (KeyType 55) as kind 0x0D with "Type" and "SubType".
        bool aiFunctions = false;
        // A roller record's "KeyInfo" carries its flag or step as "KeyCode".
        bool rollerKeyCode = true;
    };
    static const Layout MouseBase;
    static const Layout Nordic54;
    static const Layout NearLink;
    // The Telink mice's eleven records, the NearLink BS21E mouse's twelve:
    // past them lie the rate word and the DPI block. The AI mouse keeps its
    // AI functions where the others keep the fire button.
    static const Layout Telink;
    static const Layout NearLink21E;
    static const Layout TelinkAi;
    static const Layout Telink8373;

    enum class Outcome {
        Record,      // bytes holds the record to write
        MultiMacro,  // multi-macros take no key record here
        Unsupported, // a type the record cannot hold
    };
    struct Encoded
    {
        Outcome outcome;
        QByteArray bytes;
    };
    struct Decoded
    {
        int keyType;
        QVariantMap keyInfo;
    };

    // The layout and the tables are the device's and must outlive the codec.
    MouseKeyRecord(const Layout& layout, const CodeTable& modifiers, const CodeTable& mouseButtons);

    // keyId tells the wheel directions apart.
    Encoded encode(int keyType, const QVariantMap& keyInfo, int keyId) const;
    // record points at the 4 bytes.
    Decoded decode(const unsigned char* record, int keyId) const;

private:
    QByteArray shortcut(const QVariantMap& info) const;
    QByteArray combinedShortcut(const QVariantMap& info) const;
    QVariantMap shortcutInfo(const unsigned char* record) const;
    QVariantMap buttonsInfo(unsigned char mask) const;
    unsigned char rollerFlag(int direction, int keyId) const;
    int rollerDirection(unsigned char flag, int keyId, bool vertical) const;
    std::optional<Decoded> steppedRoller(const unsigned char* record) const;
    // Where the layout lists the key among its wheel directions; -1 when not.
    int wheelIndex(int keyId) const;

    const Layout& m_layout;
    const CodeTable& m_modifiers;
    const CodeTable& m_mouseButtons;
};
