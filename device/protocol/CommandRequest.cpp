#include "CommandRequest.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

CommandRequest::CommandRequest(const std::vector<unsigned char>* bytes, const char* operation, int keep)
    : m_supported(bytes && !bytes->empty())
    , m_operation(operation)
{
    if (!m_supported)
        return;
    const int head = keep > 0 ? keep : int(bytes->size());
    if (head > int(bytes->size()) || head > FrameSize) {
        m_refused = true;
        return;
    }
    std::copy_n(bytes->begin(), head, m_frame);
    m_length = head;
}

bool CommandRequest::reserve(int count)
{
    if (count < 0 || m_length + count > FrameSize)
        m_refused = true;
    return fits();
}

CommandRequest& CommandRequest::add(std::initializer_list<unsigned char> bytes)
{
    return add(bytes.begin(), int(bytes.size()));
}

CommandRequest& CommandRequest::add(const unsigned char* bytes, int count)
{
    if (count > 0 && !bytes)
        m_refused = true;
    if (!reserve(count))
        return *this;
    if (count > 0)
        std::memcpy(m_frame + m_length, bytes, size_t(count));
    m_length += count;
    return *this;
}

CommandRequest& CommandRequest::fill(unsigned char byte, int count)
{
    if (!reserve(count))
        return *this;
    std::memset(m_frame + m_length, byte, size_t(count));
    m_length += count;
    return *this;
}

CommandRequest& CommandRequest::addLittleEndian16(quint16 value)
{
    unsigned char bytes[2];
    qToLittleEndian(value, bytes);
    return add(bytes, 2);
}

CommandRequest& CommandRequest::addLittleEndian32(quint32 value)
{
    unsigned char bytes[4];
    qToLittleEndian(value, bytes);
    return add(bytes, 4);
}

CommandRequest& CommandRequest::addBigEndian32(quint32 value)
{
    unsigned char bytes[4];
    qToBigEndian(value, bytes);
    return add(bytes, 4);
}

CommandRequest& CommandRequest::padTo(int length)
{
    // The frame is zero beyond the payload already.
    if (length < m_length || length > FrameSize)
        m_refused = true;
    else if (fits())
        m_length = length;
    return *this;
}
