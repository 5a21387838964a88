#include "ConfigureManager.h"

#include "ConfigureTiming.h"
#include "core/BaseDevice.h"
#include "core/NameField.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/Engine.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/models/AppModel.h"
#include "shell/models/CloudProfileModel.h"
#include "shell/models/ConfigureModel.h"
#include "shell/models/SubConfigModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlContext>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

const QString CodeKey = QStringLiteral("code");
const QString MsgKey = QStringLiteral("msg");
const QString DataMapKey = QStringLiteral("DataMap");
const QString DataListKey = QStringLiteral("DataList");
const QString IdKey = QStringLiteral("ID");
const QString NameKey = QStringLiteral("Name");
// The names devices give their own configurations, marked to be shown
// translated (the device keeps its name).
[[maybe_unused]] const char* const DeviceConfigNames[] = {QT_TRANSLATE_NOOP("ConfigureManager", "Factory Config"),
                                                          QT_TRANSLATE_NOOP("ConfigureManager", "User Config")};
const QString MaxConfigNumKey = QStringLiteral("MaxConfigNum");

constexpr int ToastMs = 3000;
constexpr int KeyboardType = 0;
// Headsets and the station family keep no configurations.
constexpr int FirstTypeWithout = 3;
constexpr int LastTypeWithout = 6;
// A device working in the account's copies lists them above four reserved
// ids.
constexpr int InternetBarIdOffset = 4;
// The whole-profile write of the local configuration file reports nowhere.
constexpr int LocalFileWrite = 1;

bool failed(const QVariantMap& result)
{
    return result.value(CodeKey).toInt() == 0;
}

bool isInternetBarType(int configType)
{
    return configType == 1 || configType == 2;
}

// The translator of the model, where there is one.
ConfigManager* translatorOf(const QString& model)
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    return translator && translator->deviceName() == model ? translator : nullptr;
}

// The name as the device keeps and reads it back: its first bytes of
// UTF-8 that fit the name field, never part of a character.
QString keptName(const QString& name)
{
    return NameField::decode(NameField::encode(name));
}

} // namespace

// Reads and writes run on the bound device's worker. An answer that comes
// once the page is bound anew, to this device or another, shows nothing;
// what a write leaves to keep (kept: the binding file, the delete's result)
// is kept all the same, for the device it was asked of.
template<typename Request, typename Shown, typename Kept>
void ConfigureManager::askBound(const RequestEffect& effect, Request request, Shown shown, Kept kept)
{
    const int generation = m_bindGeneration;
    askOf(m_currentDevice, effect, std::move(request),
          [this, generation, shown = std::move(shown), kept = std::move(kept)](const auto& result) {
              kept(result);
              if (generation == m_bindGeneration)
                  shown(result);
          });
}

// The same for a device that the page may no longer show: answer runs
// whatever the page shows by then.
template<typename Request, typename Answer>
void ConfigureManager::askOf(BaseDevice* device, const RequestEffect& effect, Request request, Answer answer)
{
    if (!device)
        return;
    if (effect.isRead())
        device->askRequest(this, std::move(request), std::move(answer), effect);
    else
        device->askWrite(this, std::move(request), std::move(answer), effect);
}

template<typename Request, typename Shown>
void ConfigureManager::askBound(const RequestEffect& effect, Request request, Shown shown)
{
    askBound(effect, std::move(request), std::move(shown), [](const auto&) {});
}

