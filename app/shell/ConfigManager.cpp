#include "ConfigManager.h"

#include "DeviceConfigEngine.h"
#include "core/BaseDevice.h"

#include <QDebug>

ConfigManager::ConfigManager(QString deviceName, int chipType, QObject* parent)
    : QObject(parent)
    , m_deviceName(std::move(deviceName))
    , m_chipType(chipType)
{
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
    m_config = engine.getDeviceConfig().object();
    return loaded;
}

bool ConfigManager::loadConfigForDevice(const QString& configName, BaseDevice* device, quint64 entry)
{
    m_follows = true;
    m_device = device;
    m_loadedEntry = entry;
    const bool loaded = loadConfigForDevice(configName);
    if (!holdsCurrentConfiguration()) {
        // Moved on again while its name was read.
        if (!m_waiting.empty())
            emit configurationFileWanted();
        return loaded;
    }
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& [key, value] : waiting)
        applyChange(key, value, m_config);
    if (!waiting.empty())
        saveConfiguration();
    return loaded;
}

bool ConfigManager::holdsCurrentConfiguration() const
{
    return !m_follows || (m_device && m_device->entryCount() == m_loadedEntry);
}

void ConfigManager::setDeviceContext(const QString& key, const QVariantMap& value)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    if (!holdsCurrentConfiguration()) {
        m_waiting.emplace_back(key, value);
        emit configurationFileWanted();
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
