#include "SimBootTarget.h"

#include "protocol/CommandId.h"

SimBootTarget::SimBootTarget(SimHidBackend& backend, SimModel& running, int flashSize)
    : m_backend(backend)
    , m_running(running)
    , m_flash(flashSize)
{
    for (unsigned short command : {CommandId::DeviceBootLoad, CommandId::ReceiverBootLoad}) {
        m_running.firmware.onCommand(command,
                                     [this](const QByteArray& request, const QByteArray&) { return enter(request); });
    }
}

SimBootTarget::~SimBootTarget()
{
    for (unsigned short command : {CommandId::DeviceBootLoad, CommandId::ReceiverBootLoad})
        m_running.firmware.onCommand(command, nullptr);
    for (unsigned short command : qAsConst(m_moreEntries))
        m_running.firmware.onCommand(command, nullptr);
    std::vector<std::unique_ptr<SimBootloader>> loaders;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_hidLoader)
            m_hidLoader->setHandler(nullptr);
        if (m_serialLoader)
            m_ports->remove(m_serialLoader->portName());
        loaders = std::move(m_retiredLoaders);
        loaders.push_back(std::move(m_serialLoader));
    }
    // Each loader's thread ends, outside the lock its handler takes, before
    // the target it calls goes.
    loaders.clear();
}

void SimBootTarget::useHidLoader(const SimIdentity& identity, HidProtocol protocol)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_loaderIdentity = identity;
    m_hidProtocol = std::move(protocol);
}

void SimBootTarget::useSerialLoader(SimSerialPorts& ports, quint16 vid, quint16 pid, SerialProtocol protocol)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_ports = &ports;
    m_serialEntry.hasIds = true;
    m_serialEntry.vendorId = vid;
    m_serialEntry.productId = pid;
    m_serialProtocol = std::move(protocol);
}

void SimBootTarget::enterOn(unsigned short command)
{
    m_moreEntries.append(command);
    m_running.firmware.onCommand(command, [this](const QByteArray& request, const QByteArray&) { return enter(request); });
}

void SimBootTarget::refuseEntry()
{
    m_running.device->failWrites(1);
}

void SimBootTarget::unplugLoaderAfter(int reports)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_unplugAfter = reports;
}

void SimBootTarget::silenceLoader()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = true;
}

bool SimBootTarget::inLoader() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_inLoader;
}

std::shared_ptr<SimDevice> SimBootTarget::hidLoader() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_inLoader ? m_hidLoader : nullptr;
}

QString SimBootTarget::loaderPort() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_inLoader && m_serialLoader ? m_serialLoader->portName() : QString();
}

// The device answers nothing more: it is gone before its reply.
SimReply SimBootTarget::enter(const QByteArray&)
{
    enterLoaderNow();
    return SimReply {};
}

void SimBootTarget::enterLoaderNow()
{
    m_running.device->unplug();
    enterLoader();
}

void SimBootTarget::enterLoader()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_inLoader = true;
    if (m_hidProtocol) {
        if (!m_hidLoader) {
            m_hidLoader = m_backend.plug(m_loaderIdentity);
            m_hidLoader->setHandler([this](const QByteArray& request) { return answerHid(request); });
        } else {
            m_hidLoader->replug();
        }
        if (m_unplugAfter >= 0)
            m_hidLoader->unplugAfter(m_unplugAfter);
    }
    if (m_serialProtocol) {
        // A loader that restarted may still be in its own handler: kept
        // until the target goes.
        if (m_serialLoader)
            m_retiredLoaders.push_back(std::move(m_serialLoader));
        m_serialLoader = std::make_unique<SimBootloader>();
        m_serialRequests = 0;
        m_serialLoader->setHandler([this](const QByteArray& request) { return answerSerial(request); });
        m_serialEntry.portName = m_serialLoader->portName();
        m_ports->add(m_serialEntry);
    }
}

void SimBootTarget::restart()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_inLoader)
            return;
        if (m_hidLoader)
            m_hidLoader->unplug();
        if (m_serialLoader) {
            m_ports->remove(m_serialLoader->portName());
            m_serialLoader->unplug();
        }
        m_inLoader = false;
    }
    if (m_flash.isValid())
        m_running.device->replug();
    else
        enterLoader();
}

SimReply SimBootTarget::answerHid(const QByteArray& request)
{
    HidProtocol protocol;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_silent)
            return SimReply {};
        protocol = m_hidProtocol;
    }
    return protocol(request, *this);
}

QList<SimBootloader::Chunk> SimBootTarget::answerSerial(const QByteArray& request)
{
    SerialProtocol protocol;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_unplugAfter >= 0 && ++m_serialRequests > m_unplugAfter) {
            m_ports->remove(m_serialLoader->portName());
            m_serialLoader->unplug();
            return {};
        }
        if (m_silent)
            return {};
        protocol = m_serialProtocol;
    }
    return protocol(request, *this);
}
