#include "SimHidDfuLoader.h"

#include "SimBootTarget.h"
#include "upgrade/Checksums.h"

#include <QtEndian>

namespace {

constexpr int ReportSize = 1025;
constexpr int Payload = 1024;
constexpr quint32 StartFlag = 0xF5E6D7C8;
constexpr int FrameOverhead = 10;

// Commands whose frame carries the burn address, the length and the erase size.
bool placesImage(quint8 command)
{
    return command == 0xD2 || command == 0x4B || command == 0x78;
}

// Commands whose frame carries only the length, of an area outside the flash.
bool fillsArea(quint8 command)
{
    return command == 0xC3 || command == 0x69;
}

constexpr quint8 Closing = 0x87;
constexpr quint32 EraseEverything = 0xFFFFFFFF;

quint16 crcOf(const QByteArray& bytes)
{
    return Checksums::crc16Xmodem(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
}

// The frame at the start of the report's payload; empty when it fails a check.
QByteArray checkedFrame(const QByteArray& payload)
{
    const auto* bytes = reinterpret_cast<const uchar*>(payload.constData());
    const int length = qFromLittleEndian<quint16>(bytes + 4);
    if (qFromLittleEndian<quint32>(bytes) != StartFlag || length < FrameOverhead || length > Payload
        || quint8(bytes[6] ^ bytes[7]) != 0xFF)
        return QByteArray();
    const QByteArray frame = payload.left(length);
    if (crcOf(frame.left(length - 2)) != qFromLittleEndian<quint16>(bytes + length - 2))
        return QByteArray();
    return frame;
}

} // namespace

SimIdentity SimHidDfuLoader::identity(quint16 productId)
{
    SimIdentity loader;
    loader.productId = productId;
    loader.interfaceNumber = 0;
    loader.usagePage = UsagePage;
    loader.usage = 1;
    loader.path = QStringLiteral("/dev/hidraw-sim-dfu");
    loader.product = QStringLiteral("HID-DFU loader");
    return loader;
}

SimReply SimHidDfuLoader::answer(const QByteArray& report, SimBootTarget& target)
{
    std::unique_lock<std::mutex> locker(m_lock);
    if (m_silent)
        return SimReply {};
    if (report.size() != ReportSize || report.at(0) != 0)
        return refuse();
    if (m_transferring)
        return chunk(report.mid(1), target);
    const QByteArray frame = checkedFrame(report.mid(1));
    if (frame.isEmpty() || report.mid(1 + frame.size()).count('\xFF') != Payload - frame.size())
        return refuse();
    m_frames.append(frame);
    if (quint8(frame.at(6)) != Closing)
        return command(frame, target);
    locker.unlock();
    // Its answer goes out before the chip restarts.
    target.flash().setValid(true);
    target.hidLoader()->pushInputReport(answerReport(QByteArray(1, char(Ack))));
    target.restart();
    return SimReply {};
}

SimReply SimHidDfuLoader::command(const QByteArray& frame, SimBootTarget& target)
{
    const auto* bytes = reinterpret_cast<const uchar*>(frame.constData()) + 8;
    const quint8 code = quint8(frame.at(6));
    if (placesImage(code)) {
        m_toFlash = true;
        m_address = qFromLittleEndian<quint32>(bytes);
        m_length = qFromLittleEndian<quint32>(bytes + 4);
        erase(target.flash(), m_address, qFromLittleEndian<quint32>(bytes + 8));
    } else if (fillsArea(code)) {
        m_toFlash = false;
        m_length = qFromLittleEndian<quint32>(bytes);
    } else {
        return refuse();
    }
    m_transferring = m_length > 0;
    m_received.clear();
    return reply(QByteArray(1, char(Ack)));
}

SimReply SimHidDfuLoader::chunk(const QByteArray& data, SimBootTarget& target)
{
    const int taken = int(qMin<quint32>(Payload, m_length - quint32(m_received.size())));
    if (data.mid(taken).count('\xFF') != Payload - taken)
        return refuse();
    const QByteArray bytes = data.left(taken);
    if (m_toFlash && !target.flash().write(int(m_address) + m_received.size(), bytes))
        return refuse();
    m_chunkLengths.append(taken);
    m_received += bytes;
    if (quint32(m_received.size()) < m_length)
        return reply(QByteArray(1, char(Ack)));
    m_transferring = false;
    const quint16 crc = crcOf(m_received) ^ (m_wrongCrc ? 0xFFFF : 0);
    QByteArray answer(2, '\0');
    qToLittleEndian(crc, answer.data());
    return reply(answer);
}

// The area goes before its image comes; sizes past the end stop there.
void SimHidDfuLoader::erase(SimFlash& flash, quint32 address, quint32 size)
{
    if (size == EraseEverything) {
        flash.erase();
    } else if (size > 0 && address < quint32(flash.size())) {
        const quint32 end = qMin<quint64>(quint64(address) + size, quint64(flash.size()));
        flash.write(int(address), QByteArray(int(end - address), '\xFF'));
    }
}

QByteArray SimHidDfuLoader::answerReport(const QByteArray& bytes)
{
    return bytes.leftJustified(64, '\0');
}

SimReply SimHidDfuLoader::reply(const QByteArray& bytes)
{
    return SimReply {QByteArray(), 0, {answerReport(bytes)}};
}

SimReply SimHidDfuLoader::refuse()
{
    ++m_refused;
    return reply(QByteArray(1, char(Nak)));
}

void SimHidDfuLoader::reset()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_transferring = false;
    m_received.clear();
}

QList<QByteArray> SimHidDfuLoader::frames() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_frames;
}

QList<int> SimHidDfuLoader::chunkLengths() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_chunkLengths;
}

int SimHidDfuLoader::refused() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_refused;
}

void SimHidDfuLoader::answerWrongCrc(bool wrong)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_wrongCrc = wrong;
}

void SimHidDfuLoader::setSilent(bool silent)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = silent;
}
