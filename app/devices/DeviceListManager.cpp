#include "DeviceListManager.h"

#include "DeviceInfo.h"
#include "DeviceProfileFile.h"
#include "HomeListTiming.h"
#include "account/AiAssistantManager.h"
#include "account/LoginManager.h"
#include "core/BaseDevice.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "pairing/PairingTiming.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/Edition.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/ProgramEnd.h"
#include "shell/PromptManager.h"
#include "shell/SettingsKeys.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QQmlContext>
#include <QTimer>

#include <algorithm>

namespace {

const QString ProductSeriesKey = QStringLiteral("productSeries");
const QString ConfigTypeKey = QStringLiteral("configType");

// The permission of the accounts that never switch a device's configuration.
constexpr int GuestPermission = 3;

// A profile write the end had to stop is told at the next start.
void recordCut(ConfigEngine* settings, const std::optional<ReadDataHandler::WriteProgress>& cut)
{
    if (cut && settings)
        ProgramEnd::recordCut(*settings, *cut);
}

// What a sign-in (in) or sign-out does to a device, by the configuration
// scheme of its profile.
enum class LogAction { None, Config, Admin, LeaveAdmin };
struct LogRule
{
    bool in;
    int configType;
    LogAction action;
    int config;
};
constexpr LogRule LogRules[] = {
    {true, 1, LogAction::Config, 1},  {true, 2, LogAction::Config, 4},  {true, 3, LogAction::Admin, 0},
    {false, 1, LogAction::Config, 0}, {false, 2, LogAction::Config, 0}, {false, 3, LogAction::LeaveAdmin, 0},
};

const LogRule* logRule(bool in, int configType)
{
    for (const LogRule& rule : LogRules) {
        if (rule.in == in && rule.configType == configType)
            return &rule;
    }
    return nullptr;
}

// On the worker; the results are not checked.
void applyLogRule(BaseDevice& device, const LogRule& rule)
{
    switch (rule.action) {
    case LogAction::Config:
        device.setCurConfig(rule.config);
        break;
    case LogAction::Admin:
        device.restoreAdminSettings();
        device.inAdminConfigMode();
        break;
    case LogAction::LeaveAdmin:
        device.exitAdminConfigMode();
        break;
    case LogAction::None:
        break;
    }
}

} // namespace

DeviceListManager::DeviceListManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                                     QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_promptManager(promptManager)
    , m_languageManager(languageManager)
    , m_deviceModel(new DeviceModel)
    , m_assistant(new AiAssistantManager(this))
    , m_deviceHandler(new DeviceHandler(discoveryMode(Edition::series())))
    , m_advertisements(new HomeAdvertisements(this))
{
    connect(m_advertisements, &HomeAdvertisements::fetched, this, &DeviceListManager::appendAdvertisements);
    // Asked once the event loop runs: the first request loads the network
    // and TLS libraries, which the window need not wait for.
    QTimer::singleShot(0, this, &DeviceListManager::getHomeAdInfo);
    connectDiscovery();
    m_deviceHandler->start();
    // The worker starts with the first device: without one it has nothing
    // to serve.
    m_dataHandler = new ReadDataHandler;
    createPageManagers();
    publish();
    // The accessibility permission the desktop asks for elsewhere needs no
    // grant here: the key listener sees the program's own window only.
    if (LoginManager* login = PointerCenter::instance().getLoginManager())
        connect(login, &LoginManager::logStateChanged, this, &DeviceListManager::onLogStateChanged);
    QTimer::singleShot(HomeListTiming::AutoLoginMs, this, &DeviceListManager::autoLogin);
}

