#include "SimWchLoader.h"

#include "core/ModelData.h"

#include <algorithm>

namespace {

enum Command { Write = 0x80, Erase = 0x81, Verify = 0x82, End = 0x83, Finish = 0x84 };
constexpr int WriteEndLength = 4;

int offsetOf(const QByteArray& request)
{
    return quint8(request.at(3)) | quint8(request.at(4)) << 8;
}

SimReply answered(int command, bool done)
{
    return SimReply {{}, 0, {SimDevice::report({command, done ? 0 : 1}, SimWchLoader::ReportSize)}};
}

} // namespace

SimIdentity SimWchLoader::identity(quint16 vendorId, quint16 productId)
{
    SimIdentity identity;
    identity.vendorId = vendorId ? vendorId : ModelData::VendorId;
    identity.productId = productId ? productId : ModelData::wchBootLoaderPid();
    identity.usagePage = 0xFF00;
    identity.usage = 0x01;
    identity.path = QStringLiteral("/dev/hidraw-sim-wchloader");
    return identity;
}

SimBootTarget::HidProtocol SimWchLoader::protocol()
{
    return [this](const QByteArray& request, SimBootTarget& target) { return answer(request, target); };
}

QList<int> SimWchLoader::commands() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    QList<int> commands;
    for (const QByteArray& request : m_requests)
        commands.append(quint8(request.at(1)));
    return commands;
}

QList<int> SimWchLoader::offsets(int command) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    QList<int> offsets;
    for (const QByteArray& request : m_requests) {
        if (quint8(request.at(1)) == command)
            offsets.append(offsetOf(request));
    }
    return offsets;
}

QList<int> SimWchLoader::writeEnds() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_writeEnds;
}

void SimWchLoader::setSilent(bool silent)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = silent;
}

SimReply SimWchLoader::answer(const QByteArray& request, SimBootTarget& target)
{
    if (request.size() != ReportSize || request.at(0) != 0)
        return SimReply {};
    const int command = quint8(request.at(1));
    const int length = quint8(request.at(2));
    const QByteArray data = request.mid(5, length);
    std::lock_guard<std::mutex> locker(m_lock);
    m_requests.append(request);
    if (m_silent)
        return SimReply {};
    switch (command) {
    case Erase:
        target.flash().erase();
        target.flash().setValid(false);
        m_verified = true;
        m_writtenEnd = 0;
        return answered(command, true);
    case Write:
        return write(request, target);
    case Verify: {
        const bool holds = target.flash().holds(offsetOf(request), data);
        m_verified = m_verified && holds;
        return answered(command, holds);
    }
    case End:
        target.flash().setValid(m_verified && !target.flash().isErased());
        target.restart();
        return SimReply {};
    case Finish:
        if (length == 1 && request.at(3) == 1)
            target.restart();
        return SimReply {};
    }
    return answered(command, false);
}

// Four zero bytes at the end of what was written are the end of write: the
// loader has no other way to tell it from data.
SimReply SimWchLoader::write(const QByteArray& request, SimBootTarget& target)
{
    const int offset = offsetOf(request);
    const QByteArray data = request.mid(5, quint8(request.at(2)));
    if (data == QByteArray(WriteEndLength, '\0') && offset == m_writtenEnd && offset > 0) {
        m_writeEnds.append(offset);
        return answered(Write, true);
    }
    const bool written = target.flash().write(offset, data);
    if (written)
        m_writtenEnd = std::max(m_writtenEnd, offset + data.size());
    return answered(Write, written);
}
