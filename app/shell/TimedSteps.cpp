#include "TimedSteps.h"

TimedSteps::TimedSteps(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TimedSteps::runDue);
}

void TimedSteps::add(int pauseMs, std::function<void()> step)
{
    m_steps.enqueue({pauseMs, std::move(step)});
}

void TimedSteps::start()
{
    if (!m_running && !m_timer.isActive())
        runDue();
}

void TimedSteps::clear()
{
    m_steps.clear();
    m_timer.stop();
    m_running = false;
    ++m_generation;
}

void TimedSteps::runDue()
{
    const quint64 generation = m_generation;
    m_running = true;
    while (!m_steps.isEmpty()) {
        Step& next = m_steps.head();
        if (next.pauseMs > 0 && !next.paused) {
            next.paused = true;
            m_running = false;
            m_timer.start(next.pauseMs);
            return;
        }
        const std::function<void()> step = m_steps.dequeue().run;
        step();
        if (generation != m_generation)
            return;
    }
    m_running = false;
}
