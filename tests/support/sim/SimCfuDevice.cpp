#include "SimCfuDevice.h"

#include <chrono>

namespace {

constexpr char OfferId = 0x2D;
constexpr char ContentId = 0x2A;
constexpr int AnswerSize = 17;
constexpr int OfferStatusAt = 13;
constexpr int ContentStatusAt = 5;
constexpr unsigned char LastBlock = 0x40;
constexpr unsigned char ImmediateReset = 0x80;
constexpr int NoOffer = 0x0A;
constexpr int InvalidAddress = 0x09;
constexpr int InvalidBlock = 0x0B;
constexpr quint32 FlashSize = 0x100000;
// The answer leaves before the chip resets.
constexpr int ResetDelayMs = 20;

quint32 byteAt(const QByteArray& bytes, int at)
{
    return at < bytes.size() ? quint8(bytes.at(at)) : 0;
}

SimReply inputAnswer(QByteArray report)
{
    SimReply reply;
    reply.inputReports.append(report);
    return reply;
}

} // namespace

SimCfuDevice::SimCfuDevice(SimHidBackend& backend, quint16 vid, quint16 pid, const QString& path, const QString& serial)
{
    SimIdentity identity;
    identity.vendorId = vid;
    identity.productId = pid;
    identity.interfaceNumber = 2;
    identity.usagePage = UsagePage;
    identity.usage = Usage;
    identity.path = path;
    identity.serialNumber = serial;
    device = backend.plug(identity);
    device->setHandler([this](const QByteArray& request) { return answer(request); });
}

SimCfuDevice::~SimCfuDevice()
{
    device->setHandler(nullptr);
    if (m_restart.joinable())
        m_restart.join();
}

QList<QByteArray> SimCfuDevice::images() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_images;
}

int SimCfuDevice::restarts() const
{
    return m_restarts;
}

void SimCfuDevice::setOfferStatus(int status)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_offerStatus = status;
}

void SimCfuDevice::setContentStatus(int status)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_contentStatus = status;
}

void SimCfuDevice::silence()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = true;
}

void SimCfuDevice::setRestartMs(int ms)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_restartMs = ms;
}

SimReply SimCfuDevice::answer(const QByteArray& request)
{
    SimReply reply;
    bool restart = false;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_silent || request.isEmpty())
            return reply;
        if (request.at(0) == OfferId)
            return offer(request);
        if (request.at(0) != ContentId)
            return reply;
        reply = content(request);
        restart = m_resetAsked && reply.inputReports.first().at(ContentStatusAt) == 0
            && (quint8(request.at(1)) & LastBlock);
    }
    if (restart)
        restartLater();
    return reply;
}

SimReply SimCfuDevice::offer(const QByteArray& request)
{
    QByteArray report(AnswerSize, '\0');
    report[0] = OfferId;
    report[OfferStatusAt] = char(m_offerStatus);
    m_offered = m_offerStatus == 1 || m_offerStatus == 4;
    if (m_offered) {
        m_resetAsked = request.size() > 2 && (quint8(request.at(2)) & ImmediateReset);
        m_nextSequence = 0;
        m_images.append(QByteArray());
    }
    return inputAnswer(report);
}

SimReply SimCfuDevice::content(const QByteArray& request)
{
    QByteArray report(AnswerSize, '\0');
    report[0] = ContentId;
    report[1] = char(byteAt(request, 3));
    report[2] = char(byteAt(request, 4));
    const int length = int(byteAt(request, 2));
    const int sequence = int(byteAt(request, 3) | byteAt(request, 4) << 8);
    const quint32 address = byteAt(request, 5) | byteAt(request, 6) << 8 | byteAt(request, 7) << 16
        | byteAt(request, 8) << 24;
    int status = m_contentStatus;
    if (!m_offered)
        status = NoOffer;
    else if (sequence != m_nextSequence || length > 52 || request.size() < 9 + length)
        status = InvalidBlock;
    else if (address + quint32(length) > FlashSize)
        status = InvalidAddress;
    if (status == 0) {
        QByteArray& image = m_images.last();
        const int end = int(address) + length;
        if (image.size() < end)
            image.resize(end);
        image.replace(int(address), length, request.mid(9, length));
        ++m_nextSequence;
    }
    report[ContentStatusAt] = char(status);
    return inputAnswer(report);
}

void SimCfuDevice::restartLater()
{
    if (m_restart.joinable())
        m_restart.join();
    int away = 0;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        away = m_restartMs;
        m_offered = false;
    }
    m_restart = std::thread([this, away] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ResetDelayMs));
        device->unplug();
        ++m_restarts;
        std::this_thread::sleep_for(std::chrono::milliseconds(away));
        device->replug();
    });
}
