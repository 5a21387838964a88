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
    AiFunction = 55,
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
    KindVerticalRoller = 0x0B,
    KindHorizontalRoller = 0x0C,
    KindKeyTriple = 0x0D,
    KindAiFunction = 0x0D,
    KindErased = 0xFF,
};

// The fire button's code, and its record where it is kept as buttons.
constexpr int FireButton = 2;
constexpr unsigned char FireButtonFlag = 0x01;

constexpr int Back = 255;
constexpr int Forward = 1;
constexpr unsigned char ErasedFlag = 0xFF;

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

// The two roller records, the key of their direction and their steps.
struct RollerKind
{
    int keyType;
    unsigned char kind;
    const char* directionKey;
    MouseKeyRecord::RollerStep MouseKeyRecord::SteppedRollers::*steps;
};
constexpr RollerKind RollerKinds[] = {
    {VerticalWheel, KindVerticalRoller, "VerticalRoller", &MouseKeyRecord::SteppedRollers::vertical},
    {HorizontalWheel, KindHorizontalRoller, "HorizontalRoller", &MouseKeyRecord::SteppedRollers::horizontal},
};

// The erased record on the wheel directions: the wheel's own function, in
// the order of the layout's wheelKeyIds.
struct WheelKey
{
    int keyType;
    int vertical;
    int horizontal;
};
constexpr WheelKey WheelKeys[] = {
    {VerticalWheel, Forward, 0},
    {VerticalWheel, Back, 0},
    {HorizontalWheel, 0, Forward},
    {HorizontalWheel, 0, Back},
};

const QString KeyCodeKey = QStringLiteral("KeyCode");
const QString KeyCodeListKey = QStringLiteral("KeyCodeList");
const QString ModifyKeyListKey = QStringLiteral("ModifyKeyList");
const QString MouseKeyListKey = QStringLiteral("MouseKeyList");

// A code given as text reads as C does: "0x04" is 4.
int codeValue(const QVariant& code)
{
    return code.type() == QVariant::String ? code.toString().toInt(nullptr, 0) : code.toInt();
}

// An empty list carries code 0.
unsigned char firstCode(const QVariantMap& info)
{
    const QVariantList codes = info.value(KeyCodeListKey).toList();
    return codes.isEmpty() ? 0 : static_cast<unsigned char>(codes.first().toInt());
}

QByteArray record(unsigned char b0, unsigned char b2 = 0, unsigned char b3 = 0, unsigned char b1 = 0)
{
    const char bytes[MouseKeyRecord::Size] = {char(b0), char(b1), char(b2), char(b3)};
    return QByteArray(bytes, MouseKeyRecord::Size);
}

QVariantMap rollerInfo(int code, int vertical, int horizontal)
{
    QVariantMap info {{MouseKeyListKey, QVariantList()},
                      {QStringLiteral("X"), 0},
                      {QStringLiteral("Y"), 0},
                      {QStringLiteral("VerticalRoller"), vertical},
                      {QStringLiteral("HorizontalRoller"), horizontal}};
    if (code >= 0)
        info.insert(KeyCodeKey, code);
    return info;
}

} // namespace

const MouseKeyRecord::Layout MouseKeyRecord::MouseBase {15, 1, 1, false, false, {-1, Back}};
const MouseKeyRecord::Layout MouseKeyRecord::Nordic54 {15, 3, 3, true, true, {10, Back}};
const MouseKeyRecord::Layout MouseKeyRecord::NearLink {14, 3, 3, true, true, {-1, Forward}};
namespace {

// Keys 0-7, the wheel's steps on keys 6 and 7.
MouseKeyRecord::Layout telink8373Layout()
{
    MouseKeyRecord::Layout layout {8, 3, 3, false, true, {7, Back}, {6, 7, -1, -1}, true, true};
    layout.rollerKeyCode = false;
    return layout;
}

// One key per record, beside any of the eight modifiers; erased records read
// as the wheel's directions on keys 9 and 10 (vertical) and 7 and 8.
MouseKeyRecord::Layout telinkLayout(int records, unsigned char horizontalByte3, bool ai)
{
    MouseKeyRecord::Layout layout {records, 1, 3, false, false, {-1, Back}, {9, 10, 7, 8}};
    layout.keyKind = KindKeyAlt;
    layout.steppedRollers = MouseKeyRecord::SteppedRollers {{1, 2, 0}, {2, 1, horizontalByte3}};
    layout.fireAsButtons = !ai;
    layout.aiFunctions = ai;
    return layout;
}

} // namespace

