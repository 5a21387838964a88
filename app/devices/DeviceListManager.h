#pragma once

#include "DeviceHandler.h"
#include "DeviceManager.h"
#include "DevicePairManager.h"
#include "HomeAdvertisements.h"
#include "settings/ConfigureManager.h"
#include "shell/TimedSteps.h"
#include "shell/models/DeviceModel.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

class AiAssistantManager;
class BaseDevice;
class ConfigEngine;
class DeviceInfo;
class LanguageManager;
class MQuickView;
class PromptManager;
class ReadDataHandler;

// The home page's controller ("device_list_HL") and the owner of the device
// machinery that lives as long as the window: the discovery thread, the
// device-data thread, the device list model that the home page and the tray
// show, and the page managers it publishes for the QML (the device page, the
// configurations page, receiver pairing, the assistant). It keeps the rows in
// step with the discovered devices, appends the advertisement cards after
// them, and forwards the notices the listed devices give of changes they made
// by themselves.
class DeviceListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceModel* deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(int adCount READ adCount WRITE setAdCount NOTIFY adCountChanged)
public:
    DeviceListManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                      QObject* parent = nullptr);
    ~DeviceListManager() override;

    // 2 (internet-bar devices) in the internet-bar edition, 1 otherwise.
    static int discoveryMode(const QString& edition);

    // Null once the model is gone.
    DeviceModel* deviceModel() const { return m_deviceModel; }
    ConfigureManager* configureManager() const { return m_configureManager; }
    DeviceManager* deviceManager() const { return m_deviceManager; }
    DevicePairManager* pairManager() const { return m_pairManager; }
    DeviceHandler* deviceHandler() const { return m_deviceHandler; }
    ReadDataHandler* dataHandler() const { return m_dataHandler; }

    int currentIndex() const { return m_currentIndex; }
    // Also reloads productSeries and configType for the new row.
    void setCurrentIndex(int index);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString& series);
    int configType() const { return m_configType; }
    void setConfigType(int type);
    int adCount() const { return m_adCount; }
    void setAdCount(int count);

    // From the model's device profile: {"productSeries": its edition word,
    // "configType": its configuration scheme}; empty when the profile cannot
    // be used.
    Q_INVOKABLE static QVariantMap loadDeviceParams(const QString& deviceName);
    // The same for the row at currentIndex, into productSeries and
    // configType; a model without a usable profile is one of the ordinary
    // editions without a scheme. Outside the rows nothing happens.
    Q_INVOKABLE void loadDeviceParams();
    // The base name of the model's pictures; the model name itself when the
    // profile cannot be used, empty when it names no picture.
    Q_INVOKABLE static QString getDeviceImg(const QString& deviceName);
    // The start of a row's type icon name, by device type and connection.
    static QString getDeviceTypeImg(int deviceType, const QString& connectType);

    // The path of the device whose page is open: when it leaves the list,
    // the page is closed. Back on the home page, it is the device just left.
    Q_INVOKABLE void setCurrentPath(const QString& path) { m_currentPath = path; }
    Q_INVOKABLE QString currentPath() const { return m_currentPath; }
    // Whether discovery lists a device connected several ways once (the
    // receiver pairing page wants every connection).
    Q_INVOKABLE void setIsFilterDevices(bool isFilterDevices) { m_deviceHandler->setIsFilterDevices(isFilterDevices); }
    Q_INVOKABLE QString reCurConfigure() const;
    // Replaces the advertisement cards with fresh ones from the server,
    // unless the user switched them off for this program version. The cards
    // arrive later, after the device rows.
    Q_INVOKABLE void getHomeAdInfo();
    Q_INVOKABLE void clearHomeAdInfo();
    // Writes each listed device's current configuration name into its row,
    // once the worker has read it.
    Q_INVOKABLE void initCurConfig();

