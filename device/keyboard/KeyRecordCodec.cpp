#include "KeyRecordCodec.h"

#include "PointerMove.h"
#include "core/DeviceLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Type 1: the codes fill bytes 3-15.
constexpr int MaxKeyCodes = 13;
// Type 8: the play modes the cycle word stands for.
constexpr int ToggleWord = 0xFFFE;
constexpr int WhilePressedWord = 0xFFFF;
constexpr int RepeatMode = 1;
constexpr int ToggleMode = 2;
constexpr int WhilePressedMode = 3;
constexpr int MaxCycleNumber = ToggleWord - 1;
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
// Types 13 and 14: the partner key as row and column of the key matrix.
constexpr int MatrixColumns = 22;
// Type 15: Left Control, and a word the firmware expects.
constexpr unsigned char ZoomFlag = 0x01;
constexpr unsigned char ZoomModifier = 0xE0;
constexpr int ZoomWord = 500;
constexpr int ZoomStepByte = 14;

// How a roller position stores the types it takes.
enum class RollerForm { AsKey, Wheel, Zoom };
struct RollerRow
{
    int keyType;
    RollerForm form;
};
constexpr RollerRow RollerRows[] = {{2, RollerForm::AsKey}, {3, RollerForm::AsKey}, {4, RollerForm::Wheel},
                                    {5, RollerForm::AsKey}, {9, RollerForm::AsKey}, {15, RollerForm::Zoom}};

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

template<std::size_t N>
int word(const std::array<unsigned char, N>& r, int at)
{
    return r[at] | r[at + 1] << 8;
}

template<std::size_t N>
void putWord(std::array<unsigned char, N>& r, int at, int value)
{
    r[at] = static_cast<unsigned char>(value);
    r[at + 1] = static_cast<unsigned char>(value >> 8);
}

template<std::size_t N>
void putByte(std::array<unsigned char, N>& r, int at, int value)
{
    r[at] = static_cast<unsigned char>(value);
}

// 12-bit travel points, two packed into three bytes from r[at].
template<std::size_t N>
std::pair<int, int> travelPair(const std::array<unsigned char, N>& r, int at)
{
    return {r[at] | (r[at + 1] & 0x0F) << 8, r[at + 1] >> 4 | r[at + 2] << 4};
}

template<std::size_t N>
void putTravelPair(std::array<unsigned char, N>& r, int at, int first, int second)
{
    putByte(r, at, first);
    putByte(r, at + 1, (second << 4) | ((first >> 8) & 0x0F));
    putByte(r, at + 2, second >> 4);
}

} // namespace

KeyRecordCodec::KeyRecordCodec(const CodeTable& modifiers, const CodeTable& mouseButtons)
    : m_modifiers(modifiers)
    , m_mouseButtons(mouseButtons)
{
}

