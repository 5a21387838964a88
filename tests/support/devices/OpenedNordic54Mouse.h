#pragma once

#include "OpenedModel.h"
#include "ProbeChipMouse.h"
#include "SimNordic54Mouse.h"

// A catalogue nRF54 mouse plugged in and an nRF54 mouse object of that model
// to open on it.
//
//     OpenedNordic54Mouse mouse("Oskel X1", "wired");
//     QVERIFY(mouse.open());
//     mouse.device.getReturnRate();
//     QCOMPARE(mouse.firmware().memoryRequests(), QStringList {"read 8 at 0x880"});
using OpenedNordic54Mouse = OpenedDevice<ProbeNordic54Mouse, SimNordic54Mouse>;