ConfigureManager::ConfigureManager(MQuickView* view, DeviceHandler* deviceHandler, ReadDataHandler* readDataHandler,
                                   PromptManager* promptManager, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_deviceHandler(deviceHandler)
    , m_readDataHandler(readDataHandler)
    , m_promptManager(promptManager)
    , m_appModel(new AppModel(this))
    , m_cloudProfileModel(new CloudProfileModel(this))
{
    qRegisterMetaType<AppModel*>();
    qRegisterMetaType<CloudProfileModel*>();
    // The page reads the list before any bind: an empty name, not an
    // unknown one.
    if (m_view)
        m_view->rootContext()->setContextProperty(QStringLiteral("deviceConfigModel"), nullptr);
    connectEngine();
    if (m_deviceHandler)
        connect(m_deviceHandler, &DeviceHandler::emitDeviceListChanged, this, &ConfigureManager::followDeviceList);
    m_follow.setSingleShot(true);
    connect(&m_follow, &QTimer::timeout, this, &ConfigureManager::followDevice);
    loadGameConfigsFromJson();
}

ConfigureManager::~ConfigureManager() = default;

void ConfigureManager::connectEngine()
{
    ReadDataHandler* engine = m_readDataHandler;
    if (!engine)
        return;
    connect(engine, &ReadDataHandler::readProgressChanged, this,
            [this](int percent, const QString&) { emit progressChanged(percent); });
    connect(engine, &ReadDataHandler::writeProgressChanged, this, [this](int percent, const QString&, int writeType) {
        if (writeType == LocalFileWrite)
            return;
        emit progressChanged(percent);
        if (percent == 100)
            toast(QStringLiteral("normal"), QT_TR_NOOP("Succeed to write the profile of device"));
    });
    const auto relayError = [this](const QString& message) {
        setError(message);
        emit errorOccur();
    };
    connect(engine, &ReadDataHandler::readDataError, this, relayError);
    connect(engine, &ReadDataHandler::writeDataError, this, relayError);
}

// --- Binding ---------------------------------------------------------------

void ConfigureManager::initDevice(const QVariantMap& map)
{
    followDeviceList();
    ++m_bindGeneration;
    m_openWait.clear();
    // Bound again (the configurations overlay closed), the device keeps its
    // configuration's name in the title bar until the name is read again.
    if (map.value(QStringLiteral("devicePath")).toString() != m_boundDevicePath)
        setCurConfigName(QString());
    setDeviceName(QString());
    m_usedConfigIds.clear();
    forgetAdding();
    if (m_currentDevice)
        disconnect(m_currentDevice, &BaseDevice::emitCustomChange, this, &ConfigureManager::onEmitCustomChange);
    if (m_configModel)
        m_configModel->clear();

    const int type = map.value(QStringLiteral("deviceType")).toInt();
    if (type >= FirstTypeWithout && type <= LastTypeWithout)
        return;
    m_boundDevicePath = map.value(QStringLiteral("devicePath")).toString();
    setDeviceName(map.value(QStringLiteral("deviceName")).toString());
    setDeviceType(type);
    setConnectType(map.value(QStringLiteral("connectType")).toString());
    m_currentConfigId = NoConfiguration;
    m_follow.stop();

    DeviceInfo* record = bindRecord(m_boundDevicePath);
    if (!record) {
        // The previous device may be gone with its record.
        m_currentDevice = nullptr;
        m_bound = false;
        forgetConfigurations();
        return;
    }
    // The home list binds a device as soon as it is listed, which may be
    // before its open has ended.
    const QPointer<DeviceInfo> held(record);
    record->gateOnOpen(m_openWait);
    m_openWait.add(0, [this, held, type] {
        if (held && m_currentDevice)
            readBoundDevice(type);
    });
    m_openWait.start();
}

void ConfigureManager::readBoundDevice(int type)
{
    if (m_readDataHandler)
        m_readDataHandler->setDevice(m_currentDevice);
    const QVariantMap support = m_currentDevice->getSupportParaInfo();
    if (failed(support)) {
        forgetConfigurations();
        return;
    }
    setMaxConfigNum(support.value(DataMapKey).toMap().value(MaxConfigNumKey).toInt());
    loadDeviceParams();
    if (m_maxConfigNum <= 1)
        forgetConfigurations();
    publishNewList();
    setShowKeyboardList(true);
    const int chipType = m_currentDevice->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
    PointerCenter::instance().initConfigManager(type, m_deviceName, chipType, m_readDataHandler);

    m_usedConfigIds.clear();
    readConfigurationList();
    if (m_bindingsNeedReload && !m_deviceName.isEmpty())
        loadGameConfigsFromJson();
}

void ConfigureManager::setCurrentDeviceInfo(const QVariantMap& map)
{
    m_boundDevicePath = map.value(QStringLiteral("devicePath")).toString();
}

// The bound device left the list (unplugged, or dropped from it): the page
// lets go of it and of what it showed of it, and closes. The home list may
// bind another device first, as it hears of the change.
void ConfigureManager::followDeviceList()
{
    if (!m_bound || (m_currentDevice && isListed(m_currentDevice)))
        return;
    m_bound = false;
    ++m_bindGeneration;
    m_openWait.clear();
    if (m_currentDevice)
        disconnect(m_currentDevice, &BaseDevice::emitCustomChange, this, &ConfigureManager::onEmitCustomChange);
    m_currentDevice = nullptr;
    m_currentConfigId = NoConfiguration;
    m_follow.stop();
    forgetConfigurations();
    forgetAdding();
    emit currentDeviceDisconnected();
    emit closeConfigureUI();
}

bool ConfigureManager::isListed(const BaseDevice* device) const
{
    if (!m_deviceHandler)
        return false;
    const QList<QPointer<DeviceInfo>> records = m_deviceHandler->getDevicesInfoList();
    return std::any_of(records.cbegin(), records.cend(), [device](const QPointer<DeviceInfo>& record) {
        return record && record->getDevice() == device;
    });
}

DeviceInfo* ConfigureManager::bindRecord(const QString& path)
{
    if (!m_deviceHandler)
        return nullptr;
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (!record || record->getDeviceDataInfo().devicePath != path || !record->getDevice())
            continue;
        m_currentDevice = record->getDevice();
        m_bound = true;
        connect(m_currentDevice, &BaseDevice::emitCustomChange, this, &ConfigureManager::onEmitCustomChange);
        return record;
    }
    return nullptr;
}

