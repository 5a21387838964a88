#include "MouseMoveWatcher.h"

#include "ApplicationScreens.h"
#include "HookMouseMove.h"

#include <QLoggingCategory>
#include <QThread>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcEdgeWatcher, "tavix.mouse.edge")

// Pointer events held in an edge band before the hand-over.
constexpr int SamplesPerHandOver = 80;
// How far from a screen's edge the pointer still counts as pushing against it.
constexpr int BandPx = 5;
// Width of the strip an overlay shows along the edge.
constexpr int StripPx = 20;

bool inBand(int x, int y, const QRect& screen, MouseMoveWatcher::Direction direction)
{
    switch (direction) {
    case MouseMoveWatcher::Top:
        return y <= screen.top() + BandPx;
    case MouseMoveWatcher::Bottom:
        return y >= screen.bottom() - (BandPx - 1);
    case MouseMoveWatcher::Left:
        return x <= screen.left() + BandPx;
    case MouseMoveWatcher::Right:
        return x >= screen.right() - (BandPx - 1);
    case MouseMoveWatcher::None:
        break;
    }
    return false;
}

QRect stripOf(const QRect& screen, MouseMoveWatcher::Direction direction)
{
    switch (direction) {
    case MouseMoveWatcher::Top:
        return {screen.left(), screen.top(), screen.width(), StripPx};
    case MouseMoveWatcher::Bottom:
        return {screen.left(), screen.bottom() + 1 - StripPx, screen.width(), StripPx};
    case MouseMoveWatcher::Left:
        return {screen.left(), screen.top(), StripPx, screen.height()};
    case MouseMoveWatcher::Right:
        return {screen.right() - (StripPx - 1), screen.top(), StripPx, screen.height()};
    case MouseMoveWatcher::None:
        break;
    }
    return {0, 0, 0, 0};
}

bool validIndex(int screenIndex, const MouseMoveWatcher::Desktopdatas& screens)
{
    return screenIndex >= 0 && screenIndex < screens.size();
}

MouseMoveWatcher::Desktopdatas readScreens(const ScreenSource& source)
{
    MouseMoveWatcher::Desktopdatas result;
    const QVector<ScreenInfo> screens = source.screens();
    for (const ScreenInfo& screen : screens) {
        MouseMoveWatcher::Desktopdata data;
        const QRect& g = screen.geometry;
        data.width = g.width();
        data.height = g.height();
        data.left = qint16(g.left());
        data.top = qint16(g.top());
        data.right = qint16(g.right() + 1);
        data.bottom = qint16(g.bottom() + 1);
        data.geometry = g;
        data.name = screen.name;
        data.primary = screen.primary;
        data.secondary = screens.size() >= 2 && !screen.primary;
        result.append(data);
    }
    return result;
}

bool sameLayout(const MouseMoveWatcher::Desktopdatas& a, const MouseMoveWatcher::Desktopdatas& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const auto& x, const auto& y) { return x.geometry == y.geometry && x.name == y.name; });
}

} // namespace

MouseMoveWatcher::MouseMoveWatcher(QObject* parent, ScreenSource* screens)
    : QObject(parent)
    , m_screens(screens ? screens : new ApplicationScreens(this))
    , m_hook(new HookMouseMove(this))
{
    qCInfo(lcEdgeWatcher) << "MouseMoveWatcher Current thread ID: " << QThread::currentThreadId();
    qRegisterMetaType<Direction>("Direction");
    m_resetTimer.setSingleShot(true);
    connect(&m_resetTimer, &QTimer::timeout, this, &MouseMoveWatcher::dropEdgeState);
    connect(m_screens, &ScreenSource::screensChanged, this, &MouseMoveWatcher::getDeskTopValue);
    getDeskTopValue();
    m_rescanTimer.setSingleShot(true);
    connect(&m_rescanTimer, &QTimer::timeout, this, &MouseMoveWatcher::getDeskTopValue);
}

MouseMoveWatcher::~MouseMoveWatcher()
{
    stopHook();
}

void MouseMoveWatcher::startHook()
{
    m_hook->installHook();
}

void MouseMoveWatcher::stopHook()
{
    m_samples.clear();
    m_lastDirection = None;
    m_resetTimer.start(Timing::current().resetMs);
    m_hook->unInstallHook();
}