const KeyRecordCodec::Layout* KeyRecordCodec::layout(int keyType)
{
    static const Layout Layouts[] = {
        {&KeyRecordCodec::decodeNothing, &KeyRecordCodec::encodeNothing},
        {&KeyRecordCodec::decodeKeys, &KeyRecordCodec::encodeKeys},
        {&KeyRecordCodec::decodeMedia, &KeyRecordCodec::encodeMedia},
        {&KeyRecordCodec::decodeSystem, &KeyRecordCodec::encodeSystem},
        {&KeyRecordCodec::decodeMouse, &KeyRecordCodec::encodeMouse},
        {&KeyRecordCodec::decodeClicks, &KeyRecordCodec::encodeClicks},
        {&KeyRecordCodec::decodeScroll, &KeyRecordCodec::encodeScroll}, // vertical
        {&KeyRecordCodec::decodeScroll, &KeyRecordCodec::encodeScroll}, // horizontal
        {&KeyRecordCodec::decodeMacro, &KeyRecordCodec::encodeMacro},
        {&KeyRecordCodec::decodeFunction, &KeyRecordCodec::encodeFunction},
        {&KeyRecordCodec::decodeTapHold, &KeyRecordCodec::encodeTapHold}, // MT
        {&KeyRecordCodec::decodeTapHold, &KeyRecordCodec::encodeTapHold}, // TGL
        {&KeyRecordCodec::decodeDynamicStroke, &KeyRecordCodec::encodeDynamicStroke},
        {&KeyRecordCodec::decodeRapidPair, &KeyRecordCodec::encodeRapidPair},
        {&KeyRecordCodec::decodeSocd, &KeyRecordCodec::encodeSocd},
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
    return (this->*row->decode)(record);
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
    if (!(this->*row->encode)(keyInfo, record)) {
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
            putByte(r, 5, valueOf(keyInfo, "VerticalRoller"));
            putByte(r, 6, valueOf(keyInfo, "HorizontalRoller"));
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

bool KeyRecordCodec::encodeNothing(const QVariantMap&, Record&) const
{
    return true;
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

QVariantMap KeyRecordCodec::decodeMedia(const Record& r) const
{
    return {{QStringLiteral("KeyCode"), word(r, 1)}};
}

bool KeyRecordCodec::encodeMedia(const QVariantMap& info, Record& r) const
{
    putWord(r, 1, valueOf(info, "KeyCode"));
    return true;
}

QVariantMap KeyRecordCodec::decodeSystem(const Record& r) const
{
    return {{QStringLiteral("KeyCode"), int(r[1])}};
}

bool KeyRecordCodec::encodeSystem(const QVariantMap& info, Record& r) const
{
    putByte(r, 1, valueOf(info, "KeyCode"));
    return true;
}

// Buttons, a pointer move and wheel steps (read back as 0-255).
QVariantMap KeyRecordCodec::decodeMouse(const Record& r) const
{
    const PointerMove move = PointerMove::unpack(&r[2]);
    return {{QStringLiteral("MouseKeyList"), codesOf(m_mouseButtons, r[1], true)},
            {QStringLiteral("X"), move.x},
            {QStringLiteral("Y"), move.y},
            {QStringLiteral("VerticalRoller"), int(r[5])},
            {QStringLiteral("HorizontalRoller"), int(r[6])}};
}

bool KeyRecordCodec::encodeMouse(const QVariantMap& info, Record& r) const
{
    r[1] = maskOf(m_mouseButtons, info.value(QStringLiteral("MouseKeyList")));
    PointerMove {valueOf(info, "X"), valueOf(info, "Y")}.pack(&r[2]);
    putByte(r, 5, valueOf(info, "VerticalRoller"));
    putByte(r, 6, valueOf(info, "HorizontalRoller"));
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

// Vertical or horizontal scrolling; the interval reads back as written.
QVariantMap KeyRecordCodec::decodeScroll(const Record& r) const
{
    return {{QStringLiteral("SKeyType"), int(r[1])},
            {QStringLiteral("ScrollGrids"), int(r[2])},
            {QStringLiteral("TimeInterval"), word(r, 3)}};
}

bool KeyRecordCodec::encodeScroll(const QVariantMap& info, Record& r) const
{
    putByte(r, 1, valueOf(info, "SKeyType"));
    putByte(r, 2, valueOf(info, "ScrollGrids"));
    putWord(r, 3, valueOf(info, "TimeInterval"));
    return true;
}

// A macro: one word holds the cycle count or the play mode.
QVariantMap KeyRecordCodec::decodeMacro(const Record& r) const
{
    const int cycles = word(r, 1);
    const int mode = cycles == ToggleWord ? ToggleMode : cycles == WhilePressedWord ? WhilePressedMode : RepeatMode;
    return {{QStringLiteral("SKeyType"), mode},
            {QStringLiteral("MacroID"), int(r[3])},
            {QStringLiteral("CycleNumber"), cycles}};
}

bool KeyRecordCodec::encodeMacro(const QVariantMap& info, Record& r) const
{
    const int mode = valueOf(info, "SKeyType");
    const int cycles = valueOf(info, "CycleNumber");
    if (mode == RepeatMode && (cycles < 0 || cycles > MaxCycleNumber))
        return false;
    putWord(r, 1, mode == ToggleMode ? ToggleWord : mode == RepeatMode ? cycles : WhilePressedWord);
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
    return {{QStringLiteral("TimeInterval"), word(r, 1)},
            {QStringLiteral("SingleClick"), decodeAction(r, 3)},
            {QStringLiteral("LongPress"), decodeAction(r, 6)}};
}

bool KeyRecordCodec::encodeTapHold(const QVariantMap& info, Record& r) const
{
    putWord(r, 1, valueOf(info, "TimeInterval"));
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

// RS: the key and its partner; the deeper pressed one triggers.
QVariantMap KeyRecordCodec::decodeRapidPair(const Record& r) const
{
    return {{QStringLiteral("RapidTrigger"), int(r[1])},
            {QStringLiteral("CorrelationKeyID"), MatrixColumns * r[2] + r[3]},
            {QStringLiteral("KeyType"), int(r[4])},
            {QStringLiteral("KeyCode"), word(r, 5)},
            {QStringLiteral("TriggerValue"), word(r, 7)}};
}

bool KeyRecordCodec::encodeRapidPair(const QVariantMap& info, Record& r) const
{
    const int partner = valueOf(info, "CorrelationKeyID");
    putByte(r, 1, valueOf(info, "RapidTrigger"));
    putByte(r, 2, partner / MatrixColumns);
    putByte(r, 3, partner % MatrixColumns);
    putByte(r, 4, valueOf(info, "KeyType"));
    putWord(r, 5, valueOf(info, "KeyCode"));
    putWord(r, 7, valueOf(info, "TriggerValue"));
    return true;
}

// SOCD: the key and its partner with a resolution mode.
QVariantMap KeyRecordCodec::decodeSocd(const Record& r) const
{
    return {{QStringLiteral("ModeType"), int(r[1])},
            {QStringLiteral("RapidTrigger"), int(r[2])},
            {QStringLiteral("BottomTogetherTrigger"), int(r[3])},
            {QStringLiteral("CorrelationKeyID"), MatrixColumns * r[4] + r[5]},
            {QStringLiteral("KeyType"), int(r[6])},
            {QStringLiteral("KeyCode"), word(r, 7)},
            {QStringLiteral("PriorityTrigger"), int(r[9])},
            {QStringLiteral("TriggerValue"), word(r, 10)}};
}

bool KeyRecordCodec::encodeSocd(const QVariantMap& info, Record& r) const
{
    const int partner = valueOf(info, "CorrelationKeyID");
    putByte(r, 1, valueOf(info, "ModeType"));
    putByte(r, 2, valueOf(info, "RapidTrigger"));
    putByte(r, 3, valueOf(info, "BottomTogetherTrigger"));
    putByte(r, 4, partner / MatrixColumns);
    putByte(r, 5, partner % MatrixColumns);
    putByte(r, 6, valueOf(info, "KeyType"));
    putWord(r, 7, valueOf(info, "KeyCode"));
    putByte(r, 9, valueOf(info, "PriorityTrigger"));
    putWord(r, 10, valueOf(info, "TriggerValue"));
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
