#include "smp_message.h"

smp_message::smp_message()
{
    restartWriter();
}

smp_message::smp_message(const smp_message& other)
    : m_bytes(other.m_bytes)
    , m_headerPresent(other.m_headerPresent)
{
    restartWriter();
}

smp_message& smp_message::operator=(const smp_message& other)
{
    if (this != &other) {
        m_bytes = other.m_bytes;
        m_headerPresent = other.m_headerPresent;
        restartWriter();
    }
    return *this;
}

smp_message::~smp_message() = default;

// Kept after every change made around the writer: it writes on at the end.
void smp_message::restartWriter()
{
    m_writer.reset();
    m_buffer.close();
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    m_writer = std::make_unique<QCborStreamWriter>(&m_buffer);
}

void smp_message::start_message_no_start_map(quint8 op, quint8 version, quint16 group, quint8 command)
{
    const char header[HeaderSize] = {char((op & 0x07) | (version == 1 ? 0x08 : 0)), 0, 0, 0, char(group >> 8),
                                     char(group & 0xFF), 0, char(command)};
    m_bytes.append(header, HeaderSize);
    restartWriter();
    m_headerPresent = true;
}

void smp_message::start_message(quint8 op, quint8 version, quint16 group, quint8 command)
{
    start_message_no_start_map(op, version, group, command);
    m_writer->startMap();
}

void smp_message::start_message(quint8 op, quint8 version, quint16 group, quint8 command, quint64 count)
{
    start_message_no_start_map(op, version, group, command);
    m_writer->startMap(count);
}

void smp_message::closeBody(bool closeMap)
{
    if (!m_headerPresent)
        return;
    if (closeMap)
        m_writer->endMap();
    const int length = data_size();
    m_bytes[2] = char((length >> 8) & 0xFF);
    m_bytes[3] = char(length & 0xFF);
}

void smp_message::end_message()
{
    closeBody(true);
}

void smp_message::end_message_no_end_map()
{
    closeBody(false);
}

void smp_message::end_custom_message(const QByteArray& body)
{
    if (!m_headerPresent)
        return;
    // The map written so far is dropped, closed or not.
    m_bytes.truncate(HeaderSize);
    m_bytes.append(body);
    restartWriter();
    closeBody(false);
}

void smp_message::append(const QByteArray& bytes)
{
    m_bytes.append(bytes);
    restartWriter();
}

void smp_message::clear()
{
    m_bytes.clear();
    m_headerPresent = false;
    restartWriter();
}

std::optional<QByteArray> smp_message::get_header() const
{
    if (m_bytes.size() < HeaderSize)
        return std::nullopt;
    return m_bytes.left(HeaderSize);
}

// Anything but eight bytes is not a header.
void smp_message::set_header(const QByteArray& header)
{
    if (header.size() != HeaderSize)
        return;
    if (m_headerPresent && m_bytes.size() >= HeaderSize)
        m_bytes.replace(0, HeaderSize, header);
    else
        m_bytes.prepend(header);
    m_headerPresent = true;
    restartWriter();
}

bool smp_message::is_valid() const
{
    return size() >= HeaderSize && size() >= int(bodyLength()) + HeaderSize;
}

void smp_message::setSequence(quint8 sequence)
{
    if (m_bytes.size() >= HeaderSize)
        m_bytes[6] = char(sequence);
}

void smp_message::setVersion(quint8 version)
{
    if (m_bytes.size() >= HeaderSize)
        m_bytes[0] = char((quint8(m_bytes[0]) & ~0x18) | ((version & 0x03) << 3));
}

quint8 smp_message::field(int offset) const
{
    return m_bytes.size() < HeaderSize ? 0 : quint8(m_bytes.at(offset));
}
