#pragma once

#include "OpenedModel.h"
#include "ProbeChipMouse.h"
#include "SimTelink8373Mouse.h"
#include "mouse/telink/MouseForTelink8373.h"

// A catalogue TLSR8373 mouse plugged in and a TLSR8373 mouse object of that
// model to open on it.
//
//     OpenedTelink8373Mouse mouse("Pellix T1", "wireless");
//     QVERIFY(mouse.open());
//     mouse.device.getReturnRate();
//     QCOMPARE(mouse.firmware().memoryRequests(), QStringList {"read 4 at 0x34"});
using ProbeTelink8373Mouse = ProbeChipMouse<MouseForTelink8373>;
using OpenedTelink8373Mouse = OpenedDevice<ProbeTelink8373Mouse, SimTelink8373Mouse>;
