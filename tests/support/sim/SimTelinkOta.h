#pragma once

#include "FixtureMutex.h"
#include "SimFlash.h"
#include "SimHidBackend.h"

#include <memory>
#include <mutex>

// The OTA interface of a Telink device (usage page 0xFFEF, usage 0): it
// takes 64-byte output reports (id 0x05, 0x02, payload length, payload) and
// answers each on its input stream. Start (01 FF) opens a transfer; each
// 20-byte packet must carry the next index and a sound CRC-16/MODBUS; the
// end (02 FF, last index, its negation) is answered with the result reply
// 05 02 03 00 06 FF and a status, 0 when every packet was sound. The flash
// then holds the packets' bytes. It also takes the boot-loader framing:
// 07 09, the payload length, payload from byte 14, one packet a report.
class SimTelinkOta
{
public:
    static constexpr int BadPacket = 1;

    SimTelinkOta(SimHidBackend& backend, quint16 vendorId, quint16 productId,
                 const QString& path = QStringLiteral("/dev/hidraw-sim-ota"));

    std::shared_ptr<SimDevice> device;
    SimFlash& flash() { return m_state->flash; }

    // Faults. The result reply carries this status whatever came.
    void failWithStatus(int status);
    // Reports are taken and never answered, or again answered.
    void setSilent(bool silent);
    // The end command is taken but not answered: a device that restarts at
    // once.
    void silentAtEnd();

private:
    struct State
    {
        FixtureMutex lock;
        SimFlash flash {0x10000};
        QByteArray received;
        int nextIndex = 0;
        int status = 0;
        int forcedStatus = -1;
        bool silentAtEnd = false;
        bool silent = false;
    };
    static SimReply answer(State& state, const QByteArray& report);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