void ConfigureManager::loadDeviceParams()
{
    const QString path = QStringLiteral(":/DeviceProfile/Device/")
        + QString(m_deviceName).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".json");
    QJsonParseError error {};
    const QJsonDocument profile = Engine::loadJsonConfig(path, &error);
    const bool wiredOnly = profile.object().value(QStringLiteral("cloudWiredOnly")).toBool();
    if (assignIfChanged(m_cloudWiredOnly, wiredOnly))
        emit cloudWiredOnlyChanged();
    if (profile.isNull() || error.error != QJsonParseError::NoError || !profile.isObject())
        return;
    setProductSeries(profile.object().value(QStringLiteral("productSeries")).toString());
    setConfigType(profile.object().value(QStringLiteral("configType")).toInt());
}

void ConfigureManager::forgetConfigurations()
{
    setCurConfigName(QString());
    m_usedConfigIds.clear();
    if (m_configModel)
        m_configModel->clear();
}

// The QML moves to the new list first; the old one goes once control is back
// in the event loop, so no delegate reads a freed model.
void ConfigureManager::publishNewList()
{
    ConfigureModel* previous = m_configModel;
    m_configModel = new ConfigureModel(this);
    if (m_view)
        m_view->rootContext()->setContextProperty(QStringLiteral("deviceConfigModel"), m_configModel.data());
    if (previous)
        previous->deleteLater();
}

// --- Reading the list and the current configuration -----------------------

bool ConfigureManager::offersAddTile() const
{
    const int permission = m_view ? m_view->permission() : MQuickView::SignedOutPermission;
    return m_maxConfigNum > 1 && !isInternetBarType(m_configType)
        && (m_configType != 3 || permission == MQuickView::SignedOutPermission);
}

void ConfigureManager::fillList(const QVariantMap& retMap)
{
    m_configModel->clear();
    m_usedConfigIds.clear();
    if (offersAddTile())
        m_configModel->addItem(AddTileId, QString(), AddTileId);
    for (const QVariant& entry : retMap.value(DataListKey).toList()) {
        const QVariantMap configuration = entry.toMap();
        const int id = configuration.value(IdKey).toInt();
        // A device's list is outside input: one row per valid id.
        if (id < 0 || m_usedConfigIds.contains(id))
            continue;
        m_usedConfigIds.insert(id);
        m_configModel->addItem(id, configuration.value(NameKey).toString(), 0);
    }
}

void ConfigureManager::readConfigurationList()
{
    askBound(
        RequestEffect::readDevice(), [](BaseDevice& device) { return device.getConfigInfo(); },
        [this](const QVariantMap& list) { onDeviceConfigInfo(list); });
}

void ConfigureManager::onDeviceConfigInfo(const QVariantMap& retMap)
{
    if (failed(retMap)) {
        qDebug() << retMap.value(MsgKey).toString();
        return;
    }
    if (!m_configModel)
        return;
    fillList(retMap);
    if (ConfigManager* translator = translatorOf(m_deviceName))
        translator->knowNames(m_currentDevice, listedNames(), ConfigManager::Names::Whole);
    if (retMap.contains(DataListKey))
        requestCurrentConfiguration(NoConfiguration);
}

void ConfigureManager::requestCurrentConfiguration(int awaitedSwitch)
{
    askBound(
        RequestEffect::readDevice(), [](BaseDevice& device) { return device.enterCurrentConfiguration().reply; },
        [this, awaitedSwitch](const QVariantMap& current) { showCurrentConfiguration(current, awaitedSwitch); });
}

void ConfigureManager::onDeviceCurConfigInfo(const QVariantMap& retMap)
{
    showCurrentConfiguration(retMap, NoConfiguration);
}

void ConfigureManager::showCurrentConfiguration(const QVariantMap& retMap, int awaited)
{
    if (failed(retMap)) {
        toast(QStringLiteral("error"),
              awaited == NoConfiguration ? QT_TR_NOOP("Failed to get the current configuration")
                                         : QT_TR_NOOP("Failed to set the current configuration"));
        return;
    }
    const QVariantMap data = retMap.value(DataMapKey).toMap();
    const int answered = configurationOfSlot(data.value(QStringLiteral("ConfigID")).toInt());
    setDefaultConfigID(data.value(QStringLiteral("DefaultIID")).toInt());
    // A mouse of one fixed configuration answers it without entering it.
    if (deviceConfiguration() == NoConfiguration)
        showConfiguration(answered);
    else
        showDeviceConfiguration();
    if (awaited == NoConfiguration)
        return;
    // The device's answer tells whether the switch held; a switch of its own
    // decoded since may have moved the device object on.
    if (answered == awaited)
        changeTip();
    else
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the current configuration"));
}

