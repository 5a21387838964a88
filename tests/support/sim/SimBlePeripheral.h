#pragma once

#include "FixtureMutex.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QMap>
#include <QString>

#include <functional>
#include <mutex>

class SimBleLink;

struct SimGattCharacteristic
{
    QBluetoothUuid uuid;
    QLowEnergyCharacteristic::PropertyTypes properties;
    QByteArray value;         // what a read returns
    bool configurable = true; // has a client configuration descriptor
};

struct SimGattService
{
    QBluetoothUuid uuid;
    QList<SimGattCharacteristic> characteristics;
};

// A simulated Bluetooth LE peripheral behind SimBleBackend: its GATT
// services, whether the system lists it as connected, how it answers a
// connection, and everything written to it. notify() and drop() may be
// called from any thread; the links hear of them on their own threads.
class SimBlePeripheral
{
public:
    // The firmware's answer to what was written: a notification of the
    // notify characteristic, or none when empty.
    using Responder = std::function<QByteArray(const QByteArray& written)>;

    enum class ConnectAnswer {
        Accept,
        Refuse,          // the connection fails with an error
        Silent,          // the connection never completes
        DropOnDiscovery, // connects, then goes away while services are discovered
    };

    SimBlePeripheral(QString identifier, QString name);

    // The command service of the devices: notify "...BA02...", write "...BA03...".
    static const QBluetoothUuid CommandService;
    static const QBluetoothUuid NotifyCharacteristic;
    static const QBluetoothUuid WriteCharacteristic;
    static SimGattService commandService();
    static SimGattService deviceInformation(const QByteArray& pnpId);

    QString identifier() const { return m_identifier; }
    QString name() const { return m_name; }

    void addService(const SimGattService& service);
    QList<SimGattService> services() const;
    void setListedConnected(bool connected);
    bool isListedConnected() const;
    void setConnectAnswer(ConnectAnswer answer);
    ConnectAnswer connectAnswer() const;
    // How the peripheral answers a write that asks for a response.
    enum class WriteAnswer { Written, Refused, Silent };
    void setWriteAnswer(WriteAnswer answer);
    WriteAnswer writeAnswer() const;
    void setResponder(Responder responder);

    // A notification to every link subscribed to the characteristic.
    void notify(const QBluetoothUuid& characteristic, const QByteArray& value);
    // Goes away: every connected link hears disconnected().
    void drop();

    QList<QByteArray> writes(const QBluetoothUuid& characteristic) const;
    void clearWrites();
    int connectedLinks() const;

private:
    friend class SimBleLink;

    void attach(SimBleLink* link);
    void detach(SimBleLink* link);
    void recordWrite(const QBluetoothUuid& characteristic, const QByteArray& value);

    const QString m_identifier;
    const QString m_name;
    mutable FixtureMutex m_lock;
    QList<SimGattService> m_services;
    bool m_listedConnected = true;
    ConnectAnswer m_answer = ConnectAnswer::Accept;
    WriteAnswer m_writeAnswer = WriteAnswer::Written;
    Responder m_responder;
    QList<SimBleLink*> m_links;
    QMap<QBluetoothUuid, QList<QByteArray>> m_writes;
};
