#pragma once

#include "FixtureMutex.h"
#include "SimDevice.h"

#include <QByteArray>
#include <QList>

#include <deque>
#include <memory>
#include <mutex>

class SimHidBackend;

// A C-Media headset chip on its vendor interface (usage page 0xFFAB, usage 0,
// interface 3), taking a FOT file over the air as the chip does: it joins the
// 59-byte pieces of each OTA command, takes commands only after the
// identification, answers all-info (a TLV list), version, GUID enable and
// upgrade parameters, checks each block against its own copy of the file and
// sends a status notice per block. What it runs changes only at the end
// status, after every block checked out.
//
//     SimCmediaChip chip(backend, fot);
//     chip.setParameters({8192, 4096, 240, true});
//     ... upgrade ...
//     QCOMPARE(chip.firmware(), fot);
class SimCmediaChip
{
public:
    // What the chip answers to the upgrade-parameter request.
    struct Parameters
    {
        qint32 start = 0;
        qint32 blockSize = 4096;
        qint16 packetSize = 240;
        bool allowed = true;
    };
    struct Block
    {
        qint32 offset;
        qint32 length;
        quint8 sequence;
        bool operator==(const Block& other) const
        {
            return offset == other.offset && length == other.length && sequence == other.sequence;
        }
    };

    // The chip on the vendor interface of this product id; expected is the
    // file it takes (its GUID at bytes 36-51).
    SimCmediaChip(SimHidBackend& backend, QByteArray expected, quint16 productId = 0);

    static SimIdentity identity(quint16 productId, const QString& path = QStringLiteral("/dev/hidraw-cmedia"));

    void setParameters(const Parameters& parameters);
    void setVersion(quint16 version);

    // Faults. The GUID is refused, or never answered.
    void refuseGuid();
    void ignoreGuid();
    // The next finished blocks are answered with these statuses in place of
    // their own (a block answered otherwise is not kept).
    void answerBlocksWith(const QList<quint8>& statuses);
    // After this many finished blocks the chip answers nothing more.
    void goSilentAfterBlocks(int blocks);
    // After this block the chip pauses and resumes at once, then names the
    // next block's offset in its new upgrade parameters.
    void pauseAfterBlock(int block);

    std::shared_ptr<SimDevice> device() const { return m_device; }
    // What the chip runs: empty until an upgrade ended well.
    QByteArray firmware() const;
    // Every block start the chip took, in order.
    QList<Block> blockStarts() const;
    // The joined OTA commands, in order.
    QList<QByteArray> commands() const;

private:
    SimReply answer(const QByteArray& report);
    QList<QByteArray> takeCommand(const QByteArray& command);
    QList<QByteArray> takeBlockData(const QByteArray& data);
    QList<QByteArray> finishBlock();
    int expectedLength() const;

    const QByteArray m_expected;
    std::shared_ptr<SimDevice> m_device;

    mutable FixtureMutex m_lock;
    Parameters m_parameters;
    quint16 m_version = 0x1203;
    bool m_refuseGuid = false;
    bool m_ignoreGuid = false;
    std::deque<quint8> m_blockAnswers;
    int m_silentAfter = -1;
    int m_pauseAfter = -1;
    qint32 m_resumeAt = -1;

    bool m_identified = false;
    QByteArray m_pending;
    QList<QByteArray> m_commands;
    QList<Block> m_blockStarts;
    qint32 m_blockOffset = 0;
    qint32 m_blockLength = 0;
    QByteArray m_blockData;
    int m_blocksDone = 0;
    bool m_allGood = true;
    QByteArray m_firmware;
};
