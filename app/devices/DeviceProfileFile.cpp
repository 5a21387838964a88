#include "DeviceProfileFile.h"

#include "shell/Engine.h"
#include "shell/SafeName.h"

#include <QJsonArray>

namespace DeviceProfileFile {

QString folder()
{
    return QStringLiteral(":/DeviceProfile/Device");
}

QString path(const QString& deviceName)
{
    QString fileName = deviceName;
    fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
    if (!isSafePathName(fileName))
        return {};
    return folder() + QLatin1Char('/') + fileName + QStringLiteral(".json");
}

std::optional<QJsonObject> loadObject(const QString& filePath)
{
    QJsonParseError error {};
    const QJsonDocument document = Engine::loadJsonConfig(filePath, &error);
    if (document.isNull() || error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QJsonObject> load(const QString& deviceName)
{
    const QString file = path(deviceName);
    if (file.isEmpty())
        return std::nullopt;
    return loadObject(file);
}

QVariantList keyIds(const QJsonObject& profile)
{
    QVariantList ids;
    for (const QJsonValue& row : profile.value(QStringLiteral("layout")).toArray()) {
        for (const QJsonValue& key : row.toArray()) {
            if (key.isObject())
                ids.append(key.toObject().value(QStringLiteral("key")).toInt());
        }
    }
    return ids;
}

} // namespace DeviceProfileFile
