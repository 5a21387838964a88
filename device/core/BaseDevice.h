#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QWaitCondition>

class BaseProtocol;
class Passage;
class QThread;

// The base of every device object: its identity map and its connection. A
// USB connection has a transport living in a thread of its own, which opens
// the device, runs the listening loop and hands unsolicited reports back to
// this object's thread, and a protocol object through which requests run on
// the caller's thread. A Bluetooth LE peripheral known only by its identifier
// gets the Bluetooth LE transport, on this object's thread.
class TAVIX_DEVICE_EXPORT BaseDevice : public QObject
{
    Q_OBJECT

public:
    BaseDevice(QString name, QString connectType, QObject* parent = nullptr);
    ~BaseDevice() override;

    // Starts opening; the outcome arrives as emitOpenDeviceSucceed or
    // emitOpenDeviceFail. A connection that is open is closed first.
    bool openDevice(QString path, QString reportPath, QString mac, QString connectType);
    // Stops the listening loop and joins the transport thread.
    bool closeDevice();

    QString getConnectType() const;
    virtual QVariantMap getDeviceInfo();
    virtual void setDeviceInfo(QVariantMap map);

    virtual void deviceOpenSucceedSlot();
    virtual void deviceOpenFailSlot();
    virtual void deviceDisconnectSlot(QString path);
    // Decodes one unsolicited report of 65 bytes.
    virtual void RecvSlot(unsigned char* report);

signals:
    void emitOpenDevice(QString path, QString reportPath);
    // Opens the Bluetooth LE transport by peripheral identifier.
    void emitLinkMACAddress(QString address, QString name);
    void emitlistenDevice();
    void emitOpenDeviceSucceed();
    void emitOpenDeviceFail();
    void emitDisconnect(QString m_sPath);
    // Relayed from the protocol object: repeated exchange failures.
    void emitFailNumber(int num);

protected:
    Passage* m_transport = nullptr;
    BaseProtocol* m_protocol = nullptr;
    QThread* m_transportThread = nullptr;

    // Shared by the transport and the requests of this device for the reply
    // hand-off; they live as long as the object.
    QWaitCondition m_replyCondition;
    QMutex m_replyMutex;
    bool m_replyAwaited = false;

    QString m_deviceName;
    QString m_connectType;
    QVariantMap m_deviceInfo;

private:
    void createProtocol();
    void connectTransport();
    void openBleDevice(const QString& mac);

    // Counts connections, so that signals a closed transport left queued are
    // not taken for those of the current one.
    quint64 m_connection = 0;
};
