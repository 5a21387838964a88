#include "bluetooth_mac.h"

#include "BleTiming.h"
#include "BleWait.h"
#include "PnpId.h"

#include "platform/BleBackend.h"
#include "platform/BleLink.h"

#include "core/GuiThreadExchanges.h"

#include <QDebug>

#include <atomic>

namespace {

const QBluetoothUuid DeviceInformation(QBluetoothUuid::DeviceInformation);
const QBluetoothUuid PnpIdCharacteristic(QBluetoothUuid::PnPID);

// Numbers the details queries, for the log only.
std::atomic<int> g_delegateCounter {0};

// One details query: reads the PnP ID over its own link. Only the first
// event that completes it counts.
class DetailsQuery
{
public:
    DetailsQuery(BleLink& link, QVariantList& details)
        : m_link(link)
        , m_details(details)
        , m_id(++g_delegateCounter)
        , m_done(BleTiming::ms(BleTiming::ConnectWaitMs))
    {
        qDebug().noquote() << "[BLE] Delegate" << m_id << "created";
    }

    ~DetailsQuery()
    {
        qDebug().noquote() << "[BLE] Delegate" << m_id << "cleaning up";
        m_link.disconnect(&m_done);
        m_link.disconnectFromPeripheral();
        qDebug().noquote() << "[BLE] Delegate" << m_id << "deallocated";
    }

    void run()
    {
        const auto active = [this] { return !m_completed; };
        QObject::connect(&m_link, &BleLink::connected, &m_done, [this, active] {
            if (!active())
                return;
            qDebug().noquote() << "[BLE] Connected to peripheral, discovering services...";
            m_link.discoverServices();
        });
        QObject::connect(&m_link, &BleLink::errorOccurred, &m_done,
                         [this, active](QLowEnergyController::Error, const QString& text) {
                             if (!active())
                                 return;
                             qDebug().noquote()
                                 << "[BLE] Failed to connect:" << (text.isEmpty() ? QStringLiteral("unknown") : text);
                             complete();
                         });
        QObject::connect(&m_link, &BleLink::disconnected, &m_done, [this, active] {
            if (!active())
                return;
            qDebug().noquote() << "[BLE] Disconnected before reading PnP ID";
            complete();
        });
        // A peripheral without the service or its characteristic has no
        // answer to wait for.
        QObject::connect(&m_link, &BleLink::discoveryFinished, &m_done, [this, active] {
            if (!active())
                return;
            if (m_link.services().contains(DeviceInformation))
                m_link.discoverDetails(DeviceInformation);
            else
                complete();
        });
        QObject::connect(&m_link, &BleLink::serviceStateChanged, &m_done,
                         [this, active](const QBluetoothUuid& service, QLowEnergyService::ServiceState state) {
                             if (!active() || service != DeviceInformation)
                                 return;
                             if (state == QLowEnergyService::InvalidService)
                                 complete();
                             if (state != QLowEnergyService::ServiceDiscovered)
                                 return;
                             for (const BleCharacteristic& c : m_link.characteristics(service)) {
                                 if (c.uuid == PnpIdCharacteristic) {
                                     m_link.readCharacteristic(service, c.uuid);
                                     return;
                                 }
                             }
                             complete();
                         });
        QObject::connect(&m_link, &BleLink::characteristicRead, &m_done,
                         [this](const QBluetoothUuid&, const QBluetoothUuid& characteristic, const QByteArray& value) {
                             if (characteristic == PnpIdCharacteristic)
                                 takePnpId(value);
                         });
        GuiThreadExchanges::check("Bluetooth LE device information");
        m_link.connectToPeripheral();
        m_done.run();
    }

private:
    void takePnpId(const QByteArray& value)
    {
        if (m_completed) {
            qDebug().noquote() << "[BLE] Callback ignored - delegate is invalid";
            return;
        }
        if (const auto id = PnpId::parse(value, PnpId::IdsLength)) {
            qDebug().noquote() << "[BLE] Got VID =" << id->vendorId << "PID =" << id->productId;
            m_details = {int(id->vendorId), int(id->productId)};
        } else {
            qDebug().noquote() << "[BLE] Invalid PnP ID data length =" << value.size();
        }
        complete();
    }

    void complete()
    {
        m_completed = true;
        m_done.finish();
    }

    BleLink& m_link;
    QVariantList& m_details;
    const int m_id;
    BleWait m_done;
    bool m_completed = false;
};

} // namespace

bluetooth_mac::bluetooth_mac(QObject* parent)
    : QObject(parent)
{
}

QVariantList bluetooth_mac::getConnectedDevices()
{
    BleBackend& backend = *BleBackend::instance();
    BleWait power(BleTiming::ms(BleTiming::ConnectedListPowerWaitMs));
    if (!power.runUntilPoweredOn(backend)) {
        qDebug().noquote() << "[BLE] Central not PoweredOn after 5s, return empty list";
        return {};
    }
    QVariantList entries;
    for (const BlePeripheral& peripheral : backend.connectedPeripherals(DeviceInformation))
        entries.append(
            QVariantMap {{QStringLiteral("name"), peripheral.name}, {QStringLiteral("mac"), peripheral.identifier}});
    qDebug().noquote() << "[BLE] Found" << entries.size() << "peripherals with 180A";
    return entries;
}

QVariantList bluetooth_mac::getDeviceDetails(QString uuid, QString)
{
    BleBackend& backend = *BleBackend::instance();
    BleWait power(BleTiming::ms(BleTiming::PowerOnWaitMs));
    if (!power.runUntilPoweredOn(backend)) {
        qDebug().noquote() << "[BLE] Central not powered on";
        return {};
    }
    const std::unique_ptr<BleLink> link = backend.link(uuid);
    if (!link) {
        qDebug().noquote() << "[BLE] No peripheral found with uuid" << uuid;
        return {};
    }
    QVariantList details;
    {
        DetailsQuery query(*link, details);
        query.run();
    }
    return details;
}
