#include "StallProbe.h"

#include <QEventLoop>

#include <algorithm>
#include <utility>

StallProbe::StallProbe()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(TickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_clock.start();
    m_lastTickNs = m_clock.nsecsElapsed();
    m_timer.start();
}

StallProbe::~StallProbe() = default;

void StallProbe::restart()
{
    m_lastTickNs = m_clock.nsecsElapsed();
    m_longestNs = 0;
}

int StallProbe::longestMs() const
{
    // The gap still open counts too: a stall need not have ended yet.
    const qint64 open = m_clock.nsecsElapsed() - m_lastTickNs;
    return int((std::max(m_longestNs, open) + 500000) / 1000000);
}

void StallProbe::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    m_longestNs = std::max(m_longestNs, now - m_lastTickNs);
    m_lastTickNs = now;
    if (m_loop && m_done && m_done())
        m_loop->quit();
}

bool StallProbe::until(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    // A nested wait (a page's own) hands the loop back when it ends.
    QEventLoop* const outerLoop = std::exchange(m_loop, &loop);
    std::function<bool()> outerDone = std::exchange(m_done, done);
    loop.exec();
    m_loop = outerLoop;
    m_done = std::move(outerDone);
    return done();
}

void StallProbe::pass(int ms)
{
    QElapsedTimer clock;
    clock.start();
    until([&] { return clock.elapsed() >= ms; }, ms + 1000);
}
