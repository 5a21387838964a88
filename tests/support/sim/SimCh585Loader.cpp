#include "SimCh585Loader.h"

#include "SimHidBackend.h"
#include "core/ByteOrder.h"
#include "upgrade/FirmwareUpgradeWCH585.h"

#include <QtEndian>

#include <utility>

namespace {

using ByteOrder::le16;
using ByteOrder::le32;

enum Command { Check = 0x5A, Select = 0x84, Reset = 0x84, Erase = 0x81, Write = 0x80, Verify = 0x82, End = 0x83 };
constexpr int MostWritten = 62;
constexpr int MostVerified = 56;
constexpr quint8 Ok = 0x00;
constexpr quint8 Refused = 0xFF;

quint8 sum(const QByteArray& bytes)
{
    unsigned total = 0;
    for (char byte : bytes)
        total += quint8(byte);
    return quint8(total);
}

} // namespace

SimIdentity SimCh585Loader::identity(quint16 productId, const QString& path)
{
    SimIdentity identity;
    identity.productId = productId;
    identity.usagePage = 0xFF70;
    identity.usage = 0x71;
    identity.path = path;
    return identity;
}

// Single bank: the image at SingleBankBase, 16 erase units of 4 KiB. Double
// bank: a 64 KiB bank at DoubleBankBase, in units of DoubleBankBase.
SimCh585Loader::SimCh585Loader(SimHidBackend& backend, SimFlash& flash, quint16 productId, bool singleBank)
    : m_backend(backend)
    , m_flash(flash)
    , m_productId(productId)
    , m_singleBank(singleBank)
    , m_selectFields(singleBank ? le32(SingleBankBase) + le32(0x10000) + le16(0x1000)
                                : le32(0x10000) + le16(DoubleBankBase) + le16(0) + le16(0))
{
    m_backend.onScan(this, [this] {
        std::function<void()> restart;
        {
            std::lock_guard<std::mutex> locker(m_lock);
            if (!std::exchange(m_restartPending, false))
                return;
            restart = m_restart;
        }
        if (restart)
            restart();
    });
}

SimCh585Loader::~SimCh585Loader()
{
    m_backend.onScan(this, nullptr);
}

SimBootTarget::HidProtocol SimCh585Loader::protocol()
{
    return [this](const QByteArray& request, SimBootTarget&) { return answer(request); };
}

void SimCh585Loader::onRestart(std::function<void()> restart)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_restart = std::move(restart);
}

void SimCh585Loader::setSelectFields(const QByteArray& fields)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_selectFields = fields;
}

void SimCh585Loader::failVerify(bool fail)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_failVerify = fail;
}

void SimCh585Loader::setEndStatus(quint8 status)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_endStatus = status;
}

void SimCh585Loader::setSilent(bool silent)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = silent;
}

QList<QByteArray> SimCh585Loader::frames() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_frames;
}

QList<int> SimCh585Loader::commands() const
{
    QList<int> commands;
    for (const QByteArray& frame : frames())
        commands.append(quint8(frame.at(0)));
    return commands;
}

SimReply SimCh585Loader::answer(const QByteArray& request)
{
    if (request.size() == LongReportSize && request.at(0) == 0)
        return answerUnframed(request);
    if (request.size() != ReportSize || request.at(0) != 0)
        return SimReply {};
    const int command = quint8(request.at(1));
    const int count = quint8(request.at(2));
    if (3 + count >= ReportSize)
        return answered(command, Refused);
    const QByteArray frame = request.mid(1, 3 + count);
    std::lock_guard<std::mutex> locker(m_lock);
    m_frames.append(frame);
    if (m_silent)
        return SimReply {};
    if (sum(frame.left(frame.size() - 1)) != quint8(frame.back()))
        return answered(command, Refused);
    if (command == Select)
        return answered(command, quint8(m_selectFields.at(0)), m_selectFields);
    return answered(command, take(command, frame.mid(2, count)));
}

