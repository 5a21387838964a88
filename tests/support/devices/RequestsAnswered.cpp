#include "RequestsAnswered.h"

#include "core/BaseDevice.h"

#include <QTest>

bool requestsAnswered(BaseDevice& device, int timeoutMs)
{
    QObject receiver;
    bool answered = false;
    device.askRequest(
        &receiver, [](BaseDevice&) { return true; }, [&answered](bool) { answered = true; },
        RequestEffect::readDevice());
    return QTest::qWaitFor([&answered] { return answered; }, timeoutMs);
}
