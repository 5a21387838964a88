#include "MouseKeyRecord.h"

#include <QVariantList>

namespace {

enum KeyType {
    Disabled = 0,
    KeyboardKey = 1,
    Multimedia = 2,
    MouseButtons = 4,
    VerticalWheel = 6,
    HorizontalWheel = 7,
    Macro = 8,
    Shortcut = 15,
    DpiFunction = 50,
    FireFunction = 51,
    SwitchFunction = 52,
    Erased = 53,
    MultiMacro = 54,
};

// Record kinds, byte 0.
enum Kind : unsigned char {
    KindKey = 0x00,
    KindKeyAlt = 0x01,
    KindShortcut = 0x02,
    KindButtons = 0x03,
    KindMultimedia = 0x04,
    KindMacro = 0x05,
    KindWheel = 0x06,
    KindDisabled = 0x07,
    KindDpi = 0x08,
    KindFire = 0x09,
    KindSwitch = 0x0A,
    KindErased = 0xFF,
};

// The types whose record is the kind and one code byte.
struct CodeKind
{
    int keyType;
    unsigned char kind;
};
constexpr CodeKind CodeKinds[] = {
    {DpiFunction, KindDpi},
    {FireFunction, KindFire},
    {SwitchFunction, KindSwitch},
};

// The erased record on the wheel directions: the wheel's own function.
struct WheelKey
{
    int keyId;
    int keyType;
    int vertical;
    int horizontal;
};
constexpr WheelKey WheelKeys[] = {
    {9, VerticalWheel, 1, 0},
    {10, VerticalWheel, 255, 0},
    {11, HorizontalWheel, 0, 1},
    {12, HorizontalWheel, 0, 255},
};

const QString KeyCodeKey = QStringLiteral("KeyCode");
const QString KeyCodeListKey = QStringLiteral("KeyCodeList");

// An empty list carries code 0.
unsigned char firstCode(const QVariantMap& info)
{
    const QVariantList codes = info.value(KeyCodeListKey).toList();
    return codes.isEmpty() ? 0 : static_cast<unsigned char>(codes.first().toInt());
}

QByteArray record(unsigned char b0, unsigned char b2 = 0, unsigned char b3 = 0)
{
    const char bytes[MouseKeyRecord::Size] = {char(b0), 0, char(b2), char(b3)};
    return QByteArray(bytes, MouseKeyRecord::Size);
}

} // namespace

MouseKeyRecord::MouseKeyRecord(const CodeTable& modifiers, const CodeTable& mouseButtons)
    : m_modifiers(modifiers)
    , m_mouseButtons(mouseButtons)
{
}

// A code the table lacks counts as its first bit.
unsigned char MouseKeyRecord::maskOf(const CodeTable& table, const QVariant& codes)
{
    unsigned mask = 0;
    for (const QVariant& code : codes.toList())
        mask |= 1u << table.indexes.value(code.toInt(), 0);
    return static_cast<unsigned char>(mask);
}

MouseKeyRecord::Encoded MouseKeyRecord::encode(int keyType, const QVariantMap& info) const
{
    const int code = info.value(KeyCodeKey).toInt();
    for (const CodeKind& row : CodeKinds) {
        if (row.keyType == keyType)
            return {Outcome::Record, record(row.kind, static_cast<unsigned char>(code))};
    }
    switch (keyType) {
    case Disabled:
        return {Outcome::Record, record(KindDisabled)};
    case KeyboardKey:
        return {Outcome::Record, record(KindKey, firstCode(info))};
    case Multimedia:
        return {Outcome::Record,
                record(KindMultimedia, static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code))};
    case MouseButtons:
        return {Outcome::Record,
                record(KindButtons, maskOf(m_mouseButtons, info.value(QStringLiteral("MouseKeyList"))))};
    case VerticalWheel:
    case HorizontalWheel:
    case Erased:
        return {Outcome::Record, QByteArray(Size, char(KindErased))};
    case Macro:
        return {Outcome::Record,
                record(KindMacro, static_cast<unsigned char>(info.value(QStringLiteral("MacroID")).toInt()))};
    case Shortcut:
        return {
            Outcome::Record,
            record(KindShortcut, maskOf(m_modifiers, info.value(QStringLiteral("ModifyKeyList"))), firstCode(info))};
    case MultiMacro:
        return {Outcome::Refused, {}};
    default:
        return {Outcome::Unwritten, {}};
    }
}

MouseKeyRecord::Decoded MouseKeyRecord::decode(const unsigned char* r, int keyId) const
{
    if (r[1] == 0x01)
        return {Erased, {}};
    switch (r[0]) {
    case KindKey:
    case KindKeyAlt:
        return {KeyboardKey, {{KeyCodeListKey, QVariantList {int(r[2])}}}};
    case KindShortcut: {
        QVariantList modifiers;
        for (int bit = 0; bit < m_modifiers.codes.size(); ++bit) {
            if (r[2] & (1u << bit))
                modifiers.append(int(quint8(m_modifiers.codes.at(bit))));
        }
        return {Shortcut, {{KeyCodeListKey, QVariantList {int(r[3])}}, {QStringLiteral("ModifyKeyList"), modifiers}}};
    }
    case KindButtons: {
        // The lowest button set; a bit past the table reads as the first
        // button rather than a code no button has.
        int bit = 0;
        while (bit < 8 && !(r[2] & (1u << bit)))
            ++bit;
        const int index = bit < m_mouseButtons.codes.size() ? bit : 0;
        return {MouseButtons,
                {{QStringLiteral("MouseKeyList"), QVariantList {int(quint8(m_mouseButtons.codes.at(index)))}}}};
    }
    case KindMultimedia:
        return {Multimedia, {{KeyCodeKey, r[2] * 256 + r[3]}}};
    case KindMacro:
        return {Macro, {{QStringLiteral("MacroID"), int(r[2])}}};
    case KindWheel:
        return {VerticalWheel, {}};
    case KindDisabled:
        return {Disabled, {{KeyCodeKey, 0}}};
    case KindErased:
        for (const WheelKey& wheel : WheelKeys) {
            if (wheel.keyId == keyId)
                return {wheel.keyType,
                        {{QStringLiteral("MouseKeyList"), QVariantList()},
                         {QStringLiteral("X"), 0},
                         {QStringLiteral("Y"), 0},
                         {QStringLiteral("VerticalRoller"), wheel.vertical},
                         {QStringLiteral("HorizontalRoller"), wheel.horizontal}}};
        }
        return {Disabled, {{KeyCodeKey, 0}}};
    default:
        break;
    }
    for (const CodeKind& row : CodeKinds) {
        if (row.kind == r[0])
            return {row.keyType, {{KeyCodeKey, int(r[2])}}};
    }
    return {int(r[0]), {}};
}