// The end's bound holds from its start, the pairing's stop included; a
// pairing thread deaf to its stop is waited for once more at the very end,
// until the pairing exchange's bound counted from the stop: by then the
// exchange it was stuck in has returned, and the end takes no longer than
// the longer of the two bounds.
DeviceListManager::~DeviceListManager()
{
    const DataEngineTiming timing = DataEngineTiming::current();
    const QDeadlineTimer deadline(timing.finishLimitMs);
    const QDeadlineTimer pairingExchangeEnd(PairingTiming::current().exchangeLimitMs);
    // Nothing waiting may reach the objects released below.
    m_rebuild.clear();
    m_updates.clear();
    // The receiver hears no more of a pairing while the end serves and
    // closes it; one deaf to its stop takes only its share of the bound, so
    // that the writes queued are served and the devices closed where their
    // exchanges run.
    if (m_pairManager) {
        const qint64 shareMs = qint64(timing.finishLimitMs) * timing.pairingStopPercent / 100;
        m_pairManager->stopPairing(QDeadlineTimer(std::min(shareMs, deadline.remainingTime())));
    }
    stopDecodingReports();
    m_dataHandler->setStopTask(false);
    finishWrites(deadline);
    delete m_deviceModel;
    delete m_deviceManager;
    delete m_configureManager;
    closeDevices(deadline);
    delete m_dataHandler;
    // Last: the pages above may still use the listed device objects.
    delete m_deviceHandler;
    DevicePairManager::joinReleasedThreads(pairingExchangeEnd);
}

// The user's writes still queued reach the device while the pages that
// asked for them are there. Their answers, posted to the device objects and
// the engine, would never be delivered (the event loop has ended): they are
// delivered here, so what a page stores of a write (its copy in the device
// file) is stored. An answer that asks the next write of a series has it
// served in turn.
void DeviceListManager::finishWrites(QDeadlineTimer deadline)
{
    do {
        recordCut(settings(), m_dataHandler->finishBy(deadline));
        for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
            if (BaseDevice* device = record ? record->getDevice() : nullptr)
                QCoreApplication::sendPostedEvents(device, QEvent::MetaCall);
        }
        QCoreApplication::sendPostedEvents(m_dataHandler, QEvent::MetaCall);
    } while (m_dataHandler->busy() && !deadline.hasExpired());
}

// Only the answers of what was asked are served at the end: a device that
// keeps reporting would otherwise give the end new work until its deadline,
// and leave the closes none of it.
void DeviceListManager::stopDecodingReports()
{
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (BaseDevice* device = record ? record->getDevice() : nullptr)
            device->stopDecodingReports();
    }
}

// Every device is closed where its requests run, before the engine ends: a
// keyboard left in demo or calibration mode leaves it there, a profile write
// in progress ends whole first, and this thread makes no exchange. The
// closes and the worker's end keep to one bound; near it, the run in
// progress stops after its part, and what it left is told at the next start.
void DeviceListManager::closeDevices(QDeadlineTimer deadline)
{
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        BaseDevice* device = record ? record->getDevice() : nullptr;
        if (device)
            m_dataHandler->runForDevice(
                device, [device] { device->closeDevice(); }, RequestEffect::close());
    }
    recordCut(settings(), m_dataHandler->finishBy(deadline));
}

int DeviceListManager::discoveryMode(const QString& edition)
{
    return edition == QLatin1String("Cybercafe") ? 2 : 1;
}

void DeviceListManager::connectDiscovery()
{
    connect(m_deviceHandler, &DeviceHandler::emitDeviceListChanged, this, &DeviceListManager::slotDeviceListChanged);
    connect(m_deviceHandler, &DeviceHandler::updateDeviceDataInfo, this, &DeviceListManager::slotDeviceDataChanged);
    connect(m_deviceHandler, &DeviceHandler::updateInternetDeviceDataInfo, this,
            &DeviceListManager::slotInternetDeviceDataChanged);
    connect(m_deviceHandler, &DeviceHandler::deleteDeviceConfig, this, &DeviceListManager::slotDeleteDeviceConfig);
}

