#pragma once

#include "FixtureMutex.h"
#include "SimBootTarget.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <mutex>

// What a simulated Secure DFU loader reports of itself.
struct SimSecureDfuLimits
{
    int mtu = 131;
    quint16 commandObjectMax = 256;
    quint16 dataObjectMax = 4096;
};

// The Secure DFU boot loader of an nRF52 chip behind its serial port, for a
// SimBootTarget: SLIP frames in and out, receipts off, the MTU and the
// maximum object sizes it was given, select, create, write, checksum and
// execute. The init packet is a command object; the image comes in data
// objects, each written to the flash when it is executed. The image is
// valid, and the chip restarts into it, only after the last execute and a
// whole-image check against the init packet. Write frames longer than the
// MTU overflow its buffer and are lost, as on the chip.
class SimSecureDfuLoader
{
public:
    using Limits = SimSecureDfuLimits;

    SimSecureDfuLoader(SimBootTarget& target, SimSerialPorts& ports, quint16 vid, quint16 pid,
                       Limits limits = Limits());

    // The init packet this loader takes for the image: its length and
    // CRC-32, 32-bit little-endian each, then a filler.
    static QByteArray initPacketFor(const QByteArray& image);

    // Every frame received, as sent and decoded, oldest first, across restarts.
    QList<QByteArray> rawFrames() const;
    QList<QByteArray> frames() const;
    QList<int> opcodes() const;

    // The next request with this opcode is answered with this result.
    void answerNextWith(quint8 opcode, quint8 result);
    void setLimits(const Limits& limits);

private:
    QList<SimBootloader::Chunk> take(const QByteArray& piece, SimBootTarget& target);
    QByteArray answer(const QByteArray& frame, SimBootTarget& target, bool* restart);
    quint8 create(quint8 type, quint32 size, SimBootTarget& target);
    quint8 execute(SimBootTarget& target, bool* restart);
    QByteArray checksum(SimBootTarget& target) const;
    QByteArray received() const;

    mutable FixtureMutex m_lock;
    Limits m_limits;
    QByteArray m_pending;
    QList<QByteArray> m_raw;
    QList<QByteArray> m_frames;
    QMap<quint8, quint8> m_faults;
    quint8 m_objectType = 1;
    QByteArray m_command;
    quint32 m_imageSize = 0;
    quint32 m_imageCrc = 0;
    QByteArray m_executed;
    QByteArray m_object;
    quint32 m_objectSize = 0;
};
