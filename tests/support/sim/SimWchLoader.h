#pragma once

#include "FixtureMutex.h"
#include "SimBootTarget.h"

#include <QList>

#include <mutex>

// The WCH boot loader behind a SimBootTarget: a HID device of its own
// (usage page 0xFF00, usage 1) that takes 512-byte reports 00, command,
// length, offset (16 bits, little-endian), data. Erase (0x81) clears the
// flash, write (0x80) puts the bytes at the offset, verify (0x82) compares
// them, each answered [command, 0 or 1 when refused]; end (0x83) is not
// answered: the image becomes valid if every verify matched, and the chip
// restarts. End of write is a write of length 4 with no data at the end of
// what was written, its offset the image length (answered like a write, the
// flash untouched); finish (0x84, length 1, byte 3 = 1) is not answered and
// restarts the chip as it is.
//
//     SimWchLoader loader;
//     target.useHidLoader(SimWchLoader::identity(), loader.protocol());
class SimWchLoader
{
public:
    static constexpr int ReportSize = 512;

    // The maker's loader ids, or WCH's own with another vendor and product.
    static SimIdentity identity(quint16 vendorId = 0, quint16 productId = 0);

    SimBootTarget::HidProtocol protocol();
    // The commands taken, in order.
    QList<int> commands() const;
    // The offsets of the write and verify commands taken.
    QList<int> offsets(int command) const;
    // The image lengths stated by end-of-write commands.
    QList<int> writeEnds() const;
    // A silent loader takes requests and never answers.
    void setSilent(bool silent);

private:
    SimReply answer(const QByteArray& request, SimBootTarget& target);
    SimReply write(const QByteArray& request, SimBootTarget& target);

    mutable FixtureMutex m_lock;
    QList<QByteArray> m_requests;
    QList<int> m_writeEnds;
    // Where the bytes written since the erase end.
    int m_writtenEnd = 0;
    bool m_verified = true;
    bool m_silent = false;
};
