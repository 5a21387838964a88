#pragma once

#include <QSize>
#include <QString>
#include <QVariantHash>

#include <functional>

// Scale factors for the user interface chosen from the main display's pixel
// size, remembered under "Scale" in config.json, and handed to Qt through
// QT_SCALE_FACTOR (which only counts before the application object exists).

// The main display's size in pixels. By default Qt's primary screen (an
// invalid size before the application object exists); tests put their own
// in its place, and an empty function restores the default.
using ScreenSizeSource = std::function<QSize()>;
void setScreenSizeSource(ScreenSizeSource source);

// "width" and "height" in pixels, "dpi" always 96.
QVariantHash getSysScreenSizeADPI();

// The full rule over width and height; stores and returns the factor.
double getScreenScale();
// The short rule over the height alone; stores and returns the factor.
double getScreenScaleNew();

// The factor stored in the settings of the program at path, or the short
// rule's when none is stored; 1.0 when that settings file is missing or
// unreadable.
double getScale(const QString& path);

// Sets QSG_RENDER_LOOP and QT_SCALE_FACTOR; returns the factor it set.
double softwareScaling(const QString& path);
