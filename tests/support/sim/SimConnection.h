#pragma once

#include "SimFirmware.h"
#include "SimHidBackend.h"

#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <memory>

// A protocol object whose command table can lose commands, for the
// connections that lack them.
class ProbeProtocol : public BaseProtocol
{
public:
    using BaseProtocol::BaseProtocol;
    void dropCommand(unsigned short commandId) { m_commandTable.erase(commandId); }
};

// A simulated device of one configuration, plugged in and opened without a
// listening loop, as pairing and upgrade threads open one, with a protocol
// object over it: replies on the input stream reach the requester. What the
// device received is in device->writes() and firmware.received().
struct SimConnection
{
    explicit SimConnection(const SimFirmware::Config& config, const SimIdentity& identity = SimIdentity())
        : device(backend.plug(identity))
        , firmware(device, config)
        , hid(nullptr, nullptr, nullptr)
    {
        hid.openSingleDevice(device->identity().path);
        protocol = std::make_unique<ProbeProtocol>(&hid, firmware.deviceInfo(), nullptr, nullptr, nullptr);
    }

    SimHidBackend backend;
    std::shared_ptr<SimDevice> device;
    SimFirmware firmware;
    UHid hid;
    std::unique_ptr<ProbeProtocol> protocol;
};
