#include "SimTelinkOta.h"

#include "upgrade/Checksums.h"

#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

constexpr int ReportLength = 64;
constexpr int PacketLength = 20;

// Where a framing's payload starts, and how many packets a report may carry.
struct Framing
{
    const char* head;
    int payloadAt;
    int mostPackets;
};
constexpr Framing Framings[] = {{"0502", 4, 3}, {"0709", 14, 1}};

QByteArray reply(const QByteArray& head)
{
    QByteArray report = head;
    report.append(ReportLength - report.size(), '\0');
    return report;
}

quint16 at16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

SimTelinkOta::SimTelinkOta(SimHidBackend& backend, quint16 vendorId, quint16 productId, const QString& path)
{
    SimIdentity identity;
    identity.vendorId = vendorId;
    identity.productId = productId;
    identity.usagePage = 0xFFEF;
    identity.usage = 0;
    identity.path = path;
    device = backend.plug(identity);
    const std::shared_ptr<State> state = m_state;
    device->setHandler([state](const QByteArray& report) { return answer(*state, report); });
}

void SimTelinkOta::failWithStatus(int status)
{
    std::lock_guard<std::mutex> locker(m_state->lock);
    m_state->forcedStatus = status;
}

void SimTelinkOta::setSilent(bool silent)
{
    std::lock_guard<std::mutex> locker(m_state->lock);
    m_state->silent = silent;
}

void SimTelinkOta::silentAtEnd()
{
    std::lock_guard<std::mutex> locker(m_state->lock);
    m_state->silentAtEnd = true;
}

SimReply SimTelinkOta::answer(State& state, const QByteArray& report)
{
    std::lock_guard<std::mutex> locker(state.lock);
    const auto framing = std::find_if(std::begin(Framings), std::end(Framings), [&](const Framing& row) {
        return report.startsWith(QByteArray::fromHex(row.head));
    });
    if (state.silent || report.size() != ReportLength || framing == std::end(Framings))
        return {};
    const int length = at16(report, 2);
    const QByteArray payload = report.mid(framing->payloadAt, length);
    const SimReply acknowledged {{}, 0, {reply(QByteArray::fromHex("05020000"))}};
    if (payload == QByteArray::fromHex("01FF")) {
        state.received.clear();
        state.nextIndex = 0;
        state.status = 0;
        return acknowledged;
    }
    if (payload.startsWith(QByteArray::fromHex("02FF")) && length == 6) {
        const int last = at16(payload, 2);
        const bool sound = last == state.nextIndex - 1 && at16(payload, 4) == quint16(-last);
        int status = sound ? state.status : BadPacket;
        if (status == 0) {
            state.flash.erase();
            state.flash.write(0, state.received);
            state.flash.setValid(true);
        }
        if (state.silentAtEnd)
            return {};
        if (state.forcedStatus >= 0)
            status = state.forcedStatus;
        return SimReply {{}, 0, {reply(QByteArray::fromHex("0502030006FF") + char(status))}};
    }
    if (length == 0 || length % PacketLength != 0 || length > framing->mostPackets * PacketLength)
        state.status = BadPacket;
    for (int offset = 0; offset + PacketLength <= length; offset += PacketLength) {
        const QByteArray packet = payload.mid(offset, PacketLength);
        const auto* bytes = reinterpret_cast<const unsigned char*>(packet.constData());
        if (at16(packet, 0) != state.nextIndex
            || Checksums::crc16Reflected(bytes, 18, 0xA001, 0xFFFF) != at16(packet, 18))
            state.status = BadPacket;
        state.received += packet.mid(2, 16);
        ++state.nextIndex;
    }
    return acknowledged;
}