void DeviceListManager::createPageManagers()
{
    m_configureManager = new ConfigureManager(m_view, m_deviceHandler, m_dataHandler, m_promptManager);
    m_deviceManager = new DeviceManager(m_view, m_deviceHandler, m_dataHandler, m_promptManager, m_languageManager);
    connect(this, &DeviceListManager::logStateChanged, m_configureManager, &ConfigureManager::onLogStateChanged);
    connect(m_deviceManager, &DeviceManager::logStateChanged, m_configureManager, &ConfigureManager::onLogStateChanged);
    connect(m_deviceManager, &DeviceManager::emitResDefaultSet, m_configureManager,
            &ConfigureManager::slotResDefaultSet);
    connect(this, &DeviceListManager::scaleFactorChanged, m_deviceManager, &DeviceManager::scaleFactorChanged);
    connect(m_deviceManager, &DeviceManager::emitResDefaultSet, this, &DeviceListManager::deviceDisconnection);
    connect(m_deviceManager, &DeviceManager::emitFailNumber, this, &DeviceListManager::deviceDisconnection);
    connect(m_deviceHandler, &DeviceHandler::devicePairChanged, this, &DeviceListManager::deviceDisconnection);
    m_pairManager = new DevicePairManager(m_deviceHandler, this);
    m_pairManager->setEngine(m_dataHandler);
    // A pairing owns the receivers: the data engine waits for its end.
    ReadDataHandler* engine = m_dataHandler;
    connect(m_pairManager, &DevicePairManager::sigPairStatus, engine,
            [engine](bool pairing) { engine->setStopTask(pairing); });
}

void DeviceListManager::publish()
{
    if (!m_view)
        return;
    QQmlContext* context = m_view->rootContext();
    context->setContextProperty(QStringLiteral("device_manager_HL"), m_deviceManager);
    context->setContextProperty(QStringLiteral("configure_Manager"), m_configureManager);
    context->setContextProperty(QStringLiteral("pairmanager"), m_pairManager);
    context->setContextProperty(QStringLiteral("ai_assistant_manager"), m_assistant);
}

void DeviceListManager::autoLogin()
{
    ConfigEngine* store = settings();
    LoginManager* login = PointerCenter::instance().getLoginManager();
    if (!store || !login || store->context(QStringLiteral("IsLogin"), true).toString() != QLatin1String("true"))
        return;
    login->signInSaved(store->context(QStringLiteral("UserName"), true).toString());
}

void DeviceListManager::setCurrentIndex(int index)
{
    if (!assignIfChanged(m_currentIndex, index))
        return;
    emit currentIndexChanged();
    loadDeviceParams();
}

void DeviceListManager::setProductSeries(const QString& series)
{
    if (assignIfChanged(m_productSeries, series))
        emit productSeriesChanged();
}

void DeviceListManager::setConfigType(int type)
{
    if (assignIfChanged(m_configType, type))
        emit configTypeChanged();
}

void DeviceListManager::setAdCount(int count)
{
    if (assignIfChanged(m_adCount, count))
        emit adCountChanged();
}

QVariantMap DeviceListManager::loadDeviceParams(const QString& deviceName)
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile) {
        qDebug() << "DeviceListManager::loadDeviceParams(): Failed.";
        return {};
    }
    return {{ProductSeriesKey, profile->value(ProductSeriesKey).toString()},
            {ConfigTypeKey, profile->value(ConfigTypeKey).toInt()}};
}

void DeviceListManager::loadDeviceParams()
{
    if (!m_deviceModel || m_currentIndex < 0 || m_currentIndex >= m_deviceModel->rowCount())
        return;
    const QString deviceName = m_deviceModel->at(m_currentIndex).deviceName;
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile) {
        qDebug() << "DeviceListManager::loadDeviceParams(): Failed.";
        qDebug().noquote() << DeviceProfileFile::path(deviceName);
    }
    const QJsonObject values = profile.value_or(QJsonObject());
    setProductSeries(values.value(ProductSeriesKey).toString());
    setConfigType(values.value(ConfigTypeKey).toInt());
}

QString DeviceListManager::getDeviceImg(const QString& deviceName)
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile) {
        qDebug() << "loadDeviceConfig(): Failed.";
        return deviceName;
    }
    return profile->value(QStringLiteral("image")).toObject().value(QStringLiteral("src")).toString();
}

