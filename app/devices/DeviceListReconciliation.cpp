// The scan list and the records kept in line with it, on the GUI thread.

#include "DeviceHandler.h"
#include "DeviceInfo.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "transport/ThreadHandOff.h"

#include <QDebug>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString Ble = QStringLiteral("ble");
const QString Wired = QStringLiteral("wired");
const QString Wireless = QStringLiteral("wireless");
const QString FourKSuffix = QStringLiteral("-4K");

QString text(const QVariantMap& entry, const char* key)
{
    return entry.value(QLatin1String(key)).toString();
}

// A device is the same across scans while this stays: its Bluetooth LE
// address, or its HID path. A device moved to another port is another one.
QString identity(const QString& connectType, const QString& address, const QString& path)
{
    return connectType == Ble ? Ble + QLatin1Char(' ') + address : path;
}

QString identity(const QVariantMap& entry)
{
    return identity(text(entry, "connectType"), text(entry, "address"), text(entry, "path"));
}

QString identity(const DeviceDataInfo& row)
{
    return identity(row.connectType, row.address, row.devicePath);
}

QStringList identities(const QVariantList& list)
{
    QStringList keys;
    for (const QVariant& entry : list)
        keys.append(identity(entry.toMap()));
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The model name without its edition suffix ("_8K", "_2K"), which no
// device list shows.
QString cutName(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

} // namespace

// Both ways and by identity, so a Bluetooth LE peripheral swapped for
// another at the same count is noticed.
bool DeviceHandler::store(const QVariantList& list)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (identities(list) == identities(m_deviceList))
        return false;
    m_deviceList = list;
    return true;
}

void DeviceHandler::reGetDevicesInfoList()
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_deviceList.clear();
    }
    emit deviceListChanged();
    setIsFindingDevices(true);
}

void DeviceHandler::removeWirelessDevice()
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        const auto wireless = std::find_if(m_deviceList.begin(), m_deviceList.end(), [](const QVariant& entry) {
            return text(entry.toMap(), "connectType") == Wireless;
        });
        if (wireless == m_deviceList.end())
            return;
        m_deviceList.erase(wireless);
    }
    emit deviceListChanged();
}

QVariantList DeviceHandler::filterDevices(const QVariantList& list)
{
    QMap<QString, QVariantMap> byName;
    for (const QVariant& item : list) {
        QVariantMap entry = item.toMap();
        const QString name = text(entry, "name");
        const QString connectType = text(entry, "connectType");
        if (connectType == Wired || connectType == Ble) {
            byName.insert(name, entry);
            continue;
        }
        if (connectType != Wireless || byName.contains(name))
            continue;
        if (!ModelData::fourKReceiverModels().contains(name)) {
            byName.insert(name, entry);
            continue;
        }
        const QString base = QString(name).remove(FourKSuffix);
        const auto present = byName.constFind(base);
        if (present != byName.constEnd() && text(*present, "connectType") != Wireless)
            continue;
        entry.insert(QStringLiteral("name"), base);
        byName.insert(base, entry);
    }
    QVariantList filtered;
    for (const QVariantMap& entry : qAsConst(byName))
        filtered.append(entry);
    return filtered;
}

void DeviceHandler::slotDeviceListChanged()
{
    const QVariantList list = deviceList();
    const int before = m_devicesInfoList.size();
    dropVanished(list);
    const QList<DeviceInfo*> created = createRecords(list);
    for (DeviceInfo* record : created)
        record->openDevice();
    if (!created.isEmpty() || m_devicesInfoList.size() != before)
        emit emitDeviceListChanged();
}

// A vanished device, or one no longer listed though still plugged in, is
// unloaded and closed where its requests run, and its record goes quiet;
// both go once it is closed and no page and no request holds the device
// object, which nothing here waits for.
void DeviceHandler::dropVanished(const QVariantList& list)
{
    QSet<QString> listed;
    for (const QVariant& entry : list)
        listed.insert(identity(entry.toMap()));
    for (auto it = m_devicesInfoList.begin(); it != m_devicesInfoList.end();) {
        DeviceInfo* record = *it;
        if (record && listed.contains(identity(record->getDeviceDataInfo()))) {
            ++it;
            continue;
        }
        it = m_devicesInfoList.erase(it);
        if (!record)
            continue;
        record->disconnect();
        m_droppedRecords.append(record);
        closeWhereRequestsRun(record);
    }
    freeDroppedRecords();
}

