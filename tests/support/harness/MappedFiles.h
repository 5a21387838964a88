#pragma once

#include <QStringList>

// The files this process maps (/proc/self/maps): what a test reads to tell
// which libraries, plugins or fonts something made the program load.
namespace MappedFiles {

// Each path once, in the order of the map.
QStringList paths();
// Whether a mapped path contains part.
bool any(const QString& part);

} // namespace MappedFiles
