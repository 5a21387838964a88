// Opening and leaving a device page: the page managers of each device type,
// how they are made, and the configuration loaded for the device.
#include "DeviceManager.h"

#include "DeviceInfo.h"
#include "FirmwareVersionCheck.h"
#include "PageWiring.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "headset/HpAudioManager.h"
#include "headset/HpMicrophoneManager.h"
#include "headset/HpSettingsManager.h"
#include "headset/HpSoundEffectsManager.h"
#include "headset/HpSurroundManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyboard/KBPerformanceManager.h"
#include "keyboard/KBSetManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"
#include "mouse/MSDpiManager.h"
#include "mouse/MSPerformanceManager.h"
#include "mouse/MSRemapManager.h"
#include "mouse/MSSettingManager.h"
#include "mouse/MsParameterManager.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/MSServiceManager.h"
#include "shell/PointerCenter.h"
#include "station/SRDisplayManager.h"
#include "station/STLightingManager.h"
#include "station/STSettingManager.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// A manager whose page reads one thing after another learns which page
// shows, so that it ends its chain of reads when the user moves on.
template<typename Manager>
QObject* toldOfPages(DeviceManager& page, Manager* manager)
{
    QObject::connect(&page, &DeviceManager::pageIndexChanged, manager,
                     [manager, &page] { manager->onPageIndexChanged(page.pageIndex()); });
    return manager;
}

// Makes the manager of one slot for the device the page opens.
using Maker = QObject* (*)(DeviceManager& page, BaseDevice* device, QObject* parent);

