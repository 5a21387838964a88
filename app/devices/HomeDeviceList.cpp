// The home list's rows: rebuilt from the discovery records after every
// change of the list, and kept up to date by the devices' reports.

#include "DeviceListManager.h"

#include "DeviceInfo.h"
#include "HomeListTiming.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "core/ProfileParts.h"
#include "dataengine/ReadDataHandler.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/Edition.h"
#include "shell/MQuickView.h"

#include <QDebug>

namespace {

const QString Wired = QStringLiteral("wired");
const QString Wireless = QStringLiteral("wireless");
const QString Ble = QStringLiteral("ble");
const QString ImageFolder = QStringLiteral("qrc:/Image/Device/");
const QString IconFolder = QStringLiteral("qrc:/Image/Icon/");
const QString BatteryKey = QStringLiteral("battery");

// Device types the home list knows by number.
constexpr int KeyboardType = 0;
constexpr int HiddenType = 2;
// A receiver's own type to the type of the device it stands for.
const QHash<int, int> PairedTypes {{6, 3}, {5, 1}};
// Type icons by device type; "%1" is the connection.
const QHash<int, QString> TypeIcons {
    {0, QStringLiteral("kb_%1_")},     {1, QStringLiteral("ms_%1_")},     {3, QStringLiteral("hp_%1_")},
    {4, QStringLiteral("hub_wired_")}, {5, QStringLiteral("hub_wired_")},
};

bool isListed(const DeviceDataInfo& row)
{
    return row.deviceType != HiddenType && !ModelData::homeListHiddenModels().contains(row.deviceName)
        && !row.pid.isEmpty() && row.pid != QLatin1String("0");
}

// The name a catalogue entry shows: up to its first underscore.
QString shownName(const QString& catalogueName)
{
    return catalogueName.section(QLatin1Char('_'), 0, 0);
}

QString imageOf(const QString& deviceName)
{
    return ImageFolder + DeviceListManager::getDeviceImg(deviceName) + QStringLiteral(".png");
}

QString typeIconOf(const DeviceDataInfo& row)
{
    return IconFolder + DeviceListManager::getDeviceTypeImg(row.deviceType, row.connectType);
}

bool standsForPairedDevice(const DeviceDataInfo& row)
{
    return PairedTypes.contains(row.deviceType)
        || (row.connectType == Wireless && row.deviceName.contains(ModelData::stationMouseSeries()));
}

} // namespace

QString DeviceListManager::getDeviceTypeImg(int deviceType, const QString& connectType)
{
    // A station's icon is the same over any connection and names none.
    const QString icon = TypeIcons.value(deviceType);
    return icon.contains(QLatin1String("%1")) ? icon.arg(connectType) : icon;
}

void DeviceListManager::slotDeviceListChanged()
{
    if (!m_deviceModel)
        return;
    // A newer list replaces a rebuild that still pauses.
    m_rebuild.clear();
    const QList<QPointer<DeviceInfo>> records = m_deviceHandler->getDevicesInfoList();
    if (!records.isEmpty() && !m_dataHandler->isRunning())
        m_dataHandler->start();
    m_deviceModel->clear();
    setAdCount(0);
    bool openedListed = false;
    for (const QPointer<DeviceInfo>& record : records) {
        if (record)
            m_dataHandler->serveDevice(record->getDevice());
        if (!record || !isListed(record->getDeviceDataInfo()))
            continue;
        openedListed |= record->getDeviceDataInfo().devicePath == m_currentPath;
        addRow(record);
    }
    const bool anyDevice = !records.isEmpty();
    m_rebuild.add(0, [this, anyDevice, openedListed] { finishRebuild(anyDevice, openedListed); });
    m_rebuild.start();
}

// After every device of the rebuild is prepared.
void DeviceListManager::finishRebuild(bool anyDevice, bool openedListed)
{
    if (m_deviceManager)
        m_deviceManager->setVisible(anyDevice);
    getHomeAdInfo();
    if (!openedListed)
        emit deviceDisconnection();
    emit deviceListChanged();
}