// The pages follow the configuration by its id and device, never by its
// name: two configurations may be named alike, and a rename moves nothing.
// The same id is told again once the device object has entered it anew
// (a switch away and back, a sign-in): what the pages show may have been
// read or written where the device was meanwhile. The pages are told before
// the tile and the name change, so that no frame shows the name over the
// values of the configuration left.
void ConfigureManager::showConfiguration(int id)
{
    m_currentConfigId = id;
    const quint64 entry = m_currentDevice ? m_currentDevice->entryCount() : 0;
    if (id != NoConfiguration
        && (id != m_announcedConfigId || m_currentDevice != m_announcedDevice || entry != m_announcedEntry)) {
        m_announcedConfigId = id;
        m_announcedDevice = m_currentDevice;
        m_announcedEntry = entry;
        emit currentConfigurationChanged();
    }
    setSelectedIndex(findConfigIndexById(id));
    setCurConfigName(nameOfRow(m_selectedIndex));
}

bool ConfigureManager::worksInAccountCopies() const
{
    return m_currentDevice && m_currentDevice->worksInAccountCopies();
}

// The one place where a slot the device reports becomes a configuration id.
int ConfigureManager::configurationOfSlot(int slot) const
{
    return worksInAccountCopies() ? slot + InternetBarIdOffset : slot;
}

QVariantMap ConfigureManager::getDeviceSupportParaInfo() const
{
    return m_currentDevice ? m_currentDevice->getSupportParaInfo() : QVariantMap();
}

int ConfigureManager::capabilityCount() const
{
    return getDeviceSupportParaInfo().value(DataMapKey).toMap().value(MaxConfigNumKey).toInt();
}

int ConfigureManager::findConfigIndexById(int id) const
{
    return m_configModel ? m_configModel->rowOfId(id) : -1;
}

QString ConfigureManager::nameOfRow(int row) const
{
    return m_configModel && m_configModel->isRow(row) ? m_configModel->rows().at(row).name : QString();
}

void ConfigureManager::changeTip()
{
    if (capabilityCount() < 2)
        return;
    QTimer::singleShot(ConfigureTiming::current().reloadNoticeMs, this, [this] { emit changeConfigureTip(); });
}

void ConfigureManager::onLogStateChanged(int permission, bool in)
{
    Q_UNUSED(in)
    if (permission != MQuickView::SignedOutPermission && isInternetBarType(m_configType))
        readConfigurationList();
}

// The reset may leave where the device is unknown, and changed what its
// configurations hold: the list and where the device is are read again, and
// the pages told again even of the same configuration.
void ConfigureManager::slotResDefaultSet()
{
    m_usedConfigIds.clear();
    setCurConfigName(QString());
    m_announcedConfigId = NoConfiguration;
    readConfigurationList();
}

// --- Operations ------------------------------------------------------------

bool ConfigureManager::setDeviceDefaultConfig(int index)
{
    if (!m_configModel || !m_configModel->isRow(index))
        return false;
    const int id = m_configModel->rows().at(index).id;
    if (id == AddTileId)
        return false;
    if (id == deviceConfiguration())
        return true;
    if (!m_currentDevice) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the default configuration"));
        return false;
    }
    // The tile shows chosen at once; a refusal shows the device's again.
    setSelectedIndex(index);
    askBound(
        RequestEffect::switchConfiguration(), [id](BaseDevice& device) { return device.setDefaultConfig(id); },
        [this, id](bool made) {
            if (made)
                setDefaultConfigID(id);
            else
                toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the default configuration"));
            showDeviceConfiguration();
        });
    return true;
}

bool ConfigureManager::setCurSelectedConfig(int index, bool isDeviceChange)
{
    if (isDeviceChange) {
        followDevice();
        return true;
    }
    if (index == deviceConfiguration() || !m_usedConfigIds.contains(index))
        return true;
    if (!m_currentDevice) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the current configuration"));
        return false;
    }
    // The device's own answer is what the page shows, after any switch of
    // its own heard before.
    askBound(
        RequestEffect::switchConfiguration(),
        [index](BaseDevice& device) {
            device.setCurConfig(index);
            return device.enterCurrentConfiguration().reply;
        },
        [this, index](const QVariantMap& current) { showCurrentConfiguration(current, index); });
    return true;
}

// The device object is the one record of where the device is: the window's
// name may lag behind it while a switch of the device's own is followed.
int ConfigureManager::deviceConfiguration() const
{
    const int slot = m_currentDevice ? m_currentDevice->getCurConfigRecord() : NoConfiguration;
    return slot < 0 ? NoConfiguration : configurationOfSlot(slot);
}

// Whatever moved the device object meanwhile, and whichever report the
// follow waited for, the window ends where the object is.
bool ConfigureManager::showDeviceConfiguration()
{
    m_follow.stop();
    const int id = deviceConfiguration();
    if (id == NoConfiguration) {
        setSelectedIndex(findConfigIndexById(m_currentConfigId));
        return false;
    }
    const bool moved = id != m_currentConfigId;
    showConfiguration(id);
    return moved;
}

