#include "PointerCenter.h"

#include "dataengine/ReadDataHandler.h"
#include "profiles/KbConfigManager.h"
#include "profiles/MsConfigManager.h"

namespace {

constexpr int kKeyboardDeviceType = 0;
constexpr int kMouseDeviceType = 1;

} // namespace

PointerCenter& PointerCenter::instance()
{
    static PointerCenter center;
    return center;
}

void PointerCenter::initConfigManager(int deviceType, const QString& deviceName, int chipType,
                                      ReadDataHandler* dataEngine)
{
    replaceConfigManager(createConfigManager(deviceType, deviceName, chipType));
    if (m_configManager && dataEngine)
        connectDataEngine(dataEngine);
    emit configManagerChanged();
}

void PointerCenter::setConfigManager(ConfigManager* manager)
{
    if (manager)
        manager->setParent(this);
    replaceConfigManager(manager);
    emit configManagerChanged();
}

void PointerCenter::replaceConfigManager(ConfigManager* next)
{
    // Settings still waiting for their configuration's file go on in the
    // translator made anew for the same model.
    if (m_configManager && next && next != m_configManager && next->deviceName() == m_configManager->deviceName())
        next->takeWaiting(*m_configManager);
    releaseConfigManager();
    m_configManager = next;
}

void PointerCenter::releaseConfigManager()
{
    for (QMetaObject::Connection& link : m_engineLinks)
        QObject::disconnect(link);
    if (m_configManager)
        m_configManager->deleteLater();
    m_configManager = nullptr;
}

ConfigManager* PointerCenter::createConfigManager(int deviceType, const QString& deviceName, int chipType)
{
    switch (deviceType) {
    case kKeyboardDeviceType:
        return new KbConfigManager(deviceName, chipType, this);
    case kMouseDeviceType:
        return new MsConfigManager(deviceName, chipType, this);
    default:
        return nullptr;
    }
}

void PointerCenter::connectDataEngine(ReadDataHandler* dataEngine)
{
    m_engineLinks = {
        connect(m_configManager, &ConfigManager::requestDeviceData, dataEngine, &ReadDataHandler::getDeviceData),
        // Through the virtual slot, so the translator's own override runs.
        connect(dataEngine, &ReadDataHandler::emitReadDeviceData, m_configManager, &ConfigManager::onDeviceData),
        connect(m_configManager, &ConfigManager::writeDeviceData, dataEngine, &ReadDataHandler::setWriteTask),
    };
}

void PointerCenter::storeDeviceSetting(const QString& key, int value) const
{
    if (m_configManager)
        m_configManager->setDeviceContext(key, {{key, value}});
}
