#include "SecureDfu.h"

namespace {

constexpr char SlipEnd = char(0xC0);
constexpr char SlipEscape = char(0xDB);
constexpr char EscapedEnd = char(0xDC);
constexpr char EscapedEscape = char(0xDD);

// The fields each answer must hold, from byte 0.
int minimumLength(SecureDfu::Opcode opcode)
{
    switch (opcode) {
    case SecureDfu::GetMtu:
    case SecureDfu::SelectObject:
        return 5;
    case SecureDfu::CalculateChecksum:
        return 11;
    default:
        return 3;
    }
}

} // namespace

namespace SecureDfu {

QByteArray slipEncode(const QByteArray& bytes)
{
    QByteArray encoded;
    encoded.reserve(bytes.size() * 2 + 1);
    for (const char byte : bytes) {
        if (byte == SlipEnd)
            encoded.append(SlipEscape).append(EscapedEnd);
        else if (byte == SlipEscape)
            encoded.append(SlipEscape).append(EscapedEscape);
        else
            encoded.append(byte);
    }
    return encoded.append(SlipEnd);
}

QByteArray slipDecode(const QByteArray& bytes)
{
    int at = 0;
    while (at < bytes.size() && bytes.at(at) == SlipEnd)
        ++at;
    const int end = bytes.indexOf(SlipEnd, at);
    if (end < 0)
        return QByteArray();
    QByteArray decoded;
    decoded.reserve(end - at);
    for (; at < end; ++at) {
        const char byte = bytes.at(at);
        const char next = at + 1 < end ? bytes.at(at + 1) : char(0);
        if (byte == SlipEscape && (next == EscapedEnd || next == EscapedEscape)) {
            decoded.append(next == EscapedEnd ? SlipEnd : SlipEscape);
            ++at;
        } else {
            decoded.append(byte);
        }
    }
    return decoded;
}

QByteArray request(Opcode opcode, const QByteArray& parameters)
{
    return slipEncode(char(opcode) + parameters);
}

Answer::Answer(const QByteArray& received, Opcode expected)
    : m_frame(slipDecode(received))
{
    m_valid = m_frame.size() >= minimumLength(expected) && quint8(m_frame.at(1)) == expected;
    m_result = m_valid ? quint8(m_frame.at(2)) : 0;
}

quint32 Answer::field(int at, int size) const
{
    if (!m_valid || at + size > m_frame.size())
        return 0;
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(m_frame.at(at + i));
    return value;
}

} // namespace SecureDfu
