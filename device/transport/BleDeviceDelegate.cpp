#include "BleDeviceDelegate.h"

#include "BleDevice.h"
#include "ThreadHandOff.h"

#include "platform/BleBackend.h"

#include <QDebug>
#include <QMetaEnum>

namespace {

// A characteristic's role, by a mark in its identifier written in upper
// case; the first mark found wins, so an identifier holding both notifies.
struct Role
{
    const char* mark;
    bool notify;
};
constexpr Role Roles[] = {
    {"BA02", true},
    {"BA03", false},
};

template<typename Enum>
const char* enumName(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value);
}

} // namespace

bool BleWriteAnswer::wait(int timeoutMs)
{
    HandOffLocker locker(&m_lock);
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_finished && waitHandingOff(&m_done, &m_lock, deadline)) { }
    return m_finished && m_written;
}

void BleWriteAnswer::finish(bool written)
{
    HandOffLocker locker(&m_lock);
    m_finished = true;
    m_written = written;
    m_done.wakeAll();
}

BleDeviceDelegate::BleDeviceDelegate(BleDevice* owner, quint64 attempt)
    : m_owner(owner)
    , m_attempt(attempt)
{
}

BleDeviceDelegate::~BleDeviceDelegate()
{
    while (!m_pendingWrites.empty())
        answerWrite(false);
    if (!m_link)
        return;
    m_link->disconnect(this);
    m_link->disconnectFromPeripheral();
}

bool BleDeviceDelegate::attach(const QString& identifier)
{
    m_link = BleBackend::instance()->link(identifier);
    if (!m_link)
        return false;
    connect(m_link.get(), &BleLink::connected, this, &BleDeviceDelegate::onConnected);
    connect(m_link.get(), &BleLink::discoveryFinished, this, &BleDeviceDelegate::onDiscoveryFinished);
    connect(m_link.get(), &BleLink::serviceStateChanged, this, &BleDeviceDelegate::onServiceState);
    connect(m_link.get(), &BleLink::notificationsEnabled, this, &BleDeviceDelegate::onNotificationsEnabled);
    connect(m_link.get(), &BleLink::characteristicChanged, this,
            [this](const QBluetoothUuid&, const QBluetoothUuid& characteristic, const QByteArray& value) {
                onChanged(characteristic, value);
            });
    connect(m_link.get(), &BleLink::characteristicWritten, this,
            [this](const QBluetoothUuid&, const QBluetoothUuid& characteristic, const QByteArray&) {
                onWritten(characteristic);
            });
    connect(m_link.get(), &BleLink::serviceError, this, &BleDeviceDelegate::onServiceError);
    connect(m_link.get(), &BleLink::disconnected, this, &BleDeviceDelegate::onDisconnected);
    connect(m_link.get(), &BleLink::errorOccurred, this,
            [this](QLowEnergyController::Error, const QString& text) { onError(text); });
    return true;
}

void BleDeviceDelegate::connectPeripheral()
{
    m_link->connectToPeripheral();
}

void BleDeviceDelegate::write(const QByteArray& data, std::shared_ptr<BleWriteAnswer> answer)
{
    if (!m_write.isValid()) {
        answer->finish(false);
        return;
    }
    m_pendingWrites.push_back(std::move(answer));
    m_link->writeCharacteristic(m_write.service, m_write.characteristic, data, BleLink::WriteMode::WithResponse);
}

void BleDeviceDelegate::onWritten(const QBluetoothUuid& characteristic)
{
    if (characteristic == m_write.characteristic)
        answerWrite(true);
}

void BleDeviceDelegate::answerWrite(bool written)
{
    if (m_pendingWrites.empty())
        return;
    m_pendingWrites.front()->finish(written);
    m_pendingWrites.pop_front();
}

void BleDeviceDelegate::onConnected()
{
    qDebug().noquote() << "[BLE] Connected, discovering services...";
    m_link->discoverServices();
}

void BleDeviceDelegate::onDiscoveryFinished()
{
    const QList<QBluetoothUuid> services = m_link->services();
    if (services.isEmpty()) {
        fail(QStringLiteral("[BLE] Service discovery error: the peripheral offers no service"));
        return;
    }
    for (const QBluetoothUuid& service : services)
        m_pendingServices.insert(service);
    for (const QBluetoothUuid& service : services)
        m_link->discoverDetails(service);
}

void BleDeviceDelegate::onServiceState(const QBluetoothUuid& service, QLowEnergyService::ServiceState state)
{
    if (!m_pendingServices.contains(service))
        return;
    if (state == QLowEnergyService::ServiceDiscovered)
        classify(service);
    else if (state == QLowEnergyService::InvalidService)
        qCritical().noquote() << "[BLE] Characteristic discovery error:" << service.toString();
    else
        return;
    m_pendingServices.remove(service);
    if (!m_pendingServices.isEmpty())
        return;
    if (m_write.isValid() && m_notify.isValid())
        subscribe();
    else
        fail(QStringLiteral("[BLE] Command characteristics not found"));
}

void BleDeviceDelegate::classify(const QBluetoothUuid& service)
{
    for (const BleCharacteristic& characteristic : m_link->characteristics(service)) {
        const QString text = characteristic.uuid.toString().toUpper();
        for (const Role& role : Roles) {
            if (!text.contains(QLatin1String(role.mark)))
                continue;
            (role.notify ? m_notify : m_write) = {service, characteristic.uuid};
            break;
        }
    }
}

void BleDeviceDelegate::subscribe()
{
    if (!m_link->enableNotifications(m_notify.service, m_notify.characteristic))
        fail(QStringLiteral("[BLE] Notifications cannot be enabled"));
}

void BleDeviceDelegate::onNotificationsEnabled(const QBluetoothUuid& service, const QBluetoothUuid& characteristic)
{
    if (!m_settingUp || service != m_notify.service || characteristic != m_notify.characteristic)
        return;
    m_settingUp = false;
    BleDevice* owner = m_owner;
    owner->post(m_attempt, [owner] { owner->macHandleNotificationsEnabled(); });
    emit ready();
}

void BleDeviceDelegate::onChanged(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    if (m_settingUp || characteristic != m_notify.characteristic)
        return;
    m_owner->queueNotification(value);
    BleDevice* owner = m_owner;
    owner->post(m_attempt, [owner, value] { owner->macHandleNotification(value); });
}

void BleDeviceDelegate::onServiceError(const QBluetoothUuid&, QLowEnergyService::ServiceError error)
{
    if (m_settingUp && error == QLowEnergyService::DescriptorWriteError)
        fail(QStringLiteral("[BLE] Notifications cannot be enabled"));
    else if (error == QLowEnergyService::CharacteristicWriteError) {
        qCritical().noquote() << "[BLE] Write error:" << enumName(error);
        answerWrite(false);
    }
    else
        qCritical().noquote() << "[BLE] Service error:" << enumName(error);
}

void BleDeviceDelegate::onDisconnected()
{
    while (!m_pendingWrites.empty())
        answerWrite(false);
    if (m_settingUp) {
        fail(QStringLiteral("[BLE] Device disconnected during set-up"));
        return;
    }
    BleDevice* owner = m_owner;
    owner->post(m_attempt, [owner] { owner->macHandleDisconnected(); });
}

void BleDeviceDelegate::onError(const QString& text)
{
    if (m_settingUp)
        fail(QStringLiteral("[BLE] Connection error: ") + text);
    else
        qCritical().noquote() << "[BLE] Connection error:" << text;
}

void BleDeviceDelegate::fail(const QString& reason)
{
    if (!m_settingUp)
        return;
    m_settingUp = false;
    emit failed(reason);
}
