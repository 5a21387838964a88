#pragma once

#include <QGuiApplication>

// Whether the program runs on a platform without a display (offscreen or
// minimal): there is no OpenGL and no system tray there.
inline bool isHeadlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
