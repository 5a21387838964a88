#pragma once

#include "core/BaseDevice.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <type_traits>
#include <utility>
#include <vector>

// Base of the configuration translators: keeps the open device's
// configuration in step with the device, turns the stored file into the map
// the data engine writes back, and the engine's read results into a document
// for upload. The registry owns the one translator and wires its signals to
// the data engine.
class ConfigManager : public QObject
{
    Q_OBJECT
public:
    ConfigManager(QString deviceName, int chipType, QObject* parent);
    ~ConfigManager() override;

    // Stores one setting that a page has just written to the device, into
    // the file of the configuration the write landed in: in a write's answer
    // (BaseDevice::answeredWriteLanding) where that write ran, whatever the
    // device object did since; otherwise where the object is now. Where
    // that file is not the one loaded, the setting waits for its name
    // (configurationFileWanted).
    virtual void setDeviceContext(const QString& key, const QVariantMap& value);
    virtual QVariantMap deviceContext(const QString& key) = 0;
    // The whole profile of fileName (the current device file when empty) as
    // the map the data engine's write tasks consume.
    virtual QVariantMap getAllDeviceContext(QString fileName) = 0;

    QString deviceName() const { return m_deviceName; }
    int chipType() const { return m_chipType; }
    QJsonObject configuration() const { return m_config; }

    bool shouldWriteConfig() const;
    void setIsFirstWrite(bool isFirst);
    bool loadConfigForDevice(const QString& configName);
    // Loads configName's file as the one of the configuration device entered
    // at entry (BaseDevice::entryCount): a setting whose write landed at that
    // entry is stored there. names, read with it by name slot, name the
    // configurations waiting settings landed in (waitingSlots): each goes to
    // its configuration's file; one that landed where no name is known goes
    // on waiting, and one in a nameless configuration has no file.
    bool loadConfigForDevice(const QString& configName, BaseDevice* device, quint64 entry,
                             const QHash<int, QString>& names = {});
    // The name slots of the configurations waiting settings landed in.
    QList<int> waitingSlots() const;
    // A translator made anew for the same model goes on with the settings
    // still waiting in the one it replaces, and the names it knew.
    void takeWaiting(ConfigManager& replaced);
    // Whether a setting waits for the name of the configuration it landed in.
    bool isWaiting() const { return !m_waiting.empty(); }
    // Asks again for the names waiting settings need.
    void askForWaitingNames();
    // Names of device's configurations by name slot, as the program read
    // them (where the device is, its list); whole: every configuration it
    // has. A setting that landed in one of them needs no further read: it
    // goes to its file at once.
    enum class Names { Some, Whole };
    void knowNames(BaseDevice* device, const QHash<int, QString>& names, Names extent = Names::Some);
    // The device took a new name for the configuration at slot, and its file
    // went with it (DeviceConfigEngine::renameDeviceConfig): the file loaded
    // follows.
    void followRename(BaseDevice* device, int slot, const QString& from, const QString& to);
    // The device deleted the configuration at slot: what landed in it has no
    // file any more, and its file, when removed, is written no more.
    void forgetConfiguration(BaseDevice* device, int slot, const QString& name, bool fileRemoved);
    // Whether the file loaded is that of the configuration the device object
    // is in (always, for a file loaded without a device).
    bool holdsCurrentConfiguration() const;
    void readDeviceData(const QString& fileName);
    bool deleteDeviceConfig();
    bool deleteDeviceConfig(const QString& deviceName, const QString& configName, int unused);
    bool clearDirectory();

    // Reads map[path[0]][path[1]]...[key] as a T; the default when a step is
    // not a map, the value is missing or null, blank (strings), or empty
    // (lists and maps). An empty key takes the map reached by the path. An int
    // read of a text that is not a number gives 0, as the conversion does.
    template<typename T>
    T getNestedTypedValueOrEmpty(const QVariantMap& map, const QStringList& path, const QString& key,
                                 const T& defaultValue) const;

public slots:
    virtual void onDeviceData(const QVariantMap& dataMap, const QString& fileName);

signals:
    void requestDeviceData(QString fileName = QString());
    void writeDeviceData(QVariantMap dataMap, int writeType);
    void cloudConfigSaved();
    // A setting waits: the device object has left the configuration whose
    // file is loaded, and the file of the one it is in is wanted.
    void configurationFileWanted();
    // No setting waits any more.
    void waitingEnded();

protected:
    // A setting into the configuration document, in the translator's format.
    virtual void applyChange(const QString& key, const QVariantMap& value, QJsonObject& json) const = 0;
    // Puts value under key in the configuration and saves the whole object.
    bool storeSetting(const QString& key, const QJsonValue& value);
    // Writes the configuration into the file this translator loaded, and only
    // there: before a load, or once another translator made another file
    // current, the configuration stays in memory.
    bool saveConfiguration();
    // The value stored under key in the file this translator loaded.
    QJsonValue storedSetting(const QString& key) const;
    // The file at fileName, or the one this translator loaded when empty.
    QJsonDocument loadProfile(const QString& fileName) const;
    // Writes the upload copy and announces it when it is on disk.
    bool saveUploadCopy(const QJsonDocument& document, const QString& fileName);

    QString m_deviceName;
    int m_chipType;
    QJsonObject m_config;

private:
    QString m_loadedPath;
    // The device object whose configuration the file follows, and its entry
    // count as the file was chosen; not followed: no device.
    bool m_follows = false;
    QPointer<BaseDevice> m_device;
    quint64 m_loadedEntry = 0;
    QString m_loadedName;
    // Settings whose write landed in a configuration whose file was not
    // known yet, oldest first.
    struct Waiting
    {
        BaseDevice::Landing landing;
        QString key;
        QVariantMap value;
    };
    std::vector<Waiting> m_waiting;
    // Configuration names of one device object, by name slot.
    QPointer<BaseDevice> m_namesOf;
    QHash<int, QString> m_names;

    BaseDevice::Landing landingOfStore() const;
    void learnNames(BaseDevice* device, const QHash<int, QString>& names, Names extent);
    // Whether a file was just loaded for the configuration the device is in,
    // which takes what landed where the object knew no configuration.
    enum class Placing { Loaded, Named };
    // The file a waiting setting goes to: empty while unknown.
    QString fileOf(const BaseDevice::Landing& landing, const QHash<int, QString>& names, Placing placing) const;
    // Stores into their files the waiting settings whose configuration is
    // named now; asks for the others' names.
    void storeWaiting(const QHash<int, QString>& names, Placing placing);
    // Into another configuration's file, the loaded one kept current.
    void storeInFile(const QString& configName, const Waiting& setting);

    static QVariant nestedValue(const QVariantMap& map, const QStringList& path, const QString& key);
};

template<typename T>
T ConfigManager::getNestedTypedValueOrEmpty(const QVariantMap& map, const QStringList& path, const QString& key,
                                            const T& defaultValue) const
{
    static_assert(
        std::is_same_v<
            T, QString> || std::is_same_v<T, int> || std::is_same_v<T, QVariantList> || std::is_same_v<T, QVariantMap>,
        "nested reads come as QString, int, QVariantList or QVariantMap");
    const QVariant candidate = nestedValue(map, path, key);
    if (!candidate.isValid() || candidate.isNull() || !candidate.canConvert<T>())
        return defaultValue;
    const T value = candidate.value<T>();
    if constexpr (std::is_same_v<T, int>)
        return value;
    else if constexpr (std::is_same_v<T, QString>)
        return value.trimmed().isEmpty() ? defaultValue : value;
    else
        return value.isEmpty() ? defaultValue : value;
}
