#pragma once

#include "Passage.h"

#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

class BleWait;
struct BleDevicePrivate;

// The transport of a device reached over Bluetooth LE as a GATT peripheral.
// open() connects a peripheral the system knows, finds its command
// characteristics (notify: "BA02" in the identifier, write: "BA03"),
// subscribes to the notifications and queues each for readDevice(); writes
// ask the peripheral for a response. The Bluetooth link lives on a thread of
// the transport's own, so notifications arrive while a requester waits on any
// thread; open() waits with the events of the transport object's own
// thread running, which is therefore never the window's.
class TAVIX_DEVICE_EXPORT BleDevice : public Passage
{
    Q_OBJECT

public:
    explicit BleDevice(QVariantMap deviceInfo, QObject* parent = nullptr);
    ~BleDevice() override;

    // True when the peripheral is connected with both characteristics found
    // and its notifications on; emits emitOpenSucceed or emitOpenFail as well.
    // A close() or another open() meanwhile ends it with false.
    bool open(const QString& identifier, const QString& name) override;
    // 1 when the peripheral confirmed the write; -1, as the transports
    // report a failed write, when not open, refused or not answered within
    // a second.
    int writeDevice(unsigned char* data, unsigned short length) override;
    // Bytes copied from the oldest notification (the rest of it is dropped),
    // 0 when none arrives within a second.
    int readDevice(unsigned char* buffer, unsigned short length) override;
    bool readsWholeMessages() const override { return true; }
    // The same with the short wait of a report read, for the protocol's
    // Bluetooth LE exchanges: true when a notification came.
    bool readTimeout(unsigned char* buffer, unsigned short length) override;
    bool write(const QByteArray& data);
    // Cancels the connection and drops what was queued.
    void close();
    bool isOpen() const;
    bool isNotificationsEnabled() const;

    // What the Bluetooth thread reports, delivered on this object's thread.
    void macHandleNotification(const QByteArray& data);
    void macHandleDisconnected();
    void macHandleConnected();
    void macHandleNotificationsEnabled();

signals:
    void dataReceived(QByteArray data);
    void disconnected();
    void notificationsEnabled();
    // Declared for the device objects; the transport has no DPI report.
    void DPIValueChanged(int Value);

private:
    friend class BleDeviceDelegate;

    // On the Bluetooth thread; blocking returns once it ran.
    void runOnQueue(std::function<void()> work, bool blocking);
    // Called by the delegate on the Bluetooth thread.
    void queueNotification(const QByteArray& data);
    // Posts a report of the delegate of one open attempt; it is dropped when
    // another attempt (or a close) came since.
    void post(quint64 attempt, std::function<void()> handler);
    bool failOpen(const QString& message);
    int takeNotification(unsigned char* buffer, unsigned short length, int waitMs);

    std::unique_ptr<BleDevicePrivate> d;
    std::atomic<bool> m_open {false};
    std::atomic<bool> m_notificationsEnabled {false};
    QString m_identifier;
    QString m_name;
    // Counts opens and closes; an open that sees it move was superseded.
    quint64 m_attempt = 0;
    BleWait* m_pendingWait = nullptr;
};