void DeviceListManager::addRow(DeviceInfo* record)
{
    DeviceDataInfo row = record->getDeviceDataInfo();
    row.typeImageSource = typeIconOf(row);
    row.imageSource = imageOf(row.deviceName);
    record->setDeviceDataInfo(row);
    m_deviceModel->append(row);
    if (BaseDevice* device = record->getDevice()) {
        forwardNotices(device);
        learnConfigName(record);
        prepareDevice(record);
    }
}

// Its card, and the record, hold the name of the configuration the device
// uses from the start: read once it is open, where its requests run.
void DeviceListManager::learnConfigName(DeviceInfo* record)
{
    const DeviceDataInfo row = record->getDeviceDataInfo();
    if (!row.curConfigName.isEmpty())
        return;
    if (row.isOpen)
        showCurrentConfig(record);
    else
        connect(record, &DeviceInfo::opened, this, &DeviceListManager::showCurrentConfig, Qt::UniqueConnection);
}

void DeviceListManager::forwardNotices(BaseDevice* device)
{
    const std::pair<void (BaseDevice::*)(QVariantMap), void (DeviceListManager::*)(QVariantMap)> notices[] = {
        {&BaseDevice::emitConfigChange, &DeviceListManager::emitConfigChange},
        {&BaseDevice::emitRTChange, &DeviceListManager::rtChanged},
        {&BaseDevice::emitDpiChange, &DeviceListManager::emitDpiChange},
        {&BaseDevice::emitReturnRateChange, &DeviceListManager::emitReturnRateChange},
    };
    for (const auto& [from, to] : notices)
        connect(device, from, this, to, Qt::UniqueConnection);
}

void DeviceListManager::queueStep(TimedSteps& steps, int pauseMs, DeviceInfo* record,
                                  void (DeviceListManager::*step)(DeviceInfo*))
{
    const QPointer<DeviceInfo> held(record);
    // What a step asks of the device runs where its requests run; the next
    // step waits until that is done and answered (the answers come back in
    // order, before the one to the mark that follows them).
    const auto run = [this, held, step](const std::function<void()>& done) {
        // The device may have left during the pause.
        BaseDevice* device = held ? held->getDevice() : nullptr;
        if (!device) {
            done();
            return;
        }
        (this->*step)(held);
        device->askRequest(
            this, [](BaseDevice&) { return true; }, [done](bool) { done(); }, RequestEffect::readDevice());
    };
    steps.addAwaited(pauseMs, run, HomeListTiming::current().answerLimitMs);
}

// What a device needs when it is listed: its battery, its name, its mode.
// The device is asked only once it is open (the discovery opens it as it
// lists it); then the steps run in this order, each pause on a timer.
void DeviceListManager::prepareDevice(DeviceInfo* record)
{
    using Step = std::pair<int, void (DeviceListManager::*)(DeviceInfo*)>;
    const DeviceDataInfo row = record->getDeviceDataInfo();
    const HomeListTiming timing = HomeListTiming::current();
    QList<Step> steps;
    if (row.connectType == Wireless && row.deviceType == KeyboardType
        && !row.deviceName.contains(ModelData::diySeriesText()))
        steps.append({0, &DeviceListManager::askBattery});
    if (row.connectType == Ble)
        steps.append({timing.bleNameMs, &DeviceListManager::takeBleName});
    if (row.deviceName.contains(ModelData::adminModeKeyboardSeries()))
        steps.append({0, &DeviceListManager::enterAdminMode});
    const bool paired = standsForPairedDevice(row);
    if (paired)
        steps.append({timing.receiverMs, &DeviceListManager::standForPairedDevice});
    // Whatever its connection: a mouse over its own receiver keeps copies as
    // a cabled one does.
    if (Edition::isCybercafe() && hasConfigOffset(record))
        steps.append({timing.configOffsetMs, &DeviceListManager::applyConfigOffset});
    if (row.deviceName.contains(ModelData::sensorTestModel()))
        steps.append({0, &DeviceListManager::setTestModes});
    if (steps.isEmpty())
        return;
    record->gateOnOpen(m_rebuild);
    for (const Step& step : qAsConst(steps))
        queueStep(m_rebuild, step.first, record, step.second);
}