public slots:
    void slotDeviceListChanged();
    void slotDeviceDataChanged(DeviceDataInfo dataInfo);
    void slotInternetDeviceDataChanged(DeviceDataInfo dataInfo, int pid, bool connectStatus);
    void slotDeleteDeviceConfig(QString deviceName, QString configName);
    // Switches each device by its profile's configuration scheme, on the
    // worker; logStateChanged follows each configuration switch.
    void onLogStateChanged(int permission, bool in);

signals:
    void deviceModelChanged();
    void deviceListChanged();
    void deviceDisconnection();
    void scaleFactorChanged(float scaleFactor);
    void deviceImgChanged();
    void currentIndexChanged();
    void trayDeviceInfo(DeviceDataInfo dataInfo);
    void logStateChanged(int permission, bool in);
    void productSeriesChanged();
    void configTypeChanged();
    // A device switched, by itself, its configuration, rapid-trigger
    // setting, DPI or report rate.
    void emitConfigChange(QVariantMap map);
    void rtChanged(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);
    void adCountChanged();
    void audioDriverNeedRestart();

private:
    void stopDecodingReports();
    void finishWrites(QDeadlineTimer deadline);
    void closeDevices(QDeadlineTimer deadline);
    void connectDiscovery();
    void createPageManagers();
    void publish();
    void autoLogin();
    void appendAdvertisements(const QList<DeviceDataInfo>& rows);
    bool advertisementsSwitchedOff();

    // The per-device steps of a rebuild. Each step after addRow waits its
    // turn on m_rebuild, after the device opened, and is skipped for a
    // device that left meanwhile.
    void addRow(DeviceInfo* record);
    void forwardNotices(BaseDevice* device);
    void prepareDevice(DeviceInfo* record);
    void queueStep(TimedSteps& steps, int pauseMs, DeviceInfo* record, void (DeviceListManager::*step)(DeviceInfo*));
    void askBattery(DeviceInfo* record);
    void takeBleName(DeviceInfo* record);
    void enterAdminMode(DeviceInfo* record);
    void setTestModes(DeviceInfo* record);
    void standForPairedDevice(DeviceInfo* record);
    static bool hasConfigOffset(DeviceInfo* record);
    void applyConfigOffset(DeviceInfo* record);
    void finishRebuild(bool anyDevice, bool openedListed);
    bool relabel(DeviceInfo* record, DeviceDataInfo& row, int pid);
    void restoreReceiver(DeviceDataInfo& row);
    void showInternetUpdate(const DeviceDataInfo& dataInfo);
    static std::optional<QString> readCurrentConfigName(BaseDevice& device);
    static void useAccountCopies(BaseDevice& device, bool administrator);
    void learnConfigName(DeviceInfo* record);
    // Reads the device's current configuration name and shows it.
    void showCurrentConfig(DeviceInfo* record);
    void showConfigName(DeviceInfo* record, const QString& name);

    bool isSignedInAdministrator() const;
    int permission() const;
    ConfigEngine* settings() const;
    int rowOfPath(const QString& devicePath) const;
    DeviceInfo* recordOfPath(const QString& devicePath) const;

    const QPointer<MQuickView> m_view;
    const QPointer<PromptManager> m_promptManager;
    LanguageManager* const m_languageManager;
    QPointer<DeviceModel> m_deviceModel;
    AiAssistantManager* m_assistant = nullptr;
    DeviceHandler* m_deviceHandler = nullptr;
    ReadDataHandler* m_dataHandler = nullptr;
    QPointer<ConfigureManager> m_configureManager;
    QPointer<DeviceManager> m_deviceManager;
    QPointer<DevicePairManager> m_pairManager;
    HomeAdvertisements* m_advertisements = nullptr;
    QString m_currentPath;
    int m_currentIndex = -1;
    QString m_productSeries;
    int m_configType = 0;
    int m_adCount = 0;
    // The rebuild's steps; a newer rebuild drops those still waiting.
    TimedSteps m_rebuild;
    // The internet-bar receivers' updates, each run in full, in order.
    TimedSteps m_updates;
};
