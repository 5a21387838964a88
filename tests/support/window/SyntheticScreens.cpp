#include "SyntheticScreens.h"

SyntheticScreens::SyntheticScreens(const QVector<ScreenInfo>& screens, QObject* parent)
    : ScreenSource(parent)
    , m_screens(screens)
{
}

QVector<ScreenInfo> SyntheticScreens::sideBySide(int offsetY)
{
    return {{QStringLiteral("left"), QRect(0, 0, 1920, 1080), true},
            {QStringLiteral("right"), QRect(1920, offsetY, 1920, 1080), false}};
}

void SyntheticScreens::setScreens(const QVector<ScreenInfo>& screens, Notice notice)
{
    m_screens = screens;
    if (notice == Announce)
        emit screensChanged();
}
