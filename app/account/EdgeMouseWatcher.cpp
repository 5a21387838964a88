#include "EdgeMouseWatcher.h"

#include "mouse/ScreenSource.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>

namespace {

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

EdgeMouseWatcher::EdgeMouseWatcher(ScreenSource* screens, const Parameters& parameters, QObject* parent)
    : QObject(parent)
    , m_screens(screens)
    , m_parameters(parameters)
{
    connect(&m_timer, &QTimer::timeout, this, &EdgeMouseWatcher::onTimeout);
}

EdgeMouseWatcher::EdgeMouseWatcher(ScreenSource* screens, QObject* parent)
    : EdgeMouseWatcher(screens, Parameters(), parent)
{
}

void EdgeMouseWatcher::start()
{
    m_timer.start(m_parameters.periodMs);
}

void EdgeMouseWatcher::stop()
{
    m_timer.stop();
}

void EdgeMouseWatcher::onTimeout()
{
    tick(QDateTime::currentMSecsSinceEpoch());
}

void EdgeMouseWatcher::forget(const QPoint& pointer, qint64 nowMs)
{
    m_last = pointer;
    m_lastEdge = NoEdge;
    m_lastDirection = 0;
    m_hits = 0;
    m_lastYChangeMs = nowMs;
}

EdgeMouseWatcher::Edge EdgeMouseWatcher::candidateEdge(const QRect& screen, int x, int dx) const
{
    const int margin = m_parameters.edgeMarginPx;
    if (x >= screen.right() - margin && (dx > 0 || (dx == 0 && m_lastDirection == 1)))
        return RightEdge;
    if (x <= screen.left() + margin && (dx < 0 || (dx == 0 && m_lastDirection == -1)))
        return LeftEdge;
    return NoEdge;
}

void EdgeMouseWatcher::tick(qint64 nowMs)
{
    const QPoint pointer = m_screens->pointerPos();
    const QVector<ScreenInfo> screens = m_screens->screens();
    const auto under = std::find_if(screens.begin(), screens.end(),
                                    [&pointer](const ScreenInfo& screen) { return screen.geometry.contains(pointer); });
    if (under == screens.end()) {
        forget(pointer, nowMs);
        return;
    }
    const int dx = pointer.x() - m_last.x();
    if (pointer.y() != m_last.y())
        m_lastYChangeMs = nowMs;
    const Edge edge = candidateEdge(under->geometry, pointer.x(), dx);
    m_hits = edge == NoEdge ? 0 : (edge == m_lastEdge ? m_hits + 1 : 1);
    m_lastEdge = edge;
    m_last = pointer;
    if (dx != 0)
        m_lastDirection = signOf(dx);

    const bool triggered = edge != NoEdge && nowMs - m_lastYChangeMs <= m_parameters.verticalWindowMs
        && m_hits >= m_parameters.requiredHits && nowMs - m_lastTriggerMs >= m_parameters.cooldownMs;
    if (!triggered)
        return;
    m_lastTriggerMs = nowMs;
    emit edgeTriggered(edge);
    qDebug().noquote() << "[EdgeTrigger] ->" << (edge == LeftEdge ? "Left" : "Right") << " (y shake OK)";
}
