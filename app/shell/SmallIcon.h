#pragma once

#include <QIcon>
#include <QString>

// An icon file's small pictures only: a window's frame and the tray show
// the icon at most this big, and the larger pictures, decoded, would hold a
// third of a megabyte for as long as the program runs.
namespace SmallIcon {

constexpr int LargestSide = 64;

// The pictures of the file no wider than LargestSide; the whole file when
// it has none that small.
QIcon fromFile(const QString& path);

} // namespace SmallIcon