const MouseKeyRecord::Layout MouseKeyRecord::Telink8373 = telink8373Layout();
const MouseKeyRecord::Layout MouseKeyRecord::Telink = telinkLayout(11, 0xFF, false);
const MouseKeyRecord::Layout MouseKeyRecord::NearLink21E = telinkLayout(12, 0x00, false);
const MouseKeyRecord::Layout MouseKeyRecord::TelinkAi = telinkLayout(11, 0xFF, true);

MouseKeyRecord::MouseKeyRecord(const Layout& layout, const CodeTable& modifiers, const CodeTable& mouseButtons)
    : m_layout(layout)
    , m_modifiers(modifiers)
    , m_mouseButtons(mouseButtons)
{
}

MouseKeyRecord::Encoded MouseKeyRecord::encode(int keyType, const QVariantMap& info, int keyId) const
{
    const int code = info.value(KeyCodeKey).toInt();
    if (keyType == FireFunction && code == FireButton && m_layout.fireAsButtons)
        return {Outcome::Record, record(KindButtons, FireButtonFlag, FireButtonFlag)};
    for (const CodeKind& row : CodeKinds) {
        if (row.keyType == keyType)
            return {Outcome::Record, record(row.kind, static_cast<unsigned char>(code))};
    }
    for (const RollerKind& row : RollerKinds) {
        if (row.keyType != keyType)
            continue;
        const int direction = info.value(QLatin1String(row.directionKey)).toInt();
        if (m_layout.steppedRollers) {
            const RollerStep& step = (*m_layout.steppedRollers).*row.steps;
            return {Outcome::Record, record(row.kind, direction == Forward ? step.forward : step.back, step.byte3)};
        }
        if (m_layout.rollerRecords)
            return {Outcome::Record, record(row.kind, rollerFlag(direction, keyId), 0xFF, 0xFF)};
    }
    switch (keyType) {
    case Disabled:
        return {Outcome::Record, record(KindDisabled)};
    case KeyboardKey:
        return {Outcome::Record, record(m_layout.keyKind, firstCode(info))};
    case Multimedia:
        return {Outcome::Record,
                record(KindMultimedia, static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code))};
    case MouseButtons: {
        // A code the table lacks is left out rather than read as another
        // button.
        unsigned mask = 0;
        for (const QVariant& button : info.value(MouseKeyListKey).toList()) {
            const auto bit = m_mouseButtons.indexes.constFind(button.toInt());
            if (bit != m_mouseButtons.indexes.constEnd())
                mask |= 1u << *bit;
        }
        return {Outcome::Record, record(KindButtons, static_cast<unsigned char>(mask))};
    }
    case VerticalWheel:
    case HorizontalWheel:
    case Erased:
        return {Outcome::Record, QByteArray(Size, char(KindErased))};
    case Macro:
        return {Outcome::Record,
                record(KindMacro, static_cast<unsigned char>(info.value(QStringLiteral("MacroID")).toInt()))};
    case Shortcut:
        return {Outcome::Record, m_layout.combinedShortcuts ? combinedShortcut(info) : shortcut(info)};
    case MultiMacro:
        return {Outcome::MultiMacro, {}};
    case AiFunction:
        if (!m_layout.aiFunctions)
            return {Outcome::Unsupported, {}};
        return {Outcome::Record,
                record(KindAiFunction, static_cast<unsigned char>(info.value(QStringLiteral("Type")).toInt()),
                       static_cast<unsigned char>(info.value(QStringLiteral("SubType")).toInt()))};
    default:
        return {Outcome::Unsupported, {}};
    }
}

