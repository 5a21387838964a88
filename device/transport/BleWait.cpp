#include "BleWait.h"

#include "BleTiming.h"

#include "platform/BleBackend.h"

#include <QTimer>

BleWait::BleWait(int timeoutMs)
    : m_deadline(timeoutMs)
{
}

void BleWait::finish()
{
    end(Outcome::Finished);
}

void BleWait::cancel()
{
    end(Outcome::Canceled);
}

void BleWait::end(Outcome outcome)
{
    if (m_ended)
        return;
    m_ended = true;
    m_outcome = outcome;
    m_loop.quit();
}

BleWait::Outcome BleWait::run()
{
    if (m_ended)
        return m_outcome;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, [this] { end(Outcome::TimedOut); });
    deadline.start(int(qMax<qint64>(0, m_deadline.remainingTime())));
    m_loop.exec();
    return m_outcome;
}

BleWait::Outcome BleWait::runUntil(const std::function<bool()>& ready, int pollMs)
{
    if (ready())
        finish();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [this, &ready] {
        if (ready())
            finish();
    });
    poll.start(pollMs);
    return run();
}

bool BleWait::runUntilPoweredOn(BleBackend& backend)
{
    bool absent = false;
    const Outcome outcome = runUntil(
        [&] {
            const BleAdapterState state = backend.adapterState();
            absent = state == BleAdapterState::Absent;
            return absent || state == BleAdapterState::PoweredOn;
        },
        BleTiming::ms(BleTiming::PowerPollMs));
    return outcome == Outcome::Finished && !absent;
}
