#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QThread>
#include <QVariantMap>

#include <atomic>

// Pairs one wireless device with its USB receiver on a thread of its own and
// reports the outcome once, by sigPairing. The creator sets m_currentPid
// (and, to keep the receiver's product id, m_pid) before start(), and clears
// m_running to stop the thread. Each chip family's receiver has a subclass.
class TAVIX_DEVICE_EXPORT DevicePairing : public QThread
{
    Q_OBJECT

public:
    // Takes the receiver's ids for the model from the catalogue; a model the
    // catalogue does not hold gets zeros.
    DevicePairing(QString deviceName, QString connectType, QObject* parent = nullptr);

    // The device id a mouse takes in a receiver that keeps several devices.
    virtual void setDeviceID_YZ(int id);

    const QString& deviceName() const { return m_deviceName; }
    const QString& connectType() const { return m_connectType; }
    const QVariantMap& deviceInfo() const { return m_deviceInfo; }

    // The sequence runs while this holds.
    std::atomic<bool> m_running {true};
    // The product id under which the receiver enumerates now.
    int m_currentPid = 0;
    // The product id the receiver must carry for this device; when it
    // differs from m_currentPid the receiver is changed first.
    int m_pid = 0;

signals:
    // Emitted once, from the pairing thread, when the sequence ends.
    void sigPairing(bool success);

protected:
    // Without a receiver sequence of its own a family fails at once, so the
    // page reports the failure rather than waiting for a result.
    void run() override;

    const QString m_deviceName;
    const QString m_connectType;
    int m_vid = 0;
    int m_iface = 0;
    int m_usage = 0;
    int m_chipType = 0;
    int m_deviceType = 0;
    int m_deviceId = 0;
    QVariantMap m_deviceInfo;
};