// The device object entered the configuration as it decoded the report.
// Listed or not, the page shows it, and the device pages read it before a
// change is built from what they show.
void ConfigureManager::followDevice()
{
    if (!m_currentDevice) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the current configuration"));
        return;
    }
    if (showDeviceConfiguration())
        changeTip();
}

// However fast the device switches, the page ends where it is: the wait
// runs from the latest switch reported, and a report of the configuration
// shown calls off the one pending, the pages reading it again (what they
// show may have been read or written where the device was meanwhile). A
// report repeating the pending switch (a battery or level report) does not
// put it off.
void ConfigureManager::onEmitCustomChange(const QVariantMap& customData)
{
    if (capabilityCount() < 2 || customData.value(QStringLiteral("DeviceName")).toString() != m_deviceName)
        return;
    if (m_usedConfigIds.isEmpty()) {
        readConfigurationList();
        return;
    }
    // A status without a configuration (a battery level), or with one the
    // device cannot have, is no switch.
    const QVariant reported = customData.value(QStringLiteral("CurConfigID"));
    const int slot = reported.toInt();
    if (!reported.isValid() || slot < 0 || slot >= capabilityCount())
        return;
    if (deviceConfiguration() == m_currentConfigId) {
        if (m_follow.isActive()) {
            m_follow.stop();
            showConfiguration(m_currentConfigId);
        }
        return;
    }
    if (m_follow.isActive() && slot == m_followSlot)
        return;
    m_followSlot = slot;
    m_follow.start(ConfigureTiming::current().followDeviceMs);
}

int ConfigureManager::getAvailableKeyboardID() const
{
    const int count = capabilityCount();
    for (int id = 0; id < count; ++id) {
        if (!m_usedConfigIds.contains(id))
            return id;
    }
    return NoConfiguration;
}

bool ConfigureManager::getMaxConfigure()
{
    if (!m_currentDevice || !m_configModel || capabilityCount() < 2)
        return false;
    if (m_configModel->rowCount() > capabilityCount()) {
        toast(QStringLiteral("normal"), QT_TR_NOOP("Number of custom configurations reached the limit"));
        return false;
    }
    return true;
}

bool ConfigureManager::addDeviceConfigInfo(QVariantMap configInfo)
{
    if (!m_currentDevice || !m_configModel)
        return false;
    if (m_configModel->rowCount() == 1) {
        readConfigurationList();
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to add configuration"));
        return false;
    }
    if (m_configModel->rowCount() > capabilityCount()) {
        toast(QStringLiteral("normal"), QT_TR_NOOP("Number of custom configurations reached the limit"));
        return false;
    }
    const int id = getAvailableKeyboardID();
    if (id == NoConfiguration)
        return false;
    const QString name = keptName(configInfo.value(NameKey).toString());
    configInfo.insert(IdKey, id);
    configInfo.insert(NameKey, name);
    // Taken while the device adds it, so a second add takes another id.
    m_usedConfigIds.insert(id);
    showAdding(id, name);
    askBound(
        RequestEffect::changeEvery(),
        [configInfo, id](BaseDevice& device) {
            if (!device.addConfigInfo(configInfo))
                return Added::Refused;
            return device.setDefaultConfig(id) ? Added::Written : Added::NotCurrent;
        },
        [this, id](Added added) { finishAdd(id, added); });
    return true;
}

void ConfigureManager::showAdding(int id, const QString& name)
{
    const QVector<ConfigureModel::ConfigItem>& rows = m_configModel->rows();
    const auto after =
        std::find_if(rows.cbegin(), rows.cend(), [id](const ConfigureModel::ConfigItem& row) { return row.id > id; });
    m_configModel->insertItem(int(after - rows.cbegin()), id, name, 0);
    followRows();
    setAdding(id, true);
}

// The device's answer is all the page waits for: what it acknowledged is
// what it holds.
void ConfigureManager::finishAdd(int id, Added added)
{
    setAdding(id, false);
    if (added == Added::Refused) {
        m_usedConfigIds.remove(id);
        const int row = findConfigIndexById(id);
        if (row >= 0)
            m_configModel->removeItem(row);
        followRows();
        listAfterRefusedAdd(id);
    } else if (added == Added::NotCurrent) {
        // The new configuration exists but is not current: list what the
        // device holds.
        readConfigurationList();
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the current configuration"));
    } else {
        setDefaultConfigID(isInternetBarType(m_configType) ? 0 : id);
    }
    ConfigManager* translator = translatorOf(m_deviceName);
    if (translator && added != Added::Refused)
        translator->knowNames(m_currentDevice, {{id, nameOfRow(findConfigIndexById(id))}});
    showDeviceConfiguration();
}