// The answer comes as the device's battery signals.
void DeviceListManager::askBattery(DeviceInfo* record)
{
    BaseDevice* device = record->getDevice();
    device->runRequest([device] { device->getElectricity(); }, RequestEffect::readDevice());
}

void DeviceListManager::takeBleName(DeviceInfo* record)
{
    BaseDevice* device = record->getDevice();
    QVariantMap info = device->getDeviceInfo();
    info.insert(QStringLiteral("DeviceName"), record->getDeviceDataInfo().deviceName);
    device->setDeviceInfo(info);
}

void DeviceListManager::enterAdminMode(DeviceInfo* record)
{
    if (permission() != 3)
        record->getDevice()->runRequest([device = record->getDevice()] { device->inAdminConfigMode(); },
                                        RequestEffect::switchConfiguration());
}

void DeviceListManager::setTestModes(DeviceInfo* record)
{
    record->getDevice()->runRequest(
        [device = record->getDevice()] {
            device->setSensorMode(3, 3);
            device->setSensorMode(4, 3);
            device->setReturnRate(0, 3);
        },
        RequestEffect::change({ProfilePart::SensorModes, ProfilePart::ReturnRate}));
}

// A receiver or station that a device is paired with shows as that device:
// the one whose product id it answers, read where its requests run.
void DeviceListManager::standForPairedDevice(DeviceInfo* record)
{
    const auto read = [](BaseDevice& device) {
        const QVariantMap pidResult = device.getDevicePid();
        const QVariantMap stationConfig = device.getBaseStationConfig();
        const bool screen = stationConfig.value(QStringLiteral("code")).toInt() != 0
            && stationConfig.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("isScreen")).toBool();
        if (screen)
            device.setBaseScreenInit();
        std::optional<int> mousePid;
        if (pidResult.value(QStringLiteral("code")).toString() == QLatin1String("1"))
            mousePid = pidResult.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("mousePid")).toInt();
        return std::make_pair(screen, mousePid);
    };
    const QPointer<DeviceInfo> held(record);
    const auto show = [this, held](const std::pair<bool, std::optional<int>>& answer) {
        if (!held)
            return;
        // The device page's menu reads it from here.
        if (answer.first) {
            QVariantMap info = held->getDevice()->getDeviceInfo();
            info.insert(QStringLiteral("IsScreen"), true);
            held->getDevice()->setDeviceInfo(info);
        }
        const std::optional<int> mousePid = answer.second;
        if (!mousePid)
            return;
        DeviceDataInfo row = held->getDeviceDataInfo();
        if (!relabel(held, row, *mousePid))
            return;
        const int at = rowOfPath(row.devicePath);
        if (at >= 0)
            m_deviceModel->replace(at, row);
    };
    record->getDevice()->askRequest(this, read, show, RequestEffect::readDevice());
}
// Shows row as the device of product id pid paired with its receiver;
// false when the catalogue does not know pid.
bool DeviceListManager::relabel(DeviceInfo* record, DeviceDataInfo& row, int pid)
{
    const QString catalogueName = m_deviceHandler->getDeviceMap().value(QString::number(pid, 16)).toString();
    if (catalogueName.isEmpty())
        return false;
    BaseDevice* device = record->getDevice();
    QVariantMap info = device->getDeviceInfo();
    if (!PairedTypes.contains(row.oldDeviceType)) {
        row.oldDeviceName = row.deviceName;
        row.oldDeviceType = row.deviceType;
    }
    row.deviceName = shownName(catalogueName);
    row.imageSource = imageOf(row.deviceName);
    row.deviceType = PairedTypes.value(row.oldDeviceType, row.deviceType);
    row.connectType = Wireless;
    row.typeImageSource = typeIconOf(row);
    info.insert(QStringLiteral("OldName"), row.oldDeviceName);
    info.insert(QStringLiteral("OldDeviceType"), row.oldDeviceType);
    info.insert(QStringLiteral("DeviceName"), row.deviceName);
    info.insert(QStringLiteral("Pid"), pid);
    info.insert(QStringLiteral("DeviceType"), row.deviceType);
    info.insert(QStringLiteral("DeviceRealName"), catalogueName);
    device->setDeviceInfo(info);
    record->setDeviceDataInfo(row);
    return true;
}

