#include "SimDevice.h"

#include "core/DeviceInfoManager.h"
#include "platform/HidBackend.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

SimIdentity SimIdentity::forModel(const QString& model, const QString& connectType, const QString& path)
{
    using namespace RowField;
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(model);
    const DeviceRow row = found == catalogue.end() ? DeviceRow {} : found->second;
    SimIdentity identity;
    identity.path = path;
    identity.product = model;
    identity.vendorId = row[Vid];
    if (connectType == QLatin1String("wireless")) {
        identity.productId = row[WirelessPid];
        identity.interfaceNumber = row[WirelessIface];
        identity.usage = row[WirelessUsage];
    } else if (connectType == QLatin1String("ble")) {
        identity.productId = row[BlePid];
        identity.interfaceNumber = -1;
        identity.usage = row[BleUsage];
        identity.busType = 2;
    } else {
        identity.productId = row[Pid];
        identity.interfaceNumber = row[Iface];
        identity.usage = row[Usage];
    }
    return identity;
}

// One open handle: each has an input queue of its own, as each hidraw file
// descriptor does.
class SimHidConnection : public HidConnection
{
public:
    explicit SimHidConnection(std::shared_ptr<SimDevice> device)
        : m_device(std::move(device))
        , m_queue(std::make_shared<SimDevice::InputQueue>())
    {
        m_device->attach(m_queue);
    }
    ~SimHidConnection() override { m_device->detach(m_queue); }

    int write(const unsigned char* data, size_t length) override { return m_device->write(data, length); }
    int readTimeout(unsigned char* data, size_t length, int milliseconds) override
    {
        return m_device->read(*m_queue, data, length, milliseconds);
    }
    int getInputReport(unsigned char* data, size_t length) override { return m_device->getInputReport(data, length); }
    int sendFeatureReport(const unsigned char* data, size_t length) override
    {
        return m_device->sendFeatureReport(data, length);
    }
    int getFeatureReport(unsigned char* data, size_t length) override
    {
        return m_device->getFeatureReport(data, length);
    }

private:
    std::shared_ptr<SimDevice> m_device;
    std::shared_ptr<SimDevice::InputQueue> m_queue;
};

SimDevice::SimDevice(SimIdentity identity)
    : m_identity(std::move(identity))
{
}

SimDevice::~SimDevice() = default;

void SimDevice::setHandler(Handler handler)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_handler = std::move(handler);
}

void SimDevice::setFeatureHandler(FeatureHandler handler)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_featureHandler = std::move(handler);
}

void SimDevice::followRequests(Follow follow)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_follow = std::move(follow);
}

void SimDevice::queueReply(SimReply reply)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_script.push_back(std::move(reply));
}

void SimDevice::dropQueuedReplies()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_script.clear();
    m_answer = SimReply();
    m_answered = false;
}

void SimDevice::pushInputReport(const QByteArray& report)
{
    sendInput({report});
}

void SimDevice::pushInputReports(const QList<QByteArray>& reports)
{
    sendInput(reports);
}

void SimDevice::sendInput(const QList<QByteArray>& reports)
{
    if (reports.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        for (const auto& queue : qAsConst(m_queues)) {
            if (!queue->dead)
                queue->reports.insert(queue->reports.end(), reports.begin(), reports.end());
        }
    }
    m_inputArrived.notify_all();
}

void SimDevice::unplug()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        unplugLocked();
    }
    m_inputArrived.notify_all();
}

void SimDevice::unplugLocked()
{
    m_plugged = false;
    m_reportsLeft = -1;
    for (const auto& queue : qAsConst(m_queues))
        queue->dead = true;
}

void SimDevice::replug()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_plugged = true;
    m_answered = false;
}

void SimDevice::failWrites(int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_failedWrites = count;
}

void SimDevice::unplugAfter(int reports)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_reportsLeft = reports;
}

bool SimDevice::countReportLocked()
{
    if (m_reportsLeft <= 0 || --m_reportsLeft > 0)
        return false;
    unplugLocked();
    return true;
}

void SimDevice::sendRepliesOn(const std::shared_ptr<SimDevice>& reportInterface)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_replyInterface = reportInterface;
}

bool SimDevice::isPlugged() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_plugged;
}

void SimDevice::setOpenable(bool openable)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_openable = openable;
}

QList<QByteArray> SimDevice::writes() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_writes;
}

QList<Qt::HANDLE> SimDevice::writeThreads() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_writeThreads;
}

int SimDevice::writesOn(Qt::HANDLE thread) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return int(m_writeThreads.count(thread));
}

void SimDevice::clearWrites()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_writes.clear();
    m_writeThreads.clear();
}

bool SimDevice::waitInputTaken(int ms)
{
    std::unique_lock<std::mutex> locker(m_lock);
    return m_readerWaiting.wait_for(locker, std::chrono::milliseconds(ms), [this] {
        bool waited = false;
        for (const auto& queue : qAsConst(m_queues)) {
            if (!queue->dead && !queue->reports.empty())
                return false;
            waited = waited || queue->readersWaiting > 0;
        }
        return waited;
    });
}

void SimDevice::setExchangeMs(int ms)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_exchangeMs = ms;
}

int SimDevice::openConnections() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_queues.size();
}

int SimDevice::inputReportRequests() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_inputReportRequests;
}

QByteArray SimDevice::report(std::initializer_list<int> bytes, int size)
{
    QByteArray report(std::max<int>(size, int(bytes.size())), '\0');
    int index = 0;
    for (int byte : bytes)
        report[index++] = char(byte);
    return report;
}

QByteArray SimDevice::status(unsigned char status, int size)
{
    return report({status}, size);
}

void SimDevice::holdOpens(bool held)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_opensHeld = held;
    }
    m_inputArrived.notify_all();
}

