#pragma once

#include "ConfigEngine.h"

#include <QSet>

// The per-device configuration files: one JSON document per device model and
// configuration under <config location>/configs/<device>/<configuration>.json,
// and the copies written for cloud uploads under <config location>/temp/.
// One store per process; every name that becomes part of a path is checked,
// and nothing is created or deleted outside those two folders.
class DeviceConfigEngine : public ConfigEngine
{
    Q_OBJECT
public:
    static DeviceConfigEngine& instance();

    explicit DeviceConfigEngine(QObject* parent = nullptr);

    static QString configurationsFolder();
    static QString tempFolder();

    // Makes the file of that device and configuration the current one and
    // creates it (holding "{}") when missing. A refused name leaves no current
    // file, so later saves fail instead of landing in another device's file.
    bool loadConfigForDevice(const QString& deviceName, const QString& configName);

    bool checkDeviceConfig();
    static bool checkDeviceConfig(const QString& path);

    // True while the stored profile of the current device file has not been
    // written back into the device in this run. Kept per file, so opening a
    // second device still restores its own profile.
    void setIsFirstWrite(bool isFirst);
    bool isFirstWrite() const;

    // Writes the current file atomically. A file that held no readable
    // document when it was loaded is first kept beside it as "<name>.json.bad".
    bool saveDeviceConfig(const QJsonDocument& document);
    QString currentFilePath() const { return m_info->deviceConfigFilePath; }
    QJsonDocument getDeviceConfig() const;
    QJsonDocument getDeviceConfig(const QString& path) const;

    bool saveCloudDriverConfig(const QJsonDocument& document, const QString& deviceName, const QString& fileName);
    QString getCloudDriverConfigPath() const;

    bool deleteDeviceConfig(const QString& path);
    bool deleteDeviceConfig(const QString& deviceName, const QString& configName, int unused);
    // A configuration the device renamed takes its file with it: from.json
    // becomes to.json, written whole, and the current file follows. Another
    // configuration the device still lists under from keeps from.json (the
    // renamed one's is then a copy of it); one listed under to keeps to.json,
    // which the renamed one then shares, as configurations named alike do. A
    // to.json left by a configuration no longer listed is not inherited.
    struct RenameSharing
    {
        bool fromListed = false;
        bool toListed = false;
    };
    bool renameDeviceConfig(const QString& deviceName, const QString& from, const QString& to,
                            RenameSharing sharing);
    // The file of a configuration of a device model; empty for a name that
    // cannot be part of a path.
    static QString configurationFilePath(const QString& deviceName, const QString& configName);
    bool clearDirectory();

    QFileInfo deviceConfigInfo() const;
    bool clearDeviceConfig();

    // Tests start with no current file and no remembered file states.
    static void resetForTest();

private:
    enum class FileState { Present, Created, Failed };
    static FileState ensureDeviceFile(const QString& path);
    static FileState createEmptyFile(const QString& path);
    enum class Presence { MayBeMissing, Required };
    static bool isManagedPath(const QString& path);
    static bool isDeviceFolder(const QString& folder, const QString& root);
    static bool isFileOfDeviceFolder(const QString& path, const QString& root, Presence presence);
    static bool isConfigurationFile(const QString& path);
    // source's bytes, whole, in place of what target held; no source: no
    // target either.
    bool carryFile(const QString& source, const QString& target);
    static bool writeFile(const QString& path, const QByteArray& bytes, const char* failure);
    static QByteArray unreadableBytes(const QString& path);
    bool keepUnreadableCopy(const QString& path);

    // Device files whose profile needs no write-back any more: written back
    // already, or created empty.
    QSet<QString> m_settledFiles;
    // Device files loaded while they held no readable document.
    QSet<QString> m_unreadableFiles;
};
