#include "BleCommunicator.h"

#include "BleTiming.h"
#include "BleWait.h"
#include "PnpId.h"

#include "platform/BleBackend.h"

#include "core/GuiThreadExchanges.h"

#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

namespace {

const QByteArray FixedCommand = QByteArray::fromHex("0A04A000000000000000000000000000");

struct ServiceErrorName
{
    QLowEnergyService::ServiceError error;
    const char* name;
};
constexpr ServiceErrorName ServiceErrorNames[] = {
    {QLowEnergyService::NoError, "No error"},
    {QLowEnergyService::OperationError, "Operation error"},
    {QLowEnergyService::CharacteristicWriteError, "Characteristic write error"},
    {QLowEnergyService::DescriptorWriteError, "Descriptor write error"},
    {QLowEnergyService::UnknownError, "Unknown error"},
    {QLowEnergyService::CharacteristicReadError, "Characteristic read error"},
    {QLowEnergyService::DescriptorReadError, "Descriptor read error"},
};

QString describe(QLowEnergyService::ServiceError error)
{
    for (const ServiceErrorName& entry : ServiceErrorNames) {
        if (entry.error == error)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("Unexpected error");
}

template<typename Enum>
const char* enumName(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value);
}

QString hex(const QByteArray& data)
{
    return QString::fromLatin1(data.toHex().toUpper());
}

// The characteristic of a service of the link, if the service offers it.
bool findCharacteristic(const BleLink& link, const QBluetoothUuid& service, const QBluetoothUuid& uuid,
                        BleCharacteristic* found)
{
    for (const BleCharacteristic& c : link.characteristics(service)) {
        if (c.uuid == uuid) {
            *found = c;
            return true;
        }
    }
    return false;
}

QDebug bleDebug()
{
    return qDebug().noquote() << "[BLE]";
}

QDebug bleCritical()
{
    return qCritical().noquote() << "[BLE]";
}

} // namespace

BleCommunicator::BleCommunicator(QObject* parent)
    : QObject(parent)
    , m_commandService(QStringLiteral("00010203-0405-0607-0809-0a0b0c0dff01"))
    , m_writeCharacteristic(QStringLiteral("00010203-0405-0607-0809-0a0b0c0dff03"))
    , m_responseCharacteristic(QStringLiteral("00010203-0405-0607-0809-0a0b0c0dff02"))
    , m_deviceInfoService(QStringLiteral("0000180A-0000-1000-8000-00805F9B34FB"))
    , m_pnpIdCharacteristic(QStringLiteral("00002A50-0000-1000-8000-00805F9B34FB"))
{
}

BleCommunicator::~BleCommunicator() = default;

QVariantList BleCommunicator::getNearbyBluetoothDevices(int timeoutMs)
{
    GuiThreadExchanges::check("Bluetooth LE scan");
    QVariantList devices;
    for (const BlePeripheral& found : BleBackend::instance()->scan(timeoutMs)) {
        if (found.identifier.isEmpty())
            continue;
        devices.append(QVariantMap {{QStringLiteral("name"), found.name.trimmed()},
                                    {QStringLiteral("mac"), found.identifier.toUpper()}});
    }
    return devices;
}

QStringList BleCommunicator::byteArrayToHexArray(const QByteArray& data)
{
    const QString text = hex(data);
    QStringList bytes;
    for (int i = 0; i < text.size(); i += 2)
        bytes.append(text.mid(i, 2));
    return bytes;
}

void BleCommunicator::scanFinished(QString address)
{
    GuiThreadExchanges::check("Bluetooth LE open");
    bleDebug() << "Scan finished.";
    // A new monitoring connection replaces the last one, which would
    // otherwise stay connected and logging for the client's lifetime.
    m_controller = BleBackend::instance()->link(address);
    if (!m_controller) {
        handleError(QLowEnergyController::UnknownRemoteDeviceError, QStringLiteral("Unknown device"));
        return;
    }
    BleLink* link = m_controller.get();
    connect(link, &BleLink::connected, this, &BleCommunicator::deviceConnected);
    connect(link, &BleLink::disconnected, this, &BleCommunicator::deviceDisconnected);
    connect(link, &BleLink::errorOccurred, this, &BleCommunicator::handleError);
    connect(link, &BleLink::serviceDiscovered, this, &BleCommunicator::serviceDiscovered);
    connect(link, &BleLink::serviceStateChanged, this,
            [this](const QBluetoothUuid& service, QLowEnergyService::ServiceState state) {
                if (service == m_commandService)
                    onServiceStateChanged(state);
                else if (service == m_deviceInfoService)
                    onDeviceInfoServiceStateChanged(state);
            });
    connect(link, &BleLink::characteristicRead, this,
            [this](const QBluetoothUuid&, const QBluetoothUuid& c, const QByteArray& value) {
                characteristicRead(c, value);
            });
    connect(link, &BleLink::characteristicWritten, this,
            [this](const QBluetoothUuid&, const QBluetoothUuid& c, const QByteArray& value) {
                characteristicWritten(c, value);
            });
    connect(link, &BleLink::characteristicChanged, this,
            [this](const QBluetoothUuid&, const QBluetoothUuid& c, const QByteArray& value) {
                characteristicChanged(c, value);
            });
    connect(link, &BleLink::notificationsEnabled, this,
            [](const QBluetoothUuid&, const QBluetoothUuid&, const QByteArray& value) {
                bleDebug() << "Notifications enabled:" << hex(value);
            });
    connect(link, &BleLink::serviceError, this,
            [this](const QBluetoothUuid&, QLowEnergyService::ServiceError error) { serviceError(error); });
    link->connectToPeripheral();
}

