#include "SimFlash.h"

namespace {

constexpr char Erased = char(0xFF);

} // namespace

SimFlash::SimFlash(int size, const QByteArray& image)
    : m_size(size)
    , m_bytes(size, Erased)
{
    m_bytes.replace(0, qMin(image.size(), size), image.left(size));
}

void SimFlash::erase()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_bytes.fill(Erased);
    m_valid = false;
}

bool SimFlash::write(int offset, const QByteArray& bytes)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (offset < 0 || offset + bytes.size() > m_size)
        return false;
    m_bytes.replace(offset, bytes.size(), bytes);
    m_valid = false;
    return true;
}

QByteArray SimFlash::read(int offset, int count) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return offset < 0 ? QByteArray() : m_bytes.mid(offset, count);
}

QByteArray SimFlash::image() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    int end = m_bytes.size();
    while (end > 0 && m_bytes.at(end - 1) == Erased)
        --end;
    return m_bytes.left(end);
}

bool SimFlash::isErased() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_bytes.count(Erased) == m_bytes.size();
}

bool SimFlash::holds(int offset, const QByteArray& bytes) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return !m_wrongChecksum && offset >= 0 && m_bytes.mid(offset, bytes.size()) == bytes;
}

void SimFlash::setValid(bool valid)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_valid = valid;
}

bool SimFlash::isValid() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_valid;
}

void SimFlash::setWrongChecksum(bool wrong)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_wrongChecksum = wrong;
}

quint32 SimFlash::reported(quint32 checksum) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_wrongChecksum ? checksum + 1 : checksum;
}
