#pragma once

#include "dataengine/ReadDataHandler.h"
#include "overview/OverviewManager.h"

class BaseDevice;
class MQuickView;

// An overview manager whose reads a started data engine serves, as the device
// page wires them.
//
//     OverviewUnderTest fixture;
//     QVERIFY(fixture.bind(device.get()));
//     QCOMPARE(OverviewRows::rows(fixture.overview.basicModel()), ...);
struct OverviewUnderTest
{
    explicit OverviewUnderTest(MQuickView* view = nullptr);

    // Makes device the engine's device, binds it to the overview and waits
    // until the lists are built. False on a time-out.
    bool bind(BaseDevice* device);

    ReadDataHandler engine;
    OverviewManager overview;
};
