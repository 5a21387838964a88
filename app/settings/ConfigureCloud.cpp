// The cloud profiles of the configurations page.
#include "CloudProfileClient.h"
#include "ConfigureManager.h"
#include "ConfigureTiming.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/SafeName.h"
#include "shell/models/CloudProfileModel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

const QString UploadSuffix = QStringLiteral("_upload.json");
const QString DownloadSuffix = QStringLiteral("_download.json");
// The write of a downloaded profile, as the data engine tells it apart.
constexpr int CloudWrite = 0;

const char* const NoDevice = QT_TRANSLATE_NOOP("ConfigureManager", "Choose a keyboard or mouse first");
const char* const UnsafeName =
    QT_TRANSLATE_NOOP("ConfigureManager", "The profile name cannot contain a slash, \"..\" or a control character");

} // namespace

QString ConfigureManager::token() const
{
    return m_view ? m_view->token() : QString();
}

QString ConfigureManager::cloudFilePath(const QString& name, const QString& suffix) const
{
    return DeviceConfigEngine::tempFolder() + QLatin1Char('/') + m_deviceName + QLatin1Char('/') + name + suffix;
}

void ConfigureManager::cloudFailure(const char* text)
{
    toast(QStringLiteral("error"), text);
    setError(QString::fromLatin1(text));
    emit errorOccur();
}

void ConfigureManager::readDeviceProfile(const QString& profileName)
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    if (!translator) {
        cloudFailure(NoDevice);
        return;
    }
    setIsReadyToRead(true);
    emit progressChanged(0);
    // The translator names an unnamed profile after the device.
    const QString name = profileName.isEmpty() ? m_deviceName : profileName;
    if (!isSafePathName(m_deviceName) || !isSafePathName(name)) {
        cloudFailure(UnsafeName);
        return;
    }
    QFile::remove(cloudFilePath(name, UploadSuffix));
    disconnect(translator, &ConfigManager::cloudConfigSaved, this, nullptr);
    connect(translator, &ConfigManager::cloudConfigSaved, this, &ConfigureManager::uploadConfig);
    translator->readDeviceData(profileName);
}

void ConfigureManager::uploadConfig()
{
    const QString path = DeviceConfigEngine::instance().getCloudDriverConfigPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCritical() << "ConfigureManager::uploadConfig(): cannot read" << path << file.errorString();
        cloudFailure(QT_TR_NOOP("Failed to upload the profile"));
        return;
    }
    const QByteArray profile = file.readAll();
    file.close();

    const CloudProfileClient client(token());
    const CloudProfileClient::Reply uploaded = client.upload(profile);
    const QString filePath = uploaded.data.toMap().value(QStringLiteral("filePath")).toString();
    if (!uploaded.ok || filePath.isEmpty()) {
        qCritical() << "ConfigureManager::uploadConfig(): upload refused:" << uploaded.body;
        cloudFailure(QT_TR_NOOP("Failed to upload the profile"));
        return;
    }
    const CloudProfileClient::Reply saved = client.save(filePath, m_deviceName, QFileInfo(path).fileName());
    if (!saved.ok) {
        qCritical() << "ConfigureManager::uploadConfig(): save refused:" << saved.body;
        cloudFailure(QT_TR_NOOP("Failed to upload the cloud profile path"));
        return;
    }
    toast(QStringLiteral("normal"), QT_TR_NOOP("Succeed to upload the cloud profile path"));
}

void ConfigureManager::getCloudProfileList()
{
    const CloudProfileClient::Reply reply = CloudProfileClient(token()).list(m_deviceName);
    // No transfer runs: the progress pop-up is left alone.
    if (!reply.ok) {
        qCritical() << "ConfigureManager::getCloudProfileList(): refused:" << reply.body;
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to get the list of cloud profiles"));
        return;
    }
    m_cloudProfileModel->clearAll();
    for (const ModelRows::CloudProfile& row : CloudProfileClient::profilesOf(reply.data))
        m_cloudProfileModel->append(row.ID, row.device, row.profile, row.date, row.path);
}

void ConfigureManager::downloadConfig(int index)
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    if (!translator) {
        cloudFailure(NoDevice);
        return;
    }
    if (!m_cloudProfileModel->isRow(index) || !isSafePathName(m_deviceName)) {
        cloudFailure(QT_TR_NOOP("Failed to download the profile"));
        return;
    }
    setIsReadyToRead(false);
    emit progressChanged(0);
    // Copied: the list may change while the request waits.
    const ModelRows::CloudProfile row = m_cloudProfileModel->rows().at(index);
    const QString name = isSafePathName(row.profile) ? row.profile : QStringLiteral("profile_%1").arg(row.ID);

    // A failed download leaves no older file of that name for the translator.
    const QString path = cloudFilePath(name, DownloadSuffix);
    QFile::remove(path);
    const QJsonDocument document = CloudProfileClient(token()).download(row.path);
    if (document.isNull()) {
        cloudFailure(QT_TR_NOOP("Failed to download the profile"));
        return;
    }
    if (!writeDownload(path, document)) {
        cloudFailure(QT_TR_NOOP("Failed to save the downloaded profile"));
        return;
    }
    const QVariantMap data = translator->getAllDeviceContext(path);
    if (data.isEmpty()) {
        cloudFailure(QT_TR_NOOP("The downloaded profile holds no settings of this device"));
        return;
    }
    emit translator->writeDeviceData(data, CloudWrite);
}

bool ConfigureManager::writeDownload(const QString& path, const QJsonDocument& document)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(document.toJson(QJsonDocument::Indented));
    if (file.commit())
        return true;
    qCritical() << "ConfigureManager: downloaded profile not written:" << path << file.errorString();
    return false;
}

void ConfigureManager::deleteConfig(int index)
{
    if (!m_cloudProfileModel->isRow(index))
        return;
    const int id = m_cloudProfileModel->rows().at(index).ID;
    const CloudProfileClient client(token());
    CloudProfileClient::Reply reply;
    for (int attempt = 0; attempt < ConfigureTiming::CloudDeleteTries && !reply.answered; ++attempt)
        reply = client.remove(id);
    if (!reply.ok) {
        qCritical() << "ConfigureManager::deleteConfig(): refused:" << reply.body;
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to delete the profile"));
        return;
    }
    m_cloudProfileModel->removeAtIndex(m_cloudProfileModel->rowOfId(id));
    toast(QStringLiteral("normal"), QT_TR_NOOP("Succeed to delete the profile"));
}

void ConfigureManager::renameConfig(int index, const QString& name)
{
    if (!m_cloudProfileModel->isRow(index) || m_cloudProfileModel->rows().at(index).profile == name)
        return;
    // The name comes back as a download's file name.
    if (!isSafePathName(name)) {
        toast(QStringLiteral("error"), UnsafeName);
        return;
    }
    const int id = m_cloudProfileModel->rows().at(index).ID;
    const CloudProfileClient::Reply reply = CloudProfileClient(token()).rename(id, name);
    if (!reply.ok) {
        qCritical() << "ConfigureManager::renameConfig(): refused:" << reply.body;
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to rename the profile"));
        return;
    }
    m_cloudProfileModel->setProfileName(m_cloudProfileModel->rowOfId(id), name);
    toast(QStringLiteral("normal"), QT_TR_NOOP("Succeed to rename the profile"));
}
