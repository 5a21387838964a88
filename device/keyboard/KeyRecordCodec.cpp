#include "KeyRecordCodec.h"

#include "MacroPlayMode.h"
#include "PointerMove.h"
#include "core/DeviceLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Type 1: the codes fill bytes 3-15.
constexpr int MaxKeyCodes = 13;
// Type 9: the profile switch carries its profile; the Bluetooth channels
// read back as no function.
constexpr int ProfileSwitch = 36;
constexpr int FirstBluetoothChannel = 24;
constexpr int LastBluetoothChannel = 26;
// Type 5: a press time of 0xFFFF stands for "SKeyType" 0.
constexpr int HeldPress = 0xFFFF;
// Types 10 and 11: the numbering of the actions' kinds.
constexpr int ComboAction = 1;
constexpr int MediaAction = 2;
constexpr int LastPlainAction = 4;
// Type 12: four travel points of 12 bits, four action keys of eight flags.
constexpr int ActionKeys = 4;
const char* const PositionFlags[] = {"PositionOnePress",   "PositionOneRelease", "PositionTwoPress",
                                     "PositionTwoRelease", "PositionThreePress", "PositionThreeRelease",
                                     "PositionFourPress",  "PositionFourRelease"};
// Types 13 and 14 keep the partner key as row and column of a key matrix.
constexpr int MatrixColumns = 22;
// Type 15: Left Control, and a word the firmware expects.
constexpr unsigned char ZoomFlag = 0x01;
constexpr unsigned char ZoomModifier = 0xE0;
constexpr int ZoomWord = 500;
constexpr int ZoomStepByte = 14;

// The plain numbers of the layouts: a byte, a 16-bit word, or a key of the
// matrix in two bytes.
enum class FieldKind { Byte, Word, MatrixKey };
struct Field
{
    const char* key;
    int at;
    FieldKind kind;
};
constexpr Field MediaFields[] = {{"KeyCode", 1, FieldKind::Word}};
constexpr Field SystemFields[] = {{"KeyCode", 1, FieldKind::Byte}};
constexpr Field WheelFields[] = {{"VerticalRoller", 5, FieldKind::Byte}, {"HorizontalRoller", 6, FieldKind::Byte}};
constexpr Field ScrollFields[] = {
    {"SKeyType", 1, FieldKind::Byte}, {"ScrollGrids", 2, FieldKind::Byte}, {"TimeInterval", 3, FieldKind::Word}};
// MT and TGL: the hold time; the click's and the hold's actions follow.
constexpr Field TapHoldFields[] = {{"TimeInterval", 1, FieldKind::Word}};
// RS: the key and its partner; the deeper pressed one triggers.
constexpr Field RapidPairFields[] = {{"RapidTrigger", 1, FieldKind::Byte},
                                     {"CorrelationKeyID", 2, FieldKind::MatrixKey},
                                     {"KeyType", 4, FieldKind::Byte},
                                     {"KeyCode", 5, FieldKind::Word},
                                     {"TriggerValue", 7, FieldKind::Word}};
// SOCD: the key and its partner, with a resolution mode.
constexpr Field SocdFields[] = {{"ModeType", 1, FieldKind::Byte},
                                {"RapidTrigger", 2, FieldKind::Byte},
                                {"BottomTogetherTrigger", 3, FieldKind::Byte},
                                {"CorrelationKeyID", 4, FieldKind::MatrixKey},
                                {"KeyType", 6, FieldKind::Byte},
                                {"KeyCode", 7, FieldKind::Word},
                                {"PriorityTrigger", 9, FieldKind::Byte},
                                {"TriggerValue", 10, FieldKind::Word}};

struct FieldList
{
    const Field* first = nullptr;
    const Field* last = nullptr;
};

template<std::size_t N>
constexpr FieldList fields(const Field (&list)[N])
{
    return {list, list + N};
}

// How a roller position stores the types it takes.
enum class RollerForm { AsKey, Wheel, Zoom };
struct RollerRow
{
    int keyType;
    RollerForm form;
};
constexpr RollerRow RollerRows[] = {{2, RollerForm::AsKey}, {3, RollerForm::AsKey}, {4, RollerForm::Wheel},
                                    {5, RollerForm::AsKey}, {9, RollerForm::AsKey}, {15, RollerForm::Zoom}};

using Bytes = std::array<unsigned char, KeyRecordCodec::RecordSize>;

int valueOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

QVariantList listOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toList();
}

