#pragma once

#include "SimModel.h"

#include "core/BaseDevice.h"
#include "protocol/BaseProtocol.h"
#include "transport/Passage.h"
#include "transport/ThreadHandOff.h"

#include <QByteArray>
#include <QList>

// A device object that opens for real (transport thread, listening loop) and
// lets a test reach its connection: the transport, the reply hand-off, and
// the unsolicited reports it received instead of decoding them.
class ProbeDevice : public BaseDevice
{
public:
    explicit ProbeDevice(const QString& name = QStringLiteral("Sim Device"),
                         const QString& connectType = QStringLiteral("wired"))
        : BaseDevice(name, connectType)
    {
    }

    // Opens by path and waits for the outcome; the listening loop starts
    // right after a success.
    bool openAndWait(const QString& path, int timeoutMs = 5000) { return ::openAndWait(*this, path, timeoutMs); }

    Passage* transport() const { return m_transport; }
    const KeyboardMemoryMap& addresses() const { return m_addresses; }
    BaseProtocol* protocol() const { return m_protocol.unchecked(); }
    QMutex* replyMutex() { return &m_replyMutex; }
    bool replyAwaited() const { return m_replyAwaited; }

    // The requester's side of the reply hand-off, as an exchange runs it.
    void armReply(Passage::ReplyKind kind, Passage::ReplyMatch match = Passage::ReplyMatch())
    {
        HandOffLocker locker(&m_replyMutex);
        m_transport->armReply(kind, &m_replyAwaited, match);
    }

    bool awaitReply(int timeoutMs, QByteArray* reply = nullptr)
    {
        HandOffLocker locker(&m_replyMutex);
        const bool delivered = m_transport->awaitReply(&m_replyCondition, &m_replyMutex, timeoutMs);
        if (reply)
            *reply = QByteArray(reinterpret_cast<const char*>(m_transport->getBuf()), HidReport::Size - 1);
        m_transport->disarmReply(&m_replyAwaited);
        return delivered;
    }

    QByteArray bulkData(int length) const
    {
        return QByteArray(reinterpret_cast<const char*>(m_transport->m_asynDataBuf), length);
    }

    // A device-memory write as an operation makes it, under the device lock;
    // a count below 0 writes with the count of the data.
    bool writeMemoryLocked(quint32 address, const QByteArray& data, int count = -1)
    {
        const DeviceLock lock(this);
        return count < 0 ? writeMemory(address, data) : writeMemory(address, data, count);
    }

    // What closing leaves: demo and calibration mode.
    void setModes(bool demo, bool calibration)
    {
        m_demoMode = demo;
        m_calibrationMode = calibration;
    }

    void RecvSlot(unsigned char* report) override
    {
        received.append(QByteArray(reinterpret_cast<const char*>(report), HidReport::Size));
        receivedLengths.append(m_reportLength);
    }

    QList<QByteArray> received;
    // How many bytes of each came from the device.
    QList<int> receivedLengths;
};
