#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether the desktop has an application for a URL scheme, as the XDG
// rules tell it: a desktop entry that lists "x-scheme-handler/<scheme>"
// among its MIME types, or one that an association list (mimeapps.list)
// names for it. Reads files only; runs nothing.
namespace SchemeHandlers {

bool hasHandler(const QString& scheme, const QStringList& applicationDirs, const QStringList& configDirs);

// A desktop entry's [Desktop Entry] group declares mimeType and is not
// hidden.
bool entryHandles(const QByteArray& desktopEntry, const QString& mimeType);
// The desktop entries an association list names for mimeType as default or
// added applications, in order.
QStringList listedEntries(const QByteArray& associations, const QString& mimeType);

} // namespace SchemeHandlers