QVariant byteVariant(int value)
{
    return QVariant::fromValue(static_cast<unsigned char>(value));
}

int word(const Bytes& r, int at)
{
    return r[at] | r[at + 1] << 8;
}

void putWord(Bytes& r, int at, int value)
{
    r[at] = static_cast<unsigned char>(value);
    r[at + 1] = static_cast<unsigned char>(value >> 8);
}

void putByte(Bytes& r, int at, int value)
{
    r[at] = static_cast<unsigned char>(value);
}

// 12-bit travel points, two packed into three bytes from r[at].
std::pair<int, int> travelPair(const Bytes& r, int at)
{
    return {r[at] | (r[at + 1] & 0x0F) << 8, r[at + 1] >> 4 | r[at + 2] << 4};
}

void putTravelPair(Bytes& r, int at, int first, int second)
{
    putByte(r, at, first);
    putByte(r, at + 1, (second << 4) | ((first >> 8) & 0x0F));
    putByte(r, at + 2, second >> 4);
}

int fieldValue(const Field& field, const Bytes& r)
{
    switch (field.kind) {
    case FieldKind::Byte:
        return r[field.at];
    case FieldKind::Word:
        return word(r, field.at);
    case FieldKind::MatrixKey:
        return MatrixColumns * r[field.at] + r[field.at + 1];
    }
    return 0;
}

void decodeFields(FieldList list, const Bytes& r, QVariantMap& info)
{
    for (const Field* field = list.first; field != list.last; ++field)
        info.insert(QLatin1String(field->key), fieldValue(*field, r));
}

void encodeFields(FieldList list, const QVariantMap& info, Bytes& r)
{
    for (const Field* field = list.first; field != list.last; ++field) {
        const int value = valueOf(info, field->key);
        switch (field->kind) {
        case FieldKind::Byte:
            putByte(r, field->at, value);
            break;
        case FieldKind::Word:
            putWord(r, field->at, value);
            break;
        case FieldKind::MatrixKey:
            putByte(r, field->at, value / MatrixColumns);
            putByte(r, field->at + 1, value % MatrixColumns);
            break;
        }
    }
}

} // namespace

// A type's plain numbers, and what the type adds to them.
struct KeyRecordCodec::Layout
{
    FieldList fields;
    Decoder decode;
    Encoder encode;
};

KeyRecordCodec::KeyRecordCodec(const CodeTable& modifiers, const CodeTable& mouseButtons)
    : m_modifiers(modifiers)
    , m_mouseButtons(mouseButtons)
{
}

const KeyRecordCodec::Layout* KeyRecordCodec::layout(int keyType)
{
    static const Layout Layouts[] = {
        {{}, &KeyRecordCodec::decodeNothing, nullptr},
        {{}, &KeyRecordCodec::decodeKeys, &KeyRecordCodec::encodeKeys},
        {fields(MediaFields), nullptr, nullptr},
        {fields(SystemFields), nullptr, nullptr},
        {fields(WheelFields), &KeyRecordCodec::decodeMouse, &KeyRecordCodec::encodeMouse},
        {{}, &KeyRecordCodec::decodeClicks, &KeyRecordCodec::encodeClicks},
        {fields(ScrollFields), nullptr, nullptr}, // vertical
        {fields(ScrollFields), nullptr, nullptr}, // horizontal
        {{}, &KeyRecordCodec::decodeMacro, &KeyRecordCodec::encodeMacro},
        {{}, &KeyRecordCodec::decodeFunction, &KeyRecordCodec::encodeFunction},
        {fields(TapHoldFields), &KeyRecordCodec::decodeTapHold, &KeyRecordCodec::encodeTapHold}, // MT
        {fields(TapHoldFields), &KeyRecordCodec::decodeTapHold, &KeyRecordCodec::encodeTapHold}, // TGL
        {{}, &KeyRecordCodec::decodeDynamicStroke, &KeyRecordCodec::encodeDynamicStroke},
        {fields(RapidPairFields), nullptr, nullptr},
        {fields(SocdFields), nullptr, nullptr},
    };
    if (keyType < 0 || keyType >= int(std::size(Layouts)))
        return nullptr;
    return &Layouts[keyType];
}

QVariantMap KeyRecordCodec::decode(int keyType, const unsigned char* payload) const
{
    const Layout* row = layout(keyType);
    if (!row)
        return {};
    Record record {};
    record[0] = static_cast<unsigned char>(keyType);
    std::copy_n(payload, PayloadSize, record.begin() + 1);
    QVariantMap info = row->decode ? (this->*row->decode)(record) : QVariantMap();
    decodeFields(row->fields, record, info);
    return info;
}

