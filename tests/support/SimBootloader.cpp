#include "SimBootloader.h"

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char SlipEnd = char(0xC0);
constexpr int PollMs = 10;

bool endsRequest(const QByteArray& pending)
{
    const char last = pending.back();
    if (last == '\n')
        return true;
    // A lone end byte opens a frame; it ends one only after other bytes.
    return last == SlipEnd && pending.size() > 1;
}

} // namespace

SimBootloader::SimBootloader()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        close(m_master);
        m_master = -1;
        return;
    }
    m_portName = QString::fromLocal8Bit(ptsname(m_master));
    m_slave = open(ptsname(m_master), O_RDWR | O_NOCTTY);
    termios raw {};
    if (m_slave >= 0 && tcgetattr(m_slave, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(m_slave, TCSANOW, &raw);
    }
    m_thread = std::thread(&SimBootloader::run, this);
}

SimBootloader::~SimBootloader()
{
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        close(m_slave);
    if (m_master >= 0)
        close(m_master);
}

SerialPortEntry SimBootloader::portEntry(quint16 vid, quint16 pid) const
{
    SerialPortEntry entry;
    entry.portName = m_portName;
    entry.hasIds = true;
    entry.vendorId = vid;
    entry.productId = pid;
    return entry;
}

void SimBootloader::setHandler(Handler handler)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_handler = std::move(handler);
}

void SimBootloader::send(const QByteArray& bytes)
{
    if (m_master >= 0 && write(m_master, bytes.constData(), size_t(bytes.size())) < 0)
        qWarning("simulated boot loader: write failed");
}

QList<QByteArray> SimBootloader::requests() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_requests;
}

void SimBootloader::run()
{
    char buffer[512];
    while (m_running) {
        pollfd fd {m_master, POLLIN, 0};
        if (poll(&fd, 1, PollMs) <= 0 || !(fd.revents & POLLIN))
            continue;
        const ssize_t count = read(m_master, buffer, sizeof buffer);
        if (count > 0)
            take(QByteArray(buffer, int(count)));
    }
}

void SimBootloader::take(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        QList<Chunk> answer;
        {
            std::lock_guard<std::mutex> locker(m_lock);
            m_pending.append(byte);
            if (!endsRequest(m_pending))
                continue;
            m_requests.append(m_pending);
            if (m_handler)
                answer = m_handler(m_pending);
            m_pending.clear();
        }
        for (const Chunk& chunk : qAsConst(answer)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(chunk.delayMs));
            send(chunk.bytes);
        }
    }
}

SimSerialPorts::SimSerialPorts(QList<SerialPortEntry> ports)
{
    SerialPortList::install([ports] { return ports; });
}

SimSerialPorts::~SimSerialPorts()
{
    SerialPortList::install(nullptr);
}
