#include "MacroCodec.h"

#include "MacroPlayMode.h"
#include "PointerMove.h"
#include "core/DeviceLog.h"
#include "core/Utf8Record.h"

#include <QtEndian>

#include <algorithm>

namespace {

enum ElementType { Key = 0, MouseButton = 1, Delay = 2, Move = 3, HorizontalWheel = 4, VerticalWheel = 5 };

constexpr int UnitSize = 3;
constexpr int MoveUnitSize = UnitSize + PointerMove::PackedSize;
constexpr int WheelUnitSize = 10;
constexpr int VerticalStepAt = 8;
constexpr int HorizontalStepAt = 9;
constexpr int DelayCode = 0;
constexpr int FirstButton = 0xF0;
constexpr int LastButton = 0xF4;
constexpr int MoveCode = 0xF7;
constexpr int WheelCode = 0xF8;
constexpr int LastCode = 0xFF;
// Delays are kept in 15 bits.
constexpr uint MaxDelay = 32767;
constexpr uint ClampedDelay = 30000;

constexpr char NoName = char(0xFF);

using Policy = MacroCodec::Policy;

bool isButton(int code)
{
    return code >= FirstButton && code <= LastButton;
}

// The code a key or button element may carry: one that reads back as it.
bool isElementCode(int type, int code)
{
    if (type == MouseButton)
        return isButton(code);
    return code > DelayCode && code <= LastCode && !isButton(code) && code != MoveCode && code != WheelCode;
}

int unitSize(int code)
{
    switch (code) {
    case MoveCode:
        return MoveUnitSize;
    case WheelCode:
        return WheelUnitSize;
    default:
        return UnitSize;
    }
}

uint clampedDelay(uint delay, const Policy& policy)
{
    if (delay > MaxDelay)
        delay = ClampedDelay;
    return std::max(delay, policy.delayFloor);
}

quint16 wordAt(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

void putWord(QByteArray& bytes, int at, uint value)
{
    qToLittleEndian(quint16(value), bytes.data() + at);
}

// Places units one after another. A delay element sets the delay after the
// unit before it; a first delay becomes a pure-delay unit, and a second one
// in a row is added or gets a unit of its own, as the policy says.
class Writer
{
public:
    Writer(int capacity, bool ignoreDelay, const Policy& policy)
        : m_bytes(capacity, '\0')
        , m_ignoreDelay(ignoreDelay)
        , m_policy(policy)
    {
    }

    // False when the element does not fit or cannot be stored.
    bool add(const QVariantMap& element)
    {
        switch (element.value(QStringLiteral("Type")).toUInt()) {
        case Key:
        case MouseButton:
            return addEvent(element);
        case Delay:
            return addDelay(element.value(QStringLiteral("Delay")).toUInt());
        case Move:
            return addMove(element.value(QStringLiteral("X")).toInt(), element.value(QStringLiteral("Y")).toInt());
        case HorizontalWheel:
        case VerticalWheel:
            return addWheel(element.value(QStringLiteral("Type")).toInt(),
                            element.value(QStringLiteral("KeyCode")).toInt());
        default:
            return true;
        }
    }

    QByteArray finish(quint16 cycleWord, bool emptyList)
    {
        if (m_lastCloses && !m_delayed)
            putWord(m_bytes, m_last, m_policy.closingWord);
        if (emptyList && m_policy.emptyList == Policy::EmptyList::EmptyUnit && m_bytes.size() >= m_end + UnitSize)
            m_end += UnitSize;
        putWord(m_bytes, 0, uint(m_end));
        putWord(m_bytes, 2, cycleWord);
        return m_bytes.left(m_end);
    }

private:
    bool addEvent(const QVariantMap& element)
    {
        const int type = element.value(QStringLiteral("Type")).toInt();
        const int code = element.value(QStringLiteral("KeyCode")).toInt();
        if (!isElementCode(type, code)) {
            qCDebug(lcDevice) << "A macro cannot store code" << code << "as type" << type;
            return false;
        }
        m_pressed = element.value(QStringLiteral("Action")).toInt() != 0;
        return place(UnitSize, code, quint8(element.value(QStringLiteral("Action")).toInt()), false);
    }

    bool addDelay(uint delay)
    {
        delay = m_ignoreDelay ? m_policy.delayFloor : clampedDelay(delay, m_policy);
        const bool added = m_delayed && m_policy.delayRun == Policy::DelayRun::Added;
        const bool alone = m_last < 0 || (m_delayed && !added);
        if (alone && m_ignoreDelay)
            return true;
        if (alone && !place(UnitSize, DelayCode, 0, false))
            return false;
        uint word = wordAt(m_bytes, m_last);
        if (m_policy.movesCarryPress && quint8(m_bytes.at(m_last + 2)) == MoveCode)
            word = (word & ~1u) | (m_pressed ? 1 : 0);
        if (added && !m_ignoreDelay)
            delay = clampedDelay((word >> 1) + delay, m_policy);
        putWord(m_bytes, m_last, (added ? word & 1 : quint8(word)) | delay * 2);
        m_delayed = true;
        return true;
    }

    bool addMove(int x, int y)
    {
        if (x == 0 && y == 0)
            return true;
        if (!place(MoveUnitSize, MoveCode, 0, true))
            return false;
        PointerMove {x, y}.pack(reinterpret_cast<unsigned char*>(m_bytes.data()) + m_last + UnitSize);
        return true;
    }

    bool addWheel(int type, int step)
    {
        if (!m_policy.wheelUnits)
            return true;
        if (!place(WheelUnitSize, WheelCode, 0, true))
            return false;
        m_bytes[m_last + (type == VerticalWheel ? VerticalStepAt : HorizontalStepAt)] = char(step);
        return true;
    }

    bool place(int size, int code, int word, bool closes)
    {
        if (m_end + size > m_bytes.size()) {
            qCDebug(lcDevice) << "A macro holds" << m_bytes.size() << "bytes at most";
            return false;
        }
        m_last = m_end;
        m_end += size;
        putWord(m_bytes, m_last, uint(word));
        m_bytes[m_last + 2] = char(code);
        m_lastCloses = closes;
        m_delayed = false;
        return true;
    }

    QByteArray m_bytes;
    const bool m_ignoreDelay;
    const Policy& m_policy;
    int m_end = MacroCodec::HeaderSize;
    // Start of the last unit placed; -1 before the first.
    int m_last = -1;
    // The last unit is a move or wheel step, which the closing word ends.
    bool m_lastCloses = false;
    // The last unit has its delay.
    bool m_delayed = false;
    // The last key or button element was a press.
    bool m_pressed = false;
};

// Modes other than the three leave the word 0; a repeat count that would
// read as a mode is refused.
std::optional<quint16> cycleWord(const QVariantMap& macro)
{
    switch (macro.value(QStringLiteral("PlayType")).toInt()) {
    case MacroPlayMode::Repeat:
        return MacroPlayMode::repeatWord(macro.value(QStringLiteral("CycleNumber")).toInt());
    case MacroPlayMode::Toggle:
        return MacroPlayMode::ToggleWord;
    case MacroPlayMode::WhilePressed:
        return MacroPlayMode::WhilePressedWord;
    default:
        return quint16(0);
    }
}

QVariantMap delayElement(int delay)
{
    return {{QStringLiteral("Type"), int(Delay)}, {QStringLiteral("Delay"), delay}};
}

// The key, button, move or wheel step of the unit at `at`; none for a wheel
// unit without a step.
std::optional<QVariantMap> eventAt(const QByteArray& record, int at, int code, int word)
{
    if (code == WheelCode) {
        const int horizontal = qint8(record.at(at + HorizontalStepAt));
        const int vertical = qint8(record.at(at + VerticalStepAt));
        if (horizontal == 0 && vertical == 0)
            return std::nullopt;
        return QVariantMap {{QStringLiteral("Type"), int(horizontal != 0 ? HorizontalWheel : VerticalWheel)},
                            {QStringLiteral("KeyCode"), horizontal != 0 ? horizontal : vertical}};
    }
    if (code == MoveCode) {
        const PointerMove move =
            PointerMove::unpack(reinterpret_cast<const unsigned char*>(record.constData()) + at + UnitSize);
        return QVariantMap {
            {QStringLiteral("Type"), int(Move)}, {QStringLiteral("X"), move.x}, {QStringLiteral("Y"), move.y}};
    }
    return QVariantMap {{QStringLiteral("Type"), int(isButton(code) ? MouseButton : Key)},
                        {QStringLiteral("KeyCode"), code},
                        {QStringLiteral("Action"), word & 1}};
}

} // namespace

std::optional<QByteArray> MacroCodec::encode(const QVariantMap& macro, int capacity, const Policy& policy)
{
    const std::optional<quint16> cycles = cycleWord(macro);
    if (!cycles || capacity < HeaderSize)
        return std::nullopt;
    Writer writer(capacity, macro.value(QStringLiteral("IgnoreDelay")).toBool(), policy);
    const QVariantList elements = macro.value(QStringLiteral("InfoList")).toList();
    for (const QVariant& element : elements) {
        if (!writer.add(element.toMap()))
            return std::nullopt;
    }
    return writer.finish(*cycles, elements.isEmpty());
}

int MacroCodec::length(const QByteArray& record)
{
    return record.size() < 2 ? 0 : wordAt(record, 0);
}

// A unit that runs past the length is read with the bytes past it as 0, as
// the device plays it; only a wheel step needs all of its bytes.
QVariantMap MacroCodec::decode(const QByteArray& stored, const Policy& policy)
{
    const int end = std::min(length(stored), int(stored.size()));
    QByteArray record = stored.left(end);
    record.append(QByteArray(WheelUnitSize, '\0'));
    const quint16 cycles = stored.size() >= HeaderSize ? wordAt(stored, 2) : 0;
    const int mode = MacroPlayMode::modeOf(cycles);
    QVariantList elements;
    bool delaysIgnored = true;
    // Where the empty macro is one empty unit, a body of zeros is that.
    const bool emptyBody = policy.emptyList == Policy::EmptyList::EmptyUnit
        && std::all_of(record.cbegin() + std::min(HeaderSize, end), record.cbegin() + end,
                       [](char byte) { return byte == 0; });
    for (int at = emptyBody ? end : HeaderSize; at < end;) {
        const int code = quint8(record.at(at + 2));
        const int size = unitSize(code);
        if (code == WheelCode && at + size > end)
            break;
        const int word = wordAt(record, at);
        if (code != DelayCode) {
            if (const std::optional<QVariantMap> event = eventAt(record, at, code, word))
                elements.append(*event);
        }
        const int delay = word >> 1;
        if (code == DelayCode || delay != 0) {
            elements.append(delayElement(delay));
            delaysIgnored = delaysIgnored && uint(delay) == policy.delayFloor;
        }
        at += size;
    }
    return {{QStringLiteral("PlayType"), mode},
            {QStringLiteral("CycleNumber"), mode == MacroPlayMode::Repeat ? int(cycles) : 0},
            {QStringLiteral("IgnoreDelay"), !elements.isEmpty() && delaysIgnored},
            {QStringLiteral("InfoList"), elements}};
}

QByteArray MacroCodec::nameRecord(const QString& name)
{
    return Utf8Record::fit(name, NameSize);
}

QString MacroCodec::listedName(const QByteArray& record)
{
    if (record.isEmpty() || record.at(0) == NoName)
        return QString();
    const int end = record.indexOf('\0');
    return QString::fromUtf8(record.left(end < 0 ? record.size() : end)).trimmed();
}
