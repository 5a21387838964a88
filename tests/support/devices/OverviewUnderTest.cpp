#include "OverviewUnderTest.h"

#include <QTest>

OverviewUnderTest::OverviewUnderTest(MQuickView* view)
    : overview(view)
{
    overview.setDataEngine(&engine);
    station.setDataEngine(&engine);
    engine.start();
}

namespace {

constexpr int ReadTimeoutMs = 5000;

} // namespace

bool OverviewUnderTest::bind(BaseDevice* device)
{
    engine.setDevice(device);
    overview.setDevice(device);
    return QTest::qWaitFor([this] { return !overview.busy(); }, ReadTimeoutMs);
}

bool OverviewUnderTest::bindStation(BaseDevice* device)
{
    engine.setDevice(device);
    station.setDevice(device);
    return QTest::qWaitFor([this] { return !station.busy(); }, ReadTimeoutMs);
}
