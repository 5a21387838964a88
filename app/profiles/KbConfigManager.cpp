#include "KbConfigManager.h"

#include <QJsonObject>

KbConfigManager::KbConfigManager(QString deviceName, int chipType, QObject* parent)
    : ConfigManager(std::move(deviceName), chipType, parent)
{
}

void KbConfigManager::setDeviceContext(const QString& key, const QVariantMap& value)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    storeSetting(key, QJsonObject::fromVariantMap(value));
}

QVariantMap KbConfigManager::deviceContext(const QString& key)
{
    return storedSetting(key).toObject().toVariantMap();
}

QVariantMap KbConfigManager::getAllDeviceContext(QString fileName)
{
    // A document that is not an object gives an empty map: nothing to write.
    return loadProfile(fileName).object().toVariantMap();
}

void KbConfigManager::onDeviceData(const QVariantMap& dataMap, const QString& fileName)
{
    saveUploadCopy(QJsonDocument(QJsonObject::fromVariantMap(dataMap)), fileName);
}
