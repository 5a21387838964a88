#pragma once

#include "RequestWorker.h"
#include "SimTelinkMouse.h"
#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"

#include <memory>

// Catalogue models of the three classes on the Telink mice's memory.
namespace TelinkModels {

const QString Telink = QStringLiteral("Pellix P1");
const QString NearLink21E = QStringLiteral("Nimbra NL2");
const QString TelinkAi = QStringLiteral("Pellix AI1");

} // namespace TelinkModels

// A Telink mouse of the model's class plugged in on the connection, and the
// device object the factory makes for it, to open on it, its decoders' reads
// served by a worker of its own.
struct PluggedTelinkMouse
{
    PluggedTelinkMouse(const QString& model, const QString& connectType)
        : sim(backend, model, connectType)
        , device(DeviceFactory::getDevice(model, connectType))
    {
    }

    SimHidBackend backend;
    SimTelinkMouse sim;
    std::unique_ptr<BaseDevice> device;
    RequestWorker worker {*device};
};