// Closing leaves demo and calibration mode, and waits for the unit in
// progress on the device and for its transport: on the worker, never here.
// It waits for a profile write to the device to end: one still plugged in
// (unpaired, or no longer listed) keeps the pauses its writes need; one
// unplugged ended its pauses as its link went. A device no engine serves
// yet refuses; it closes on the closing thread.
void DeviceHandler::closeWhereRequestsRun(DeviceInfo* record)
{
    BaseDevice* device = record->getDevice();
    if (!device)
        return;
    m_closingRecords.insert(record);
    const QPointer<DeviceHandler> handler(this);
    // The record, and its device with it, stays until the answer.
    const BaseDevice::DeviceRequest close = [device, handler, record] {
        device->unloadDeviceData();
        device->closeDevice();
        invokeOrdered(
            device,
            [handler, record] {
                if (handler)
                    handler->closed(record);
            },
            Qt::QueuedConnection);
    };
    device->runRequest(close, RequestEffect::close(), [this, close] { closeApart(close); });
}

void DeviceHandler::closeApart(std::function<void()> close)
{
    if (!m_closer) {
        m_closer = std::make_unique<JoinableThread>();
        m_closer->setObjectName(QStringLiteral("Device closing"));
        m_closerContext = std::make_unique<QObject>();
        m_closerContext->moveToThread(m_closer.get());
        m_closer->start();
    }
    invokeOrdered(m_closerContext.get(), std::move(close), Qt::QueuedConnection);
}

void DeviceHandler::closed(DeviceInfo* record)
{
    m_closingRecords.remove(record);
    freeDroppedRecords();
}

void DeviceHandler::freeDroppedRecords()
{
    for (auto it = m_droppedRecords.begin(); it != m_droppedRecords.end();) {
        DeviceInfo* record = *it;
        if (record && m_closingRecords.contains(record)) {
            ++it;
            continue;
        }
        if (record && m_releaseCheck && !m_releaseCheck(record->getDevice())) {
            ++it;
            continue;
        }
        delete record;
        it = m_droppedRecords.erase(it);
    }
}

QList<DeviceInfo*> DeviceHandler::createRecords(const QVariantList& list)
{
    QSet<QString> recorded;
    for (const QPointer<DeviceInfo>& record : qAsConst(m_devicesInfoList))
        recorded.insert(identity(record->getDeviceDataInfo()));
    QList<DeviceInfo*> created;
    for (const QVariant& item : list) {
        const QVariantMap entry = item.toMap();
        const QString name = cutName(text(entry, "name"));
        // Only the excluded entry: the devices listed after it still count.
        if (ModelData::excludedModels().contains(name) || recorded.contains(identity(entry)))
            continue;
        if (DeviceInfo* record = createRecord(entry, name)) {
            recorded.insert(identity(entry));
            m_devicesInfoList.append(record);
            created.append(record);
        }
    }
    return created;
}

DeviceInfo* DeviceHandler::createRecord(const QVariantMap& entry, const QString& name)
{
    const QString model = text(entry, "name");
    const QString connectType = text(entry, "connectType");
    // Every user of a record takes its device object as given.
    BaseDevice* device = m_makeDevice ? m_makeDevice(model, connectType) : nullptr;
    if (!device) {
        qCritical().noquote() << "DeviceHandler: no device class for" << model << "- not listed";
        return nullptr;
    }
    DeviceDataInfo row;
    row.pid = text(entry, "pid");
    row.vid = text(entry, "vid");
    row.devicePath = text(entry, "path");
    row.deviceReportPath = text(entry, "path_report");
    row.address = text(entry, "address");
    row.deviceName = name;
    row.deviceType = entry.value(QStringLiteral("type")).toInt();
    row.connectType = connectType;

    auto* record = new DeviceInfo;
    record->setDeviceDataInfo(row);
    record->setDevice(device);
    connect(record, &DeviceInfo::updateDeviceDataInfo, this, &DeviceHandler::updateDeviceDataInfo);
    connect(record, &DeviceInfo::updateInternetDeviceDataInfo, this, &DeviceHandler::updateInternetDeviceDataInfo);
    connect(record, &DeviceInfo::devicePair, this, &DeviceHandler::devicePairChanged);
    connect(record, &DeviceInfo::deleteDeviceConfig, this, &DeviceHandler::deleteDeviceConfig);
    return record;
}
