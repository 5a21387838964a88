#pragma once

#include "FixtureMutex.h"
#include "SimDevice.h"

#include <QByteArray>
#include <QList>

#include <mutex>

class SimBootTarget;
class SimFlash;

// The HID-DFU loader of a NearLink chip. Every output report is 1025 bytes
// (report id 0, 1024 bytes) and gets one input report in answer. Idle, it
// takes command frames and checks each (start flag, length, inverted
// command, CRC-16); a frame that places an image erases the area its erase
// size names (0xFFFFFFFF: the whole flash) and starts a transfer of the
// image's length, whose bytes it keeps at the burn address, answering the
// last chunk with its CRC-16 of the image. The closing frame marks the flash
// valid and restarts the chip; without it the loader stays. Everything it
// took is recorded.
class SimHidDfuLoader
{
public:
    static constexpr quint16 UsagePage = 0xFFB2;
    static constexpr quint8 Ack = 0x06;
    static constexpr quint8 Nak = 0x15;

    // The loader's interface under that product id.
    static SimIdentity identity(quint16 productId);

    SimReply answer(const QByteArray& report, SimBootTarget& target);
    // Back to idle, as after a power cycle.
    void reset();

    // The valid command frames taken, and the data bytes each chunk carried.
    QList<QByteArray> frames() const;
    QList<int> chunkLengths() const;
    // Reports refused: not 1025 bytes, a chunk not padded with 0xFF, or a
    // frame that failed its checks.
    int refused() const;

    // Faults: the last answer carries a wrong CRC; reports are taken and
    // never answered.
    void answerWrongCrc(bool wrong);
    void setSilent(bool silent);

private:
    SimReply command(const QByteArray& frame, SimBootTarget& target);
    SimReply chunk(const QByteArray& data, SimBootTarget& target);
    static void erase(SimFlash& flash, quint32 address, quint32 size);
    static QByteArray answerReport(const QByteArray& bytes);
    static SimReply reply(const QByteArray& bytes);
    SimReply refuse();

    mutable FixtureMutex m_lock;
    QList<QByteArray> m_frames;
    QList<int> m_chunkLengths;
    int m_refused = 0;
    bool m_wrongCrc = false;
    bool m_silent = false;
    // The transfer under way: where its bytes go, how many, and those taken.
    bool m_transferring = false;
    bool m_toFlash = false;
    quint32 m_address = 0;
    quint32 m_length = 0;
    QByteArray m_received;
};
