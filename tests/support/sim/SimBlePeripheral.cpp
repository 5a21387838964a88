#include "SimBlePeripheral.h"

#include "SimBleLink.h"

const QBluetoothUuid SimBlePeripheral::CommandService(QStringLiteral("0000ba01-0000-1000-8000-00805f9b34fb"));
const QBluetoothUuid SimBlePeripheral::NotifyCharacteristic(QStringLiteral("0000ba02-0000-1000-8000-00805f9b34fb"));
const QBluetoothUuid SimBlePeripheral::WriteCharacteristic(QStringLiteral("0000ba03-0000-1000-8000-00805f9b34fb"));

SimBlePeripheral::SimBlePeripheral(QString identifier, QString name)
    : m_identifier(std::move(identifier))
    , m_name(std::move(name))
{
}

SimGattService SimBlePeripheral::commandService()
{
    return {CommandService,
            {{NotifyCharacteristic, QLowEnergyCharacteristic::Notify, {}, true},
             {WriteCharacteristic,
              QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse,
              {},
              false}}};
}

SimGattService SimBlePeripheral::deviceInformation(const QByteArray& pnpId)
{
    return {QBluetoothUuid(QBluetoothUuid::DeviceInformation),
            {{QBluetoothUuid(QBluetoothUuid::PnPID), QLowEnergyCharacteristic::Read, pnpId, false}}};
}

void SimBlePeripheral::addService(const SimGattService& service)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_services.append(service);
}

QList<SimGattService> SimBlePeripheral::services() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_services;
}

void SimBlePeripheral::setListedConnected(bool connected)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_listedConnected = connected;
}

bool SimBlePeripheral::isListedConnected() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_listedConnected;
}

void SimBlePeripheral::setWriteAnswer(WriteAnswer answer)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_writeAnswer = answer;
}

SimBlePeripheral::WriteAnswer SimBlePeripheral::writeAnswer() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_writeAnswer;
}

void SimBlePeripheral::setConnectAnswer(ConnectAnswer answer)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_answer = answer;
}

SimBlePeripheral::ConnectAnswer SimBlePeripheral::connectAnswer() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_answer;
}

// Posted while the lock is held, so a link cannot go away meanwhile.
void SimBlePeripheral::notify(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    std::lock_guard<std::mutex> locker(m_lock);
    for (SimBleLink* link : qAsConst(m_links))
        link->postNotification(characteristic, value);
}

void SimBlePeripheral::drop()
{
    std::lock_guard<std::mutex> locker(m_lock);
    for (SimBleLink* link : qAsConst(m_links))
        link->postDrop();
    m_links.clear();
}

QList<QByteArray> SimBlePeripheral::writes(const QBluetoothUuid& characteristic) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_writes.value(characteristic);
}

int SimBlePeripheral::connectedLinks() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_links.size();
}

void SimBlePeripheral::attach(SimBleLink* link)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (!m_links.contains(link))
        m_links.append(link);
}

void SimBlePeripheral::detach(SimBleLink* link)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_links.removeAll(link);
}

void SimBlePeripheral::clearWrites()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_writes.clear();
}

void SimBlePeripheral::setResponder(Responder responder)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_responder = std::move(responder);
}

void SimBlePeripheral::recordWrite(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    Responder responder;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_writes[characteristic].append(value);
        responder = m_responder;
    }
    const QByteArray answer = responder ? responder(value) : QByteArray();
    if (!answer.isEmpty())
        notify(NotifyCharacteristic, answer);
}
