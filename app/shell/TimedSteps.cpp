#include "TimedSteps.h"

#include <QPointer>

#include <memory>

TimedSteps::TimedSteps(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A pause is never cut short; a coarse timer may fire 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimedSteps::runDue);
}

void TimedSteps::add(int pauseMs, std::function<void()> step)
{
    m_steps.enqueue({pauseMs, std::move(step)});
}

void TimedSteps::addAwaited(int pauseMs, std::function<void(std::function<void()> done)> step, int limitMs)
{
    auto finished = std::make_shared<bool>(false);
    add(pauseMs, [this, step = std::move(step), finished] {
        step([guard = QPointer<TimedSteps>(this), finished] {
            *finished = true;
            if (guard)
                emit guard->stepFinished();
        });
    });
    addGate(
        this, &TimedSteps::stepFinished, [finished] { return *finished; }, limitMs);
}

void TimedSteps::start()
{
    if (!m_running && !m_timer.isActive())
        runDue();
}

void TimedSteps::clear()
{
    m_steps.clear();
    disarm();
    m_running = false;
    ++m_generation;
}

void TimedSteps::disarm()
{
    m_timer.stop();
    disconnect(m_gateWake);
    m_gateWake = {};
}

void TimedSteps::runDue()
{
    if (m_running)
        return;
    const quint64 generation = m_generation;
    m_running = true;
    while (!m_steps.isEmpty()) {
        Step& next = m_steps.head();
        if (next.ready) {
            if (!passGate(next)) {
                m_running = false;
                return;
            }
            m_steps.dequeue();
            continue;
        }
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

bool TimedSteps::passGate(Step& gate)
{
    // Armed with its timer run out: the limit is reached.
    const bool timedOut = gate.armed && !m_timer.isActive();
    if (gate.ready() || timedOut) {
        disarm();
        return true;
    }
    if (!gate.armed) {
        gate.armed = true;
        m_gateWake = gate.arm();
        m_timer.start(gate.limitMs);
    }
    return false;
}
