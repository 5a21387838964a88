#pragma once

#include "FixtureMutex.h"
#include "SimFlash.h"
#include "SimHidBackend.h"

#include <QObject>

#include <memory>
#include <mutex>

// A device on a Bolutek chip: its application interface (usage page 0xFF90,
// usage 1) takes the enter-update command 55 55 <headset> and answers it
// with byte 2 = 1; then its boot interface (0xFF82, usage 1) shows beside
// it, under the same ids, and takes the image in reports 0x41 + 63 bytes
// written to its flash in order. The application interface reports busy
// (byte 2 = 0xFF) on its input stream when asked to by a fault.
class SimBolutekDevice
{
public:
    SimBolutekDevice(SimHidBackend& backend, quint16 vendorId, quint16 productId);
    ~SimBolutekDevice();

    std::shared_ptr<SimDevice> app;
    // Null until the device entered its update mode.
    std::shared_ptr<SimDevice> boot() const;
    SimFlash& flash() { return m_flash; }
    // Byte 2 of the last enter-update command; -1 before any.
    int headsetFlag() const;

    // Faults. The enter-update command is answered with byte 2 = 0.
    void refuseUpdate(bool refuse = true);
    // The enter-update command is taken and not answered.
    void silence(bool silent = true);
    // Plugged in already in its update mode: the boot interface alone.
    void startInBootLoader();
    // The boot interface leaves once it took this many reports.
    void unplugBootAfter(int reports);
    // Once the boot interface took this many reports the device reports
    // busy for busyMs, then ready.
    void busyAfter(int reports, int busyMs);
    // Reports the boot interface took while busy, after the first 100 ms of
    // it (the time the host needs to see the flag).
    int reportsTakenWhileBusy() const;

private:
    SimReply answerApp(const QByteArray& request);
    SimReply answerBoot(const QByteArray& request);
    void plugBootLocked();
    void endBusy();

    SimHidBackend& m_backend;
    SimIdentity m_bootIdentity;
    SimFlash m_flash {0x10000};
    // Lives on the creating thread, whose events end the busy time.
    QObject m_timers;

    mutable FixtureMutex m_lock;
    std::shared_ptr<SimDevice> m_boot;
    int m_headsetFlag = -1;
    bool m_refuse = false;
    bool m_silent = false;
    int m_unplugBootAfter = -1;
    int m_offset = 0;
    int m_taken = 0;
    int m_busyAfter = -1;
    int m_busyMs = 0;
    qint64 m_busySince = -1;
    int m_takenWhileBusy = 0;
};
