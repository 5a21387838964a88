#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A clean application environment for one test: the application's config
// and data locations (test-mode standard paths) start empty, and the default
// settings come from a temporary folder instead of beside the test binary.
class TestAppEnvironment
{
public:
    TestAppEnvironment();
    ~TestAppEnvironment();

    QString configLocation() const;
    QString configFilePath() const;
    // The folder beside config.json that holds one folder per device model.
    QString configurationsFolder() const;
    QString defaultConfigFolder() const { return m_defaults.path(); }
    // The AI assistant application's list of AI tools beside the program's
    // data folder; removed with the rest.
    static QString aiToolListPath();

    void writeDefaultConfig(const QJsonObject& values) const;
    void writeConfig(const QByteArray& bytes) const;
    QByteArray readConfig() const;

    // Any file, its folder made when missing.
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // Every file below folder, relative to it, sorted.
    static QStringList filesBelow(const QString& folder);

private:
    void wipe() const;

    QTemporaryDir m_defaults;
};
