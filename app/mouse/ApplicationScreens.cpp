#include "ApplicationScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

ApplicationScreens::ApplicationScreens(QObject* parent)
    : ScreenSource(parent)
{
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreenSource::screensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenSource::screensChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenSource::screensChanged);
}

QVector<ScreenInfo> ApplicationScreens::screens() const
{
    QVector<ScreenInfo> result;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen)
            result.append({screen->name(), screen->geometry(), screen == primary});
    }
    return result;
}

QPoint ApplicationScreens::pointerPos() const
{
    return QCursor::pos();
}