// Internet-bar mice keep the signed-in account's copies of their
// configurations; the mouse is asked after a pause.
bool DeviceListManager::hasConfigOffset(DeviceInfo* record)
{
    BaseDevice* device = record->getDevice();
    return device && device->keepsAccountArea();
}

void DeviceListManager::applyConfigOffset(DeviceInfo* record)
{
    BaseDevice* device = record->getDevice();
    device->runRequest(
        [device, administrator = isSignedInAdministrator()] {
            useAccountCopies(*device, administrator);
            device->enterCurrentConfiguration();
        },
        RequestEffect::switchConfiguration());
}

// The one place that decides whether a device works in the account's
// copies: in the internet-bar edition while an administrator is signed in.
// On the worker, as a switch: it moves the device.
void DeviceListManager::useAccountCopies(BaseDevice& device, bool administrator)
{
    device.useAccountCopies(Edition::isCybercafe() && administrator);
}

void DeviceListManager::slotDeviceDataChanged(DeviceDataInfo dataInfo)
{
    emit trayDeviceInfo(dataInfo);
    if (!m_deviceModel)
        return;
    for (int row = 0; row < m_deviceModel->rowCount(); ++row) {
        if (m_deviceModel->at(row).devicePath != dataInfo.devicePath)
            continue;
        m_deviceModel->updateItem(row, dataInfo.batteryValue, DeviceModel::BatteryValueRole);
        m_deviceModel->updateItem(row, dataInfo.batteryStatus, DeviceModel::BatteryStatusRole);
        m_deviceModel->updateItem(row, dataInfo.curConfigName, DeviceModel::CurConfigNameRole);
    }
}

void DeviceListManager::slotInternetDeviceDataChanged(DeviceDataInfo dataInfo, int pid, bool connectStatus)
{
    if (connectStatus && pid == 0) {
        if (ConfigEngine* store = settings())
            store->setContext(BatteryKey, -1);
        return;
    }
    if (!m_deviceModel)
        return;
    if (connectStatus) {
        const QString catalogueName = m_deviceHandler->getDeviceMap().value(QString::number(pid, 16)).toString();
        const QString shown = catalogueName.isEmpty() ? dataInfo.deviceName : shownName(catalogueName);
        // The row shows this mouse already, and its listing set whether it
        // works in the account's copies.
        const int at = rowOfPath(dataInfo.devicePath);
        if (at >= 0 && m_deviceModel->at(at).deviceName == shown)
            return;
        // The receiver that reported, by its path: another receiver of the
        // same model stays as it is.
        if (DeviceInfo* record = recordOfPath(dataInfo.devicePath); record && record->getDevice()) {
            relabel(record, dataInfo, pid);
            if (Edition::isCybercafe() && hasConfigOffset(record))
                queueStep(m_updates, HomeListTiming::current().configOffsetMs, record,
                          &DeviceListManager::applyConfigOffset);
        }
    } else if (PairedTypes.contains(dataInfo.oldDeviceType)) {
        restoreReceiver(dataInfo);
    }
    // After the offset: the pages that follow read the configuration it chose.
    m_updates.add(0, [this, dataInfo] { showInternetUpdate(dataInfo); });
    m_updates.start();
}