// A device that cannot be read says nothing true of the add: one that left
// is told apart, as it leaves the list.
void ConfigureManager::listAfterRefusedAdd(int id)
{
    askBound(
        RequestEffect::readDevice(), [](BaseDevice& device) { return device.getConfigInfo(); },
        [this, id](const QVariantMap& list) {
            if (failed(list))
                return;
            const QVariantList rows = list.value(DataListKey).toList();
            const bool listed = std::any_of(rows.cbegin(), rows.cend(), [id](const QVariant& row) {
                return row.toMap().value(IdKey).toInt() == id;
            });
            if (!listed)
                toast(QStringLiteral("error"), QT_TR_NOOP("Failed to add configuration"));
            onDeviceConfigInfo(list);
        });
}

void ConfigureManager::setAdding(int id, bool adding)
{
    if (adding)
        m_addingConfigIds.append(id);
    else if (m_addingConfigIds.removeAll(id) == 0)
        return;
    emit addingConfigIdsChanged();
}

void ConfigureManager::forgetAdding()
{
    if (m_addingConfigIds.isEmpty())
        return;
    m_addingConfigIds.clear();
    emit addingConfigIdsChanged();
}

void ConfigureManager::followRows()
{
    setSelectedIndex(findConfigIndexById(m_currentConfigId));
    setDefaultIndex(findConfigIndexById(m_defaultConfigID));
}

// The configuration renamed is the one the window named as the user asked,
// by its id: the device may have left it on its own meanwhile. A name given
// to a configuration deleted would list it again.
bool ConfigureManager::setDeviceConfigName(const QString& wanted)
{
    const int id = m_currentConfigId;
    if (!m_currentDevice || !m_configModel || !m_usedConfigIds.contains(id))
        return false;
    if (isBeingDeleted(id)) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to rename the profile"));
        return false;
    }
    const QString name = keptName(wanted);
    const AppBindingFile::Device asked = boundDevice();
    const QPointer<BaseDevice> renamedOn = m_currentDevice;
    const QStringList others = namesBeside(id);
    // The name it had, read on the device; empty: not renamed.
    askBound(
        RequestEffect::change({}),
        [id, name](BaseDevice& device) {
            return device.inOneEntry([&] {
                const QString was = device.getConfigName(id);
                return !was.isEmpty() && device.setConfigName(id, name) ? was : QString();
            });
        },
        [this, id, name](const QString& was) {
            const int row = findConfigIndexById(id);
            if (was.isEmpty())
                toast(QStringLiteral("error"), QT_TR_NOOP("Failed to rename the profile"));
            else if (row >= 0)
                m_configModel->updateItem(row, id, name);
            showDeviceConfiguration();
        },
        [this, id, name, asked, renamedOn, others](const QString& was) {
            if (was.isEmpty())
                return;
            renameFile(asked.name, renamedOn, id, was, name, others);
            renameBindings(asked, id, name);
            loadGameConfigsFromJson();
        });
    return true;
}

QHash<int, QString> ConfigureManager::listedNames() const
{
    QHash<int, QString> names;
    if (!m_configModel)
        return names;
    for (const ConfigureModel::ConfigItem& row : m_configModel->rows()) {
        if (row.id != AddTileId)
            names.insert(row.id, row.name);
    }
    return names;
}

QStringList ConfigureManager::namesBeside(int id) const
{
    QHash<int, QString> names = listedNames();
    names.remove(id);
    return names.values();
}

void ConfigureManager::renameFile(const QString& model, BaseDevice* device, int id, const QString& from,
                                  const QString& to, const QStringList& others)
{
    const DeviceConfigEngine::RenameSharing sharing {others.contains(from), others.contains(to)};
    if (!DeviceConfigEngine::instance().renameDeviceConfig(model, from, to, sharing))
        return;
    if (ConfigManager* translator = translatorOf(model))
        translator->followRename(device, id, from, to);
}

// Nothing of a deleted configuration is written back: a configuration made
// later under its name starts anew.
void ConfigureManager::removeFile(const DeleteAsk& ask)
{
    const QString path = DeviceConfigEngine::configurationFilePath(ask.owner.name, ask.name);
    const bool removed = !ask.nameShared && !path.isEmpty() && QFileInfo::exists(path)
                         && DeviceConfigEngine::instance().deleteDeviceConfig(path);
    if (ConfigManager* translator = translatorOf(ask.owner.name))
        translator->forgetConfiguration(ask.device, ask.id, ask.name, removed);
}

bool ConfigureManager::deleteDeviceConfigInfo(int index)
{
    if (!m_configModel || !m_configModel->isRow(index) || !m_currentDevice)
        return false;
    const int id = m_configModel->rows().at(index).id;
    // Configuration 0 is what a delete falls back to; the device keeps it.
    if (id <= 0)
        return false;
    const QString name = nameOfRow(index);
    const DeleteAsk ask {m_currentDevice, boundDevice(), id, name, namesBeside(id).contains(name)};
    m_deletes.append(ask);
    tryDelete(ask, 1);
    return true;
}

