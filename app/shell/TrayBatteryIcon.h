#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The tray icon's battery picture: a battery by level with the level drawn
// on it, or the charging picture while the device is wired.
namespace TrayBatteryIcon {

// The pictures are square, this many pixels a side.
constexpr int PictureSize = 1024;
// The levels at and above which the fuller pictures are used.
constexpr int FullFrom = 31;
constexpr int ThirtyFrom = 21;

// The battery text as a level: every "%" dropped, 0 when not a number.
int levelOf(const QString& battery);
// The resource path of the picture for a level or a wired device.
QString pictureFor(int level, bool wired);
// The picture with the level's digits in digitColor (none when wired).
QImage draw(const QString& battery, const QString& connectType, const QColor& digitColor);

} // namespace TrayBatteryIcon