// Modifier codes the table lacks are left out rather than read as another
// modifier.
QByteArray MouseKeyRecord::shortcut(const QVariantMap& info) const
{
    unsigned modifiers = 0;
    for (const QVariant& code : info.value(ModifyKeyListKey).toList()) {
        const auto bit = m_modifiers.indexes.constFind(code.toInt());
        if (bit != m_modifiers.indexes.constEnd())
            modifiers |= 1u << *bit;
    }
    const QVariantList codes = info.value(KeyCodeListKey).toList();
    if (!m_layout.wideShortcuts)
        return record(KindShortcut, static_cast<unsigned char>(modifiers), firstCode(info));
    if (modifiers == 0) {
        unsigned char keys[3] = {};
        for (int i = 0; i < codes.size() && i < 3; ++i)
            keys[i] = static_cast<unsigned char>(codes.at(i).toInt());
        return record(KindKeyTriple, keys[1], keys[2], keys[0]);
    }
    unsigned char keys[2] = {};
    int kept = 0;
    for (const QVariant& code : codes) {
        if (kept < 2 && !m_modifiers.indexes.contains(code.toInt()))
            keys[kept++] = static_cast<unsigned char>(code.toInt());
    }
    return record(KindShortcut, static_cast<unsigned char>(modifiers), keys[1], keys[0]);
}

// Values above 0 only: the modifiers, then the codes.
QByteArray MouseKeyRecord::combinedShortcut(const QVariantMap& info) const
{
    QList<int> values;
    for (const QString& list : {ModifyKeyListKey, KeyCodeListKey}) {
        for (const QVariant& code : info.value(list).toList()) {
            if (codeValue(code) > 0)
                values.append(codeValue(code));
        }
    }
    if (!values.isEmpty() && values.size() <= 3) {
        values.append({0, 0});
        return record(KindKeyTriple, quint8(values[1]), quint8(values[2]), quint8(values[0]));
    }
    unsigned modifiers = 0;
    for (const QVariant& code : info.value(ModifyKeyListKey).toList()) {
        const auto bit = m_modifiers.indexes.constFind(codeValue(code));
        if (bit != m_modifiers.indexes.constEnd())
            modifiers |= 1u << *bit;
    }
    int key = 0;
    for (const QVariant& code : info.value(KeyCodeListKey).toList()) {
        if (codeValue(code) > 0 && !m_modifiers.indexes.contains(codeValue(code))) {
            key = codeValue(code);
            break;
        }
    }
    return record(KindShortcut, quint8(modifiers), quint8(key));
}

int MouseKeyRecord::wheelIndex(int keyId) const
{
    for (std::size_t i = 0; i < m_layout.wheelKeyIds.size(); ++i) {
        if (m_layout.wheelKeyIds[i] == keyId)
            return int(i);
    }
    return -1;
}

unsigned char MouseKeyRecord::rollerFlag(int direction, int keyId) const
{
    const bool inverted = keyId == m_layout.rollerFlag.invertedKeyId;
    const bool back = direction == Back || direction == -1;
    return back != inverted ? 1 : 0;
}

int MouseKeyRecord::rollerDirection(unsigned char flag, int keyId, bool vertical) const
{
    const int wheel = wheelIndex(keyId);
    if (flag == ErasedFlag && m_layout.erasedFlagReadsWheel && wheel >= 0)
        return vertical ? WheelKeys[wheel].vertical : WheelKeys[wheel].horizontal;
    if (flag == ErasedFlag)
        return m_layout.rollerFlag.erasedFlagReads;
    const bool inverted = keyId == m_layout.rollerFlag.invertedKeyId;
    return (flag == 1) != inverted ? Back : Forward;
}

QVariantMap MouseKeyRecord::shortcutInfo(const unsigned char* r) const
{
    QVariantList keys;
    QVariantList modifiers;
    if (r[0] == KindKeyTriple) {
        for (int i = 1; i <= 3; ++i) {
            if (!m_layout.combinedShortcuts || (r[i] != 0 && r[i] != 0xFF))
                (m_modifiers.indexes.contains(r[i]) ? modifiers : keys).append(int(r[i]));
        }
        return {{KeyCodeListKey, keys}, {ModifyKeyListKey, modifiers}};
    }
    for (int bit = 0; bit < m_modifiers.codes.size(); ++bit) {
        if (r[2] & (1u << bit))
            modifiers.append(int(quint8(m_modifiers.codes.at(bit))));
    }
    if (m_layout.wideShortcuts)
        keys.append(int(r[1]));
    keys.append(int(r[3]));
    return {{KeyCodeListKey, keys}, {ModifyKeyListKey, modifiers}};
}

