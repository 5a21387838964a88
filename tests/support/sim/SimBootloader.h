#pragma once

#include "FixtureMutex.h"
#include "platform/SerialPortList.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A boot loader behind a serial port: the far end of a pseudo-terminal pair
// whose near end (portName()) a serial port opens. A request ends at a SLIP
// end byte (0xC0) that follows other bytes, or at a new line (text
// protocols); the handler answers each with chunks, each sent after its
// delay. Everything received is logged.
class SimBootloader
{
public:
    struct Chunk
    {
        QByteArray bytes;
        int delayMs = 0;
        // Runs on the loader's thread once the bytes are out, as a chip
        // that restarts after its answer left.
        std::function<void()> then = nullptr;
    };
    using Handler = std::function<QList<Chunk>(const QByteArray& request)>;

    SimBootloader();
    ~SimBootloader();

    bool isValid() const { return m_master >= 0; }
    QString portName() const { return m_portName; }
    // How the serial port list shows this port: with these USB ids.
    SerialPortEntry portEntry(quint16 vid, quint16 pid) const;

    void setHandler(Handler handler);
    // The far end closes: the port hangs up, and nothing more is answered.
    void unplug();
    // Bytes sent at once, unasked.
    void send(const QByteArray& bytes);
    QList<QByteArray> requests() const;

private:
    void run();
    void closePorts();
    void take(const QByteArray& bytes);

    int m_master = -1;
    // Held open so that the far end stays readable while no port is open.
    int m_slave = -1;
    QString m_portName;
    mutable FixtureMutex m_lock;
    Handler m_handler;
    QByteArray m_pending;
    QList<QByteArray> m_requests;
    std::atomic<bool> m_running {true};
    std::thread m_thread;
};

// The serial ports the system lists while this object lives; ports come and
// go as devices do.
class SimSerialPorts
{
public:
    explicit SimSerialPorts(QList<SerialPortEntry> ports = {});
    ~SimSerialPorts();

    void add(const SerialPortEntry& port);
    void remove(const QString& portName);

private:
    struct Listed
    {
        FixtureMutex lock;
        QList<SerialPortEntry> ports;
    };
    std::shared_ptr<Listed> m_listed = std::make_shared<Listed>();
};
