#include "SmpLineFraming.h"

#include "core/DeviceLog.h"
#include "upgrade/Checksums.h"

#include <utility>

const QByteArray SmpLineFraming::FirstMarker = QByteArray::fromHex("0609");
const QByteArray SmpLineFraming::ContinuationMarker = QByteArray::fromHex("0414");

namespace {

constexpr int FirstPiece = 91;
constexpr int LaterPiece = 93;
// A piece ending the message takes the CRC when it holds at most this many
// message bytes; otherwise the CRC gets a line of its own.
constexpr int PieceWithCrc = 90;
constexpr char LineFeed = '\n';
// A line never ends beyond this: the stream is dropped rather than held.
constexpr int MaxBuffered = 4096;

QByteArray bigEndian(quint16 value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

QByteArray line(const QByteArray& marker, const QByteArray& piece)
{
    return marker + piece.toBase64() + LineFeed;
}

// The earlier marker followed by a line feed: its offset, or -1.
int completeLine(const QByteArray& buffer, const QByteArray& marker)
{
    const int start = buffer.indexOf(marker);
    return start >= 0 && buffer.indexOf(LineFeed, start + marker.size()) >= 0 ? start : -1;
}

} // namespace

quint16 SmpLineFraming::crc(const QByteArray& message)
{
    return Checksums::crc16(message, 0, int(message.size()), 0x1021, 0, true);
}

QList<QByteArray> SmpLineFraming::lines(const QByteArray& message)
{
    QList<QByteArray> framed;
    const QByteArray checksum = bigEndian(crc(message));
    QByteArray piece = bigEndian(quint16(message.size() + 2));
    int offset = 0;
    int room = FirstPiece;
    for (;;) {
        const QByteArray bytes = message.mid(offset, room);
        offset += int(bytes.size());
        piece += bytes;
        const bool last = offset >= message.size();
        if (last && bytes.size() <= PieceWithCrc) {
            framed.append(line(framed.isEmpty() ? FirstMarker : ContinuationMarker, piece + checksum));
            return framed;
        }
        framed.append(line(framed.isEmpty() ? FirstMarker : ContinuationMarker, piece));
        if (last) {
            framed.append(line(ContinuationMarker, checksum));
            return framed;
        }
        piece.clear();
        room = LaterPiece;
    }
}

QList<QByteArray> SmpLineFraming::feed(const QByteArray& data)
{
    QList<QByteArray> messages;
    m_rxBuffer.append(data);
    for (;;) {
        const int first = completeLine(m_rxBuffer, FirstMarker);
        const int later = completeLine(m_rxBuffer, ContinuationMarker);
        if (first < 0 && later < 0)
            break;
        const bool isFirst = first >= 0 && (later < 0 || first < later);
        const int start = isFirst ? first : later;
        const int textStart = start + int(FirstMarker.size());
        const int end = int(m_rxBuffer.indexOf(LineFeed, textStart));
        takeLine(isFirst, m_rxBuffer.mid(textStart, end - textStart), messages);
        m_rxBuffer.remove(start, end + 1 - start);
    }
    const bool unmarked = !m_rxBuffer.contains(FirstMarker) && !m_rxBuffer.contains(ContinuationMarker);
    if ((m_rxBuffer.size() > GarbageLimit && unmarked) || m_rxBuffer.size() > MaxBuffered) {
        m_rxBuffer.clear();
        qCDebug(lcDevice) << "Cleared garbage data in UART SMP transport buffer";
    }
    return messages;
}

void SmpLineFraming::takeLine(bool first, const QByteArray& text, QList<QByteArray>& messages)
{
    const QByteArray decoded = QByteArray::fromBase64(text);
    if (decoded.isEmpty()) {
        qCDebug(lcDevice) << "Failed decoding base64";
        return;
    }
    if (first) {
        if (decoded.size() <= 2)
            return;
        m_expectedLength = quint16(quint8(decoded[0]) << 8 | quint8(decoded[1]));
        m_partialMessage = decoded.mid(2);
    } else {
        if (!m_awaitingContinuation)
            return;
        m_partialMessage += decoded;
    }
    m_awaitingContinuation = m_partialMessage.size() < m_expectedLength;
    if (m_awaitingContinuation)
        return;
    finish(std::exchange(m_partialMessage, QByteArray()), messages);
}

void SmpLineFraming::finish(const QByteArray& stream, QList<QByteArray>& messages)
{
    if (stream.size() < 2)
        return;
    const QByteArray message = stream.left(stream.size() - 2);
    const quint16 received = quint16(quint8(stream[stream.size() - 2]) << 8 | quint8(stream.back()));
    const quint16 computed = crc(message);
    if (received != computed) {
        qCDebug(lcDevice) << "CRC failure, expected" << received << "but got" << computed;
        return;
    }
    messages.append(message);
}

void SmpLineFraming::reset()
{
    m_rxBuffer.clear();
    m_partialMessage.clear();
    m_expectedLength = 0;
    m_awaitingContinuation = false;
}
