#include "TestAppEnvironment.h"

#include "mouse/AiToolList.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/DeviceConfigEngine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

TestAppEnvironment::TestAppEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    wipe();
    DeviceConfigEngine::resetForTest();
    ConfigEngine::setDefaultConfigFolder(m_defaults.path());
}

TestAppEnvironment::~TestAppEnvironment()
{
    ConfigEngine::setDefaultConfigFolder(QString());
    DeviceConfigEngine::resetForTest();
    wipe();
}

void TestAppEnvironment::wipe() const
{
    const QStringList folders {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                               QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                               QFileInfo(aiToolListPath()).absolutePath()};
    for (const QString& path : folders) {
        // Only ever below the test-mode home.
        if (path.contains(QLatin1String("/.qttest/")))
            QDir(path).removeRecursively();
    }
}

QString TestAppEnvironment::aiToolListPath()
{
    return AiToolList::path();
}

QString TestAppEnvironment::configLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString TestAppEnvironment::configFilePath() const
{
    return configurationsFolder() + QStringLiteral("/config.json");
}

QString TestAppEnvironment::configurationsFolder() const
{
    return configLocation() + QLatin1Char('/') + AppVer3ConfigPath;
}

void TestAppEnvironment::writeDefaultConfig(const QJsonObject& values) const
{
    QFile file(m_defaults.path() + QStringLiteral("/config.json"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(values).toJson());
}

void TestAppEnvironment::writeConfig(const QByteArray& bytes) const
{
    writeFile(configFilePath(), bytes);
}

QByteArray TestAppEnvironment::readConfig() const
{
    return readFile(configFilePath());
}

void TestAppEnvironment::writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TestAppEnvironment::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestAppEnvironment::filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}
