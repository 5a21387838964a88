#include "ConfigEngine.h"

#include "Engine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>

namespace {

QString s_defaultConfigFolder;

const QString kConfigFileName = QStringLiteral("config.json");
const QString kBackupSuffix = QStringLiteral(".bak");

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

QJsonDocument ConfigEngine::currentDocument() const
{
    if (!m_info->configDocument.isNull())
        return m_info->configDocument;
    return Engine::loadJsonConfig(m_info->configFilePath);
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
    const QJsonDocument document = currentDocument();
    if (!document.isObject())
        keepUnreadableConfig();
    QJsonObject object = document.object();
    object.insert(key, value);
    const bool saved = saveConfig(QJsonDocument(object));
    emit configChanged(key);
    return saved;
}

bool ConfigEngine::saveConfig(const QJsonDocument& document)
{
    m_info->configDocument = document;
    QSaveFile file(m_info->configFilePath);
    if (file.open(QIODevice::WriteOnly) && file.write(document.toJson()) >= 0 && file.commit())
        return true;
    qCritical() << "config is not created:" << m_info->configFilePath << file.errorString();
    return false;
}

// A config.json that holds something other than a JSON object is about to be
// replaced; keep its bytes so that no setting is silently lost.
void ConfigEngine::keepUnreadableConfig() const
{
    const QString path = m_info->configFilePath;
    const QFileInfo fileInfo(path);
    if (!fileInfo.isFile() || fileInfo.size() == 0)
        return;
    const QString backup = path + kBackupSuffix;
    QFile::remove(backup);
    if (!QFile::copy(path, backup))
        qCritical() << "Could not keep the unreadable settings file as" << backup;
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
