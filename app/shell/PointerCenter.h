#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>

class ConfigManager;
class KBLightingManager;
class KBServiceManager;
class LoginManager;
class PromptManager;
class ReadDataHandler;

// Where code that was not handed a manager finds it. Owns the configuration
// translator of the open keyboard or mouse page and wires it to the data
// engine; the other managers belong to the main view and are only kept here.
class PointerCenter : public QObject
{
    Q_OBJECT
public:
    static PointerCenter& instance();

    // Releases the current translator (on the next event-loop turn, so a
    // caller still holding it is safe) and makes the one for this device
    // type: 0 keyboard, 1 mouse; other types keep no configuration file.
    void initConfigManager(int deviceType, const QString& deviceName, int chipType, ReadDataHandler* dataEngine);
    ConfigManager* getConfigManager() const { return m_configManager; }
    // Makes this translator the current one in place of the one a device
    // type gives, and takes it over: for tests that watch what pages store.
    void setConfigManager(ConfigManager* manager);
    // Stores a setting the open device took, as {key: value} under key;
    // nothing without a translator.
    void storeDeviceSetting(const QString& key, int value) const;

    void initLoginManager(LoginManager* manager) { m_loginManager = manager; }
    LoginManager* getLoginManager() const { return m_loginManager; }
    void initPromptManager(PromptManager* manager) { m_promptManager = manager; }
    PromptManager* getPromptManager() const { return m_promptManager; }
    void initKBServiceManager(KBServiceManager* manager) { m_kbServiceManager = manager; }
    KBServiceManager* getKBServiceManager() const { return m_kbServiceManager; }
    void initKBLightingManager(KBLightingManager* manager) { m_kbLightingManager = manager; }
    KBLightingManager* getKBLightingManager() const { return m_kbLightingManager; }

signals:
    // Another translator is the current one.
    void configManagerChanged();

private:
    PointerCenter() = default;

    void releaseConfigManager();
    void replaceConfigManager(ConfigManager* next);
    ConfigManager* createConfigManager(int deviceType, const QString& deviceName, int chipType);
    void connectDataEngine(ReadDataHandler* dataEngine);

    ConfigManager* m_configManager = nullptr;
    LoginManager* m_loginManager = nullptr;
    PromptManager* m_promptManager = nullptr;
    KBServiceManager* m_kbServiceManager = nullptr;
    KBLightingManager* m_kbLightingManager = nullptr;
    std::array<QMetaObject::Connection, 3> m_engineLinks;
};
