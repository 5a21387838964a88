// The games-and-apps bindings of the configurations page.
#include "ConfigureManager.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "shell/models/AppModel.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

constexpr int IconSize = 32;

QString comparablePath(const QString& path)
{
    return path.trimmed().toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QVariantMap dataMapOf(const QVariantMap& result)
{
    return result.value(QStringLiteral("DataMap")).toMap();
}

QVector<SubConfigModel::SubConfig> bindingRows(const SubConfigModel* bindings)
{
    return bindings ? bindings->rows() : QVector<SubConfigModel::SubConfig>();
}

// A device with a single slot has no other configuration to go back from.
// Where the device's requests run: a keyboard's switch pauses.
void restoreDefault(BaseDevice* device)
{
    if (dataMapOf(device->getSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt() < 2)
        return;
    const QVariantMap standard = device->getDefaultConfig();
    if (standard.value(QStringLiteral("code")).toInt() == 1)
        device->setCurConfig(dataMapOf(standard).value(QStringLiteral("ID")).toInt());
}

} // namespace

SubConfigModel* ConfigureManager::bindingsOfApp(int row) const
{
    return m_appModel->subConfigModelAtIndex(row);
}

void ConfigureManager::addGameConfiguration(const QString& appName, const QString& appPath, const QString& appIcon,
                                            const QString& windowTitle, bool configed)
{
    Q_UNUSED(configed)
    m_appModel->append(appName, appIcon, appPath, windowTitle, new SubConfigModel);
    saveGameConfigsToJson();
}

void ConfigureManager::deleteGameAppConfigInfo(int id)
{
    if (!m_appModel->isRow(id))
        return;
    // The details of that application may be open.
    if (id == m_appID) {
        setSubConfigModel(nullptr);
        setAppID(-1);
    }
    m_appModel->removeAtIndex(id);
    saveGameConfigsToJson();
}

void ConfigureManager::deleteBindingConfig(int id)
{
    SubConfigModel* bindings = bindingsOfApp(m_appID);
    if (!bindings || !bindings->isRow(id))
        return;
    bindings->deleteAtIndex(id);
    saveGameConfigsToJson();
}

void ConfigureManager::updateGameAppConfigure(int index, int deviceConfigId, const QString& configName)
{
    SubConfigModel* bindings = bindingsOfApp(index);
    // Only a configuration the bound device lists can be bound.
    if (!bindings || m_deviceName.isEmpty() || !m_usedConfigIds.contains(deviceConfigId))
        return;
    bindings->updateConfigInfo(m_deviceName, m_deviceType, deviceConfigId, configName);
    saveGameConfigsToJson();
}

void ConfigureManager::setAllDeviceConfig(int index)
{
    if (!m_deviceHandler)
        return;
    const QList<QPointer<DeviceInfo>> records = m_deviceHandler->getDevicesInfoList();
    if (index < 0) {
        QSet<QString> bound;
        for (const AppModel::App& app : m_appModel->rows()) {
            for (const SubConfigModel::SubConfig& binding : bindingRows(app.config))
                bound.insert(binding.deviceName);
        }
        for (const QPointer<DeviceInfo>& record : records) {
            if (record && record->getDevice() && bound.contains(record->getDeviceDataInfo().deviceName))
                switchBound(record->getDevice(), RequestEffect::changeEvery(),
                            [](BaseDevice& device) { restoreDefault(&device); });
        }
        return;
    }
    for (const SubConfigModel::SubConfig& binding : bindingRows(bindingsOfApp(index))) {
        if (binding.configID < 0)
            continue;
        for (const QPointer<DeviceInfo>& record : records) {
            if (record && record->getDevice() && record->getDeviceDataInfo().deviceName == binding.deviceName)
                switchBound(record->getDevice(), RequestEffect::switchConfiguration(),
                            [id = binding.configID](BaseDevice& device) { device.setCurConfig(id); });
        }
    }
}

// The window shows where the device it is bound to ended, as after every
// switch the program makes.
void ConfigureManager::switchBound(BaseDevice* device, const RequestEffect& effect,
                                   const std::function<void(BaseDevice&)>& to)
{
    const QPointer<BaseDevice> asked(device);
    device->askWrite(
        this,
        [to](BaseDevice& switched) {
            to(switched);
            return true;
        },
        [this, asked](bool) {
            if (asked && asked == m_currentDevice)
                showDeviceConfiguration();
        },
        effect);
}

bool ConfigureManager::fuzzyComparePaths(const QString& str1, const QString& str2) const
{
    return comparablePath(str1) == comparablePath(str2);
}

QString ConfigureManager::convertIconToBase64(const QIcon& icon)
{
    const QImage image = icon.pixmap(IconSize, IconSize, QIcon::Normal, QIcon::Off).toImage();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(buffer.data().toBase64());
}
