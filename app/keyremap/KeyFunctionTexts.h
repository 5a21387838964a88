#pragma once

#include <QString>
#include <QStringList>

// The texts of the key-code table (keycode.json) that the remap pages show
// for a function: its name on a character, its alias on a button, its tip.
// The table keeps them in English, as they also name the functions; they
// are translated where they show, in the context Context. Key caps (the
// keyboard keys' names) show as printed on the keys and are not among them.
namespace KeyFunctionTexts {

inline constexpr char Context[] = "KeyFunctionTexts";

// text in the chosen language; text itself when it is none of them.
QString shown(const QString& text);
// Every text marked for translation, in the table's order.
QStringList marked();

} // namespace KeyFunctionTexts
