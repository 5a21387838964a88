#pragma once

#include "platform/BleLink.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QWaitCondition>

#include <deque>
#include <memory>

class BleDevice;

// The peripheral's answer to one write, awaited by the writer's thread.
class BleWriteAnswer
{
public:
    // True when the peripheral confirmed the write within the wait.
    bool wait(int timeoutMs);
    void finish(bool written);

private:
    QMutex m_lock;
    QWaitCondition m_done;
    bool m_finished = false;
    bool m_written = false;
};

// One connection attempt of a BleDevice, on the transport's Bluetooth
// thread: connects, discovers every service and its characteristics, picks
// the command characteristics and subscribes. ready() or failed() ends the
// set-up; afterwards notifications go to the owner's queue and a
// disconnection to the owner. Deleting it cancels the connection, and
// nothing reaches the owner after that.
class BleDeviceDelegate : public QObject
{
    Q_OBJECT

public:
    BleDeviceDelegate(BleDevice* owner, quint64 attempt);
    ~BleDeviceDelegate() override;

    // Makes the link; false when the system does not know the peripheral.
    bool attach(const QString& identifier);
    void connectPeripheral();
    // The answer follows when the peripheral confirms or refuses the write.
    void write(const QByteArray& data, std::shared_ptr<BleWriteAnswer> answer);

signals:
    void ready();
    void failed(const QString& reason);

private:
    struct Target
    {
        QBluetoothUuid service;
        QBluetoothUuid characteristic;
        bool isValid() const { return !characteristic.isNull(); }
    };

    void onConnected();
    void onDiscoveryFinished();
    void onServiceState(const QBluetoothUuid& service, QLowEnergyService::ServiceState state);
    void classify(const QBluetoothUuid& service);
    void subscribe();
    void onNotificationsEnabled(const QBluetoothUuid& service, const QBluetoothUuid& characteristic);
    void onChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void onWritten(const QBluetoothUuid& characteristic);
    // Answers the oldest write awaiting one.
    void answerWrite(bool written);
    void onServiceError(const QBluetoothUuid& service, QLowEnergyService::ServiceError error);
    void onDisconnected();
    void onError(const QString& text);
    void fail(const QString& reason);

    BleDevice* const m_owner;
    const quint64 m_attempt;
    std::unique_ptr<BleLink> m_link;
    QSet<QBluetoothUuid> m_pendingServices;
    Target m_write;
    Target m_notify;
    bool m_settingUp = true;
    // Writes in the order they went out; the peripheral answers in that order.
    std::deque<std::shared_ptr<BleWriteAnswer>> m_pendingWrites;
};