void DeviceListManager::showInternetUpdate(const DeviceDataInfo& dataInfo)
{
    if (!m_deviceModel)
        return;
    const int at = rowOfPath(dataInfo.devicePath);
    if (at >= 0)
        m_deviceModel->replace(at, dataInfo);
    if (ConfigEngine* store = settings())
        store->setContext(BatteryKey, dataInfo.batteryValue);
    loadDeviceParams();
    emit deviceImgChanged();
}

// A receiver whose mouse left shows as itself again.
void DeviceListManager::restoreReceiver(DeviceDataInfo& row)
{
    row.deviceName = row.oldDeviceName;
    row.deviceType = row.oldDeviceType;
    row.imageSource = imageOf(row.deviceName);
    if (DeviceInfo* record = recordOfPath(row.devicePath); record && record->getDevice()) {
        BaseDevice* device = record->getDevice();
        QVariantMap info = device->getDeviceInfo();
        info.insert(QStringLiteral("DeviceName"), row.deviceName);
        info.insert(QStringLiteral("DeviceRealName"), row.deviceName);
        info.insert(QStringLiteral("DeviceType"), row.deviceType);
        info.insert(QStringLiteral("OldName"), QString());
        info.insert(QStringLiteral("OldDeviceType"), -1);
        info.insert(QStringLiteral("Pid"), QString());
        device->setDeviceInfo(info);
    }
    row.oldDeviceName.clear();
    row.oldDeviceType = -1;
    row.connectType = Wired;
    row.typeImageSource = typeIconOf(row);
    if (DeviceInfo* record = recordOfPath(row.devicePath))
        record->setDeviceDataInfo(row);
}

void DeviceListManager::slotDeleteDeviceConfig(QString deviceName, QString configName)
{
    // The store itself, not the page's translator: there is none while no
    // keyboard or mouse page is open.
    DeviceConfigEngine::instance().deleteDeviceConfig(deviceName, configName, 0);
    // The device went away: its versions no longer hold.
    if (m_deviceManager)
        m_deviceManager->resetDeviceFWVersion();
}

// Read on the worker: the name of the configuration the device uses now;
// nothing for a device without configurations, or when the device did not
// say which it uses (busy, timed out), and then nothing moves. A device
// working in the account's copies names the account's copy.
std::optional<QString> DeviceListManager::readCurrentConfigName(BaseDevice& device)
{
    const QVariantMap limits = device.getSupportParaInfo().value(QStringLiteral("DataMap")).toMap();
    if (limits.value(QStringLiteral("MaxConfigNum")).toInt() < 1)
        return std::nullopt;
    const BaseDevice::EnteredConfiguration entered = device.enterCurrentConfiguration();
    if (entered.index < 0)
        return std::nullopt;
    return device.getConfigName(entered.nameSlot());
}

// By path: two devices of one model each get their own name.
void DeviceListManager::showConfigName(DeviceInfo* record, const QString& name)
{
    record->takeConfigName(name);
    const int at = rowOfPath(record->getDeviceDataInfo().devicePath);
    if (m_deviceModel && at >= 0)
        m_deviceModel->updateItem(at, name, DeviceModel::CurConfigNameRole);
}

// Each device's name is read on the worker and shown once it is.
void DeviceListManager::initCurConfig()
{
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (record)
            showCurrentConfig(record);
    }
}

void DeviceListManager::showCurrentConfig(DeviceInfo* record)
{
    BaseDevice* device = record->getDevice();
    if (!device)
        return;
    device->askRequest(
        this, [](BaseDevice& device) { return readCurrentConfigName(device); },
        [this, held = QPointer<DeviceInfo>(record)](const std::optional<QString>& name) {
            if (held && name)
                showConfigName(held, *name);
        },
        RequestEffect::readUntilSwitch());
}
