#pragma once

#include "dataengine/ReadDataHandler.h"
#include "overview/OverviewManager.h"
#include "overview/StationOverviewManager.h"

class BaseDevice;
class MQuickView;

// The overview managers (a device's and a base station's) whose reads a
// started data engine serves, as the device page wires them.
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
    // The same for the base-station overview.
    bool bindStation(BaseDevice* device);

    ReadDataHandler engine;
    OverviewManager overview;
    StationOverviewManager station;
};