// Every try goes to the device asked, whichever the page shows by then.
// Whether the device is in the configuration, or starts in it, is known
// only there: the window's name may lag behind a switch of its own.
void ConfigureManager::tryDelete(const DeleteAsk& ask, int attempt)
{
    if (!ask.device) {
        endDelete(ask, false);
        return;
    }
    askOf(
        ask.device, RequestEffect::switchConfiguration(),
        [id = ask.id](BaseDevice& device) { return device.deleteFallingBack(id); },
        [this, ask, attempt](const BaseDevice::FallingBackDelete& done) {
            if (done.fallback == BaseDevice::FallingBackDelete::Fallback::Refused)
                endDelete(ask, false);
            else
                deleteAnswered(ask, attempt, done.deleted);
            if (ask.device == m_currentDevice)
                showDeleteAnswer(ask.id, done);
        });
}

void ConfigureManager::showDeleteAnswer(int id, const BaseDevice::FallingBackDelete& done)
{
    using Fallback = BaseDevice::FallingBackDelete::Fallback;
    if (done.fallback == Fallback::Made)
        setDefaultConfigID(0);
    else if (done.fallback == Fallback::Refused)
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set the current configuration"));
    if (done.deleted)
        showDeleted(id);
    else
        showDeviceConfiguration();
}

// Whether the page still shows the device or not: a delete it made drops
// the device's bindings to the configuration, and a refused one is tried
// again.
void ConfigureManager::deleteAnswered(const DeleteAsk& ask, int attempt, bool deleted)
{
    if (deleted) {
        removeFile(ask);
        dropBindings(ask.owner, ask.id);
        loadGameConfigsFromJson();
        endDelete(ask, true);
        return;
    }
    if (attempt >= ConfigureTiming::DeleteTries) {
        qDebug().noquote() << "删除配置失败，已重试 4 次，退出删除操作";
        endDelete(ask, false);
        return;
    }
    qDebug().noquote() << QStringLiteral("删除失败，重试中... 尝试次数: %1").arg(attempt + 1);
    // A refused delete is tried again only while the page is bound to the
    // device asked; otherwise it has failed.
    QTimer::singleShot(ConfigureTiming::current().deleteRetryMs, this, [this, ask, attempt] {
        if (ask.device && ask.device == m_currentDevice)
            tryDelete(ask, attempt + 1);
        else
            endDelete(ask, false);
    });
}

// A device gone takes its deletes with it.
void ConfigureManager::endDelete(const DeleteAsk& ask, bool deleted)
{
    const auto ended = std::find_if(m_deletes.begin(), m_deletes.end(), [&ask](const DeleteAsk& asked) {
        return asked.device == ask.device && asked.id == ask.id;
    });
    if (ended != m_deletes.end())
        m_deletes.erase(ended);
    m_deletes.erase(
        std::remove_if(m_deletes.begin(), m_deletes.end(), [](const DeleteAsk& asked) { return !asked.device; }),
        m_deletes.end());
    emit deviceConfigDeleted(ask.id, deleted, ask.owner.type);
}

bool ConfigureManager::isBeingDeleted(int id) const
{
    return std::any_of(m_deletes.cbegin(), m_deletes.cend(), [this, id](const DeleteAsk& asked) {
        return asked.device && asked.device == m_currentDevice && asked.id == id;
    });
}

void ConfigureManager::showDeleted(int id)
{
    const int row = findConfigIndexById(id);
    if (row >= 0)
        m_configModel->removeItem(row);
    m_usedConfigIds.remove(id);
    showDeviceConfiguration();
    followRows();
    changeTip();
}

void ConfigureManager::toast(const QString& kind, const char* text)
{
    if (m_promptManager)
        m_promptManager->showPromptPopup(kind, QCoreApplication::translate("ConfigureManager", text), ToastMs);
}

// --- Application bindings --------------------------------------------------

AppBindingFile::Device ConfigureManager::boundDevice() const
{
    return {m_deviceName, m_deviceType};
}

void ConfigureManager::loadGameConfigsFromJson()
{
    QJsonObject root;
    if (!m_bindingFile.read(&root))
        return;
    // The open binding list is about to go.
    setSubConfigModel(nullptr);
    setAppID(-1);
    m_appModel->clear();
    // Older entries wait beside any current ones until they can be
    // converted: the older form names no device, and only a keyboard's
    // configurations were bound in it.
    if (root.contains(AppBindingFile::OldAppsKey) || !root.contains(AppBindingFile::AppsKey)) {
        if (m_deviceName.isEmpty() || m_deviceType != KeyboardType) {
            m_bindingsNeedReload = true;
        } else {
            root = AppBindingFile::converted(root, boundDevice());
            m_bindingFile.write(root);
        }
    }
    fillApps(root.value(AppBindingFile::AppsKey).toArray());
}

