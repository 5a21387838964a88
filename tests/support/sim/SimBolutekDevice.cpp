#include "SimBolutekDevice.h"

#include "SignalLog.h"
#include "transport/ThreadHandOff.h"

#include <QTimer>

namespace {

constexpr int ReportLength = 64;
constexpr int BusyGraceMs = 100;

QByteArray appReport(unsigned char flag)
{
    return SimDevice::report({0x55, 0x55, flag}, ReportLength);
}

} // namespace

SimBolutekDevice::SimBolutekDevice(SimHidBackend& backend, quint16 vendorId, quint16 productId)
    : m_backend(backend)
{
    SimIdentity identity;
    identity.vendorId = vendorId;
    identity.productId = productId;
    identity.usagePage = 0xFF90;
    identity.usage = 1;
    identity.path = QStringLiteral("/dev/hidraw-sim-bolutek-app");
    m_bootIdentity = identity;
    m_bootIdentity.usagePage = 0xFF82;
    m_bootIdentity.interfaceNumber = 2;
    m_bootIdentity.path = QStringLiteral("/dev/hidraw-sim-bolutek-boot");
    app = backend.plug(identity);
    app->setHandler([this](const QByteArray& request) { return answerApp(request); });
}

SimBolutekDevice::~SimBolutekDevice()
{
    app->setHandler(nullptr);
    if (const std::shared_ptr<SimDevice> loader = boot())
        loader->setHandler(nullptr);
}

std::shared_ptr<SimDevice> SimBolutekDevice::boot() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_boot;
}

int SimBolutekDevice::headsetFlag() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_headsetFlag;
}

void SimBolutekDevice::refuseUpdate(bool refuse)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_refuse = refuse;
}

void SimBolutekDevice::silence(bool silent)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = silent;
}

void SimBolutekDevice::startInBootLoader()
{
    app->unplug();
    std::lock_guard<std::mutex> locker(m_lock);
    plugBootLocked();
}

void SimBolutekDevice::unplugBootAfter(int reports)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_unplugBootAfter = reports;
}

void SimBolutekDevice::busyAfter(int reports, int busyMs)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_busyAfter = reports;
    m_busyMs = busyMs;
}

int SimBolutekDevice::reportsTakenWhileBusy() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_takenWhileBusy;
}

void SimBolutekDevice::plugBootLocked()
{
    if (m_boot)
        return;
    m_boot = m_backend.plug(m_bootIdentity);
    m_boot->setHandler([this](const QByteArray& request) { return answerBoot(request); });
    if (m_unplugBootAfter >= 0)
        m_boot->unplugAfter(m_unplugBootAfter);
}

SimReply SimBolutekDevice::answerApp(const QByteArray& request)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (request.size() < 3 || quint8(request.at(0)) != 0x55 || quint8(request.at(1)) != 0x55)
        return {};
    m_headsetFlag = quint8(request.at(2));
    if (m_silent)
        return {};
    if (m_refuse)
        return SimReply {{}, 0, {appReport(0)}};
    // A new transfer starts at the beginning of an erased flash.
    m_offset = 0;
    m_flash.erase();
    plugBootLocked();
    return SimReply {{}, 0, {appReport(1)}};
}

SimReply SimBolutekDevice::answerBoot(const QByteArray& request)
{
    bool busyNow = false;
    int busyMs = 0;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (request.size() != ReportLength || request.at(0) != 0x41)
            return {};
        if (m_busySince >= 0 && SignalLog::nowMs() - m_busySince > BusyGraceMs)
            ++m_takenWhileBusy;
        m_flash.write(m_offset, request.mid(1));
        m_offset += ReportLength - 1;
        busyNow = ++m_taken == m_busyAfter;
        if (busyNow)
            m_busySince = SignalLog::nowMs();
        busyMs = m_busyMs;
    }
    if (busyNow) {
        app->pushInputReport(appReport(0xFF));
        invokeOrdered(
            &m_timers, [this, busyMs] { QTimer::singleShot(busyMs, &m_timers, [this] { endBusy(); }); },
            Qt::QueuedConnection);
    }
    return {};
}

void SimBolutekDevice::endBusy()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_busySince = -1;
    }
    app->pushInputReport(appReport(0));
}