// Every button set, lowest first; bits past the table are no button, and a
// record with none reads as the first.
QVariantMap MouseKeyRecord::buttonsInfo(unsigned char mask) const
{
    QVariantList buttons;
    for (int bit = 0; bit < m_mouseButtons.codes.size(); ++bit) {
        if (mask & (1u << bit))
            buttons.append(int(quint8(m_mouseButtons.codes.at(bit))));
    }
    if (buttons.isEmpty())
        buttons.append(int(quint8(m_mouseButtons.codes.at(0))));
    return {{MouseKeyListKey, buttons}};
}

// The Telink mice's wheel records: the step forward reads as 1, any other
// as 255.
std::optional<MouseKeyRecord::Decoded> MouseKeyRecord::steppedRoller(const unsigned char* r) const
{
    for (const RollerKind& row : RollerKinds) {
        if (row.kind != r[0])
            continue;
        const int direction = r[2] == ((*m_layout.steppedRollers).*row.steps).forward ? Forward : Back;
        const bool vertical = row.keyType == VerticalWheel;
        return Decoded {row.keyType, rollerInfo(r[2], vertical ? direction : 0, vertical ? 0 : direction)};
    }
    return std::nullopt;
}

MouseKeyRecord::Decoded MouseKeyRecord::decode(const unsigned char* r, int keyId) const
{
    if (r[1] == 0x01)
        return {Erased, {}};
    if (m_layout.fireAsButtons && r[0] == KindButtons && r[2] == FireButtonFlag && r[3] == FireButtonFlag)
        return {FireFunction, {{KeyCodeKey, FireButton}}};
    if (m_layout.aiFunctions && r[0] == KindAiFunction)
        return {AiFunction, {{QStringLiteral("Type"), int(r[2])}, {QStringLiteral("SubType"), int(r[3])}}};
    if (m_layout.steppedRollers) {
        if (const std::optional<Decoded> roller = steppedRoller(r))
            return *roller;
    }
    // A family whose keys are kind 0x01 has no kind 0x00: it reads as itself.
    if (r[0] == KindKey && m_layout.keyKind != KindKey)
        return {KindKey, {}};
    switch (r[0]) {
    case KindKey:
    case KindKeyAlt:
        return {KeyboardKey, {{KeyCodeListKey, QVariantList {int(r[2])}}}};
    case KindShortcut:
        return {Shortcut, shortcutInfo(r)};
    case KindButtons:
        return {MouseButtons, buttonsInfo(r[2])};
    case KindMultimedia:
        return {Multimedia, {{KeyCodeKey, r[2] * 256 + r[3]}}};
    case KindMacro:
        return {Macro, {{QStringLiteral("MacroID"), int(r[2])}}};
    case KindWheel:
        return {VerticalWheel, {}};
    case KindDisabled:
        return {Disabled, {{KeyCodeKey, 0}}};
    case KindErased:
        if (const int wheel = wheelIndex(keyId); wheel >= 0)
            return {WheelKeys[wheel].keyType, rollerInfo(-1, WheelKeys[wheel].vertical, WheelKeys[wheel].horizontal)};
        return {Disabled, {{KeyCodeKey, 0}}};
    default:
        break;
    }
    for (const CodeKind& row : CodeKinds) {
        if (row.kind == r[0])
            return {row.keyType, {{KeyCodeKey, int(r[2])}}};
    }
    if ((m_layout.wideShortcuts || m_layout.combinedShortcuts) && r[0] == KindKeyTriple)
        return {Shortcut, shortcutInfo(r)};
    const int flagCode = m_layout.rollerKeyCode ? r[2] : -1;
    if (m_layout.rollerRecords && r[0] == KindVerticalRoller)
        return {VerticalWheel, rollerInfo(flagCode, rollerDirection(r[2], keyId, true), 0)};
    if (m_layout.rollerRecords && r[0] == KindHorizontalRoller)
        return {HorizontalWheel, rollerInfo(flagCode, 0, rollerDirection(r[2], keyId, false))};
    return {int(r[0]), {}};
}