std::optional<QByteArray> KeyRecordCodec::encode(int keyType, const QVariantMap& keyInfo) const
{
    const Layout* row = layout(keyType);
    if (!row) {
        qCDebug(lcDevice) << "No key record of type" << keyType;
        return std::nullopt;
    }
    Record record {};
    record[0] = static_cast<unsigned char>(keyType);
    encodeFields(row->fields, keyInfo, record);
    if (row->encode && !(this->*row->encode)(keyInfo, record)) {
        qCDebug(lcDevice) << "A key record of type" << keyType << "cannot hold" << keyInfo;
        return std::nullopt;
    }
    return bytesOf(record);
}

std::optional<QByteArray> KeyRecordCodec::encodeRoller(int keyType, bool pushButton, const QVariantMap& keyInfo) const
{
    const auto row = std::find_if(std::begin(RollerRows), std::end(RollerRows),
                                  [keyType](const RollerRow& candidate) { return candidate.keyType == keyType; });
    if (row == std::end(RollerRows)) {
        qCDebug(lcDevice) << "No roller record of type" << keyType;
        return std::nullopt;
    }
    Record r {};
    r[0] = static_cast<unsigned char>(keyType);
    switch (row->form) {
    case RollerForm::AsKey:
        return encode(keyType, keyInfo);
    case RollerForm::Wheel:
        if (pushButton) {
            r[1] = maskOf(m_mouseButtons, keyInfo.value(QStringLiteral("MouseKeyList")));
        } else {
            encodeFields(fields(WheelFields), keyInfo, r);
        }
        break;
    case RollerForm::Zoom:
        r[1] = ZoomFlag;
        r[2] = ZoomModifier;
        putWord(r, 8, ZoomWord);
        putByte(r, 10, valueOf(keyInfo, "mouse_key"));
        PointerMove {valueOf(keyInfo, "X"), valueOf(keyInfo, "Y")}.pack(&r[11]);
        putByte(r, ZoomStepByte, valueOf(keyInfo, "verRoller"));
        break;
    }
    return bytesOf(r);
}

QVariantMap KeyRecordCodec::decodeZoom(const unsigned char* payload)
{
    return {{QStringLiteral("sKeyCode"), int(payload[ZoomStepByte - 1])}};
}

// Disabled.
QVariantMap KeyRecordCodec::decodeNothing(const Record&) const
{
    return {{QStringLiteral("KeyCode"), 0}};
}

// A key or key combination. A lone modifier is kept as the modifier alone and
// reads back as a single key.
QVariantMap KeyRecordCodec::decodeKeys(const Record& r) const
{
    const int count = std::min<int>(r[1], MaxKeyCodes);
    QVariantList keys;
    for (int i = 0; i < count; ++i)
        keys.append(int(r[3 + i]));
    const QVariantList modifiers = codesOf(m_modifiers, r[2], false);
    const bool loneModifier = keys.isEmpty() && modifiers.size() == 1;
    const bool combination = count > 1 || !modifiers.isEmpty();
    return {{QStringLiteral("KeyCodeList"), loneModifier ? modifiers : keys},
            {QStringLiteral("ModifyKeyList"), modifiers},
            {QStringLiteral("SKeyType"), combination && !loneModifier ? 1 : 0}};
}

bool KeyRecordCodec::encodeKeys(const QVariantMap& info, Record& r) const
{
    const QVariantList keys = listOf(info, "KeyCodeList");
    if (keys.size() > MaxKeyCodes)
        return false;
    const QVariant modifiers = info.value(QStringLiteral("ModifyKeyList"));
    const auto lone = keys.size() == 1 && modifiers.toList().isEmpty()
        ? m_modifiers.indexes.constFind(keys.first().toInt())
        : m_modifiers.indexes.constEnd();
    if (lone != m_modifiers.indexes.constEnd()) {
        r[2] = static_cast<unsigned char>(1 << *lone);
        return true;
    }
    putByte(r, 1, keys.size());
    r[2] = maskOf(m_modifiers, modifiers);
    for (int i = 0; i < keys.size(); ++i)
        putByte(r, 3 + i, keys.at(i).toInt());
    return true;
}

