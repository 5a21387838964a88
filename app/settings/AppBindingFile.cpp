#include "AppBindingFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

const QString AppBindingFile::AppsKey = QStringLiteral("apps");
const QString AppBindingFile::OldAppsKey = QStringLiteral("app");

namespace {

const QString DevicesKey = QStringLiteral("devices");
const QString DeviceNameKey = QStringLiteral("deviceName");
const QString DeviceTypeKey = QStringLiteral("deviceType");
const QString ConfigIdKey = QStringLiteral("configID");
const QString ConfigNameKey = QStringLiteral("configName");
// The older form's own keys: its one binding, and what has no device to go to.
const QString OldConfigIdKey = QStringLiteral("keyboardConfigId");
const QString OldConfigNameKey = QStringLiteral("keyboardName");
const QStringList OldDroppedKeys = {QStringLiteral("configed"), QStringLiteral("mouseConfigId"), OldConfigIdKey,
                                    OldConfigNameKey};

bool isBindingOf(const QJsonObject& binding, const AppBindingFile::Device& device, int id)
{
    return binding.value(DeviceTypeKey).toInt() == device.type && binding.value(DeviceNameKey).toString() == device.name
        && binding.value(ConfigIdKey).toInt() == id;
}

} // namespace

QString AppBindingFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        + QStringLiteral("/configs/game_app_configs.json");
}

AppBindingFile::AppBindingFile(QString path)
    : m_path(std::move(path))
{
}

bool AppBindingFile::read(QJsonObject* root) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    *root = document.object();
    return true;
}

bool AppBindingFile::write(const QJsonObject& root) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Failed to open file for writing:" << m_path;
        return false;
    }
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCritical() << "AppBindingFile::write(): not written:" << m_path << file.errorString();
        return false;
    }
    return true;
}

bool AppBindingFile::edit(const std::function<QJsonObject(QJsonObject)>& change) const
{
    QJsonObject root;
    return read(&root) && write(change(root));
}

QJsonObject AppBindingFile::converted(QJsonObject root, const Device& device)
{
    QJsonArray apps = root.value(AppsKey).toArray();
    for (const QJsonValue& value : root.value(OldAppsKey).toArray()) {
        QJsonObject app = value.toObject();
        const QJsonObject binding {{DeviceNameKey, device.name},
                                   {DeviceTypeKey, device.type},
                                   {ConfigIdKey, app.value(OldConfigIdKey).toInt()},
                                   {ConfigNameKey, app.value(OldConfigNameKey).toString()}};
        for (const QString& key : OldDroppedKeys)
            app.remove(key);
        app.insert(DevicesKey, QJsonArray {binding});
        apps.append(app);
    }
    root.remove(OldAppsKey);
    root.insert(AppsKey, apps);
    return root;
}

QJsonObject AppBindingFile::withoutBindings(QJsonObject root, const Device& device, int id)
{
    return editBindings(std::move(root), device, id, [](QJsonObject&) { return false; });
}

QJsonObject AppBindingFile::withRenamedBindings(QJsonObject root, const Device& device, int id, const QString& name)
{
    return editBindings(std::move(root), device, id, [&name](QJsonObject& binding) {
        binding.insert(ConfigNameKey, name);
        return true;
    });
}

QJsonObject AppBindingFile::editBindings(QJsonObject root, const Device& device, int id,
                                         const std::function<bool(QJsonObject&)>& change)
{
    QJsonArray apps;
    for (const QJsonValue& appValue : root.value(AppsKey).toArray()) {
        QJsonObject app = appValue.toObject();
        QJsonArray devices;
        for (const QJsonValue& bindingValue : app.value(DevicesKey).toArray()) {
            QJsonObject binding = bindingValue.toObject();
            if (!isBindingOf(binding, device, id) || change(binding))
                devices.append(binding);
        }
        app.insert(DevicesKey, devices);
        apps.append(app);
    }
    root.insert(AppsKey, apps);
    return root;
}
