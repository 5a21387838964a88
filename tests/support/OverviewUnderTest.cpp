#include "OverviewUnderTest.h"

#include <QTest>

OverviewUnderTest::OverviewUnderTest(MQuickView* view)
    : overview(view)
{
    overview.setDataEngine(&engine);
    engine.start();
}

bool OverviewUnderTest::bind(BaseDevice* device)
{
    constexpr int ReadTimeoutMs = 5000;
    engine.setDevice(device);
    overview.setDevice(device);
    return QTest::qWaitFor([this] { return !overview.busy(); }, ReadTimeoutMs);
}
