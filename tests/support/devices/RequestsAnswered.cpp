#include "RequestsAnswered.h"

#include "core/BaseDevice.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

bool requestsAnswered(BaseDevice& device, int timeoutMs)
{
    QObject receiver;
    bool answered = false;
    device.askRequest(
        &receiver, [](BaseDevice&) { return true; }, [&answered](bool) { answered = true; },
        RequestEffect::readDevice());
    return QTest::qWaitFor([&answered] { return answered; }, timeoutMs);
}

bool requestsRunUnanswered(BaseDevice& device, int timeoutMs)
{
    // Shared: the request may still run after the deadline gave up on it.
    const auto run = std::make_shared<std::atomic<bool>>(false);
    device.runRequest([run] { *run = true; }, RequestEffect::readDevice());
    const QDeadlineTimer deadline(timeoutMs);
    while (!*run && !deadline.hasExpired())
        QThread::msleep(1);
    return *run;
}
