#include "SimSuitLoader.h"

#include "upgrade/Checksums.h"

#include <QtEndian>

namespace {

constexpr unsigned char ReportId = 0x09;
constexpr int BlockSizeOffset = 18;

constexpr int frameKey(int command, int option)
{
    return command << 8 | option;
}

} // namespace

SimSuitLoader::SimSuitLoader(std::shared_ptr<SimDevice> device, int blockSize, int reportLength, int flashSize)
    : m_device(std::move(device))
    , m_reportLength(reportLength)
    , m_flash(flashSize)
    , m_blockSize(blockSize)
{
    m_device->setFeatureHandler([this](const QByteArray& report) { return answer(report); });
}

SimSuitLoader::~SimSuitLoader()
{
    m_device->setFeatureHandler(nullptr);
}

QList<SimSuitLoader::Frame> SimSuitLoader::frames() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_frames;
}

int SimSuitLoader::restarts() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_restarts;
}

void SimSuitLoader::setBlockSize(int blockSize)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_blockSize = blockSize;
}

void SimSuitLoader::silenceAfter(int frames)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_answersLeft = frames;
}

QByteArray SimSuitLoader::answer(const QByteArray& report)
{
    std::unique_lock<std::mutex> locker(m_lock);
    if (report.size() != m_reportLength || quint8(report.at(0)) != ReportId)
        return {};
    Frame frame {quint8(report.at(3)), quint8(report.at(2)), quint8(report.at(4)), {}};
    frame.payload = report.mid(5, frame.length);
    m_frames.append(frame);
    if (m_answersLeft == 0)
        return {};
    if (m_answersLeft > 0)
        --m_answersLeft;

    QByteArray reply(m_reportLength, 0);
    reply[0] = char(ReportId);
    reply[2] = report.at(2);
    reply[3] = report.at(3);
    switch (frameKey(frame.command, frame.option)) {
    case frameKey(0x04, 0x00):
        m_inUpdate = true;
        break;
    case frameKey(0x07, 0x05):
        m_received.clear();
        break;
    case frameKey(0x07, 0x03):
        qToLittleEndian<quint16>(quint16(m_blockSize), reply.data() + BlockSizeOffset);
        break;
    case frameKey(0x06, 0x01):
        m_length = qFromLittleEndian<quint32>(frame.payload.constData());
        m_crc = qFromLittleEndian<quint32>(frame.payload.constData() + 4);
        break;
    case frameKey(0x06, 0x02):
        if (m_inUpdate)
            m_received += frame.payload;
        break;
    case frameKey(0x07, 0x04):
        restartLocked();
        locker.unlock();
        // Gone before it answers; back running a moment later.
        m_device->unplug();
        m_device->replug();
        return {};
    }
    return reply;
}

// The image counts only when it is whole and its CRC matches the header's.
void SimSuitLoader::restartLocked()
{
    ++m_restarts;
    if (!m_inUpdate)
        return;
    m_inUpdate = false;
    const bool sound = quint32(m_received.size()) == m_length
        && Checksums::crc32(m_received, 0xFFFFFFFE) == m_crc;
    m_flash.erase();
    m_flash.setValid(sound && m_flash.write(0, m_received));
}