SimReply SimCh585Loader::answered(int command, quint8 status, const QByteArray& fields) const
{
    QByteArray report = SimDevice::report({command, 0, status}, ReportSize);
    report.replace(2, fields.size(), fields);
    return SimReply {{}, 0, {report}};
}

quint8 SimCh585Loader::take(int command, const QByteArray& parameters)
{
    switch (command) {
    case Check: {
        const QByteArray expected = m_singleBank ? le16(m_productId) : FirmwareUpgradeWCH585::StartTag;
        return parameters == expected ? Ok : Refused;
    }
    case Erase: {
        if (parameters.size() != 4 || qFromLittleEndian<quint16>(parameters.constData()) != firstBlock())
            return Refused;
        m_flash.erase();
        m_flash.setValid(false);
        m_erased = true;
        m_verified = true;
        return Ok;
    }
    case Write: {
        const int offset = flashOffset(parameters);
        return offset >= 0 && m_flash.write(offset, parameters.mid(2)) ? Ok : Refused;
    }
    case Verify: {
        const int offset = flashOffset(parameters);
        const bool holds = !m_failVerify && offset >= 0 && m_flash.holds(offset, parameters.mid(2));
        m_verified = m_verified && holds;
        return holds ? Ok : Refused;
    }
    case End:
        if (m_endStatus != Ok)
            return m_endStatus;
        m_flash.setValid(m_erased && m_verified);
        m_restartPending = true;
        return Ok;
    }
    return Refused;
}

// The flash offset of a block address, -1 before an erase or below the image.
int SimCh585Loader::flashOffset(const QByteArray& parameters) const
{
    if (!m_erased || parameters.size() < 2)
        return -1;
    const quint32 base = m_singleBank ? SingleBankBase : DoubleBankBase;
    const qint64 offset = qint64(qFromLittleEndian<quint16>(parameters.constData())) * 16 - base;
    return offset < 0 ? -1 : int(offset);
}

quint32 SimCh585Loader::firstBlock() const
{
    return (m_singleBank ? SingleBankBase : DoubleBankBase) / 16;
}

SimReply SimCh585Loader::answerUnframed(const QByteArray& request)
{
    const int command = quint8(request.at(1));
    std::lock_guard<std::mutex> locker(m_lock);
    m_frames.append(request.mid(1));
    if (m_silent)
        return SimReply {};
    return answered(command, takeUnframed(command, quint8(request.at(2)), request.mid(3)));
}

quint8 SimCh585Loader::takeUnframed(int command, int length, const QByteArray& rest)
{
    const quint32 address = qFromLittleEndian<quint32>(rest.constData());
    switch (command) {
    case Erase:
        if (length != 0 || address != firstBlock())
            return Refused;
        m_flash.erase();
        m_flash.setValid(false);
        m_erased = true;
        m_verified = true;
        m_eraseBlock = address;
        m_writePointer = 0;
        m_writeClosed = false;
        return Ok;
    case Write:
        if (!m_erased || length > MostWritten)
            return Refused;
        if (m_writeClosed)
            return length == 4 && address == quint32(m_writePointer) ? Ok : Refused;
        m_writeClosed = length == 0;
        if (!m_flash.write(m_writePointer, rest.left(length)))
            return Refused;
        m_writePointer += length;
        return Ok;
    case Verify: {
        const qint64 offset = qint64(address) - m_eraseBlock;
        const bool holds = !m_failVerify && m_erased && length <= MostVerified && offset >= 0
            && m_flash.holds(int(offset), rest.mid(4, length));
        m_verified = m_verified && holds;
        return holds ? Ok : Refused;
    }
    case End:
        if (m_endStatus != Ok)
            return m_endStatus;
        m_flash.setValid(m_erased && m_verified && m_writeClosed);
        m_restartPending = true;
        return Ok;
    case Reset:
        m_restartPending = true;
        return Ok;
    }
    return Refused;
}
