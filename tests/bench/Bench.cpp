#include "Bench.h"

#include "BenchWindow.h"

#include <QElapsedTimer>
#include <QTextStream>

namespace {

// After the outcome shows, the window may still lay out and draw it: that
// belongs to the action.
constexpr int SettleMs = 100;

void printLine(const QString& line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

} // namespace

Bench::Bench(int runs, const QRegularExpression& filter, const QStringList& actions)
    : m_runs(runs)
    , m_filter(filter)
    , m_actions(actions)
{
}

bool Bench::wanted(const QString& name) const
{
    return m_filter.match(name).hasMatch();
}

void Bench::measure(const Action& action)
{
    if (!wanted(action.name))
        return;
    // The script picks scenes by the names they list.
    if (!m_actions.contains(action.name)) {
        fail(action.name, QStringLiteral("the action is not among its scene's names"));
        return;
    }
    for (int run = 0; run < (action.firstOnly ? 1 : m_runs); ++run)
        runOnce(action);
}

void Bench::runOnce(const Action& action)
{
    if (!action.prepare()) {
        fail(action.name, QStringLiteral("its scene could not be set"));
        return;
    }
    const int exchangesBefore = m_guiExchanges ? m_guiExchanges() : 0;
    QElapsedTimer clock;
    m_probe.restart();
    clock.start();
    action.act();
    const bool shown = m_probe.until(action.shown, action.timeoutMs);
    const qint64 shownMs = clock.elapsed();
    if (!shown) {
        fail(action.name,
             QStringLiteral("the outcome did not show within %1 ms %2")
                 .arg(action.timeoutMs)
                 .arg(action.explain())
                 .trimmed());
    } else {
        m_probe.pass(SettleMs);
        report(action.name, "stall ms", m_probe.longestMs());
        if (action.timed)
            report(action.name, action.timedFigure, shownMs);
        if (action.timed && action.switchMs > 0)
            report(action.name, "beyond switch ms", shownMs - action.switchMs);
        if (action.figures)
            action.figures(shownMs);
        if (m_guiExchanges)
            report(action.name, "GUI exchanges", m_guiExchanges() - exchangesBefore);
    }
    if (!action.after())
        fail(action.name, QStringLiteral("its scene could not be put back"));
}

void Bench::report(const QString& name, const char* figure, qint64 value)
{
    printLine(QStringLiteral("result\t%1\t%2\t%3").arg(name, QLatin1String(figure)).arg(value));
}

void Bench::fail(const QString& name, const QString& why) const
{
    printLine(QStringLiteral("failed\t%1\t%2").arg(name, why));
}

void Bench::countGuiExchanges(const BenchWindow& window)
{
    m_guiExchanges = [&window] { return window.guiExchanges(); };
}
