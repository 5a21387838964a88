#include "BleDevice.h"

#include "BleDeviceDelegate.h"
#include "BleTiming.h"
#include "BleWait.h"
#include "JoinableThread.h"
#include "ThreadHandOff.h"
#include "TransportTiming.h"

#include "platform/BleBackend.h"

#include "core/GuiThreadExchanges.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <cstring>
#include <deque>

// The Bluetooth thread, where the link and its delegate live, and the
// notification queue that it fills and requesters drain.
struct BleDevicePrivate
{
    JoinableThread thread;
    QObject* queue = nullptr;              // lives on the thread; runs work posted there
    BleDeviceDelegate* delegate = nullptr; // touched on the thread only
    QMutex queueLock;
    QWaitCondition notificationArrived;
    std::deque<QByteArray> notifications;
    bool overflowing = false;
};

BleDevice::BleDevice(QVariantMap, QObject* parent)
    : Passage(parent)
    , d(std::make_unique<BleDevicePrivate>())
{
    d->thread.setObjectName(QStringLiteral("BleDevice"));
    d->queue = new QObject;
    d->queue->moveToThread(&d->thread);
    d->thread.start();
}

BleDevice::~BleDevice()
{
    close();
    d->thread.join();
    delete d->queue;
}

void BleDevice::runOnQueue(std::function<void()> work, bool blocking)
{
    invokeOrdered(d->queue, std::move(work), blocking ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

bool BleDevice::open(const QString& identifier, const QString& name)
{
    GuiThreadExchanges::check("Bluetooth LE open");
    m_identifier = identifier;
    m_name = name;
    close();
    const quint64 attempt = m_attempt;
    const QPointer<BleDevice> self(this);
    // A close, a new open or the end of this object while a wait runs ends
    // this attempt without touching what came since.
    const auto superseded = [&] { return !self || attempt != m_attempt; };

    BleWait power(BleTiming::ms(BleTiming::PowerOnWaitMs));
    m_pendingWait = &power;
    const bool poweredOn = power.runUntilPoweredOn(*BleBackend::instance());
    if (superseded())
        return false;
    m_pendingWait = nullptr;
    if (!poweredOn)
        return failOpen(QStringLiteral("[BLE] Central not powered on"));

    BleWait ready(BleTiming::ms(BleTiming::ConnectWaitMs));
    QString failure;
    bool known = false;
    runOnQueue(
        [&] {
            d->delegate = new BleDeviceDelegate(this, attempt);
            known = d->delegate->attach(identifier);
            if (!known)
                return;
            connect(d->delegate, &BleDeviceDelegate::ready, &ready, &BleWait::finish);
            connect(d->delegate, &BleDeviceDelegate::failed, &ready, [&](const QString& reason) {
                failure = reason;
                ready.finish();
            });
            d->delegate->connectPeripheral();
        },
        true);
    if (!known)
        return failOpen(QStringLiteral("[BLE] Peripheral not found"));

    m_pendingWait = &ready;
    const BleWait::Outcome outcome = ready.run();
    if (superseded())
        return false;
    m_pendingWait = nullptr;
    if (outcome != BleWait::Outcome::Finished)
        return failOpen(QStringLiteral("[BLE] Device not fully ready after timeout"));
    if (!failure.isEmpty())
        return failOpen(failure);
    macHandleConnected();
    emit emitOpenSucceed();
    return true;
}

bool BleDevice::failOpen(const QString& message)
{
    qCritical().noquote() << message;
    close();
    emit emitOpenFail();
    return false;
}

void BleDevice::close()
{
    ++m_attempt;
    if (m_pendingWait) {
        m_pendingWait->cancel();
        m_pendingWait = nullptr;
    }
    runOnQueue(
        [this] {
            delete d->delegate;
            d->delegate = nullptr;
        },
        true);
    {
        HandOffLocker locker(&d->queueLock);
        d->notifications.clear();
        d->overflowing = false;
    }
    m_open = false;
    m_notificationsEnabled = false;
}

int BleDevice::writeDevice(unsigned char* data, unsigned short length)
{
    if (!data)
        return -1;
    return write(QByteArray(reinterpret_cast<const char*>(data), length)) ? 1 : -1;
}

// Waits for the peripheral's answer, so that a refused or unanswered write
// is a failed write.
bool BleDevice::write(const QByteArray& data)
{
    GuiThreadExchanges::check("Bluetooth LE write");
    if (!m_open)
        return false;
    auto answer = std::make_shared<BleWriteAnswer>();
    runOnQueue(
        [this, data, answer] {
            if (d->delegate)
                d->delegate->write(data, answer);
            else
                answer->finish(false);
        },
        false);
    return answer->wait(BleTiming::ms(BleTiming::WriteAnswerWaitMs));
}

int BleDevice::readDevice(unsigned char* buffer, unsigned short length)
{
    return takeNotification(buffer, length, BleTiming::ms(BleTiming::NotificationWaitMs));
}

bool BleDevice::readTimeout(unsigned char* buffer, unsigned short length)
{
    return takeNotification(buffer, length, BleTiming::ms(TransportTiming::current().reportReadMs)) > 0;
}

int BleDevice::takeNotification(unsigned char* buffer, unsigned short length, int waitMs)
{
    GuiThreadExchanges::check("Bluetooth LE read");
    if (!buffer)
        return 0;
    const QDeadlineTimer deadline(waitMs);
    HandOffLocker locker(&d->queueLock);
    while (d->notifications.empty()) {
        if (deadline.hasExpired())
            return 0;
        waitHandingOff(&d->notificationArrived, &d->queueLock, deadline);
    }
    const QByteArray oldest = d->notifications.front();
    d->notifications.pop_front();
    const int count = qMin<int>(length, oldest.size());
    std::memcpy(buffer, oldest.constData(), size_t(count));
    return count;
}

void BleDevice::queueNotification(const QByteArray& data)
{
    HandOffLocker locker(&d->queueLock);
    if (d->notifications.size() >= size_t(BleTiming::NotificationQueueLimit)) {
        d->notifications.pop_front();
        if (!d->overflowing)
            qDebug().noquote() << "[BLE] Notifications are not read; dropping the oldest";
        d->overflowing = true;
    } else {
        d->overflowing = false;
    }
    d->notifications.push_back(data);
    d->notificationArrived.wakeOne();
}

void BleDevice::post(quint64 attempt, std::function<void()> handler)
{
    invokeOrdered(
        this,
        [this, attempt, handler] {
            if (attempt == m_attempt)
                handler();
        },
        Qt::QueuedConnection);
}

bool BleDevice::isOpen() const
{
    return m_open;
}

bool BleDevice::isNotificationsEnabled() const
{
    return m_notificationsEnabled;
}

void BleDevice::macHandleNotification(const QByteArray& data)
{
    emit dataReceived(data);
}

void BleDevice::macHandleDisconnected()
{
    if (!m_open)
        return;
    m_open = false;
    qDebug().noquote() << "[BLE] Device disconnected";
    emit disconnected();
    emit emitDisconnect(m_identifier);
}

void BleDevice::macHandleConnected()
{
    m_open = true;
    qDebug().noquote() << "[BLE] Device connected";
}

void BleDevice::macHandleNotificationsEnabled()
{
    m_notificationsEnabled = true;
    qDebug().noquote() << "[BLE] Notifications enabled";
    emit notificationsEnabled();
}