void BleCommunicator::deviceConnected()
{
    m_controller->discoverServices();
}

void BleCommunicator::deviceDisconnected()
{
    bleDebug() << "Device disconnected.";
}

void BleCommunicator::handleError(QLowEnergyController::Error error, const QString& text)
{
    bleDebug() << QStringLiteral("Connection error: %1 (Error code: %2)").arg(text, enumName(error));
}

void BleCommunicator::serviceDiscovered(const QBluetoothUuid& service)
{
    bleDebug() << "Service discovered:" << service.toString();
    if (service == m_commandService || service == m_deviceInfoService)
        m_controller->discoverDetails(service);
}

void BleCommunicator::logCharacteristics(const QBluetoothUuid& service, const char* label) const
{
    for (const BleCharacteristic& c : m_controller->characteristics(service))
        bleDebug() << label << c.uuid.toString() << "Properties:" << int(c.properties);
}

void BleCommunicator::onServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::ServiceDiscovered)
        return;
    bleDebug() << "Service details discovered.";
    logCharacteristics(m_commandService, "- UUID:");
    setupNotifications();
}

void BleCommunicator::setupNotifications()
{
    BleCharacteristic response;
    if (findCharacteristic(*m_controller, m_commandService, m_responseCharacteristic, &response)) {
        if (!(response.properties & QLowEnergyCharacteristic::Notify))
            bleDebug() << "Response characteristic does not support notifications";
        else if (m_controller->enableNotifications(m_commandService, m_responseCharacteristic))
            bleDebug() << "Notifications enabled for response characteristic";
        else
            bleCritical() << "CCC descriptor not found for response characteristic";
    }
    // Tied to the connection: a replaced one sends nothing.
    QTimer::singleShot(BleTiming::ms(BleTiming::CommandDelayMs), m_controller.get(),
                       [this] { writeDataToCharacteristic(); });
}

void BleCommunicator::writeDataToCharacteristic()
{
    GuiThreadExchanges::check("Bluetooth LE write");
    BleCharacteristic target;
    if (!findCharacteristic(*m_controller, m_commandService, m_writeCharacteristic, &target)
        || !(target.properties & QLowEnergyCharacteristic::Write))
        return;
    m_lastWritten = FixedCommand;
    bleDebug() << "Writing data to characteristic:" << hex(m_lastWritten);
    const auto mode = (target.properties & QLowEnergyCharacteristic::WriteNoResponse)
        ? BleLink::WriteMode::WithoutResponse
        : BleLink::WriteMode::WithResponse;
    m_controller->writeCharacteristic(m_commandService, m_writeCharacteristic, m_lastWritten, mode);
}

void BleCommunicator::characteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    bleDebug() << "Characteristic written:" << characteristic.toString() << "Value:" << hex(value);
}

void BleCommunicator::characteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    bleDebug() << "Entering characteristicChanged function.";
    if (characteristic == m_responseCharacteristic)
        bleDebug() << "Notification received from Notify characteristic. Value:"
                   << byteArrayToHexArray(value).join(QLatin1Char(' '));
}

void BleCommunicator::onDeviceInfoServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::ServiceDiscovered)
        return;
    bleDebug() << "Device Info Service details discovered.";
    readDeviceInfoCharacteristics();
}

void BleCommunicator::readDeviceInfoCharacteristics()
{
    logCharacteristics(m_deviceInfoService, " - Characteristic UUID:");
    BleCharacteristic pnpId;
    if (!findCharacteristic(*m_controller, m_deviceInfoService, m_pnpIdCharacteristic, &pnpId))
        return;
    m_controller->readCharacteristic(m_deviceInfoService, m_pnpIdCharacteristic);
    bleDebug() << "Reading PnP ID characteristic for VID/PID";
}

