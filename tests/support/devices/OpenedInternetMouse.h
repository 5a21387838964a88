#pragma once

#include "OpenedModel.h"
#include "ProbeChipMouse.h"
#include "SimInternetMouse.h"

// A catalogue internet-bar mouse plugged in with its receiver, and a mouse
// object of its class to open on it.
//
//     OpenedInternetMouse mouse("Ludex G8 Pro", "wireless");
//     QVERIFY(mouse.open());
//     mouse.device.setDgChannel(40);
//     QCOMPARE(mouse.plugged.channel(), 40);
using OpenedInternetMouse = OpenedDevice<ProbeInternetMouse, SimInternetMouse>;
using OpenedInternetNordic54Mouse = OpenedDevice<ProbeInternetNordic54Mouse, SimInternetMouse>;
