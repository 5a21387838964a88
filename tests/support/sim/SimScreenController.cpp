#include "SimScreenController.h"

#include "SimHidBackend.h"

namespace {

const QByteArray Start = QByteArray::fromHex("0055103A");
constexpr int DataAt = 7;

} // namespace

SimScreenController::SimScreenController(SimHidBackend& backend, quint16 productId, const QString& path)
{
    SimIdentity identity;
    identity.productId = productId;
    identity.usagePage = 0xFF00;
    identity.usage = 0x01;
    identity.path = path;
    device = backend.plug(identity);
    device->setHandler([this](const QByteArray& request) { return answer(request); });
}

QByteArray SimScreenController::image() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_image;
}

int SimScreenController::records() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_records;
}

void SimScreenController::setSilent(bool silent)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = silent;
}

SimReply SimScreenController::answer(const QByteArray& request)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_silent)
        return SimReply {};
    if (request.size() != ReportSize)
        return SimReply {{}, 0, {SimDevice::report({0, 1}, ReportSize)}};
    const int length = quint8(request.at(4)) | quint8(request.at(5)) << 8;
    const int count = length - 2;
    bool taken = request.startsWith(Start) && request.at(6) == 0x12 && count >= 1 && count <= 256
        && request.mid(DataAt + count + 1, 2) == "\r\n";
    if (taken) {
        unsigned sum = 0;
        for (int i = 4; i < DataAt + count; ++i)
            sum += quint8(request.at(i));
        taken = quint8(sum) == quint8(request.at(DataAt + count));
    }
    if (taken) {
        m_image += request.mid(DataAt, count);
        ++m_records;
    }
    return SimReply {{}, 0, {SimDevice::report({0, taken ? 0 : 1}, ReportSize)}};
}
