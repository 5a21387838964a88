#pragma once

#include "FixtureMutex.h"
#include "SimHidBackend.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

// The Component Firmware Update interface of a Realtek device (usage page
// 0xFF0B, usage 0x0104): it answers an offer (0x2D) and each content command
// (0x2A) by an input report, places the data of each accepted offer at the
// content's relative addresses, and checks the sequence numbers. After the
// last block of an offer that asks for an immediate reset it restarts:
// it leaves the system once its answer is out and comes back a moment later.
class SimCfuDevice
{
public:
    static constexpr quint16 UsagePage = 0xFF0B;
    static constexpr quint16 Usage = 0x0104;

    SimCfuDevice(SimHidBackend& backend, quint16 vid, quint16 pid,
                 const QString& path = QStringLiteral("/dev/hidraw-sim-cfu"), const QString& serial = QString());
    ~SimCfuDevice();

    // The data of each accepted offer, in the order of the offers.
    QList<QByteArray> images() const;
    int restarts() const;
    // Offers and content commands, as written.
    QList<QByteArray> commands() const { return device->writes(); }

    // Faults: the offer answer's status (1 accepts); every content command
    // answered with this status; no answers at all.
    void setOfferStatus(int status);
    void setContentStatus(int status);
    void silence();
    // How long the device stays away when it restarts.
    void setRestartMs(int ms);

    std::shared_ptr<SimDevice> device;

private:
    SimReply answer(const QByteArray& request);
    SimReply offer(const QByteArray& request);
    SimReply content(const QByteArray& request);
    void restartLater();

    mutable FixtureMutex m_lock;
    int m_offerStatus = 1;
    int m_contentStatus = 0;
    bool m_silent = false;
    int m_restartMs = 100;
    bool m_offered = false;
    bool m_resetAsked = false;
    int m_nextSequence = 0;
    QList<QByteArray> m_images;
    std::atomic<int> m_restarts {0};
    std::thread m_restart;
};
