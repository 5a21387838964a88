#pragma once

#include "StallProbe.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

class BenchWindow;

// One thing a user does, measured: prepare() sets the scene (not measured),
// act() is the user's click or call, shown() the outcome the user waits for,
// after() puts things back (not measured). A run counts the longest GUI
// stall from act() until a short while after shown() held.
struct Action
{
    // Long enough for an outcome queued behind a whole-profile read.
    static constexpr int DefaultTimeoutMs = 30000;

    QString name;
    std::function<bool()> prepare = [] { return true; };
    std::function<void()> act;
    std::function<bool()> shown;
    std::function<bool()> after = [] { return true; };
    // What shows instead, told when the outcome does not show.
    std::function<QString()> explain = [] { return QString(); };
    // Also reports the time from act() to shown(), as timedFigure; beyond a
    // positive switchMs, the part of it past that page switch's own timer.
    bool timed = false;
    const char* timedFigure = "click to values ms";
    int switchMs = 0;
    // Figures of its own, reported once the outcome showed, from the time
    // act() took to show it.
    std::function<void(qint64 shownMs)> figures;
    // Runs once a program: what it measures happens the first time only.
    bool firstOnly = false;
    int timeoutMs = DefaultTimeoutMs;
};

// Runs the actions of a scene, each as often as asked, and prints one line
// per figure and run for scripts/bench-stalls to gather:
//
//     result<TAB>overview keyboard idle<TAB>stall ms<TAB>14
//     failed<TAB>overview keyboard idle<TAB>what went wrong
class Bench
{
public:
    // actions: the names the scene lists (see scenes()), which the filter
    // takes from.
    Bench(int runs, const QRegularExpression& filter, const QStringList& actions);

    StallProbe& probe() { return m_probe; }
    // Whether the filter takes the action.
    bool wanted(const QString& name) const;
    // Runs the action, when wanted.
    void measure(const Action& action);
    // Tells that an action could not be measured at all.
    void fail(const QString& name, const QString& why) const;
    // Also counts the device exchanges made on the GUI thread during each
    // run.
    void countGuiExchanges(const BenchWindow& window);
    // Prints one figure of an action.
    static void report(const QString& name, const char* figure, qint64 value);

private:
    void runOnce(const Action& action);

    StallProbe m_probe;
    std::function<int()> m_guiExchanges;
    const int m_runs;
    const QRegularExpression m_filter;
    const QStringList m_actions;
};
