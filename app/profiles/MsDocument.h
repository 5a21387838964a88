#pragma once

#include <QJsonObject>
#include <QVariantMap>

#include <optional>

// The records of the mouse configuration document that the setting writer,
// the profile capture and the readers share: DPI levels, macros and buttons.
// Values come in as variants (a page's setting, a device's read) and go out
// of a stored document, which may be a downloaded profile: there a number
// counts only as a whole number in the integer range.
namespace MsDocument {

// Whether "Size" levels fit both lists: at least one and no more than the
// shorter list, or none at all with both lists empty (a document that so far
// only knows the current level).
bool dpiSizeFits(int size, int xCount, int yCount);

// The "dpi" object: {"DPIListX": [{"dpiX"}], "DPIListY": [{"dpiY"}],
// "CurDpiGear", "Size"}.
QJsonObject dpiObject(const QVariantList& xs, const QVariantList& ys, int level, int size);
// Its four write-task entries; none when "Size" does not fit the lists.
std::optional<QVariantMap> dpiEntries(const QJsonObject& dpi);

// Sets a macro's "ID", "Name", "PlayType", "CycleNumber", "IgnoreDelay" and a
// new "InfoList" of six-integer steps; other members stay.
void fillMacro(QJsonObject& macro, const QVariantMap& map);
// A stored macro with every step object, each with six integers.
QVariantMap macroMap(const QJsonObject& macro);

// Sets a button's "KeyID" and "KeyType" and replaces its "KeyInfo" with the
// one of the new type (none when the type keeps nothing).
void fillKey(QJsonObject& entry, const QVariantMap& map);
// A stored button as {"KeyID", "KeyType", "KeyInfo"}; none when its id or
// type is no whole number, which would send it to another button.
std::optional<QVariantMap> keyMap(const QJsonObject& entry);

} // namespace MsDocument
