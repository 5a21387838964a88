#include "RecordingConfigManager.h"

RecordingConfigManager::RecordingConfigManager(const QString& deviceName, QObject* parent)
    : KbConfigManager(deviceName, 0, parent)
{
}

void RecordingConfigManager::setDeviceContext(const QString& key, const QVariantMap& value)
{
    m_stores.append({key, value});
    KbConfigManager::setDeviceContext(key, value);
}

QList<QVariantMap> RecordingConfigManager::storedUnder(const QString& key) const
{
    QList<QVariantMap> maps;
    for (const auto& store : m_stores) {
        if (store.first == key)
            maps.append(store.second);
    }
    return maps;
}