// In the order of DeviceManager::PageManager.
const Maker Makers[DeviceManager::PageManagerCount] = {
    [](DeviceManager& page, BaseDevice*, QObject* parent) -> QObject* {
        return new KBServiceManager(page.view(), page.promptManager(), page.deviceName(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        auto* manager = new KBLightingManager(page.pageManager<KBServiceManager>(DeviceManager::KBService), device,
                                              page.promptManager(), page.deviceName(), parent);
        // Its reads start while the page is made.
        QObject::connect(&page, &DeviceManager::moduleAsked, manager, &KBLightingManager::readAhead);
        return toldOfPages(page, manager);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new KBPerformanceManager(page.pageManager<KBServiceManager>(DeviceManager::KBService), device,
                                        page.promptManager(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new KBTravelDistanceManager(page.pageManager<KBServiceManager>(DeviceManager::KBService), device,
                                           page.promptManager(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return toldOfPages(page,
                           new KBRemapManager(page.view(), page.pageManager<KBServiceManager>(DeviceManager::KBService),
                                              device, page.promptManager(), page.dataHandler(), page.deviceName(),
                                              parent));
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new KBSetManager(page.view(), page.deviceHandler(), device, page.promptManager(), page.languageManager(),
                                page.productSeries(), parent);
    },
    [](DeviceManager& page, BaseDevice*, QObject* parent) -> QObject* {
        return new MSServiceManager(page.view(), page.deviceName(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new MSDpiManager(device, page.promptManager(), page.deviceName(), page.connectType(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new MSPerformanceManager(device, page.promptManager(), page.productSeries(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new MSRemapManager(page.view(), device, page.promptManager(), page.dataHandler(), page.deviceName(),
                                  parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new MsParameterManager(device, page.promptManager(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new MSSettingManager(page.view(), page.deviceHandler(), device, page.promptManager(),
                                    page.languageManager(), page.productSeries(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new SRDisplayManager(page.view(), device, page.promptManager(), page.deviceName(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new STLightingManager(page.view(), device, page.promptManager(), page.deviceName(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new STSettingManager(page.view(), page.deviceHandler(), device, page.promptManager(),
                                    page.languageManager(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new HpAudioManager(page.view(), device, page.promptManager(), page.deviceName(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new HpSurroundManager(page.view(), device, page.deviceName(), parent);
    },
    [](DeviceManager&, BaseDevice* device, QObject* parent) -> QObject* {
        return new HpMicrophoneManager(device, parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new HpSettingsManager(page.view(), page.deviceHandler(), device, page.languageManager(),
                                     page.promptManager(), parent);
    },
    [](DeviceManager& page, BaseDevice* device, QObject* parent) -> QObject* {
        return new HpSoundEffectsManager(device, page.deviceName(), parent);
    },
};

// Device types whose page loads the device's current configuration.
constexpr int ConfiguredTypes[] = {0, 1, 6};

const QString Code = QStringLiteral("code");

// Between two reads of where the device is, for settings still waiting.
constexpr int FollowRetryMs = 500;

} // namespace

// What a page of one device type is made of: managers made, then published,
// then wired, stage by stage.
struct DeviceManager::ManagerSet
{
    struct Stage
    {
        std::vector<PageManager> created;
        std::vector<PageManager> published;
        PageWiring::Table wiring;
    };

    int deviceType;
    // Only this model; empty: every model of the type.
    QString deviceName;
    // The headset's managers die with the page at the latest.
    bool ownedByPage;
    std::vector<Stage> stages;
};

const DeviceManager::ManagerSet* DeviceManager::managerSet(int deviceType, const QString& deviceName)
{
    using Stage = ManagerSet::Stage;
    const Stage keyboard {{KBService, KBLighting, KBPerformance, KBRemap, KBSet, KBTravelDistance},
                          {KBService, KBLighting, KBPerformance, KBTravelDistance, KBRemap, KBSet},
                          PageWiring::Keyboard};
    const Stage mouse {{MSService, MSDpi, MSPerformance, MSRemap, MsParameter, MSSetting},
                       {MSService, MSDpi, MSPerformance, MSRemap, MsParameter, MSSetting},
                       PageWiring::Mouse};
    const Stage headset {{HpAudio, HpSurround, HpMicrophone, HpSettings},
                         {HpAudio, HpSurround, HpMicrophone, HpSettings},
                         PageWiring::HeadsetSettings};
    const Stage headsetLighting {{STLighting}, {STLighting}, PageWiring::HeadsetLighting};
    const Stage otherHeadset {
        {HpSoundEffects, STLighting, STSetting}, {HpSoundEffects, STLighting, STSetting}, PageWiring::OtherHeadset};
    const Stage station {{STLighting, STSetting}, {STLighting, STSetting}, PageWiring::Station};
    const Stage screenStation {
        {SRDisplay, STLighting, STSetting}, {SRDisplay, STLighting, STSetting}, PageWiring::ScreenStation};
    static const ManagerSet sets[] = {
        {0, QString(), false, {keyboard}},
        {1, QString(), false, {mouse}},
        {3, QStringLiteral("HS61"), true, {headset}},
        {3, QStringLiteral("HS81"), true, {headset, headsetLighting}},
        {3, QString(), true, {otherHeadset}},
        {4, QString(), false, {station}},
        {5, QString(), false, {screenStation}},
        {6, QString(), false, {screenStation}},
    };
    for (const ManagerSet& set : sets) {
        if (set.deviceType == deviceType && (set.deviceName.isEmpty() || set.deviceName == deviceName))
            return &set;
    }
    return nullptr;
}

bool DeviceManager::initDevice(const QVariantMap& map)
{
    ++m_binding;
    unbindingSignal();
    deleteDevide();

    const QString rowName = map.value(QStringLiteral("deviceName")).toString();
    const int rowType = map.value(QStringLiteral("deviceType")).toInt();
    setDeviceName(rowName);
    setDeviceType(rowType);
    if (m_stationEnter) {
        setDeviceName(map.value(QStringLiteral("oldDeviceName")).toString());
        setDeviceType(map.value(QStringLiteral("oldDeviceType")).toInt());
        setStationEnter(false);
    }

    if (!getDevice(map.value(QStringLiteral("devicePath")).toString())) {
        qDebug() << "*********getDevice  error*********" << map;
        return failBinding();
    }
    BaseDevice* device = m_currentDevice;
    const int chipType = device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
    setChipType(chipType);
    connect(device, &BaseDevice::emitResDefaultSet, this, &DeviceManager::emitResDefaultSet);
    setInited(true);
    if (m_dataHandler)
        m_dataHandler->setDevice(device);
    // The translator follows the row's own device, not a station's substitute.
    m_makingTranslator = true;
    PointerCenter::instance().initConfigManager(rowType, rowName, chipType, m_dataHandler);
    m_makingTranslator = false;
    if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
        followTranslator(translator);

    loadCurrentConfiguration(device);
    const ManagerSet* set = managerSet(m_deviceType, m_deviceName);
    if (!set) {
        qDebug() << "*********m_deviceType  error*********:" << m_deviceType;
        return failBinding();
    }
    createPageManagers(*set, device);
    connect(device, &BaseDevice::emitFailNumber, this, &DeviceManager::onFailNumber);
    return true;
}

bool DeviceManager::failBinding()
{
    // No page is open, whatever got done before the failure.
    setInited(false);
    emit initFailed();
    return false;
}

void DeviceManager::loadCurrentConfiguration(BaseDevice* device)
{
    const bool configured =
        std::find(std::begin(ConfiguredTypes), std::end(ConfiguredTypes), m_deviceType) != std::end(ConfiguredTypes);
    if (!configured || m_deviceName == ModelData::unstoredConfigurationModel())
        return;
    const bool translated = PointerCenter::instance().getConfigManager() != nullptr;
    device->askRequest(
        this,
        [name = m_deviceName, translated](BaseDevice& served) {
            return readCurrentConfiguration(served, name, translated);
        },
        [this, binding = m_binding](const CurrentConfiguration& read) { applyCurrentConfiguration(read, binding); },
        RequestEffect::readDevice());
}

// On the data engine's worker, like every other exchange of the page.
DeviceManager::CurrentConfiguration DeviceManager::readCurrentConfiguration(BaseDevice& device,
                                                                            const QString& deviceName, bool translated)
{
    CurrentConfiguration read;
    // The name read is that of the configuration entered at this count.
    const BaseDevice::EnteredConfiguration entered = device.inOneEntry([&device, &read] {
        const BaseDevice::EnteredConfiguration current = device.enterCurrentConfiguration();
        read.entry = device.entryCount();
        if (current.index >= 0)
            read.name = device.getConfigName(current.nameSlot());
        return current;
    });
    if (entered.index < 0) {
        qDebug() << "curConfig:" << entered.reply.value(QStringLiteral("msg")).toString();
        return read;
    }
    read.located = true;
    read.adminConfigs = entered.accountCopy;
    if (!translated) {
        read.name.clear();
        return read;
    }
    if (read.name.isEmpty()) {
        const QVariantMap list = device.getConfigInfo();
        if (list.value(Code).toInt() == 0) {
            qDebug() << "*********getConfigInfo  error*********";
            read.failed = true;
            return read;
        }
        read.name = DeviceInfo::configNameInList(list, entered.index);
    }
    // A nameless configuration has no file of its own to load.
    if (read.name.isEmpty())
        qDebug() << "No name for configuration" << entered.nameSlot() << "of" << deviceName << "; none loaded.";
    else
        read.names.insert(entered.nameSlot(), read.name);
    return read;
}

bool DeviceManager::readNames(BaseDevice& device, const QList<int>& nameSlots, QHash<int, QString>& names)
{
    QVariantMap list;
    for (const int slot : nameSlots) {
        if (names.contains(slot))
            continue;
        QString name = device.getConfigName(slot);
        if (name.isEmpty()) {
            if (list.isEmpty())
                list = device.getConfigInfo();
            if (list.value(Code).toInt() == 0)
                return false;
            // An account's copy is listed under its configuration's own name.
            const bool copy = slot >= ModelData::AccountAreaOffset;
            name = DeviceInfo::configNameInList(list, copy ? slot - ModelData::AccountAreaOffset : slot);
        }
        names.insert(slot, name);
    }
    return true;
}

void DeviceManager::applyCurrentConfiguration(const CurrentConfiguration& read, int binding)
{
    // Another page opened meanwhile.
    if (binding != m_binding)
        return;
    if (read.adminConfigs && m_view)
        emit logStateChanged(m_view->permission(), true);
    if (read.failed) {
        failBinding();
        return;
    }
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    if (translator && !read.name.isEmpty())
        translator->loadConfigForDevice(read.name, m_currentDevice, read.entry, read.names);
}

void DeviceManager::followTranslator(ConfigManager* translator)
{
    connect(translator, &ConfigManager::configurationFileWanted, this,
            [this, binding = m_binding] { followConfigurationFile(binding); });
}

void DeviceManager::adoptTranslator()
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    if (m_makingTranslator || !m_inited || !translator || !m_currentDevice || translator->deviceName() != m_deviceName)
        return;
    followTranslator(translator);
    followConfigurationFile(m_binding);
}

void DeviceManager::followConfigurationFile(int binding)
{
    BaseDevice* device = m_currentDevice;
    if (binding != m_binding || !device || m_fileReadFor == binding
        || m_deviceName == ModelData::unstoredConfigurationModel())
        return;
    m_fileReadFor = binding;
    ConfigManager* asking = PointerCenter::instance().getConfigManager();
    const QList<int> landedIn = asking ? asking->waitingSlots() : QList<int>();
    device->askRequest(
        this,
        [name = m_deviceName, landedIn](BaseDevice& served) {
            CurrentConfiguration read = readCurrentConfiguration(served, name, true);
            if (!read.located || (!read.failed && !readNames(served, landedIn, read.names)))
                read.failed = true;
            return read;
        },
        [this, binding](const CurrentConfiguration& read) {
            if (m_fileReadFor == binding)
                m_fileReadFor = 0;
            ConfigManager* translator = PointerCenter::instance().getConfigManager();
            if (binding != m_binding || !translator)
                return;
            // A configuration without a name has no file to load.
            if (read.failed)
                followAgain(binding);
            else if (!read.name.isEmpty())
                translator->loadConfigForDevice(read.name, m_currentDevice, read.entry, read.names);
        },
        RequestEffect::readDevice());
}

// A refused read is asked again while settings wait for it and the page is
// bound to the device.
void DeviceManager::followAgain(int binding)
{
    QTimer::singleShot(FollowRetryMs, this, [this, binding] {
        const ConfigManager* translator = PointerCenter::instance().getConfigManager();
        if (translator && translator->isWaiting())
            followConfigurationFile(binding);
    });
}

void DeviceManager::createPageManagers(const ManagerSet& set, BaseDevice* device)
{
    QObject* parent = set.ownedByPage ? this : nullptr;
    for (const ManagerSet::Stage& stage : set.stages) {
        for (PageManager slot : stage.created)
            m_pageManagers[slot] = Makers[slot](*this, device, parent);
        handOverForcedUpgrade();
        for (PageManager slot : stage.published)
            publish(PageManagerNames[slot], m_pageManagers[slot]);
        PageWiring::connect(stage.wiring, *this, m_dataHandler);
    }
}

void DeviceManager::handOverForcedUpgrade()
{
    auto* settings = pageManager<MSSettingManager>(MSSetting);
    if (settings && isDeviceResponsive() && isForceUpgrade())
        settings->onMsVersions(m_versionCheck->storedVersionMap());
}

void DeviceManager::unbindingSignal()
{
    PageWiring::unbind(*this, m_dataHandler);
    if (BaseDevice* device = m_currentDevice) {
        disconnect(device, &BaseDevice::emitFailNumber, this, &DeviceManager::onFailNumber);
        disconnect(device, &BaseDevice::emitResDefaultSet, this, &DeviceManager::emitResDefaultSet);
    }
}
