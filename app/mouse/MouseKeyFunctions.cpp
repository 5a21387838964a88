#include "MouseKeyFunctions.h"

#include <QHash>
#include <QStringList>
#include <QVector>

namespace MouseKeyFunctions {

namespace {

// Any code of a type.
constexpr int AnyCode = -1;
// The chip whose rollers take nothing but roller functions (or none).
constexpr int RollerOnlyChip = 13;

const QStringList RollerButtons {QStringLiteral("Roller forward"), QStringLiteral("Roller back"),
                                 QStringLiteral("Roller left"), QStringLiteral("Roller right")};

const char* const OnlyRoller = QT_TRANSLATE_NOOP("MSRemapManager", "Only the roller supports roller-related functions");

struct RollerRefusal
{
    int type;
    int code;
    const char* text;
};

// What a roller direction cannot do; a macro switch and a light mode switch
// it can.
const QVector<RollerRefusal> RollerRefusals {
    {Macro, AnyCode, QT_TRANSLATE_NOOP("MSRemapManager", "The roller doesn't supports macro functions")},
    {Dpi, AnyCode, QT_TRANSLATE_NOOP("MSRemapManager", "The roller can't be set as DPI-related functions")},
    {ButtonFunction, 1, QT_TRANSLATE_NOOP("MSRemapManager", "The roller can't be set as Sniper button")},
    {ButtonFunction, 2, QT_TRANSLATE_NOOP("MSRemapManager", "The roller can't be set as Fire button")},
    {ModeFunction, 0, QT_TRANSLATE_NOOP("MSRemapManager", "The roller doesn't supports DIY function")},
    {ModeFunction, 2, QT_TRANSLATE_NOOP("MSRemapManager", "The roller doesn't supports Config cycle")},
    {ModeFunction, 3, QT_TRANSLATE_NOOP("MSRemapManager", "The roller doesn't supports Dongle cycle")},
};

const QStringList Modifiers {QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                             QStringLiteral("Win"), QStringLiteral("Cmd")};

const QHash<QString, QString> ShortcutLabels {
    {QStringLiteral("Close window"), QStringLiteral("Alt+F4")},
    {QStringLiteral("Lock computer"), QStringLiteral("Win+L")},
    {QStringLiteral("Run"), QStringLiteral("Win+R")},
    {QStringLiteral("Show desktop"), QStringLiteral("Win+D")},
    {QStringLiteral("Zoom in"), QStringLiteral("Win++")},
    {QStringLiteral("Zoom out"), QStringLiteral("Win+-")},
    {QStringLiteral("Copy"), QStringLiteral("Ctrl+C")},
    {QStringLiteral("Paste"), QStringLiteral("Ctrl+V")},
    {QStringLiteral("Cut"), QStringLiteral("Ctrl+X")},
    {QStringLiteral("Select all"), QStringLiteral("Ctrl+A")},
};

int codeOf(const QVariantMap& function)
{
    return function.value(CodeKey).toInt();
}

QVariantMap pointerInfo(const QVariantList& buttons, int vertical, int horizontal)
{
    return {{QStringLiteral("MouseKeyList"), buttons},
            {QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("VerticalRoller"), vertical},
            {QStringLiteral("HorizontalRoller"), horizontal}};
}

QVariantList intList(const QVariant& list)
{
    QVariantList ints;
    for (const QVariant& value : list.toList())
        ints << value.toInt();
    return ints;
}

} // namespace

std::optional<QVariantMap> keyInfo(int type, const QVariantMap& function)
{
    const int code = codeOf(function);
    const QString keyCode = QStringLiteral("KeyCode");
    switch (type) {
    case Disabled:
        return QVariantMap {{keyCode, 0}};
    case KeyboardKey:
        return QVariantMap {{QStringLiteral("KeyCodeList"), QVariantList {code}}};
    case Multimedia:
    case Dpi:
    case ButtonFunction:
    case ModeFunction:
    case DeviceDefault:
        return QVariantMap {{keyCode, code}};
    case MouseButton:
        return pointerInfo({code}, 0, 0);
    case VerticalRoller:
        return pointerInfo({}, code, 0);
    case HorizontalRoller:
        return pointerInfo({}, 0, code);
    case Shortcut:
        return QVariantMap {{QStringLiteral("KeyCodeList"), intList(function.value(CodeListKey))},
                            {QStringLiteral("ModifyKeyList"), intList(function.value(ModifierListKey))}};
    case Ai:
        return QVariantMap {{QStringLiteral("Type"), code},
                            {QStringLiteral("SubType"), function.value(StypeKey).toInt()}};
    default:
        return std::nullopt;
    }
}

std::optional<const char*> refusal(int chipType, const QString& buttonName, int type, const QVariantMap& function)
{
    const bool rollerFunction = type == VerticalRoller || type == HorizontalRoller;
    if (rollerFunction && !RollerButtons.contains(buttonName))
        return OnlyRoller;
    if (!buttonName.contains(QLatin1String("Roller")))
        return std::nullopt;
    if (chipType == RollerOnlyChip)
        return rollerFunction || type == Disabled ? std::nullopt : std::optional<const char*>(OnlyRoller);
    for (const RollerRefusal& rule : RollerRefusals) {
        if (rule.type == type && (rule.code == AnyCode || rule.code == codeOf(function)))
            return rule.text;
    }
    return std::nullopt;
}

bool isModifier(const QString& alias)
{
    return Modifiers.contains(alias);
}

std::optional<QString> shortcutLabel(const QString& name)
{
    const auto found = ShortcutLabels.constFind(name);
    if (found == ShortcutLabels.constEnd())
        return std::nullopt;
    return *found;
}

QString joinedLabel(const QStringList& aliases)
{
    QStringList shown;
    for (const QString& alias : aliases) {
        if (!alias.isEmpty())
            shown << alias;
    }
    return shown.join(QLatin1Char('+'));
}

} // namespace MouseKeyFunctions
