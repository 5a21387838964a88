#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one image file of a package folder, read whole. The folder must hold
// exactly one plain file (hidden files are not listed) whose suffix, upper
// case, is one of suffixes (any suffix when none is given).
namespace SingleImage {

// False, with nothing read, when the folder breaks the rule or the file
// cannot be read.
bool read(const QString& folder, const QStringList& suffixes, QByteArray* bytes);

} // namespace SingleImage