QString DeviceListManager::reCurConfigure() const
{
    return m_configureManager ? m_configureManager->curConfigName() : QString();
}

// Each device is restored on the worker, one after another with the pauses
// of its class, and shows the configuration it then uses. The sign-out is
// told before the view forgets the account: an administrator leaving is
// in == false.
void DeviceListManager::onLogStateChanged(int permission, bool in)
{
    if (permission == GuestPermission)
        return;
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        BaseDevice* device = record ? record->getDevice() : nullptr;
        if (!device)
            continue;
        const int configType = loadDeviceParams(record->getDeviceDataInfo().deviceName).value(ConfigTypeKey).toInt();
        const LogRule* rule = logRule(in, configType);
        if (!rule && !device->keepsAccountArea())
            continue;
        const std::optional<LogRule> asked = rule ? std::optional<LogRule>(*rule) : std::nullopt;
        device->askRequest(
            this,
            [asked, in](BaseDevice& device) {
                useAccountCopies(device, in);
                if (asked)
                    applyLogRule(device, *asked);
                return readCurrentConfigName(device);
            },
            [this, record, permission, in, asked](const std::optional<QString>& name) {
                if (asked && asked->action == LogAction::Config)
                    emit logStateChanged(permission, in);
                if (record && name)
                    showConfigName(record, *name);
            },
            RequestEffect::switchConfiguration());
    }
}

// Advertisements.

bool DeviceListManager::advertisementsSwitchedOff()
{
    ConfigEngine* store = settings();
    if (!store || store->context(SettingsKeys::HomepageAdDisplay, true).toString() != QLatin1String("false"))
        return false;
    if (store->context(SettingsKeys::PreviousRecordedVersion, true).toString() == AppVersion) {
        qDebug().noquote() << "[NOTION] DeviceListManager::getHomeAdInfo(): \"HomepageAdDisplay\" is set to off.";
        return true;
    }
    // Switched off under an earlier version: a new version shows them again.
    store->setContext(SettingsKeys::HomepageAdDisplay, QStringLiteral("true"));
    return false;
}

void DeviceListManager::getHomeAdInfo()
{
    clearHomeAdInfo();
    if (advertisementsSwitchedOff())
        return;
    m_advertisements->fetch(HomeAdvertisements::terminalType(ProductSeries, Region));
}

void DeviceListManager::clearHomeAdInfo()
{
    m_advertisements->cancel();
    if (m_deviceModel) {
        for (int row = m_deviceModel->rowCount() - 1; row >= 0; --row) {
            if (m_deviceModel->at(row).deviceType == HomeAdvertisements::AdDeviceType)
                m_deviceModel->remove(row);
        }
    }
    setAdCount(0);
}

void DeviceListManager::appendAdvertisements(const QList<DeviceDataInfo>& rows)
{
    if (!m_deviceModel)
        return;
    setAdCount(0);
    for (const DeviceDataInfo& row : rows) {
        m_deviceModel->append(row);
        setAdCount(m_adCount + 1);
    }
}

// Shared look-ups.

ConfigEngine* DeviceListManager::settings() const
{
    return m_view ? m_view->getConfig() : nullptr;
}

int DeviceListManager::permission() const
{
    return m_view ? m_view->permission() : MQuickView::SignedOutPermission;
}

bool DeviceListManager::isSignedInAdministrator() const
{
    return m_view && m_view->loginSuccess() && permission() != GuestPermission;
}

int DeviceListManager::rowOfPath(const QString& devicePath) const
{
    if (!m_deviceModel)
        return -1;
    for (int row = 0; row < m_deviceModel->rowCount(); ++row) {
        if (m_deviceModel->at(row).devicePath == devicePath)
            return row;
    }
    return -1;
}

DeviceInfo* DeviceListManager::recordOfPath(const QString& devicePath) const
{
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (record && record->getDeviceDataInfo().devicePath == devicePath)
            return record;
    }
    return nullptr;
}
