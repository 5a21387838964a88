#include "DeviceManager.h"

#include "DeviceHandler.h"
#include "DeviceInfo.h"
#include "FirmwareVersionCheck.h"
#include "InteractiveManager.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "keyremap/KBServiceManager.h"
#include "overview/OverviewManager.h"
#include "overview/StationOverviewManager.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/SettingsPageManager.h"
#include "shell/models/MQmlListModel.h"

#include <QCoreApplication>
#include <QQmlContext>

namespace {

// After a failure count: the device gets a moment before the next request.
constexpr int FailurePauseMs = 200;
// How long a refused single write is shown.
constexpr int RefusalToastMs = 3000;

// Whole-profile writes: what the configurations page sends from the cloud,
// and the stored profile written back here.
constexpr int CloudWrite = 0;
constexpr int LocalWrite = 1;
constexpr int WriteDone = 100;

// The page a freshly loaded device page shows first, by device type; other
// types keep the page they had.
struct DefaultPage
{
    int deviceType;
    int moduleId;
};
constexpr DefaultPage DefaultPages[] = {
    {0, InteractiveManager::KbLighting},
    {1, InteractiveManager::MsDpi},
    {5, InteractiveManager::ScreenDevices},
};

} // namespace

const std::array<const char*, DeviceManager::PageManagerCount> DeviceManager::PageManagerNames = {
    "kb_service_manager",     "kb_lighting_manager",   "kb_performance_manager", "kb_travelDistance_manager",
    "kb_remap_manager",       "kb_set_manager",        "ms_service_manager",     "ms_dpi_manager",
    "ms_performance_manager", "ms_remap_manager",      "ms_parameter_manager",   "ms_set_manager",
    "sr_device_manager",      "st_lighting_manager",   "st_setting_manager",     "hp_audio_manager",
    "hp_surround_manager",    "hp_microphone_manager", "hp_settings_manager",    "sound_effects_manager",
};

