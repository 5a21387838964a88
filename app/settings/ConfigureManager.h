#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class MQuickView;
class PromptManager;

// The configurations page ("configure_Manager"): the open device's stored
// configurations, its cloud profiles and the application bindings. Until a
// device is bound there is no configuration to read, switch or change: the
// operations change nothing, and those with a result report failure.
class ConfigureManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString curConfigName READ curConfigName WRITE setCurConfigName NOTIFY curConfigNameChanged)
    Q_PROPERTY(int currentDeviceID READ currentDeviceID WRITE setCurrentDeviceID NOTIFY currentDeviceIDChanged)
public:
    static constexpr int NoConfiguration = -1;

    ConfigureManager(MQuickView* view, PromptManager* promptManager, QObject* parent = nullptr);

    QString curConfigName() const { return m_curConfigName; }
    void setCurConfigName(const QString& name);
    int currentDeviceID() const { return m_currentDeviceID; }
    void setCurrentDeviceID(int id);

    // The configuration the device uses, NoConfiguration without a device.
    Q_INVOKABLE int getDeviceCurConfig() const { return NoConfiguration; }
    // Binds the page to a device row; a row whose device is not listed
    // leaves the page without a current configuration.
    Q_INVOKABLE void initDevice(const QVariantMap& map);
    Q_INVOKABLE void changeTip() { }
    Q_INVOKABLE void readDeviceProfile(const QString& profileName) { Q_UNUSED(profileName) }
    Q_INVOKABLE void downloadConfig(int index) { Q_UNUSED(index) }
    Q_INVOKABLE void deleteConfig(int index) { Q_UNUSED(index) }
    Q_INVOKABLE bool deleteDeviceConfigInfo(int index);
    Q_INVOKABLE void deleteGameAppConfigInfo(int id) { Q_UNUSED(id) }
    // Drops the application bindings of the open device's configuration id.
    Q_INVOKABLE void deleteGameConfigById(int id) { Q_UNUSED(id) }
    Q_INVOKABLE bool addDeviceConfigInfo(const QVariantMap& configInfo);
    Q_INVOKABLE bool setDeviceConfigName(const QString& name);

signals:
    void curConfigNameChanged();
    void currentDeviceIDChanged();
    // Percent of a whole-profile read or write; 100 at the end.
    void progressChanged(int progress);
    // The device's configuration was switched or one was deleted: every
    // device page loads itself again.
    void changeConfigureTip();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<PromptManager> m_promptManager;
    QString m_curConfigName;
    int m_currentDeviceID = -1;
};