// Buttons, a pointer move and wheel steps (read back as 0-255).
QVariantMap KeyRecordCodec::decodeMouse(const Record& r) const
{
    const PointerMove move = PointerMove::unpack(&r[2]);
    return {{QStringLiteral("MouseKeyList"), codesOf(m_mouseButtons, r[1], true)},
            {QStringLiteral("X"), move.x},
            {QStringLiteral("Y"), move.y}};
}

bool KeyRecordCodec::encodeMouse(const QVariantMap& info, Record& r) const
{
    r[1] = maskOf(m_mouseButtons, info.value(QStringLiteral("MouseKeyList")));
    PointerMove {valueOf(info, "X"), valueOf(info, "Y")}.pack(&r[2]);
    return true;
}

// Buttons clicked: "SKeyType" 1 with count and times, 0 held (press time
// 0xFFFF), 2 plain.
QVariantMap KeyRecordCodec::decodeClicks(const Record& r) const
{
    if (r[1] == 0)
        return {{QStringLiteral("SKeyType"), 2}};
    QVariantMap info {{QStringLiteral("MouseKeyList"), codesOf(m_mouseButtons, r[1], true)}};
    if (r[2] != 0) {
        info.insert(QStringLiteral("SKeyType"), 1);
        info.insert(QStringLiteral("ClickCount"), int(r[2]));
        info.insert(QStringLiteral("PressTime"), word(r, 3));
        info.insert(QStringLiteral("RelaseTime"), word(r, 5));
    } else if (word(r, 3) == HeldPress) {
        info.insert(QStringLiteral("SKeyType"), 0);
    } else if (word(r, 3) == 0) {
        info.insert(QStringLiteral("SKeyType"), 2);
    }
    return info;
}

bool KeyRecordCodec::encodeClicks(const QVariantMap& info, Record& r) const
{
    r[1] = maskOf(m_mouseButtons, info.value(QStringLiteral("MouseKeyList")));
    switch (valueOf(info, "SKeyType")) {
    case 1:
        putByte(r, 2, valueOf(info, "ClickCount"));
        putWord(r, 3, valueOf(info, "PressTime"));
        putWord(r, 5, valueOf(info, "RelaseTime"));
        break;
    case 0:
        putWord(r, 3, HeldPress);
        break;
    default:
        break;
    }
    return true;
}

// A macro: one word holds the cycle count or the play mode.
QVariantMap KeyRecordCodec::decodeMacro(const Record& r) const
{
    const int cycles = word(r, 1);
    return {{QStringLiteral("SKeyType"), MacroPlayMode::modeOf(quint16(cycles))},
            {QStringLiteral("MacroID"), int(r[3])},
            {QStringLiteral("CycleNumber"), cycles}};
}

bool KeyRecordCodec::encodeMacro(const QVariantMap& info, Record& r) const
{
    std::optional<quint16> cycles = MacroPlayMode::WhilePressedWord;
    switch (valueOf(info, "SKeyType")) {
    case MacroPlayMode::Repeat:
        cycles = MacroPlayMode::repeatWord(valueOf(info, "CycleNumber"));
        break;
    case MacroPlayMode::Toggle:
        cycles = MacroPlayMode::ToggleWord;
        break;
    default:
        break;
    }
    if (!cycles)
        return false;
    putWord(r, 1, *cycles);
    putByte(r, 3, valueOf(info, "MacroID"));
    return true;
}

// A keyboard function; the profile switch carries its profile.
QVariantMap KeyRecordCodec::decodeFunction(const Record& r) const
{
    const int code = r[1];
    if (code >= FirstBluetoothChannel && code <= LastBluetoothChannel)
        return {{QStringLiteral("KeyCode"), 0}};
    if (code == ProfileSwitch)
        return {{QStringLiteral("KeyCode"), code}, {QStringLiteral("Index"), int(r[2])}};
    return {{QStringLiteral("KeyCode"), code}};
}

bool KeyRecordCodec::encodeFunction(const QVariantMap& info, Record& r) const
{
    putByte(r, 1, valueOf(info, "KeyCode"));
    if (r[1] == ProfileSwitch)
        putByte(r, 2, valueOf(info, "Index"));
    return true;
}

// MT and TGL: a hold time, then the click's action and the hold's.
QVariantMap KeyRecordCodec::decodeTapHold(const Record& r) const
{
    return {{QStringLiteral("SingleClick"), decodeAction(r, 3)}, {QStringLiteral("LongPress"), decodeAction(r, 6)}};
}