void MouseMoveWatcher::setInLeftAndRight(bool inLeft, bool inRight)
{
    m_inLeft = inLeft;
    m_inRight = inRight;
}

void MouseMoveWatcher::resetDesktopDatas()
{
    m_rescanTimer.start(Timing::current().rescanMs);
}

bool MouseMoveWatcher::pointInAnyMonitorRect(const Desktopdatas& screens, int x, int y)
{
    return screenIndexContaining(x, y, screens) >= 0;
}

int MouseMoveWatcher::screenIndexContaining(int x, int y, const Desktopdatas& screens)
{
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.contains(x, y))
            return i;
    }
    return -1;
}

bool MouseMoveWatcher::isGlobalLeftEdge(int x, int y, int screenIndex, const Desktopdatas& screens)
{
    return validIndex(screenIndex, screens) && x <= screens.at(screenIndex).geometry.left() + 1
        && !pointInAnyMonitorRect(screens, x - 1, y);
}

bool MouseMoveWatcher::isGlobalRightEdge(int x, int y, int screenIndex, const Desktopdatas& screens)
{
    return validIndex(screenIndex, screens) && x >= screens.at(screenIndex).geometry.right()
        && !pointInAnyMonitorRect(screens, x + 1, y);
}

void MouseMoveWatcher::slot_mouseMove(short, short)
{
    if (m_desktops.isEmpty())
        return;
    const QPoint pos = m_screens->pointerPos();
    const short x = short(pos.x());
    const short y = short(pos.y());
    const int i = screenIndexContaining(x, y, m_desktops);
    if (i < 0) {
        if (m_lastDirection == None)
            m_samples.clear();
        else
            windowsState(x, y, 0, None);
        return;
    }
    const bool atRight = isGlobalRightEdge(x, y, i, m_desktops);
    const bool atLeft = isGlobalLeftEdge(x, y, i, m_desktops);
    if (atRight && !m_inRight)
        windowsState(x, y, i, Right);
    else if (atLeft && !m_inLeft)
        windowsState(x, y, i, Left);
    else if (!atRight && !atLeft)
        windowsState(x, y, i, None);
}

void MouseMoveWatcher::windowsState(short x, short y, int screenIndex, Direction direction)
{
    const bool known = validIndex(screenIndex, m_desktops);
    if (direction != None && !known)
        return;
    const QRect screen = known ? m_desktops.at(screenIndex).geometry : QRect();
    if (direction != m_lastDirection) {
        announceStrip(direction, screen);
        return;
    }
    if (!inBand(x, y, screen, direction)) {
        m_samples.clear();
        return;
    }
    m_samples.append(char(direction));
    if (m_samples.size() < SamplesPerHandOver)
        return;
    m_samples.clear();
    emit sig_setDeviceID(direction, x, y);
    m_resetTimer.start(Timing::current().resetMs);
}

void MouseMoveWatcher::announceStrip(Direction direction, const QRect& screen)
{
    // Samples belong to the edge they were taken at: a pointer that left it,
    // even for one event, starts counting again.
    m_samples.clear();
    m_lastDirection = direction;
    const QRect strip = stripOf(screen, direction);
    emit sig_dialogState(direction != None, short(strip.x()), short(strip.y()), strip.width(), strip.height());
}

void MouseMoveWatcher::dropEdgeState()
{
    m_samples.clear();
    m_lastDirection = None;
    m_resetTimer.stop();
    emit sig_dialogState(false, 0, 0, 0, 0);
}

void MouseMoveWatcher::getDeskTopValue()
{
    Desktopdatas screens = readScreens(*m_screens);
    const bool changed = !sameLayout(screens, m_desktops);
    m_desktops = std::move(screens);
    for (const Desktopdata& d : qAsConst(m_desktops)) {
        qCInfo(lcEdgeWatcher) << "Screen info:" << d.name << "rect=" << d.geometry << "primary=" << d.primary
                              << "secondary=" << d.secondary << "internal=" << d.internal << "external=" << d.external;
    }
    // A strip or samples taken on the old layout may name a screen that is
    // gone: start over on the new one.
    if (changed && m_lastDirection != None)
        dropEdgeState();
}