DeviceManager::DeviceManager(MQuickView* view, DeviceHandler* handler, ReadDataHandler* dataHandler,
                             PromptManager* prompt, LanguageManager* language, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_deviceHandler(handler)
    , m_dataHandler(dataHandler)
    , m_promptManager(prompt)
    , m_languageManager(language)
    , m_versionCheck(new FirmwareVersionCheck(dataHandler, this))
    , m_overviewManager(new OverviewManager(view, this))
    , m_stationOverviewManager(new StationOverviewManager(this))
{
    relayVersionCheck();
    connect(&PointerCenter::instance(), &PointerCenter::configManagerChanged, this, &DeviceManager::adoptTranslator);
    // The overviews read the device they show on the engine's worker.
    m_overviewManager->setDataEngine(dataHandler);
    m_stationOverviewManager->setDataEngine(dataHandler);
    // A vanished device's record goes once this page does not show it and
    // the engine has let go of the device; the engine tells when a request
    // it was serving is done with it.
    if (m_deviceHandler) {
        m_deviceHandler->setReleaseCheck([page = QPointer<DeviceManager>(this)](BaseDevice* device) {
            if (!page)
                return true;
            if (device && device == page->m_currentDevice)
                return false;
            return !page->m_dataHandler || page->m_dataHandler->releaseDevice(device);
        });
        if (m_dataHandler)
            connect(m_dataHandler, &ReadDataHandler::deviceFreed, m_deviceHandler, &DeviceHandler::freeDroppedRecords);
    }
    if (m_dataHandler) {
        connect(this, &DeviceManager::emitGetFwVersion, m_dataHandler, &ReadDataHandler::setReadTypeToFwVersion);
        connect(m_dataHandler, &ReadDataHandler::writeProgressChanged, this,
                [this](int percent, const QString&, int writeType) { onWriteProgress(percent, writeType); });
        connect(m_dataHandler, &ReadDataHandler::writeDataError, this, [this] { onWriteError(); });
        connect(m_dataHandler, &ReadDataHandler::keyMapsSkipped, this, [this](int count) {
            if (m_promptManager)
                m_promptManager->showPromptPopup(
                    QStringLiteral("tip"), tr("%n key assignment(s) this device cannot hold were left out.", "", count),
                    RefusalToastMs);
        });
        // A refused single write is told apart: a profile write keeps its state.
        connect(m_dataHandler, &ReadDataHandler::forwardedWriteError, this, [this](const QString& message) {
            if (m_promptManager)
                m_promptManager->showPromptPopup(QStringLiteral("error"), message, RefusalToastMs);
        });
    }
    // No device page is open yet: every page manager's name is there, null,
    // so the QML that waits for one binds without errors.
    for (const char* name : PageManagerNames)
        publish(name, nullptr);
    publish("overview_manager", m_overviewManager);
    publish("station_overview_manager", m_stationOverviewManager);
}

DeviceManager::~DeviceManager()
{
    // The event loop may be over: the managers go at once.
    releasePageManagers(Release::Now);
}

MQuickView* DeviceManager::view() const
{
    return m_view;
}

DeviceHandler* DeviceManager::deviceHandler() const
{
    return m_deviceHandler;
}

ReadDataHandler* DeviceManager::dataHandler() const
{
    return m_dataHandler;
}

PromptManager* DeviceManager::promptManager() const
{
    return m_promptManager;
}

LanguageManager* DeviceManager::languageManager() const
{
    return m_languageManager;
}

void DeviceManager::setPageIndex(int index)
{
    if (assignIfChanged(m_pageIndex, index))
        emit pageIndexChanged();
}

void DeviceManager::setInited(bool inited)
{
    if (assignIfChanged(m_inited, inited))
        emit initedChanged();
}

void DeviceManager::setEnterModuleID(int id)
{
    if (assignIfChanged(m_enterModuleID, id))
        emit enterModuleIDChanged();
    emit moduleAsked(findPageIndex(id));
}

void DeviceManager::setEnterPageIndex(int index)
{
    if (assignIfChanged(m_enterPageIndex, index))
        emit enterPageIndexChanged();
}

bool DeviceManager::firmwareUpdated() const
{
    return m_versionCheck->firmwareUpdated();
}

void DeviceManager::setFirmwareUpdated(bool updated)
{
    m_versionCheck->setFirmwareUpdated(updated);
}

bool DeviceManager::dongleUpdated() const
{
    return m_versionCheck->dongleUpdated();
}

void DeviceManager::setDongleUpdated(bool updated)
{
    m_versionCheck->setDongleUpdated(updated);
}

void DeviceManager::setVisible(bool visible)
{
    if (assignIfChanged(m_visible, visible))
        emit visibleChanged();
}

void DeviceManager::setPerformanceTest(bool test)
{
    if (assignIfChanged(m_performanceTest, test))
        emit performanceTestChanged();
}

void DeviceManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

// The version check judges what the page holds.
void DeviceManager::setDeviceType(int type)
{
    m_versionCheck->setDeviceType(type);
    if (assignIfChanged(m_deviceType, type))
        emit deviceTypeChanged();
}

void DeviceManager::setChipType(int type)
{
    m_versionCheck->setChipType(type);
    if (assignIfChanged(m_chipType, type))
        emit chipTypeChanged();
}

bool DeviceManager::isDeviceResponsive() const
{
    return m_versionCheck->isDeviceResponsive();
}

void DeviceManager::setIsDeviceResponsive(bool responsive)
{
    m_versionCheck->setIsDeviceResponsive(responsive);
}

bool DeviceManager::isForceUpgrade() const
{
    return m_versionCheck->isForceUpgrade();
}

void DeviceManager::setIsForceUpgrade(bool force)
{
    m_versionCheck->setIsForceUpgrade(force);
}

void DeviceManager::setStationEnter(bool newStationEnter)
{
    if (assignIfChanged(m_stationEnter, newStationEnter))
        emit stationEnterChanged();
}

void DeviceManager::setConnectType(const QString& type)
{
    if (assignIfChanged(m_connectType, type))
        emit connectTypeChanged();
}

void DeviceManager::checkIfOverviewBtnVisible(int deviceType)
{
    switch (deviceType) {
    case 0:
        setVisible(m_deviceName.contains(ModelData::diySeriesText()) || m_deviceName == ModelData::diyLikeKeyboard());
        break;
    case 1:
        setVisible(!ModelData::settingsOnlyStations().contains(m_deviceName));
        break;
    case 3:
        setVisible(false);
        break;
    default:
        break;
    }
}

QVariantList DeviceManager::menu()
{
    const int permission = m_view ? m_view->permission() : MQuickView::SignedOutPermission;
    return InteractiveManager::getUIMenuList(m_deviceType, m_deviceName, m_chipType, m_connectType, m_currentDevice,
                                             permission);
}

void DeviceManager::initDeviceOverviewInfo()
{
    if (m_overviewManager)
        m_overviewManager->setDevice(m_currentDevice);
}

OverviewManager* DeviceManager::overviewManager() const
{
    return m_overviewManager;
}

void DeviceManager::initStationOverviewInfo()
{
    if (m_stationOverviewManager)
        m_stationOverviewManager->setDevice(m_currentDevice);
}

StationOverviewManager* DeviceManager::stationOverviewManager() const
{
    return m_stationOverviewManager;
}

int DeviceManager::findPageIndex(int index)
{
    const QVariantList entries = menu();
    if (index < 0 || index >= entries.size())
        return HomePage;
    return entries.at(index).toMap().value(QStringLiteral("id_num")).toInt();
}

int DeviceManager::findLastModuleID()
{
    return menu().size() - 1;
}

void DeviceManager::setBarTitleModel(QAbstractListModel* model)
{
    auto adapter = std::make_unique<MQmlListModel>();
    adapter->setQQmlListModel(model);
    m_barAdapter = std::move(adapter);
    // The bar goes with the device page.
    if (model)
        connect(model, &QObject::destroyed, this, [this, binding = m_binding] { onDevicePageGone(binding); });

    for (const DefaultPage& page : DefaultPages) {
        if (page.deviceType == m_deviceType)
            setPageIndex(page.moduleId);
    }
    for (const QVariant& entry : menu())
        m_barAdapter->append(entry.toMap());
    emit enterModuleIDChanged();
}

void DeviceManager::clearSelectedKey()
{
    if (auto* service = pageManager<KBServiceManager>(KBService))
        service->clearSelectedDeviceKey();
}

bool DeviceManager::writeDeviceData()
{
    if (m_writing)
        return false;
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    // The file of a configuration the device has left is not written into
    // the one it is in.
    if (!translator || !translator->holdsCurrentConfiguration() || !translator->shouldWriteConfig())
        return false;
    const QVariantMap stored = translator->getAllDeviceContext(QString());
    if (stored.isEmpty())
        return false;
    m_writing = true;
    emit translator->writeDeviceData(stored, LocalWrite);
    return true;
}

void DeviceManager::onWriteProgress(int percent, int writeType)
{
    if (writeType == CloudWrite)
        return;
    emit progressChanged(percent);
    if (percent != WriteDone)
        return;
    m_writing = false;
    // One write-back per run.
    if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
        translator->setIsFirstWrite(false);
}

void DeviceManager::onWriteError()
{
    m_writing = false;
    emit errorOccur();
}

// The device gets its moment on the worker: the engine serves nothing
// more for a while, and the window goes on.
void DeviceManager::onFailNumber(int failNumber)
{
    if (m_dataHandler) {
        m_dataHandler->dropPageReads();
        m_dataHandler->pauseFor(FailurePauseMs);
    }
    if (failNumber > 0)
        emit emitFailNumber(failNumber);
}

DeviceInfo* DeviceManager::recordAt(const QString& devicePath) const
{
    if (!m_deviceHandler)
        return nullptr;
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (record && record->getDeviceDataInfo().devicePath == devicePath)
            return record;
    }
    return nullptr;
}