bool KeyRecordCodec::encodeTapHold(const QVariantMap& info, Record& r) const
{
    encodeAction(info.value(QStringLiteral("SingleClick")).toMap(), r, 3);
    encodeAction(info.value(QStringLiteral("LongPress")).toMap(), r, 6);
    return true;
}

QVariantMap KeyRecordCodec::decodeAction(const Record& r, int at) const
{
    const int kind = r[at];
    QVariantMap action {{QStringLiteral("SKeyType"), kind}};
    if (kind == ComboAction) {
        action.insert(QStringLiteral("ModifyKeyList"), codesOf(m_modifiers, r[at + 1], true));
        action.insert(QStringLiteral("KeyCode"), int(r[at + 2]));
    } else if (kind == MediaAction) {
        action.insert(QStringLiteral("KeyCode"), word(r, at + 1));
    } else if (kind <= LastPlainAction) {
        action.insert(QStringLiteral("KeyCode"), int(r[at + 1]));
    }
    return action;
}

void KeyRecordCodec::encodeAction(const QVariantMap& action, Record& r, int at) const
{
    const int kind = valueOf(action, "SKeyType");
    putByte(r, at, kind);
    if (kind == MediaAction) {
        putWord(r, at + 1, valueOf(action, "KeyCode"));
    } else if (kind == ComboAction || kind < 0 || kind > LastPlainAction) {
        r[at + 1] = maskOf(m_modifiers, action.value(QStringLiteral("ModifyKeyList")));
        putByte(r, at + 2, valueOf(action, "KeyCode"));
    } else {
        putByte(r, at + 1, valueOf(action, "KeyCode"));
    }
}

// DKS: two press and two release travel points, and four action keys with
// the points at which each acts.
QVariantMap KeyRecordCodec::decodeDynamicStroke(const Record& r) const
{
    const auto press = travelPair(r, 1);
    const auto release = travelPair(r, 4);
    QVariantList keys;
    for (int key = 0; key < ActionKeys; ++key) {
        QVariantMap entry {{QStringLiteral("KeyID"), key}, {QStringLiteral("KeyCode"), int(r[11 + key])}};
        for (int bit = 0; bit < int(std::size(PositionFlags)); ++bit)
            entry.insert(QLatin1String(PositionFlags[bit]), (r[7 + key] >> bit) & 1);
        keys.append(entry);
    }
    return {{QStringLiteral("PressOne"), press.first},
            {QStringLiteral("PressTwo"), press.second},
            {QStringLiteral("ReleaseOne"), release.first},
            {QStringLiteral("ReleaseTwo"), release.second},
            {QStringLiteral("KeyList"), keys}};
}

// An action key numbered outside 0-3 has no place in the record.
bool KeyRecordCodec::encodeDynamicStroke(const QVariantMap& info, Record& r) const
{
    putTravelPair(r, 1, valueOf(info, "PressOne"), valueOf(info, "PressTwo"));
    putTravelPair(r, 4, valueOf(info, "ReleaseOne"), valueOf(info, "ReleaseTwo"));
    for (const QVariant& item : listOf(info, "KeyList")) {
        const QVariantMap entry = item.toMap();
        const int key = valueOf(entry, "KeyID");
        if (key < 0 || key >= ActionKeys)
            continue;
        putByte(r, 11 + key, valueOf(entry, "KeyCode"));
        unsigned char flags = 0;
        for (int bit = 0; bit < int(std::size(PositionFlags)); ++bit)
            flags |= (valueOf(entry, PositionFlags[bit]) & 1) << bit;
        r[7 + key] = flags;
    }
    return true;
}

unsigned char KeyRecordCodec::maskOf(const CodeTable& table, const QVariant& codes)
{
    unsigned char mask = 0;
    for (const QVariant& code : codes.toList()) {
        const auto bit = table.indexes.constFind(code.toInt());
        if (bit != table.indexes.constEnd())
            mask |= static_cast<unsigned char>(1 << *bit);
    }
    return mask;
}

QVariantList KeyRecordCodec::codesOf(const CodeTable& table, unsigned char mask, bool asBytes)
{
    QVariantList codes;
    for (int bit = 0; bit < table.codes.size(); ++bit) {
        if (mask & (1 << bit)) {
            const int code = quint8(table.codes.at(bit));
            codes.append(asBytes ? byteVariant(code) : QVariant(code));
        }
    }
    return codes;
}

QByteArray KeyRecordCodec::bytesOf(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(record.data()), int(record.size()));
}
