#pragma once

#include "OpenedModel.h"
#include "ProbeChipMouse.h"
#include "SimNearLinkMouse.h"

// A catalogue NearLink mouse plugged in and a NearLink mouse object of that
// model to open on it.
//
//     OpenedNearLinkMouse mouse("Nimbra NL1", "wired");
//     QVERIFY(mouse.open());
//     mouse.device.getReturnRate();
//     QCOMPARE(mouse.firmware().memoryRequests(), QStringList {"read 8 at 0x880"});
using OpenedNearLinkMouse = OpenedDevice<ProbeNearLinkMouse, SimNearLinkMouse>;
