#pragma once

#include "FixtureMutex.h"
#include "SimBootTarget.h"

#include <QList>

#include <functional>
#include <mutex>

// The upgrade interface of a CH585 chip (usage page 0xFF70, usage 0x71):
// 64-byte reports of frames command, count, parameters, additive checksum,
// each answered with a 64-byte report [command, 0, status, fields...]; a bad
// checksum, a wrong product id or start tag, or an address outside the
// erased area is answered with status 0xFF. Single bank it is the boot
// loader that replaces the running device; double bank it sits beside it.
// The select answer carries the erase fields; end answers status 0, marks
// the image valid and, at the next look at the bus, restarts the chip.
// It also takes unframed 65-byte reports [0, command, length, ...], answered
// the same way: erase (0x81 0x00, the first block as 32 bits) from the
// image's block; write (0x80, up to 62 bytes) placed after the bytes before,
// closed by a write of length 0, after which a write of length 4 states the
// image length, refused unless it is what came; verify (0x82, up to 56
// bytes) at the erase's first block plus the offset as 32 bits; reset
// (0x84) restarts the chip; end (0x83) as the framed end, the image valid
// only once its write was closed.
//
//     SimCh585Loader loader(backend, flash, 0x506A, true);
//     target.useHidLoader(SimCh585Loader::identity(0x506A), loader.protocol());
class SimCh585Loader
{
public:
    static constexpr int ReportSize = 64;
    static constexpr int LongReportSize = 65;
    // Where the image goes: 0x30000 single bank, 0x1000 double bank.
    static constexpr quint32 SingleBankBase = 0x30000;
    static constexpr quint32 DoubleBankBase = 0x1000;

    static SimIdentity identity(quint16 productId, const QString& path = QStringLiteral("/dev/hidraw-sim-ch585"));

    SimCh585Loader(SimHidBackend& backend, SimFlash& flash, quint16 productId, bool singleBank);
    ~SimCh585Loader();

    // Answers a request of the interface.
    SimReply answer(const QByteArray& request);
    // The same, as the loader of a SimBootTarget.
    SimBootTarget::HidProtocol protocol();
    // Runs at the restart after end (the chip leaves its loader).
    void onRestart(std::function<void()> restart);

    // Faults: the select answer's ten field bytes; verify answered 0xFF;
    // end answered with this status (0: none), the chip then staying in
    // its loader with the image not valid.
    void setSelectFields(const QByteArray& fields);
    void failVerify(bool fail);
    void setEndStatus(quint8 status);
    // A silent interface takes requests and never answers.
    void setSilent(bool silent);

    // The frames taken (without the report id and the padding), in order.
    QList<QByteArray> frames() const;
    QList<int> commands() const;

private:
    SimReply answered(int command, quint8 status, const QByteArray& fields = {}) const;
    quint8 take(int command, const QByteArray& parameters);
    SimReply answerUnframed(const QByteArray& request);
    quint8 takeUnframed(int command, int length, const QByteArray& rest);
    quint32 firstBlock() const;
    int flashOffset(const QByteArray& parameters) const;

    SimHidBackend& m_backend;
    SimFlash& m_flash;
    const quint16 m_productId;
    const bool m_singleBank;
    mutable FixtureMutex m_lock;
    QList<QByteArray> m_frames;
    QByteArray m_selectFields;
    bool m_failVerify = false;
    quint8 m_endStatus = 0;
    bool m_silent = false;
    bool m_erased = false;
    bool m_verified = true;
    bool m_restartPending = false;
    // The unframed writes: the erase's first block, where the next bytes
    // go, and whether the write was closed.
    quint32 m_eraseBlock = 0;
    int m_writePointer = 0;
    bool m_writeClosed = false;
    std::function<void()> m_restart;
};
