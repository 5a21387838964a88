#include "SimCmediaChip.h"

#include "SimHidBackend.h"

#include "core/ModelData.h"
#include "core/ByteOrder.h"

#include <QtEndian>

namespace {

using ByteOrder::le16;
using ByteOrder::le32;

constexpr int ReportSize = 64;
constexpr int PiecePayload = 59;
constexpr int BlockHeaderLength = 10;
constexpr int DataHeaderLength = 2;
constexpr int GuidOffset = 36;
constexpr int GuidLength = 16;

constexpr quint8 OtaCommand = 0x09;
constexpr quint8 GuidEnable = 0x0B;
constexpr quint8 OtaReply = 0x89;
constexpr quint8 GuidReply = 0x8B;

constexpr quint8 BlockReceived = 0x00;
constexpr quint8 CrcError = 0x0B;
constexpr quint8 Pause = 0xFD;
constexpr quint8 Resume = 0xFE;
constexpr quint8 End = 0xFF;

const QByteArray Magic("\x47\x4D", 2);

QByteArray frame(quint8 opcode, const QByteArray& payload)
{
    QByteArray bytes = QByteArray(1, char(0xAB)) + Magic + char(opcode) + char(payload.size()) + payload;
    return bytes.leftJustified(ReportSize, '\0');
}

QByteArray otaReply(quint8 kind, char sequence, const QByteArray& data)
{
    return frame(OtaReply, QByteArray(1, char(kind)) + sequence + data);
}

qint32 readLe32(const QByteArray& bytes, int at)
{
    return bytes.size() >= at + 4 ? qFromLittleEndian<qint32>(bytes.constData() + at) : 0;
}

} // namespace

SimCmediaChip::SimCmediaChip(SimHidBackend& backend, QByteArray expected, quint16 productId)
    : m_expected(std::move(expected))
    , m_device(backend.plug(identity(productId)))
{
    m_device->setHandler([this](const QByteArray& report) { return answer(report); });
}

SimIdentity SimCmediaChip::identity(quint16 productId, const QString& path)
{
    SimIdentity identity;
    identity.productId = productId;
    identity.interfaceNumber = 3;
    identity.usagePage = 0xFFAB;
    identity.usage = 0;
    identity.path = path;
    identity.product = QStringLiteral("Sim Headset");
    return identity;
}

void SimCmediaChip::setParameters(const Parameters& parameters)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_parameters = parameters;
}

void SimCmediaChip::setVersion(quint16 version)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_version = version;
}

void SimCmediaChip::refuseGuid()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_refuseGuid = true;
}

void SimCmediaChip::ignoreGuid()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_ignoreGuid = true;
}

void SimCmediaChip::answerBlocksWith(const QList<quint8>& statuses)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_blockAnswers.assign(statuses.begin(), statuses.end());
}

void SimCmediaChip::goSilentAfterBlocks(int blocks)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silentAfter = blocks < 0 ? -1 : m_blocksDone + blocks;
}

void SimCmediaChip::pauseAfterBlock(int block)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_pauseAfter = block;
}

QByteArray SimCmediaChip::firmware() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_firmware;
}

QList<SimCmediaChip::Block> SimCmediaChip::blockStarts() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_blockStarts;
}

QList<QByteArray> SimCmediaChip::commands() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_commands;
}

SimReply SimCmediaChip::answer(const QByteArray& report)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_silentAfter >= 0 && m_blocksDone >= m_silentAfter)
        return {};
    if (report.size() < 5 || quint8(report.at(0)) != 0xAB || report.mid(1, 2) != Magic)
        return {};
    const quint8 opcode = quint8(report.at(3));
    const QByteArray payload = report.mid(5, quint8(report.at(4)));
    if (opcode == GuidEnable) {
        if (m_ignoreGuid)
            return {};
        const bool accepted = !m_refuseGuid && payload.left(GuidLength) == m_expected.mid(GuidOffset, GuidLength);
        return {{}, 0, {frame(GuidReply, QByteArray(1, accepted ? 1 : 0))}};
    }
    if (opcode != OtaCommand)
        return {};
    m_pending += payload;
    const int expected = expectedLength();
    if (expected < 0 ? payload.size() == PiecePayload : m_pending.size() < expected)
        return {};
    const QByteArray command = m_pending;
    m_pending.clear();
    return {{}, 0, takeCommand(command)};
}

