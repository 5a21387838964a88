#include "SimSecureDfuLoader.h"

#include "upgrade/Checksums.h"
#include "upgrade/SecureDfu.h"

#include <utility>

using namespace SecureDfu;

namespace {

constexpr quint8 Response = 0x60;
constexpr quint8 InvalidParameter = 0x03;
constexpr quint8 InsufficientResources = 0x04;
constexpr quint8 InvalidObject = 0x05;
constexpr quint8 OperationNotPermitted = 0x08;
constexpr int RestartDelayMs = 50;

quint32 littleEndianAt(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

QByteArray answered(quint8 opcode, quint8 result, const QByteArray& payload = QByteArray())
{
    return slipEncode(QByteArray(1, char(Response)) + char(opcode) + char(result) + payload);
}

} // namespace

SimSecureDfuLoader::SimSecureDfuLoader(SimBootTarget& target, SimSerialPorts& ports, quint16 vid, quint16 pid,
                                       Limits limits)
    : m_limits(limits)
{
    target.useSerialLoader(ports, vid, pid,
                           [this](const QByteArray& raw, SimBootTarget& chip) { return take(raw, chip); });
}

QByteArray SimSecureDfuLoader::initPacketFor(const QByteArray& image)
{
    return littleEndian(quint32(image.size()), 4) + littleEndian(Checksums::crc32Continued(image), 4)
        + QByteArray("signed init");
}

QList<QByteArray> SimSecureDfuLoader::rawFrames() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_raw;
}

QList<QByteArray> SimSecureDfuLoader::frames() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_frames;
}

QList<int> SimSecureDfuLoader::opcodes() const
{
    QList<int> codes;
    for (const QByteArray& frame : frames())
        codes.append(frame.isEmpty() ? -1 : quint8(frame.at(0)));
    return codes;
}

void SimSecureDfuLoader::answerNextWith(quint8 opcode, quint8 result)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_faults.insert(opcode, result);
}

void SimSecureDfuLoader::setLimits(const Limits& limits)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_limits = limits;
}

// The chip restarts a moment after its answer went out, as the host had
// time to read it.
QList<SimBootloader::Chunk> SimSecureDfuLoader::take(const QByteArray& piece, SimBootTarget& target)
{
    bool restart = false;
    QByteArray reply;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        // The port hands over text lines too: a frame whose data holds a
        // line feed comes in pieces.
        m_pending += piece;
        if (!m_pending.endsWith(char(0xC0)))
            return {};
        const QByteArray raw = std::exchange(m_pending, QByteArray());
        const QByteArray frame = slipDecode(raw);
        m_raw.append(raw);
        m_frames.append(frame);
        if (frame.isEmpty())
            return {};
        if (quint8(frame.at(0)) == WriteObject) {
            // No receipts: writes are never answered.
            if (raw.size() <= m_limits.mtu && m_objectType == CommandObject)
                m_command.append(frame.mid(1));
            else if (raw.size() <= m_limits.mtu)
                m_object.append(frame.mid(1));
            return {};
        }
        reply = answer(frame, target, &restart);
    }
    QList<SimBootloader::Chunk> answer {{reply, 0}};
    if (restart)
        answer.append({QByteArray(), RestartDelayMs, [&target] { target.restart(); }});
    return answer;
}

QByteArray SimSecureDfuLoader::answer(const QByteArray& frame, SimBootTarget& target, bool* restart)
{
    const quint8 opcode = quint8(frame.at(0));
    if (m_faults.contains(opcode))
        return answered(opcode, m_faults.take(opcode));
    switch (opcode) {
    case SetReceipt:
        return answered(opcode, frame.size() == 3 ? ResultSuccess : InvalidParameter);
    case GetMtu:
        return answered(opcode, ResultSuccess, littleEndian(quint32(m_limits.mtu), 2));
    case SelectObject: {
        m_objectType = frame.size() > 1 ? quint8(frame.at(1)) : 0;
        const bool command = m_objectType == CommandObject;
        const QByteArray held = command ? m_command : received();
        return answered(opcode, ResultSuccess,
                        littleEndian(command ? m_limits.commandObjectMax : m_limits.dataObjectMax, 4)
                            + littleEndian(quint32(held.size()), 4)
                            + littleEndian(Checksums::crc32Continued(held), 4));
    }
    case CreateObject:
        if (frame.size() != 6)
            return answered(opcode, InvalidParameter);
        return answered(opcode, create(quint8(frame.at(1)), littleEndianAt(frame, 2), target));
    case CalculateChecksum:
        return answered(opcode, ResultSuccess, checksum(target));
    case ExecuteObject:
        return answered(opcode, execute(target, restart));
    }
    return answered(opcode, 0x02);
}

quint8 SimSecureDfuLoader::create(quint8 type, quint32 size, SimBootTarget& target)
{
    m_objectType = type;
    if (type == CommandObject) {
        if (size > m_limits.commandObjectMax)
            return InsufficientResources;
        m_command.clear();
        return ResultSuccess;
    }
    if (type != DataObject || size > m_limits.dataObjectMax || size == 0)
        return InsufficientResources;
    if (m_executed.isEmpty()) {
        target.flash().erase();
        target.flash().setValid(false);
    }
    m_object.clear();
    m_objectSize = size;
    return ResultSuccess;
}

QByteArray SimSecureDfuLoader::checksum(SimBootTarget& target) const
{
    // Only what went to the flash can come back wrong.
    if (m_objectType == CommandObject)
        return littleEndian(quint32(m_command.size()), 4) + littleEndian(Checksums::crc32Continued(m_command), 4);
    const QByteArray held = received();
    return littleEndian(quint32(held.size()), 4)
        + littleEndian(target.flash().reported(Checksums::crc32Continued(held)), 4);
}

quint8 SimSecureDfuLoader::execute(SimBootTarget& target, bool* restart)
{
    if (m_objectType == CommandObject) {
        if (m_command.size() < 8)
            return InvalidObject;
        m_imageSize = littleEndianAt(m_command, 0);
        m_imageCrc = littleEndianAt(m_command, 4);
        m_executed.clear();
        return ResultSuccess;
    }
    if (quint32(m_object.size()) != m_objectSize || !target.flash().write(m_executed.size(), m_object))
        return OperationNotPermitted;
    m_executed += m_object;
    m_object.clear();
    if (quint32(m_executed.size()) == m_imageSize && Checksums::crc32Continued(m_executed) == m_imageCrc) {
        target.flash().setValid(true);
        *restart = true;
    }
    return ResultSuccess;
}

QByteArray SimSecureDfuLoader::received() const
{
    return m_executed + m_object;
}