void BleCommunicator::characteristicRead(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    bleDebug() << "Characteristic read:" << characteristic.toString() << "Value:" << hex(value);
    if (characteristic != m_pnpIdCharacteristic)
        return;
    const auto id = PnpId::parse(value, PnpId::FullLength);
    if (!id) {
        bleCritical() << "Invalid PnP ID data size:" << value.size();
        return;
    }
    bleDebug() << "PnP ID:";
    bleDebug() << "  Vendor ID Source:" << int(id->vendorIdSource)
               << (id->vendorIdSource == PnpId::BluetoothSigSource ? "(Bluetooth SIG)" : "(USB-IF)");
    bleDebug() << "  Vendor ID:" << QString::number(id->vendorId, 16);
    bleDebug() << "  Product ID:" << QString::number(id->productId, 16);
    bleDebug() << "  Product Version:" << QString::number(id->productVersion, 16);
}

void BleCommunicator::serviceError(QLowEnergyService::ServiceError error)
{
    if (error == QLowEnergyService::CharacteristicReadError)
        bleDebug() << "Read error occurred after writing data:" << hex(m_lastWritten);
    bleDebug() << QStringLiteral("Service error: %1 (Error code: %2)").arg(describe(error), enumName(error));
    if (error == QLowEnergyService::CharacteristicWriteError)
        bleDebug() << "Write operation failed!";
}

void BleCommunicator::serviceDiscoveryFinished()
{
    bleDebug() << "Service discovery finished.";
}

QVariantList BleCommunicator::connectToDeviceSync(QString address, int timeoutMs)
{
    GuiThreadExchanges::check("Bluetooth LE open");
    BleWait done(timeoutMs);
    QVariantList result;
    const std::unique_ptr<BleLink> link = BleBackend::instance()->link(address);
    if (!link) {
        qCritical().noquote() << "[BLE] Controller error:" << enumName(QLowEnergyController::UnknownRemoteDeviceError);
        return result;
    }
    const auto stop = [&] {
        link->disconnectFromPeripheral();
        done.finish();
    };
    const auto readPnpId = [&] {
        BleCharacteristic pnpId;
        if (!findCharacteristic(*link, m_deviceInfoService, m_pnpIdCharacteristic, &pnpId)) {
            qCritical().noquote() << "[BLE] PnP ID characteristic not found.";
            stop();
        } else if (!(pnpId.properties & QLowEnergyCharacteristic::Read)) {
            qCritical().noquote() << "[BLE] Characteristic does not support read.";
            stop();
        } else {
            link->readCharacteristic(m_deviceInfoService, m_pnpIdCharacteristic);
        }
    };
    connect(link.get(), &BleLink::errorOccurred, &done, [&](QLowEnergyController::Error error, const QString&) {
        qCritical().noquote() << "[BLE] Controller error:" << enumName(error);
        stop();
    });
    connect(link.get(), &BleLink::connected, &done, [&] {
        qDebug().noquote() << "[BLE] Connected.";
        link->discoverServices();
    });
    connect(link.get(), &BleLink::disconnected, &done, [&] {
        qDebug().noquote() << "[BLE] Disconnected.";
        done.finish();
    });
    connect(link.get(), &BleLink::serviceDiscovered, &done, [&](const QBluetoothUuid& service) {
        if (service == m_deviceInfoService)
            qDebug().noquote() << "[BLE] Device Info Service found.";
    });
    connect(link.get(), &BleLink::discoveryFinished, &done, [&] {
        if (!link->services().contains(m_deviceInfoService)) {
            qCritical().noquote() << "[BLE] Device Info Service not found.";
            stop();
            return;
        }
        QTimer::singleShot(BleTiming::ms(BleTiming::ServiceCheckDelayMs), &done, [&] {
            switch (link->serviceState(m_deviceInfoService)) {
            case QLowEnergyService::DiscoveryRequired:
                link->discoverDetails(m_deviceInfoService);
                break;
            case QLowEnergyService::ServiceDiscovered:
                readPnpId();
                break;
            default:
                qCritical().noquote() << "[BLE] Service state not ready.";
                stop();
            }
        });
    });
    connect(link.get(), &BleLink::serviceStateChanged, &done,
            [&](const QBluetoothUuid& service, QLowEnergyService::ServiceState state) {
                if (service == m_deviceInfoService && state == QLowEnergyService::ServiceDiscovered)
                    readPnpId();
            });
    connect(link.get(), &BleLink::characteristicRead, &done,
            [&](const QBluetoothUuid&, const QBluetoothUuid& characteristic, const QByteArray& value) {
                if (characteristic != m_pnpIdCharacteristic)
                    return;
                if (const auto id = PnpId::parse(value, PnpId::FullLength)) {
                    result = {int(id->vendorId), int(id->productId)};
                    qDebug().noquote() << "[BLE] VID:" << id->vendorId << "PID:" << id->productId;
                } else {
                    qCritical().noquote() << "[BLE] Invalid PnP ID format.";
                }
                stop();
            });
    link->connectToPeripheral();
    if (done.run() == BleWait::Outcome::TimedOut) {
        qCritical().noquote() << "[BLE] Timeout reached";
        link->disconnectFromPeripheral();
    }
    return result;
}
