#include "ConfigManager.h"

#include "DeviceConfigEngine.h"
#include "core/BaseDevice.h"

#include <QDebug>

#include <algorithm>

ConfigManager::ConfigManager(QString deviceName, int chipType, QObject* parent)
    : QObject(parent)
    , m_deviceName(std::move(deviceName))
    , m_chipType(chipType)
{
}

ConfigManager::~ConfigManager()
{
    for (const Waiting& setting : m_waiting)
        qCritical() << "Setting" << setting.key << "of" << m_deviceName
                   << "kept in no file: the configuration it landed in was never named";
}

bool ConfigManager::shouldWriteConfig() const
{
    return DeviceConfigEngine::instance().isFirstWrite();
}

void ConfigManager::setIsFirstWrite(bool isFirst)
{
    DeviceConfigEngine::instance().setIsFirstWrite(isFirst);
}

bool ConfigManager::loadConfigForDevice(const QString& configName)
{
    DeviceConfigEngine& engine = DeviceConfigEngine::instance();
    const bool loaded = engine.loadConfigForDevice(m_deviceName, configName);
    m_loadedPath = loaded ? engine.currentFilePath() : QString();
    m_loadedName = configName;
    m_config = engine.getDeviceConfig().object();
    return loaded;
}

bool ConfigManager::loadConfigForDevice(const QString& configName, BaseDevice* device, quint64 entry,
                                        const QHash<int, QString>& names)
{
    // Another object's entry counts are its own: what waits is then placed
    // by its configuration's name alone.
    if (device != m_device) {
        for (Waiting& setting : m_waiting)
            setting.landing.entry = 0;
    }
    m_follows = true;
    m_device = device;
    m_loadedEntry = entry;
    const bool loaded = loadConfigForDevice(configName);
    learnNames(device, names, Names::Some);
    storeWaiting(names, Placing::Loaded);
    return loaded;
}

void ConfigManager::learnNames(BaseDevice* device, const QHash<int, QString>& names, Names extent)
{
    if (device != m_namesOf || extent == Names::Whole) {
        m_names.clear();
        m_namesOf = device;
    }
    for (auto name = names.cbegin(); name != names.cend(); ++name) {
        if (!name.value().isEmpty())
            m_names.insert(name.key(), name.value());
    }
}

void ConfigManager::knowNames(BaseDevice* device, const QHash<int, QString>& names, Names extent)
{
    learnNames(device, names, extent);
    if (!m_waiting.empty())
        storeWaiting({}, Placing::Named);
}

void ConfigManager::askForWaitingNames()
{
    if (!m_waiting.empty())
        emit configurationFileWanted();
}

void ConfigManager::followRename(BaseDevice* device, int slot, const QString& from, const QString& to)
{
    if (device && device == m_namesOf)
        m_names.insert(slot, to);
    // The file loaded is now to's, whatever it holds (a configuration
    // listed under to shares its own).
    if (!m_loadedPath.isEmpty() && m_loadedPath == DeviceConfigEngine::configurationFilePath(m_deviceName, from))
        loadConfigForDevice(to);
}

void ConfigManager::forgetConfiguration(BaseDevice* device, int slot, const QString& name, bool fileRemoved)
{
    if (device && device == m_namesOf)
        m_names.remove(slot);
    const auto landedThere = [slot](const Waiting& setting) {
        return setting.landing.index >= 0 && setting.landing.nameSlot() == slot;
    };
    for (const Waiting& setting : m_waiting) {
        if (landedThere(setting))
            qCritical() << "Setting" << setting.key << "of" << m_deviceName
                        << "kept in no file: its configuration was deleted";
    }
    const bool waited = !m_waiting.empty();
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), landedThere), m_waiting.end());
    if (waited && m_waiting.empty())
        emit waitingEnded();
    if (fileRemoved && m_loadedPath == DeviceConfigEngine::configurationFilePath(m_deviceName, name)) {
        m_loadedPath.clear();
        m_config = QJsonObject();
    }
}

QList<int> ConfigManager::waitingSlots() const
{
    QList<int> nameSlots;
    for (const Waiting& setting : m_waiting) {
        const int slot = setting.landing.nameSlot();
        if (slot >= 0 && !nameSlots.contains(slot))
            nameSlots.append(slot);
    }
    return nameSlots;
}

void ConfigManager::takeWaiting(ConfigManager& replaced)
{
    m_device = replaced.m_device;
    m_namesOf = replaced.m_namesOf;
    m_names = replaced.m_names;
    for (Waiting& setting : std::exchange(replaced.m_waiting, {}))
        m_waiting.push_back(std::move(setting));
}

BaseDevice::Landing ConfigManager::landingOfStore() const
{
    if (!m_device)
        return {};
    return m_device->answeredWriteLanding().value_or(m_device->landingHere());
}

