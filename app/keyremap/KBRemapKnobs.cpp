// KBRemapManager: the functions of the knob's five positions, read from the
// keyboard and chosen from the two lists of kb_common.json.

#include "KBRemapManager.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "keyremap/MacroManager.h"

#include <QDebug>

namespace {

const QString CommonFile = QStringLiteral("kb_common.json");
// A scroll of -3 in the keyboard's 8 bits.
constexpr int Minus3 = 253;

struct RollerRow
{
    const char* keyName;
    void (KBRemapManager::*changed)();
};

// By position, from 1.
constexpr RollerRow Rollers[] = {
    {"LeftRoller", &KBRemapManager::leftRollerTextChanged},
    {"RightRoller", &KBRemapManager::rightRollerTextChanged},
    {"ForwardRoller", &KBRemapManager::forwordRollerTextChanged},
    {"BackRoller", &KBRemapManager::backRollerTextChanged},
    {"ClickRoller", &KBRemapManager::clickRollerTextChanged},
};

// The entries' names that key caps draw as symbols, which the knob's label
// faces lack: each language, English too, gives them in words here, where
// the label looks first. Marked for the translation files only.
[[maybe_unused]] const char* const SymbolNames[] = {
    QT_TRANSLATE_NOOP("KBRemapManager", "►►|"), QT_TRANSLATE_NOOP("KBRemapManager", "|◄◄"),
    QT_TRANSLATE_NOOP("KBRemapManager", "►||"), QT_TRANSLATE_NOOP("KBRemapManager", "📢✕"),
    QT_TRANSLATE_NOOP("KBRemapManager", "📢➕"),  QT_TRANSLATE_NOOP("KBRemapManager", "📢➖"),
    QT_TRANSLATE_NOOP("KBRemapManager", "📱"),   QT_TRANSLATE_NOOP("KBRemapManager", "✉"),
    QT_TRANSLATE_NOOP("KBRemapManager", "🏠"),
};

// The press list's mouse buttons, which kb_common.json names and the page
// shows through the translation. Marked for the translation files only.
[[maybe_unused]] const char* const ButtonNames[] = {
    QT_TRANSLATE_NOOP("KBRemapManager", "Left Click"),   QT_TRANSLATE_NOOP("KBRemapManager", "Right Click"),
    QT_TRANSLATE_NOOP("KBRemapManager", "Middle Click"), QT_TRANSLATE_NOOP("KBRemapManager", "Forward Button"),
    QT_TRANSLATE_NOOP("KBRemapManager", "Back Button"),
};

// Shown in English, translated where the page shows it, as the lists are.
const char* const DoubleClick = QT_TRANSLATE_NOOP("KBRemapManager", "Double Click");

int rollerNamed(const QString& keyName)
{
    for (int i = 0; i < KBRemapManager::ClickRoller; ++i) {
        if (keyName == QLatin1String(Rollers[i].keyName))
            return i + 1;
    }
    return 0;
}

// The scroll choices of the turning list, by their index in it.
struct Scroll
{
    int index;
    int vertical;
    int horizontal;
    const char* text;
};

constexpr Scroll Scrolls[] = {
    {2, 3, 0, QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Up")},
    {3, Minus3, 0, QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Down")},
    {4, 0, Minus3, QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Left")},
    {5, 0, 3, QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Right")},
};

const Scroll* scrollAt(int index)
{
    for (const Scroll& scroll : Scrolls) {
        if (scroll.index == index)
            return &scroll;
    }
    return nullptr;
}

// A vertical scroll names the function before a horizontal one.
const Scroll* scrollOf(int vertical, int horizontal)
{
    for (const Scroll& scroll : Scrolls) {
        if (scroll.vertical ? vertical == scroll.vertical : horizontal == scroll.horizontal)
            return &scroll;
    }
    return nullptr;
}

// Zooming is a Control-modified vertical scroll.
struct Zoom
{
    int code;
    int vertical;
    const char* text;
};

constexpr Zoom Zooms[] = {{0x57, 3, QT_TRANSLATE_NOOP("KBRemapManager", "Zoom In")},
                          {0x2D, Minus3, QT_TRANSLATE_NOOP("KBRemapManager", "Zoom out")}};

const Zoom* zoomWhere(bool (*matches)(const Zoom&, int), int value)
{
    for (const Zoom& zoom : Zooms) {
        if (matches(zoom, value))
            return &zoom;
    }
    return nullptr;
}

const Zoom* zoomOfCode(int code)
{
    return zoomWhere([](const Zoom& zoom, int value) { return zoom.code == value; }, code);
}

const Zoom* zoomOfScroll(int vertical)
{
    return zoomWhere([](const Zoom& zoom, int value) { return zoom.vertical == value; }, vertical);
}

} // namespace

QString KBRemapManager::rollerText(int rollerType) const
{
    return rollerType >= LeftRoller && rollerType <= ClickRoller ? m_rollerTexts.at(rollerType - 1) : QString();
}

void KBRemapManager::setRollerText(int rollerType, const QString& text)
{
    if (rollerType < LeftRoller || rollerType > ClickRoller)
        return;
    update(m_rollerTexts[rollerType - 1], text, Rollers[rollerType - 1].changed);
}

void KBRemapManager::setRollerList(const QVariantList& list)
{
    update(m_rollerList, list, &KBRemapManager::rollerListChanged);
}

void KBRemapManager::setClickedList(const QVariantList& list)
{
    update(m_clickedList, list, &KBRemapManager::clickedListChanged);
}

QVariantList KBRemapManager::extractRollerKeyList(const QString& kind)
{
    const bool turning = kind == QLatin1String("roller");
    if (!turning && kind != QLatin1String("clicked"))
        return {};
    QVariantList texts;
    QVariantList pairs;
    for (const QVariant& entry : KeyBoardDataHandler::loadRollerKeyboardList(kind, CommonFile)) {
        const QVariantMap choice = entry.toMap();
        texts.append(choice.value(QStringLiteral("text")).toString());
        // One element: append would take a list's elements one by one.
        pairs.append(QVariant(QVariantList {choice.value(QStringLiteral("type")).toString(),
                                            choice.value(QStringLiteral("code")).toString()}));
    }
    if (turning) {
        m_rollerPairs = pairs;
        setRollerList(texts);
    } else {
        m_clickedPairs = pairs;
        setClickedList(texts);
    }
    return texts;
}

void KBRemapManager::onKeyRollerInfoList(const QVariantMap& map)
{
    setLoaded(true);
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        toast(QStringLiteral("error"), tr("Failed to get Rollerkey information"));
        return;
    }
    // A position the keyboard could not read has no record and keeps its
    // text.
    for (const QVariant& record : map.value(QStringLiteral("DataList")).toList())
        showRollerRecord(record.toMap());
}

// The key-code entry's name, as the page shows it through the translation.
QString KBRemapManager::entryName(int code, int keyType) const
{
    MacroManager* macros = macroManager();
    return macros ? macros->getkeyConfigInfoByKeyCodeAndType(code, keyType, 0).name : QString();
}

void KBRemapManager::showRollerRecord(const QVariantMap& record)
{
    const int keyType = record.value(QStringLiteral("KeyType")).toInt();
    const QVariantMap info = record.value(QStringLiteral("KeyInfo")).toMap();
    const int position = rollerNamed(record.value(QStringLiteral("KeyName")).toString());
    if (!record.value(QStringLiteral("keyRollerType")).toBool() || position == 0)
        return;
    const bool press = position == ClickRoller;
    const int code = info.value(QStringLiteral("KeyCode")).toInt();
    switch (keyType) {
    case KeyTypes::Multimedia:
        setRollerText(position, entryName(code, keyType));
        return;
    case KeyTypes::System:
        if (press)
            setRollerText(position, entryName(code, keyType));
        return;
    case KeyTypes::Mouse: {
        const QVariantList buttons = info.value(QStringLiteral("MouseKeyList")).toList();
        const QString name = buttons.isEmpty() ? QString() : entryName(buttons.first().toInt(), keyType);
        const Scroll* scroll = press ? nullptr
                                     : scrollOf(info.value(QStringLiteral("VerticalRoller")).toInt(),
                                                info.value(QStringLiteral("HorizontalRoller")).toInt());
        setRollerText(position, scroll ? QString::fromLatin1(scroll->text) : name);
        return;
    }
    case KeyTypes::ClickPattern:
        qDebug() << "skeyType" << info.value(QStringLiteral("SKeyType")).toInt() << "ClickCount"
                 << info.value(QStringLiteral("ClickCount")).toInt();
        if (press && info.value(QStringLiteral("SKeyType")).toInt() == 1)
            setRollerText(position, QString::fromLatin1(DoubleClick));
        return;
    case KeyTypes::Function:
        if (!press)
            setRollerText(position, entryName(code, keyType));
        return;
    case KeyTypes::Zoom:
        if (!press) {
            const Zoom* zoom = zoomOfScroll(info.value(QStringLiteral("sKeyCode")).toInt());
            setRollerText(position, zoom ? QString::fromLatin1(zoom->text) : QString());
        }
        return;
    default:
        return;
    }
}

bool KBRemapManager::setRollerKeyInfo(int index, int rollerType)
{
    const QVariantList pair = getKeyTypeAndCode(index, rollerType);
    // No choice at that index, or no such position: nothing is written.
    if (pair.size() != 2 || rollerType < LeftRoller || rollerType > ClickRoller)
        return false;
    const int keyType = pair.at(0).toString().toInt();
    const int code = pair.at(1).toString().toInt(nullptr, 16);
    qDebug() << "keycode" << code << "funcType" << keyType << "rollerType" << rollerType;
    writeKnob(rollerType, knobWrite(index, rollerType, keyType, code), knobText(index, rollerType, keyType, code));
    return true;
}

// The position shows the choice at once; the write runs where the device's
// requests run, and once the last write of the position is answered it
// shows the text of what the keyboard holds.
void KBRemapManager::writeKnob(int rollerType, const QVariantMap& write, const std::optional<QString>& text)
{
    HeldValue<QString>& writes = m_rollerWrites[rollerType - 1];
    const QString shown = rollerText(rollerType);
    const QString chosen = text.value_or(shown);
    writes.asking(shown);
    setRollerText(rollerType, chosen);
    const auto answered = [this, rollerType, chosen](bool written) {
        if (!written)
            toast(QStringLiteral("error"), tr("Failed to set Roller key"));
        HeldValue<QString>& writes = m_rollerWrites[rollerType - 1];
        if (writes.answered(written, chosen))
            setRollerText(rollerType, writes.held());
    };
    if (!m_device) {
        answered(false);
        return;
    }
    m_device->askWrite(
        this, [write](BaseDevice& device) { return device.setRollerKey(write); }, answered,
        RequestEffect::change({ProfilePart::Key}));
}

QVariantMap KBRemapManager::knobWrite(int index, int rollerType, int keyType, int code) const
{
    QVariantMap map {{QStringLiteral("KeyType"), keyType},
                     {QStringLiteral("KeyCode"), code},
                     {QStringLiteral("RollerType"), rollerType}};
    QVariantMap info;
    switch (keyType) {
    case KeyTypes::Multimedia:
    case KeyTypes::System:
    case KeyTypes::Function:
        info.insert(QStringLiteral("KeyCode"), code);
        break;
    case KeyTypes::Mouse: {
        // The press keeps buttons, a turn keeps scrolling.
        const Scroll* scroll = rollerType == ClickRoller ? nullptr : scrollAt(index);
        info = {{QStringLiteral("MouseKeyList"), QVariantList {code}},
                {QStringLiteral("X"), 0},
                {QStringLiteral("Y"), 0},
                {QStringLiteral("VerticalRoller"), scroll ? scroll->vertical : 0},
                {QStringLiteral("HorizontalRoller"), scroll ? scroll->horizontal : 0}};
        break;
    }
    case KeyTypes::ClickPattern:
        info = {{QStringLiteral("MouseKeyList"), QVariantList {code}},
                {QStringLiteral("SKeyType"), 1},
                {QStringLiteral("ClickCount"), 2},
                {QStringLiteral("PressTime"), 32},
                {QStringLiteral("RelaseTime"), 32}};
        break;
    case KeyTypes::Zoom:
        info = {{QStringLiteral("X"), 0}, {QStringLiteral("Y"), 0}, {QStringLiteral("mouse_key"), 0}};
        if (const Zoom* zoom = zoomOfCode(code))
            info.insert(QStringLiteral("verRoller"), zoom->vertical);
        break;
    default:
        break;
    }
    if (!info.isEmpty())
        map.insert(QStringLiteral("KeyInfo"), info);
    return map;
}

// The text a position shows after a write; none when the choice leaves it.
std::optional<QString> KBRemapManager::knobText(int index, int rollerType, int keyType, int code) const
{
    const bool press = rollerType == ClickRoller;
    switch (keyType) {
    case KeyTypes::Multimedia:
    case KeyTypes::Function:
        return entryName(code, keyType);
    case KeyTypes::System:
        return press ? std::optional<QString>(entryName(code, keyType)) : std::nullopt;
    case KeyTypes::Mouse: {
        if (press)
            return entryName(code, keyType);
        const Scroll* scroll = scrollAt(index);
        return scroll ? std::optional<QString>(QString::fromLatin1(scroll->text)) : std::nullopt;
    }
    case KeyTypes::ClickPattern:
        return press ? std::optional<QString>(QString::fromLatin1(DoubleClick)) : std::nullopt;
    case KeyTypes::Zoom: {
        const Zoom* zoom = press ? nullptr : zoomOfCode(code);
        return zoom ? std::optional<QString>(QString::fromLatin1(zoom->text)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