void SimDevice::holdRequests(bool held)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_requestsHeld = held;
        m_holdFrom = {};
    }
    m_inputArrived.notify_all();
}

void SimDevice::holdRequestsFrom(Match first)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_holdFrom = std::move(first);
}

int SimDevice::requestsWaiting() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_requestsHeld ? m_requestsWaiting : 0;
}

std::unique_ptr<HidConnection> SimDevice::open()
{
    {
        std::unique_lock<std::mutex> locker(m_lock);
        m_inputArrived.wait(locker, [this] { return !m_opensHeld || !m_plugged; });
        if (!m_plugged || !m_openable)
            return nullptr;
    }
    return std::make_unique<SimHidConnection>(shared_from_this());
}

void SimDevice::attach(const std::shared_ptr<InputQueue>& queue)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_queues.append(queue);
}

void SimDevice::detach(const std::shared_ptr<InputQueue>& queue)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_queues.removeOne(queue);
}

int SimDevice::write(const unsigned char* data, size_t length)
{
    const QByteArray request(reinterpret_cast<const char*>(data), int(length));
    Handler handler;
    Follow follow;
    SimReply reply;
    bool scripted = false;
    int exchangeMs = 0;
    Match holdFrom;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        holdFrom = m_holdFrom;
    }
    // Matched without the lock: the match may ask the firmware.
    const bool first = holdFrom && holdFrom(request);
    {
        std::unique_lock<std::mutex> locker(m_lock);
        if (first && m_holdFrom) {
            m_holdFrom = {};
            m_requestsHeld = true;
        }
        ++m_requestsWaiting;
        m_inputArrived.wait(locker, [this] { return !m_requestsHeld || !m_plugged; });
        --m_requestsWaiting;
        if (!m_plugged)
            return -1;
        if (m_failedWrites > 0) {
            --m_failedWrites;
            return -1;
        }
        m_writes.append(request);
        m_writeThreads.append(QThread::currentThreadId());
        exchangeMs = m_exchangeMs;
        scripted = !m_script.empty();
        if (scripted) {
            reply = std::move(m_script.front());
            m_script.pop_front();
        } else {
            handler = m_handler;
        }
        follow = m_follow;
    }
    // The round trip a real device takes, spent by the writer as on the bus.
    if (exchangeMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(exchangeMs));
    // The firmware runs without the lock, so it may push reports itself.
    if (!scripted && handler)
        reply = handler(request);
    if (follow)
        follow(request);
    // The answer moves in whole: what readers saw under the lock is let go
    // only by whoever replaced it there, which the thread checker can follow
    // (a copy's last reference could drop inside Qt, which it cannot).
    const QList<QByteArray> inputReports = std::move(reply.inputReports);
    std::shared_ptr<SimDevice> replyInterface;
    bool left = false;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_answer = std::move(reply);
        m_answered = scripted || handler;
        replyInterface = m_replyInterface.lock();
        left = countReportLocked();
    }
    // Readers wait for reports or for the device to leave: an answer alone
    // wakes none of them, and waking the listener on every write would have
    // it take the lock from the writer's next request.
    if (left)
        m_inputArrived.notify_all();
    (replyInterface ? replyInterface.get() : this)->sendInput(inputReports);
    return int(length);
}

int SimDevice::read(InputQueue& queue, unsigned char* data, size_t length, int milliseconds)
{
    std::unique_lock<std::mutex> locker(m_lock);
    const auto ready = [&] { return !queue.reports.empty() || queue.dead; };
    // A reader waiting on an empty stream has handled everything sent before.
    ++queue.readersWaiting;
    if (!ready())
        m_readerWaiting.notify_all();
    bool arrived = true;
    if (milliseconds < 0)
        m_inputArrived.wait(locker, ready);
    else
        arrived = m_inputArrived.wait_for(locker, std::chrono::milliseconds(milliseconds), ready);
    --queue.readersWaiting;
    if (!arrived)
        return 0;
    if (queue.reports.empty())
        return -1;
    const QByteArray report = queue.reports.front();
    queue.reports.pop_front();
    const size_t count = std::min(length, size_t(report.size()));
    std::memcpy(data, report.constData(), count);
    return int(count);
}

int SimDevice::getInputReport(unsigned char* data, size_t length)
{
    std::lock_guard<std::mutex> locker(m_lock);
    ++m_inputReportRequests;
    if (!m_plugged || !m_answered || m_answer.report.isEmpty())
        return -1;
    if (m_answer.busyPolls > 0) {
        --m_answer.busyPolls;
        std::memset(data, 0, length);
        data[0] = 2;
        return int(length);
    }
    const size_t count = std::min(length, size_t(m_answer.report.size()));
    std::memcpy(data, m_answer.report.constData(), count);
    return int(count);
}

int SimDevice::sendFeatureReport(const unsigned char* data, size_t length)
{
    const QByteArray report(reinterpret_cast<const char*>(data), int(length));
    FeatureHandler handler;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_plugged || length == 0)
            return -1;
        handler = m_featureHandler;
    }
    // The firmware runs without the lock, as for output reports.
    const QByteArray answer = handler ? handler(report) : report;
    bool left = false;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_featureReports.insert(data[0], answer);
        left = countReportLocked();
    }
    if (left)
        m_inputArrived.notify_all();
    return int(length);
}

int SimDevice::getFeatureReport(unsigned char* data, size_t length)
{
    std::lock_guard<std::mutex> locker(m_lock);
    const auto stored = m_featureReports.constFind(data[0]);
    if (!m_plugged || stored == m_featureReports.constEnd() || stored->isEmpty())
        return -1;
    const size_t count = std::min(length, size_t(stored->size()));
    std::memcpy(data, stored->constData(), count);
    return int(count);
}
