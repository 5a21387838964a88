#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QList>

// The line framing of SMP over a serial console: length, message and
// CRC-16/XMODEM, cut into Base64 lines that start with a marker and end with
// a line feed. lines() frames a message; feed() reassembles received bytes
// into the messages whose CRC holds.
class TAVIX_DEVICE_EXPORT SmpLineFraming
{
public:
    static const QByteArray FirstMarker;
    static const QByteArray ContinuationMarker;
    // Bytes without a marker kept while no line is complete.
    static constexpr int GarbageLimit = 10;

    static QList<QByteArray> lines(const QByteArray& message);
    static quint16 crc(const QByteArray& message);

    QList<QByteArray> feed(const QByteArray& data);
    void reset();

private:
    void takeLine(bool first, const QByteArray& text, QList<QByteArray>& messages);
    void finish(const QByteArray& stream, QList<QByteArray>& messages);

    QByteArray m_rxBuffer;
    QByteArray m_partialMessage;
    quint16 m_expectedLength = 0;
    bool m_awaitingContinuation = false;
};
