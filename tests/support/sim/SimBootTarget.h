#pragma once

#include "FixtureMutex.h"
#include "SimBootloader.h"
#include "SimFlash.h"
#include "SimModel.h"

#include <memory>
#include <mutex>
#include <vector>

// A device that takes its firmware through a boot loader. Sent its
// boot-entry or upgrade-mode command (2008 over the cable, 1012 through the
// receiver) it leaves the system and comes back as its loader: a HID device
// with the loader's ids on the same backend, or a serial port the system
// lists only while the loader runs. When the loader restarts the chip it
// leaves, and the device comes back running if its flash holds a valid image,
// otherwise as its loader again. The loader's protocol is the family's; the
// flash is modelled here.
//
//     SimBootTarget target(backend, mouse);
//     target.useHidLoader(loaderIdentity, [](const QByteArray& request, SimBootTarget& chip) {
//         ... chip.flash().write(...) ... chip.restart(); ...
//     });
class SimBootTarget
{
public:
    // The loader's answer to one request.
    using HidProtocol = std::function<SimReply(const QByteArray& request, SimBootTarget& target)>;
    using SerialProtocol =
        std::function<QList<SimBootloader::Chunk>(const QByteArray& request, SimBootTarget& target)>;

    // running: a model plugged into backend; both must outlive the target.
    SimBootTarget(SimHidBackend& backend, SimModel& running, int flashSize = 0x10000);
    ~SimBootTarget();

    void useHidLoader(const SimIdentity& identity, HidProtocol protocol);
    // The loader's port joins ports while it runs.
    void useSerialLoader(SimSerialPorts& ports, quint16 vid, quint16 pid, SerialProtocol protocol);
    // One more command that takes the device to its loader (a restart, on
    // chips whose loader runs after every restart that asks for it).
    void enterOn(unsigned short command);

    // The chip restarts: the loader leaves and the image runs, when valid.
    void restart();
    // The device leaves and its loader comes, as when asked to.
    void enterLoaderNow();
    bool inLoader() const;
    std::shared_ptr<SimDevice> hidLoader() const;
    // The port of the serial loader while it runs; empty otherwise.
    QString loaderPort() const;
    SimFlash& flash() { return m_flash; }

    // Faults. The next boot-entry write fails, as refused by the device.
    void refuseEntry();
    // The loader leaves once it took this many reports.
    void unplugLoaderAfter(int reports);
    // The loader takes requests and never answers.
    void silenceLoader();

private:
    SimReply enter(const QByteArray& request);
    void enterLoader();
    SimReply answerHid(const QByteArray& request);
    QList<SimBootloader::Chunk> answerSerial(const QByteArray& request);

    SimHidBackend& m_backend;
    SimModel& m_running;
    SimFlash m_flash;

    mutable FixtureMutex m_lock;
    bool m_inLoader = false;
    bool m_silent = false;
    int m_unplugAfter = -1;
    SimIdentity m_loaderIdentity;
    HidProtocol m_hidProtocol;
    std::shared_ptr<SimDevice> m_hidLoader;
    SimSerialPorts* m_ports = nullptr;
    SerialPortEntry m_serialEntry;
    SerialProtocol m_serialProtocol;
    std::unique_ptr<SimBootloader> m_serialLoader;
    std::vector<std::unique_ptr<SimBootloader>> m_retiredLoaders;
    int m_serialRequests = 0;
    QList<unsigned short> m_moreEntries;
};