QString ConfigManager::fileOf(const BaseDevice::Landing& landing, const QHash<int, QString>& names,
                              Placing placing) const
{
    if (landing.entry == m_loadedEntry)
        return m_loadedName;
    // Where the object knew no configuration, the one the device is found
    // in takes it, as it always did.
    if (landing.index < 0)
        return placing == Placing::Loaded ? m_loadedName : QString();
    const int slot = landing.nameSlot();
    return names.contains(slot) ? names.value(slot) : m_names.value(slot);
}

void ConfigManager::storeWaiting(const QHash<int, QString>& names, Placing placing)
{
    const bool waited = !m_waiting.empty();
    bool applied = false;
    std::vector<Waiting> left;
    for (Waiting& setting : std::exchange(m_waiting, {})) {
        const QString file = fileOf(setting.landing, names, placing);
        if (file.isEmpty() && names.contains(setting.landing.nameSlot())) {
            qCritical() << "Setting" << setting.key << "of" << m_deviceName
                       << "kept in no file: it landed in a configuration without a name";
        } else if (file.isEmpty()) {
            left.push_back(std::move(setting));
        } else if (file == m_loadedName) {
            applyChange(setting.key, setting.value, m_config);
            applied = true;
        } else {
            storeInFile(file, setting);
        }
    }
    if (applied)
        saveConfiguration();
    m_waiting = std::move(left);
    if (!m_waiting.empty())
        emit configurationFileWanted();
    else if (waited)
        emit waitingEnded();
}

void ConfigManager::storeInFile(const QString& configName, const Waiting& setting)
{
    const QString loaded = m_loadedName;
    const QJsonObject kept = m_config;
    if (loadConfigForDevice(configName)) {
        applyChange(setting.key, setting.value, m_config);
        saveConfiguration();
    }
    loadConfigForDevice(loaded);
    m_config = kept;
}

bool ConfigManager::holdsCurrentConfiguration() const
{
    return !m_follows || (m_device && m_device->entryCount() == m_loadedEntry);
}

void ConfigManager::setDeviceContext(const QString& key, const QVariantMap& value)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    const BaseDevice::Landing landing = landingOfStore();
    if (m_follows && landing.entry != m_loadedEntry) {
        m_waiting.push_back({landing, key, value});
        storeWaiting({}, Placing::Named);
        return;
    }
    applyChange(key, value, m_config);
    saveConfiguration();
}

void ConfigManager::readDeviceData(const QString& fileName)
{
    emit requestDeviceData(fileName);
}

bool ConfigManager::deleteDeviceConfig()
{
    return DeviceConfigEngine::instance().deleteDeviceConfig(QString());
}

bool ConfigManager::deleteDeviceConfig(const QString& deviceName, const QString& configName, int unused)
{
    return DeviceConfigEngine::instance().deleteDeviceConfig(deviceName, configName, unused);
}

bool ConfigManager::clearDirectory()
{
    return DeviceConfigEngine::instance().clearDirectory();
}

void ConfigManager::onDeviceData(const QVariantMap&, const QString&)
{
}

bool ConfigManager::storeSetting(const QString& key, const QJsonValue& value)
{
    m_config.insert(key, value);
    return saveConfiguration();
}

bool ConfigManager::saveConfiguration()
{
    DeviceConfigEngine& engine = DeviceConfigEngine::instance();
    if (m_loadedPath.isEmpty() || engine.currentFilePath() != m_loadedPath) {
        qCritical() << "Configuration of" << m_deviceName
                    << "kept in memory: its file is not the current device configuration";
        return false;
    }
    return engine.saveDeviceConfig(QJsonDocument(m_config));
}

QJsonValue ConfigManager::storedSetting(const QString& key) const
{
    return loadProfile(QString()).object().value(key);
}

QJsonDocument ConfigManager::loadProfile(const QString& fileName) const
{
    // An empty name is this translator's own file, whichever file the store
    // made current since.
    const QString path = fileName.isEmpty() ? m_loadedPath : fileName;
    return path.isEmpty() ? QJsonDocument() : DeviceConfigEngine::instance().getDeviceConfig(path);
}

bool ConfigManager::saveUploadCopy(const QJsonDocument& document, const QString& fileName)
{
    if (!DeviceConfigEngine::instance().saveCloudDriverConfig(document, m_deviceName, fileName))
        return false;
    emit cloudConfigSaved();
    return true;
}

QVariant ConfigManager::nestedValue(const QVariantMap& map, const QStringList& path, const QString& key)
{
    QVariantMap current = map;
    for (const QString& step : path) {
        const QVariant next = current.value(step);
        if (!next.canConvert<QVariantMap>())
            return QVariant();
        current = next.toMap();
    }
    return key.isEmpty() ? QVariant(current) : current.value(key);
}