bool DeviceManager::getDevice(const QString& devicePath)
{
    DeviceInfo* record = recordAt(devicePath);
    if (!record)
        return false;
    setCurrentDevice(record->getDevice());
    return true;
}

BaseDevice* DeviceManager::currentDevice() const
{
    return m_currentDevice;
}

void DeviceManager::setCurrentDevice(BaseDevice* device)
{
    m_currentDevice = device;
    m_versionCheck->setDevice(device);
}

void DeviceManager::deleteDevide()
{
    setInited(false);
    // Deleted later, so a QML call that led here returns into a living object.
    releasePageManagers(Release::Later);
}

void DeviceManager::releasePageManagers(Release when)
{
    for (int slot = 0; slot < PageManagerCount; ++slot) {
        QPointer<QObject>& manager = m_pageManagers[slot];
        if (!manager)
            continue;
        // Unpublished first, so no binding reaches it any more.
        publish(PageManagerNames[slot], nullptr);
        if (when == Release::Later) {
            // Until it goes, nothing reaches it and it asks for nothing: the
            // next page's managers get every result alone.
            cutOff(manager);
            manager->deleteLater();
        } else
            delete manager.data();
        manager.clear();
    }
}

// The user left the device page: the managers made for it, and the items
// they made for its pages (a keyboard's keys), go with it, as they would
// when the next page opens. A firmware update keeps them until it ends; a
// page opened since keeps its own.
void DeviceManager::onDevicePageGone(int binding)
{
    m_barAdapter.reset();
    if (binding != m_binding || firmwareUpdating())
        return;
    // Its bindings would outlive the names they read while it waits.
    if (auto* service = pageManager<KBServiceManager>(KBService))
        service->releaseItems();
    releasePageManagers(Release::Later);
}

bool DeviceManager::firmwareUpdating() const
{
    for (const QPointer<QObject>& manager : m_pageManagers) {
        const auto* settings = qobject_cast<const SettingsPageManager*>(manager.data());
        if (settings && settings->updating())
            return true;
    }
    return false;
}

void DeviceManager::cutOff(QObject* manager)
{
    // With the helpers it made, such as a remap page's macro editor.
    const QList<QObject*> objects = manager->findChildren<QObject*>() << manager;
    for (QObject* object : objects) {
        object->disconnect();
        for (QObject* sender : {static_cast<QObject*>(this), static_cast<QObject*>(m_dataHandler.data()),
                                static_cast<QObject*>(m_currentDevice.data())}) {
            if (sender)
                disconnect(sender, nullptr, object, nullptr);
        }
        QCoreApplication::removePostedEvents(object, QEvent::MetaCall);
    }
}

void DeviceManager::setPageManager(PageManager slot, QObject* manager)
{
    m_pageManagers[slot] = manager;
    publish(PageManagerNames[slot], manager);
}

void DeviceManager::publish(const char* name, QObject* object)
{
    if (m_view)
        m_view->rootContext()->setContextProperty(QString::fromLatin1(name), object);
}
