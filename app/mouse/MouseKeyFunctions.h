#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The key functions of a mouse's remap page as the device's key maps carry
// them: the function types, the "KeyInfo" of each and the rules a button's
// kind sets for what it may be given.
namespace MouseKeyFunctions {

// Function types of the key-code table that the page handles.
enum Type : int {
    Disabled = 0,
    KeyboardKey = 1,
    Multimedia = 2,
    MouseButton = 4,
    VerticalRoller = 6,
    HorizontalRoller = 7,
    Macro = 8,
    Shortcut = 15,
    Dpi = 50,
    ButtonFunction = 51,
    ModeFunction = 52,
    DeviceDefault = 53,
    Ai = 55,
};

// Function map keys.
inline const QString TypeKey = QStringLiteral("type");
inline const QString CodeKey = QStringLiteral("code");
inline const QString StypeKey = QStringLiteral("stype");
inline const QString AliasKey = QStringLiteral("alias");
inline const QString ImgKey = QStringLiteral("img");
inline const QString CodeListKey = QStringLiteral("codeList");
inline const QString ModifierListKey = QStringLiteral("mCodeList");
inline const QString IndexKey = QStringLiteral("index");

// "KeyInfo" of a key map for a function of type; nothing for a macro (its
// map comes from the device's macro) or a type without one.
std::optional<QVariantMap> keyInfo(int type, const QVariantMap& function);

// Whether a function may go on a button: the untranslated refusal text when
// not. chipType is the mouse's; buttonName the button's default alias.
std::optional<const char*> refusal(int chipType, const QString& buttonName, int type, const QVariantMap& function);

// "Ctrl", "Shift", "Alt", "Win" or "Cmd".
bool isModifier(const QString& alias);

// The label of a preset shortcut of the key-code table by its name, e.g.
// "Copy" gives "Ctrl+C"; nothing for another name.
std::optional<QString> shortcutLabel(const QString& name);

// Texts joined by "+", empty ones left out.
QString joinedLabel(const QStringList& aliases);

} // namespace MouseKeyFunctions
