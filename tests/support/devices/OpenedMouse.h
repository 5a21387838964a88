#pragma once

#include "GuiExchangeCheck.h"
#include "ProbeMouse.h"
#include "SimMouse.h"

// A catalogue mouse plugged in and a mouse object of that model to open on
// it: where the tests of the mouse operations start.
//
//     OpenedMouse mouse("Vantri V2", "wired");
//     QVERIFY(mouse.open());
//     mouse.device.setCurConfig(0);
struct OpenedMouse
{
    OpenedMouse(const QString& model, const QString& connectType)
        : plugged(backend, model, connectType)
        , device(model, connectType)
    {
    }

    // The test's own end: the mouse closes here, before its class's parts go.
    ~OpenedMouse()
    {
        const GuiExchangeCheck::TestOwnExchanges end;
        device.closeDevice();
    }

    bool open() { return openAndWait(device, plugged.path()); }
    SimFirmware& firmware() { return plugged.firmware; }
    // The memory requests the mouse received, oldest first.
    QList<SimFirmware::Received> memoryRequests() const;
    // Their bytes after the command's template: [count][address LE32][data].
    QList<QByteArray> sentMemoryRequests() const;

    // A memory request after its template: [count][address LE32][data].
    static QByteArray memoryRequest(int count, quint32 address, const QByteArray& data = QByteArray());

    SimHidBackend backend;
    SimMouse plugged;
    ProbeMouse device;
};
