#pragma once

#include "GuiExchangeCheck.h"
#include "ProbeDevice.h"
#include "RequestWorker.h"
#include "SimModel.h"

// A catalogue model plugged in, and a device object of that model to open on
// it: where the tests of the device operations start. The reads its report
// decoders ask for run on a worker of its own, as every listed device's run
// on the data engine's.
//
//     OpenedModel keyboard("Korrin K104", "wired");
//     QVERIFY(keyboard.open());
//     keyboard.device.getFWVersion();
template<typename Device, typename Plugged = SimModel>
struct OpenedDevice
{
    OpenedDevice(const QString& model, const QString& connectType)
        : plugged(backend, model, connectType)
        , device(model, connectType)
    {
    }

    // The test's own end: the device closes here, before its class's parts go.
    ~OpenedDevice()
    {
        const GuiExchangeCheck::TestOwnExchanges end;
        device.closeDevice();
    }

    bool open() { return openAndWait(device, plugged.path()); }
    SimFirmware& firmware() { return plugged.firmware; }

    SimHidBackend backend;
    Plugged plugged;
    Device device;
    RequestWorker worker {device};
};

using OpenedModel = OpenedDevice<ProbeDevice>;
