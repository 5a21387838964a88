#include "GuiStallWatch.h"

#include <algorithm>

GuiStallWatch::GuiStallWatch()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &GuiStallWatch::tick);
    restart();
    m_timer.start();
}

void GuiStallWatch::restart()
{
    m_longestMs = 0;
    m_sinceTick.start();
}

void GuiStallWatch::tick()
{
    m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
}
