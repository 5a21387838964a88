#include "ScreenManager.h"

#include "ApplicationScreens.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcScreens, "tavix.mouse.screens")

} // namespace

ScreenManager::ScreenManager(QObject* parent, ScreenSource* screens)
    : QObject(parent)
    , m_screens(screens ? screens : new ApplicationScreens(this))
{
    connect(m_screens, &ScreenSource::screensChanged, this, &ScreenManager::updateScreenGeometry);
    updateScreenGeometry();
}

void ScreenManager::updateScreenGeometry()
{
    QRect desktop;
    const QVector<ScreenInfo> screens = m_screens->screens();
    for (const ScreenInfo& screen : screens)
        desktop |= screen.geometry;
    if (desktop == m_desktop)
        return;
    m_desktop = desktop;
    qCInfo(lcScreens) << "Virtual Desktop Geometry Updated: " << m_desktop;
    emit geometryChanged();
    // The strip properties derive from the desktop: bindings on them follow.
    emit leftStripXChanged();
    emit leftStripYChanged();
    emit leftStripHeightChanged();
    emit rightStripXChanged();
    emit rightStripYChanged();
    emit rightStripHeightChanged();
}

void ScreenManager::setShowLeftStrip(bool show)
{
    setShown(m_showLeftStrip, show, &ScreenManager::showLeftStripChanged);
}

void ScreenManager::setShowRightStrip(bool show)
{
    setShown(m_showRightStrip, show, &ScreenManager::showRightStripChanged);
}

void ScreenManager::setShown(bool& flag, bool show, void (ScreenManager::*changed)())
{
    if (flag == show)
        return;
    if (show)
        updateScreenGeometry();
    flag = show;
    emit(this->*changed)();
    emit showStateChanged();
}
