#pragma once

#include <QObject>
#include <QQueue>
#include <QTimer>

#include <functional>

// Steps that must happen in order with pauses between them, run from the
// event loop instead of sleeping on the calling thread: the window goes on
// drawing and answering input during each pause.
//
//     m_steps.clear();                        // a newer run replaces the old
//     m_steps.addGate(device, &Device::opened, [device] { return device->isOpen(); }, 3000);
//     m_steps.add(300, [this] { askDevice(); });
//     m_steps.start();
//
// A step without a pause runs right after the one before it, in the same
// turn of the event loop; when nothing pauses or waits, start() runs them all
// before it returns. clear() drops what has not run, also from inside a step.
class TimedSteps : public QObject
{
    Q_OBJECT
public:
    explicit TimedSteps(QObject* parent = nullptr);

    // Appends a step that runs pauseMs after the step before it.
    void add(int pauseMs, std::function<void()> step);
    // Appends a wait for a result rather than for the clock: the steps after
    // it go on once ready() holds, looked at again each time sender emits
    // signal, or after limitMs at the latest.
    template<typename Sender, typename Signal>
    void addGate(const Sender* sender, Signal signal, std::function<bool()> ready, int limitMs)
    {
        Step gate {};
        gate.ready = std::move(ready);
        gate.limitMs = limitMs;
        gate.arm = [this, sender, signal] { return connect(sender, signal, this, &TimedSteps::runDue); };
        m_steps.enqueue(std::move(gate));
    }
    // Appends a step that finishes later, when it calls done: the steps
    // after it wait for that, or for limitMs at the latest.
    void addAwaited(int pauseMs, std::function<void(std::function<void()> done)> step, int limitMs);
    // Runs the steps added so far, and those added later, unless it already does.
    void start();
    // Forgets every step that has not run yet.
    void clear();
    // Steps wait, on a pause or to be started.
    bool isPending() const { return !m_steps.isEmpty(); }

signals:
    // An awaited step finished.
    void stepFinished();

private:
    struct Step
    {
        int pauseMs;
        std::function<void()> run;
        bool paused = false;
        // A gate: no run, but a condition and what wakes it.
        std::function<bool()> ready {};
        std::function<QMetaObject::Connection()> arm {};
        int limitMs = 0;
        bool armed = false;
    };

    void runDue();
    // False while the gate at the head still holds the steps back.
    bool passGate(Step& gate);
    void disarm();

    QQueue<Step> m_steps;
    QTimer m_timer;
    QMetaObject::Connection m_gateWake;
    bool m_running = false;
    // Counts the clear() calls, so a run that was cleared from inside a step stops.
    quint64 m_generation = 0;
};
