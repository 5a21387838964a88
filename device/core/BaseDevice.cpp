#include "BaseDevice.h"

#include "protocol/BaseProtocol.h"
#include "transport/BleDevice.h"
#include "transport/UHid.h"

#include <QThread>

BaseDevice::BaseDevice(QString name, QString connectType, QObject* parent)
    : QObject(parent)
    , m_deviceName(name.left(name.indexOf(QLatin1Char('_'))))
    , m_connectType(connectType)
{
    m_deviceInfo.insert(QStringLiteral("DeviceName"), m_deviceName);
    m_deviceInfo.insert(QStringLiteral("DeviceRealName"), name);
    m_deviceInfo.insert(QStringLiteral("ConnectType"), m_connectType);
}

BaseDevice::~BaseDevice()
{
    closeDevice();
    m_replyCondition.wakeAll();
}

// A Bluetooth LE device that the system lists as a HID interface has a path
// and opens like a USB one; only one known by its identifier alone needs the
// Bluetooth LE transport.
bool BaseDevice::openDevice(QString path, QString reportPath, QString mac, QString connectType)
{
    if (m_transport)
        closeDevice();
    if (connectType == QLatin1String("ble") && path.isEmpty()) {
        openBleDevice(mac);
        return true;
    }
    m_transportThread = new QThread;
    m_transport = new UHid(&m_replyCondition, &m_replyMutex, &m_replyAwaited);
    createProtocol();
    m_transport->moveToThread(m_transportThread);
    connectTransport();
    m_transportThread->start();
    emit emitOpenDevice(path, reportPath);
    return true;
}

// The outcome arrives by the transport's signals once this thread's events run.
void BaseDevice::openBleDevice(const QString& mac)
{
    auto* ble = new BleDevice(m_deviceInfo);
    m_transport = ble;
    createProtocol();
    connectTransport();
    connect(this, &BaseDevice::emitLinkMACAddress, ble, &BleDevice::open, Qt::QueuedConnection);
    emit emitLinkMACAddress(mac, m_deviceName);
}

void BaseDevice::createProtocol()
{
    m_protocol = new BaseProtocol(m_transport, m_deviceInfo, &m_replyCondition, &m_replyMutex, &m_replyAwaited);
    connect(m_protocol, &BaseProtocol::emitFailNumber, this, &BaseDevice::emitFailNumber, Qt::QueuedConnection);
}

void BaseDevice::connectTransport()
{
    const quint64 connection = ++m_connection;
    const auto current = [this, connection] { return connection == m_connection; };

    connect(this, &BaseDevice::emitOpenDevice, m_transport, &Passage::openDevice, Qt::QueuedConnection);
    const auto relay = [this, current](void (BaseDevice::*slot)()) {
        return [this, current, slot] {
            if (current())
                (this->*slot)();
        };
    };
    connect(m_transport, &Passage::emitOpenSucceed, this, relay(&BaseDevice::deviceOpenSucceedSlot),
            Qt::QueuedConnection);
    connect(m_transport, &Passage::emitOpenFail, this, relay(&BaseDevice::deviceOpenFailSlot), Qt::QueuedConnection);
    connect(m_transport, &Passage::emitDisconnect, this, [this, current](const QString& path) {
        if (current())
            deviceDisconnectSlot(path);
    });
    connect(this, &BaseDevice::emitlistenDevice, m_transport, &Passage::listenDevice, Qt::QueuedConnection);
    connect(
        m_transport, &Passage::emitRecvCmd, this,
        [this, current](QByteArray report) {
            if (current())
                RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        },
        Qt::QueuedConnection);
}

bool BaseDevice::closeDevice()
{
    if (!m_transport)
        return true;
    // Whatever the closed transport still has queued for us is stale.
    ++m_connection;
    m_transport->m_bRun = false;
    if (m_transportThread) {
        m_transportThread->quit();
        m_transportThread->wait();
        delete m_transportThread;
        m_transportThread = nullptr;
    }
    delete m_transport;
    m_transport = nullptr;
    delete m_protocol;
    m_protocol = nullptr;
    return true;
}

QString BaseDevice::getConnectType() const
{
    return m_connectType;
}

QVariantMap BaseDevice::getDeviceInfo()
{
    return m_deviceInfo;
}

void BaseDevice::setDeviceInfo(QVariantMap map)
{
    m_deviceInfo = map;
    m_deviceName = map.value(QStringLiteral("DeviceName")).toString();
}

void BaseDevice::deviceOpenSucceedSlot()
{
    emit emitlistenDevice();
    emit emitOpenDeviceSucceed();
}

void BaseDevice::deviceOpenFailSlot()
{
    emit emitOpenDeviceFail();
}

void BaseDevice::deviceDisconnectSlot(QString path)
{
    emit emitDisconnect(path);
}

void BaseDevice::RecvSlot(unsigned char*)
{
}
