#pragma once

#include <QJsonObject>
#include <QString>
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
    QString defaultConfigFolder() const { return m_defaults.path(); }

    void writeDefaultConfig(const QJsonObject& values) const;
    void writeConfig(const QByteArray& bytes) const;
    QByteArray readConfig() const;

private:
    void wipe() const;

    QTemporaryDir m_defaults;
};
