#include "TestAppEnvironment.h"

#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

TestAppEnvironment::TestAppEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    wipe();
    ConfigEngine::setDefaultConfigFolder(m_defaults.path());
}

TestAppEnvironment::~TestAppEnvironment()
{
    ConfigEngine::setDefaultConfigFolder(QString());
    wipe();
}

void TestAppEnvironment::wipe() const
{
    for (auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppLocalDataLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        // Only ever below the test-mode home.
        if (path.contains(QLatin1String("/.qttest/")))
            QDir(path).removeRecursively();
    }
}

QString TestAppEnvironment::configLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString TestAppEnvironment::configFilePath() const
{
    return configLocation() + QLatin1Char('/') + AppVer3ConfigPath + QStringLiteral("/config.json");
}

void TestAppEnvironment::writeDefaultConfig(const QJsonObject& values) const
{
    QFile file(m_defaults.path() + QStringLiteral("/config.json"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(values).toJson());
}

void TestAppEnvironment::writeConfig(const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
    QFile file(configFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TestAppEnvironment::readConfig() const
{
    QFile file(configFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
