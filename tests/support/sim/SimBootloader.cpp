#include "SimBootloader.h"

#include <algorithm>
#include <chrono>
#include <utility>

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
    unplug();
}

// From its own handler too: the loop then closes the ports on its way out.
void SimBootloader::unplug()
{
    m_running = false;
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    if (m_thread.joinable())
        m_thread.join();
    closePorts();
}

void SimBootloader::closePorts()
{
    if (m_slave >= 0)
        close(std::exchange(m_slave, -1));
    if (m_master >= 0)
        close(std::exchange(m_master, -1));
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
    closePorts();
}

void SimBootloader::take(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        QByteArray request;
        Handler handler;
        {
            std::lock_guard<std::mutex> locker(m_lock);
            m_pending.append(byte);
            if (!endsRequest(m_pending))
                continue;
            m_requests.append(m_pending);
            request = std::exchange(m_pending, QByteArray());
            handler = m_handler;
        }
        // Answered outside the lock: a handler takes its owner's lock, and
        // the owner sets handlers while holding it.
        const QList<Chunk> answer = handler ? handler(request) : QList<Chunk>();
        for (const Chunk& chunk : qAsConst(answer)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(chunk.delayMs));
            send(chunk.bytes);
            if (chunk.then)
                chunk.then();
        }
    }
}

SimSerialPorts::SimSerialPorts(QList<SerialPortEntry> ports)
{
    m_listed->ports = std::move(ports);
    SerialPortList::install([listed = m_listed] {
        std::lock_guard<std::mutex> locker(listed->lock);
        return listed->ports;
    });
}

void SimSerialPorts::add(const SerialPortEntry& port)
{
    std::lock_guard<std::mutex> locker(m_listed->lock);
    m_listed->ports.append(port);
}

void SimSerialPorts::remove(const QString& portName)
{
    std::lock_guard<std::mutex> locker(m_listed->lock);
    m_listed->ports.erase(std::remove_if(m_listed->ports.begin(), m_listed->ports.end(),
                                         [&](const SerialPortEntry& port) { return port.portName == portName; }),
                          m_listed->ports.end());
}

SimSerialPorts::~SimSerialPorts()
{
    SerialPortList::install(nullptr);
}
