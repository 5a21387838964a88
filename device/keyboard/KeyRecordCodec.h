#pragma once

#include "core/CodeTable.h"
#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVariantMap>

#include <array>
#include <optional>

// The 16-byte record that says what a keyboard key (or a roller position)
// does, and the "KeyInfo" map the pages speak for it. Byte 0 is the key type,
// bytes 1-15 its payload, numbers little-endian; modifier and mouse-button
// lists travel as bit masks through the device's code tables.
//
// Each key type is one row of a layout table: its plain numbers as field rows,
// and what the type adds to them (lists, packed values, special cases).
class TAVIX_DEVICE_EXPORT KeyRecordCodec
{
public:
    static constexpr int RecordSize = 16;
    static constexpr int PayloadSize = RecordSize - 1;
    // Only roller positions take it: Control held while scrolling, read back
    // as {"sKeyCode"}.
    static constexpr int ZoomType = 15;

    // The tables are the device's and must outlive the codec.
    KeyRecordCodec(const CodeTable& modifiers, const CodeTable& mouseButtons);

    // The map of a record's payload (record bytes 1-15); an empty map for a
    // type without a layout (0-14 have one).
    QVariantMap decode(int keyType, const unsigned char* payload) const;
    // The whole record; none for a type without a layout, or for a value that
    // would read back as another: more than 13 key codes, a cycle count that
    // is a play mode's word.
    std::optional<QByteArray> encode(int keyType, const QVariantMap& keyInfo) const;

    // Roller positions take types 2, 3, 5 and 9 as keys do; type 4 carries
    // its wheel steps on a knob and its buttons on the push button; type 15 a
    // zoom. None for the other types.
    std::optional<QByteArray> encodeRoller(int keyType, bool pushButton, const QVariantMap& keyInfo) const;
    // {"sKeyCode"} of a zoom record's payload.
    static QVariantMap decodeZoom(const unsigned char* payload);

private:
    using Record = std::array<unsigned char, RecordSize>;
    // What a layout's plain numbers leave: the lists, packed values and
    // special cases of its type.
    using Decoder = QVariantMap (KeyRecordCodec::*)(const Record&) const;
    // False for a value the record cannot hold.
    using Encoder = bool (KeyRecordCodec::*)(const QVariantMap&, Record&) const;
    struct Layout;
    static const Layout* layout(int keyType);

    QVariantMap decodeNothing(const Record&) const;
    QVariantMap decodeKeys(const Record& r) const;
    QVariantMap decodeMouse(const Record& r) const;
    QVariantMap decodeClicks(const Record& r) const;
    QVariantMap decodeMacro(const Record& r) const;
    QVariantMap decodeFunction(const Record& r) const;
    QVariantMap decodeTapHold(const Record& r) const;
    QVariantMap decodeDynamicStroke(const Record& r) const;

    bool encodeKeys(const QVariantMap& info, Record& r) const;
    bool encodeMouse(const QVariantMap& info, Record& r) const;
    bool encodeClicks(const QVariantMap& info, Record& r) const;
    bool encodeMacro(const QVariantMap& info, Record& r) const;
    bool encodeFunction(const QVariantMap& info, Record& r) const;
    bool encodeTapHold(const QVariantMap& info, Record& r) const;
    bool encodeDynamicStroke(const QVariantMap& info, Record& r) const;

    // The action of a tap-hold half at r[at] (type) and r[at + 1..2].
    QVariantMap decodeAction(const Record& r, int at) const;
    void encodeAction(const QVariantMap& action, Record& r, int at) const;

    // A list of codes as the table's mask; codes it lacks set no bit.
    static unsigned char maskOf(const CodeTable& table, const QVariant& codes);
    // The codes of the mask's bits, as int or as unsigned char variants.
    static QVariantList codesOf(const CodeTable& table, unsigned char mask, bool asBytes);
    static QByteArray bytesOf(const Record& record);

    const CodeTable& m_modifiers;
    const CodeTable& m_mouseButtons;
};