// How long the command being joined is, from its first bytes and the block
// under way; -1 when they do not tell, and a short piece ends it.
int SimCmediaChip::expectedLength() const
{
    const QByteArray identification = ModelData::cmediaOtaIdentification();
    if (m_pending.startsWith(identification))
        return identification.size();
    const int packet = m_parameters.packetSize;
    switch (m_pending.isEmpty() ? 0 : quint8(m_pending.at(0))) {
    case 0x92:
        return 10;
    case 0x91:
        return m_pending.size() < 3 ? -1 : (m_pending.at(2) == 1 ? 3 : 13);
    case 0xA0:
        return m_pending.size() < BlockHeaderLength
                   ? -1
                   : BlockHeaderLength + std::min(packet - BlockHeaderLength, readLe32(m_pending, 6));
    case 0x20:
        return DataHeaderLength + std::min(packet - DataHeaderLength, m_blockLength - int(m_blockData.size()));
    default:
        return -1;
    }
}

QList<QByteArray> SimCmediaChip::takeCommand(const QByteArray& command)
{
    m_commands.append(command);
    if (command == ModelData::cmediaOtaIdentification()) {
        m_identified = true;
        m_resumeAt = -1;
        return {};
    }
    if (!m_identified || command.size() < 2)
        return {};
    const char sequence = command.at(1);
    switch (quint8(command.at(0))) {
    case 0x92:
        return {otaReply(0x92, sequence,
                         QByteArray::fromHex("0102") + le16(m_version) + QByteArray::fromHex("030100040100060100"))};
    case 0x91:
        if (command.size() >= 3 && command.at(2) == 1)
            return {otaReply(0x91, sequence, QByteArray(1, 1) + le16(m_version))};
        return {otaReply(0x91, sequence,
                         QByteArray(1, 2) + le32(m_resumeAt >= 0 ? m_resumeAt : m_parameters.start)
                             + le32(m_parameters.blockSize) + le16(m_parameters.packetSize)
                             + char(m_parameters.allowed ? 1 : 0))};
    case 0xA0:
        m_blockOffset = readLe32(command, 2);
        m_blockLength = readLe32(command, 6);
        m_blockStarts.append({m_blockOffset, m_blockLength, quint8(sequence)});
        m_blockData.clear();
        return takeBlockData(command.mid(BlockHeaderLength));
    case 0x20:
        return takeBlockData(command.mid(DataHeaderLength));
    default:
        return {};
    }
}

QList<QByteArray> SimCmediaChip::takeBlockData(const QByteArray& data)
{
    m_blockData += data;
    return m_blockData.size() >= m_blockLength ? finishBlock() : QList<QByteArray> {};
}

QList<QByteArray> SimCmediaChip::finishBlock()
{
    ++m_blocksDone;
    const bool good = m_blockLength > 0 && m_blockData == m_expected.mid(m_blockOffset, m_blockLength);
    const bool last = m_blockOffset + m_blockLength >= m_expected.size();
    const char sequence = char(m_blockStarts.isEmpty() ? 0 : m_blockStarts.last().sequence);
    const auto notice = [sequence](quint8 status) { return otaReply(0x90, sequence, QByteArray(1, char(status))); };
    if (!m_blockAnswers.empty()) {
        const quint8 status = m_blockAnswers.front();
        m_blockAnswers.pop_front();
        return {notice(status)};
    }
    if (!good)
        return {notice(CrcError)};
    if (last) {
        m_firmware = m_expected;
        return {notice(End)};
    }
    if (m_blocksDone == m_pauseAfter) {
        m_resumeAt = m_blockOffset + m_blockLength;
        return {notice(Pause), notice(Resume)};
    }
    return {notice(BlockReceived)};
}