void ConfigureManager::fillApps(const QJsonArray& apps)
{
    for (const QJsonValue& value : apps) {
        const QJsonObject app = value.toObject();
        auto* bindings = new SubConfigModel;
        for (const QJsonValue& bindingValue : app.value(QStringLiteral("devices")).toArray()) {
            const QJsonObject binding = bindingValue.toObject();
            bindings->append(binding.value(QStringLiteral("deviceName")).toString(),
                             binding.value(QStringLiteral("deviceType")).toInt(),
                             binding.value(QStringLiteral("configID")).toInt(),
                             binding.value(QStringLiteral("configName")).toString());
        }
        m_appModel->append(app.value(QStringLiteral("appName")).toString(),
                           app.value(QStringLiteral("appIcon")).toString(),
                           app.value(QStringLiteral("appPath")).toString(),
                           app.value(QStringLiteral("windowTitle")).toString(), bindings);
    }
}

void ConfigureManager::saveGameConfigsToJson()
{
    QJsonArray apps;
    for (const AppModel::App& app : m_appModel->rows()) {
        QJsonArray devices;
        if (app.config) {
            for (const SubConfigModel::SubConfig& binding : app.config->rows())
                devices.append(QJsonObject {{QStringLiteral("deviceName"), binding.deviceName},
                                            {QStringLiteral("deviceType"), binding.deviceType},
                                            {QStringLiteral("configID"), binding.configID},
                                            {QStringLiteral("configName"), binding.configName}});
        }
        apps.append(QJsonObject {{QStringLiteral("appName"), app.appName},
                                 {QStringLiteral("appPath"), app.appPath},
                                 {QStringLiteral("appIcon"), app.appIcon},
                                 {QStringLiteral("windowTitle"), app.windowTitle},
                                 {QStringLiteral("devices"), devices}});
    }
    // The keys this program does not know stay.
    QJsonObject root;
    m_bindingFile.read(&root);
    root.insert(AppBindingFile::AppsKey, apps);
    m_bindingFile.write(root);
}

void ConfigureManager::deleteGameConfigById(int id)
{
    dropBindings(boundDevice(), id);
}

void ConfigureManager::dropBindings(const AppBindingFile::Device& device, int id)
{
    m_bindingFile.edit([&](QJsonObject root) { return AppBindingFile::withoutBindings(root, device, id); });
}

void ConfigureManager::renameBindings(const AppBindingFile::Device& device, int id, const QString& name)
{
    m_bindingFile.edit([&](QJsonObject root) { return AppBindingFile::withRenamedBindings(root, device, id, name); });
}

// --- Properties ------------------------------------------------------------

#define CONFIGURE_SETTER(Setter, Type, member, signal)                                                                 \
    void ConfigureManager::Setter(Type value)                                                                          \
    {                                                                                                                  \
        if (assignIfChanged(member, value))                                                                            \
            emit signal();                                                                                             \
    }

CONFIGURE_SETTER(setSelectedIndex, int, m_selectedIndex, selectedIndexChanged)
CONFIGURE_SETTER(setCurConfigName, const QString&, m_curConfigName, curConfigNameChanged)
CONFIGURE_SETTER(setDefaultIndex, int, m_defaultIndex, defaultIndexChanged)
CONFIGURE_SETTER(setShowKeyboardList, bool, m_showKeyboardList, showKeyboardListChanged)
CONFIGURE_SETTER(setShowMouseList, bool, m_showMouseList, showMouseListChanged)
CONFIGURE_SETTER(setDeviceName, const QString&, m_deviceName, deviceNameChanged)
CONFIGURE_SETTER(setDeviceType, int, m_deviceType, deviceTypeChanged)
CONFIGURE_SETTER(setCurrentDeviceID, int, m_currentDeviceID, currentDeviceIDChanged)
CONFIGURE_SETTER(setAppID, int, m_appID, appIDChanged)
CONFIGURE_SETTER(setIsReadyToRead, bool, m_isReadyToRead, isReadyToReadChanged)
CONFIGURE_SETTER(setError, const QString&, m_error, errorChanged)
CONFIGURE_SETTER(setMaxConfigNum, int, m_maxConfigNum, maxConfigNumChanged)
CONFIGURE_SETTER(setConfigType, int, m_configType, configTypeChanged)
CONFIGURE_SETTER(setProductSeries, const QString&, m_productSeries, productSeriesChanged)
CONFIGURE_SETTER(setConnectType, const QString&, m_connectType, connectTypeChanged)

#undef CONFIGURE_SETTER

void ConfigureManager::setDefaultConfigID(int id)
{
    if (assignIfChanged(m_defaultConfigID, id))
        emit defaultConfigIDChanged();
    setDefaultIndex(findConfigIndexById(id));
}

void ConfigureManager::setSubConfigModel(SubConfigModel* model)
{
    if (m_subConfigModel == model)
        return;
    m_subConfigModel = model;
    emit subConfigModelChanged();
}

void ConfigureManager::setCloudProfileModel(CloudProfileModel* model)
{
    if (m_cloudProfileModel == model)
        return;
    m_cloudProfileModel = model;
    emit cloudProfileModelChanged();
}
