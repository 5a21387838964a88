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
//     m_steps.add(0, [this] { askDevice(); });
//     m_steps.add(300, [this] { readAnswer(); });
//     m_steps.start();
//
// A step without a pause runs right after the one before it, in the same
// turn of the event loop; when no step pauses, start() runs them all before
// it returns. clear() drops what has not run, also from inside a step.
class TimedSteps : public QObject
{
    Q_OBJECT
public:
    explicit TimedSteps(QObject* parent = nullptr);

    // Appends a step that runs pauseMs after the step before it.
    void add(int pauseMs, std::function<void()> step);
    // Runs the steps added so far, and those added later, unless it already does.
    void start();
    // Forgets every step that has not run yet.
    void clear();
    // Steps wait, on a pause or to be started.
    bool isPending() const { return !m_steps.isEmpty(); }

private:
    struct Step
    {
        int pauseMs;
        std::function<void()> run;
        bool paused = false;
    };

    void runDue();

    QQueue<Step> m_steps;
    QTimer m_timer;
    bool m_running = false;
    // Counts the clear() calls, so a run that was cleared from inside a step stops.
    quint64 m_generation = 0;
};
