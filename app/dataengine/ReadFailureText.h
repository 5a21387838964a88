#pragma once

#include <QString>
#include <QStringList>

// What a whole-profile read tells the user when a part fails: the device
// layer's own message (DeviceMessages), or the words for a part read empty,
// in the chosen language. A message the language has no translation for
// would show in Chinese; the part's own words stand in for it.
namespace ReadFailureText {

// The words for a part read empty, by the part's description.
QString partWords(const QString& description);

// Every part's words marked for translation, and the words for a part read
// with no device there.
QStringList marked();

// message as the notice shows it in the chosen language.
QString shown(const QString& message, const QString& description);

} // namespace ReadFailureText
