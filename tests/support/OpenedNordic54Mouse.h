#pragma once

#include "ProbeNordic54Mouse.h"
#include "SimNordic54Mouse.h"

// A catalogue nRF54 mouse plugged in and an nRF54 mouse object of that model
// to open on it.
//
//     OpenedNordic54Mouse mouse("Oskel X1", "wired");
//     QVERIFY(mouse.open());
//     mouse.device.getReturnRate();
//     QCOMPARE(mouse.firmware().memoryRequests(), QStringList {"read 8 at 0x880"});
struct OpenedNordic54Mouse
{
    OpenedNordic54Mouse(const QString& model, const QString& connectType)
        : plugged(backend, model, connectType)
        , device(model, connectType)
    {
    }

    bool open() { return openAndWait(device, plugged.path()); }
    SimFirmware& firmware() { return plugged.firmware; }

    SimHidBackend backend;
    SimNordic54Mouse plugged;
    ProbeNordic54Mouse device;
};
