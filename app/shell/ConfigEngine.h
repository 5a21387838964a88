#pragma once

#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QObject>
#include <QSharedPointer>

class QTranslator;
class SettingsDocument;

// The application settings file config.json: one key at a time, with a
// fallback to the default settings that ship beside the program. Every store
// on the same file shares its document (SettingsDocument), and configChanged
// reports the writes of all of them.
class ConfigEngine : public QObject
{
    Q_OBJECT
public:
    struct TavixInfo
    {
        QString appVersion;
        QString appVersionType;
        QString appVer2ConfigPath;
        QString appVer3ConfigPath;
        QString appLanguagePath;
        QString appExtendPath;
        QString appUpdateFilePath;
        QString appOutsideFilePath;
        QString tavixDriverVersionsFilePath;
        QString tavixDriverVersionsURLFilePath;
        QString firmwareVersionsFilePath;
        QString firmwareVersionsURLFilePath;
        QString configFilePath;
        QString defaultConfigFilePath;
        QString deviceConfigFilePath;
        QString cloudDriverConfigPath;
        QJsonDocument deviceConfigDocument;
    };

    explicit ConfigEngine(QObject* parent = nullptr);
    ~ConfigEngine() override;

    void setAppInfo(const QHash<QString, QString>& info);
    bool checkConfig();
    bool checkConfig(const QString& path);

    // Reads one key. With fallback, a key missing from config.json is taken
    // from the default settings, stored, and returned with its own JSON type.
    QJsonValue context(const QString& key, bool fallback = false);
    // Writes one key by rewriting the whole file; configChanged follows even
    // when the write failed, which the result reports. Without a settings
    // file (before setAppInfo) nothing is written.
    bool setContext(const QString& key, const QJsonValue& value);
    bool saveConfig(const QJsonDocument& document);

    QTranslator* translator() const { return m_translator; }
    const TavixInfo& info() const { return *m_info; }

    static QString appRunPath();
    static QString configBasePath();
    static QString localBasePath();

    QString getConfigPath() const;
    QFileInfo configInfo() const;
    QFileInfo defaultConfigInfo() const;
    static bool createConfigFile(const QString& path);

    // The folder that holds the default settings: "default" beside the
    // program unless set otherwise (tests point it at a fixture).
    static QString defaultConfigFolder();
    static void setDefaultConfigFolder(const QString& folder);

signals:
    void configChanged(QString key);

protected:
    TavixInfo* m_info;

private:
    void attachSettings();
    QJsonDocument currentDocument() const;
    QJsonValue defaultValue(const QString& key, bool* defaultsReadable) const;

    QTranslator* m_translator;
    QSharedPointer<SettingsDocument> m_settings;
};
