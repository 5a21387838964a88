#include "ConfigEngine.h"

#include "Engine.h"
#include "SettingsDocument.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTranslator>

namespace {

QString s_defaultConfigFolder;

const QString kConfigFileName = QStringLiteral("config.json");

} // namespace

ConfigEngine::ConfigEngine(QObject* parent)
    : QObject(parent)
    , m_info(new TavixInfo)
    , m_translator(new QTranslator(this))
{
}

ConfigEngine::~ConfigEngine()
{
    delete m_info;
}

void ConfigEngine::setAppInfo(const QHash<QString, QString>& info)
{
    m_info->appVersion = info.value(QStringLiteral("AppVersion"));
    m_info->appVersionType = info.value(QStringLiteral("AppVersionType"));
    m_info->appVer2ConfigPath = info.value(QStringLiteral("AppVer2ConfigPath"));
    m_info->appVer3ConfigPath = info.value(QStringLiteral("AppVer3ConfigPath"));
    m_info->appLanguagePath = info.value(QStringLiteral("AppLanguagePath"));
    m_info->appExtendPath = info.value(QStringLiteral("AppExtendPath"));
    m_info->appUpdateFilePath = info.value(QStringLiteral("AppUpdateFilePath"));
    m_info->appOutsideFilePath = info.value(QStringLiteral("AppOutsideFilePath"));
    m_info->tavixDriverVersionsFilePath = info.value(QStringLiteral("TavixDriverVersionsFilePath"));
    m_info->tavixDriverVersionsURLFilePath = info.value(QStringLiteral("TavixDriverVersionsURLFilePath"));
    m_info->firmwareVersionsFilePath = info.value(QStringLiteral("FirmwareVersionsFilePath"));
    m_info->firmwareVersionsURLFilePath = info.value(QStringLiteral("FirmwareVersionsURLFilePath"));

    m_info->configFilePath =
        configBasePath() + QLatin1Char('/') + m_info->appVer3ConfigPath + QLatin1Char('/') + kConfigFileName;
    m_info->defaultConfigFilePath = defaultConfigFolder() + QLatin1Char('/') + kConfigFileName;
    attachSettings();

    if (!checkConfig())
        qDebug() << "Create User Config Error.";
}

bool ConfigEngine::checkConfig()
{
    return checkConfig(m_info->configFilePath);
}

bool ConfigEngine::checkConfig(const QString& path)
{
    const QFileInfo fileInfo(path);
    if (fileInfo.isFile())
        return true;
    QDir folder(fileInfo.absolutePath());
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return false;
    if (fileInfo.exists())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "config is not created:" << file.errorString();
        return false;
    }
    file.write("{}");
    return true;
}

void ConfigEngine::attachSettings()
{
    if (m_settings)
        m_settings->disconnect(this);
    m_settings = SettingsDocument::forFile(m_info->configFilePath);
    connect(m_settings.data(), &SettingsDocument::changed, this, &ConfigEngine::configChanged);
}

QJsonDocument ConfigEngine::currentDocument() const
{
    return m_settings ? m_settings->document() : QJsonDocument();
}

QJsonValue ConfigEngine::defaultValue(const QString& key, bool* defaultsReadable) const
{
    const QJsonDocument defaults = Engine::loadJsonConfig(m_info->defaultConfigFilePath);
    *defaultsReadable = defaults.isObject();
    return defaults.object().value(key);
}

QJsonValue ConfigEngine::context(const QString& key, bool fallback)
{
    const QJsonDocument document = currentDocument();
    if (document.isObject()) {
        const QJsonValue value = document.object().value(key);
        if (!value.isUndefined() || !fallback)
            return value;
        bool defaultsReadable = false;
        const QJsonValue byDefault = defaultValue(key, &defaultsReadable);
        if (!defaultsReadable)
            return QJsonValue(QString());
        // A key missing from both files changes nothing, so nothing is written.
        if (!byDefault.isUndefined())
            setContext(key, byDefault);
        return byDefault;
    }

    // config.json is missing or not an object. The default still comes back
    // with its own type; the unreadable file is kept aside when replaced.
    if (fallback) {
        bool defaultsReadable = false;
        const QJsonValue byDefault = defaultValue(key, &defaultsReadable);
        if (!byDefault.isUndefined()) {
            setContext(key, byDefault);
            return byDefault;
        }
    }
    return QJsonValue(QString());
}

bool ConfigEngine::setContext(const QString& key, const QJsonValue& value)
{
    if (m_settings)
        return m_settings->setValue(key, value);
    qCritical() << "config is not created: no settings file";
    emit configChanged(key);
    return false;
}

bool ConfigEngine::saveConfig(const QJsonDocument& document)
{
    if (m_settings)
        return m_settings->save(document);
    qCritical() << "config is not created: no settings file";
    return false;
}

QString ConfigEngine::appRunPath()
{
    return QCoreApplication::applicationDirPath();
}

QString ConfigEngine::configBasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString ConfigEngine::localBasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString ConfigEngine::getConfigPath() const
{
    return QFileInfo(m_info->configFilePath).absolutePath();
}

QFileInfo ConfigEngine::configInfo() const
{
    return QFileInfo(m_info->configFilePath);
}

QFileInfo ConfigEngine::defaultConfigInfo() const
{
    return QFileInfo(m_info->defaultConfigFilePath);
}

bool ConfigEngine::createConfigFile(const QString& path)
{
    const QFileInfo fileInfo(path);
    QDir folder(fileInfo.absolutePath());
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return false;
    if (fileInfo.exists())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.flush();
    return true;
}

QString ConfigEngine::defaultConfigFolder()
{
    if (!s_defaultConfigFolder.isEmpty())
        return s_defaultConfigFolder;
    return appRunPath() + QStringLiteral("/default");
}

void ConfigEngine::setDefaultConfigFolder(const QString& folder)
{
    s_defaultConfigFolder = folder;
}
