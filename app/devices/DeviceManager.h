#pragma once

#include "shell/BuildConstants.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <array>
#include <memory>

class BaseDevice;
class ConfigManager;
class DeviceHandler;
class DeviceInfo;
class FirmwareVersionCheck;
class LanguageManager;
class MQmlListModel;
class MQuickView;
class OverviewManager;
class StationOverviewManager;
class PromptManager;
class ReadDataHandler;

// The device page ("device_manager_HL"): the device open on it, the page
// managers of that device, what the page's QML binds to (the selected
// module, the page that loads its data, the firmware flags), the write-back
// of a stored profile when a page opens in the internet-bar edition, and the
// relay that turns a run of communication failures into a notice.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(bool inited READ inited WRITE setInited NOTIFY initedChanged)
    Q_PROPERTY(int enterModuleID READ enterModuleID WRITE setEnterModuleID NOTIFY enterModuleIDChanged)
    Q_PROPERTY(int enterPageIndex READ enterPageIndex WRITE setEnterPageIndex NOTIFY enterPageIndexChanged)
    Q_PROPERTY(bool firmwareUpdated READ firmwareUpdated WRITE setFirmwareUpdated NOTIFY firmwareUpdatedChanged)
    Q_PROPERTY(bool dongleUpdated READ dongleUpdated WRITE setDongleUpdated NOTIFY dongleUpdatedChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool performanceTest READ performanceTest WRITE setPerformanceTest NOTIFY performanceTestChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(
        bool isDeviceResponsive READ isDeviceResponsive WRITE setIsDeviceResponsive NOTIFY isDeviceResponsiveChanged)
    Q_PROPERTY(bool isForceUpgrade READ isForceUpgrade WRITE setIsForceUpgrade NOTIFY isForceUpgradeChanged)
    Q_PROPERTY(bool stationEnter READ stationEnter WRITE setStationEnter NOTIFY stationEnterChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
public:
    // The page index while the home page shows.
    static constexpr int HomePage = -1;

    // The page managers of an open device, in the order they are released,
    // each published under its name (PageManagerNames).
    enum PageManager {
        KBService,
        KBLighting,
        KBPerformance,
        KBTravelDistance,
        KBRemap,
        KBSet,
        MSService,
        MSDpi,
        MSPerformance,
        MSRemap,
        MsParameter,
        MSSetting,
        SRDisplay,
        STLighting,
        STSetting,
        HpAudio,
        HpSurround,
        HpMicrophone,
        HpSettings,
        HpSoundEffects,
        PageManagerCount
    };
    static const std::array<const char*, PageManagerCount> PageManagerNames;

    DeviceManager(MQuickView* view, DeviceHandler* handler, ReadDataHandler* dataHandler, PromptManager* prompt,
                  LanguageManager* language, QObject* parent = nullptr);
    ~DeviceManager() override;

    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    bool inited() const { return m_inited; }
    void setInited(bool inited);
    int enterModuleID() const { return m_enterModuleID; }
    void setEnterModuleID(int id);
    int enterPageIndex() const { return m_enterPageIndex; }
    void setEnterPageIndex(int index);
    // The firmware flags are the version check's own.
    bool firmwareUpdated() const;
    void setFirmwareUpdated(bool updated);
    bool dongleUpdated() const;
    void setDongleUpdated(bool updated);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool performanceTest() const { return m_performanceTest; }
    void setPerformanceTest(bool test);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);
    int chipType() const { return m_chipType; }
    void setChipType(int type);
    bool isDeviceResponsive() const;
    void setIsDeviceResponsive(bool responsive);
    bool isForceUpgrade() const;
    void setIsForceUpgrade(bool force);
    bool stationEnter() const { return m_stationEnter; }
    Q_INVOKABLE void setStationEnter(bool newStationEnter);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString& type);

    // Recomputes whether the home page shows the Overview button for the
    // selected device (deviceName) of this type.
    Q_INVOKABLE void checkIfOverviewBtnVisible(int deviceType);
    // Fills the overview ("overview_manager") from the current device.
    Q_INVOKABLE void initDeviceOverviewInfo();
    OverviewManager* overviewManager() const;
    // Fills the station overview ("station_overview_manager") from the
    // current device.
    Q_INVOKABLE void initStationOverviewInfo();
    StationOverviewManager* stationOverviewManager() const;
    // The module id of the bar entry at position index; -1 outside the menu.
    Q_INVOKABLE int findPageIndex(int index);
    // The position of the bar's last entry (the settings module).
    Q_INVOKABLE int findLastModuleID();
    // Fills the bottom bar of a freshly loaded device page: a QML ListModel
    // with a function appendItem(row).
    Q_INVOKABLE void setBarTitleModel(QAbstractListModel* model);
    // Unselects every key of the on-screen keyboard, when there is one.
    Q_INVOKABLE void clearSelectedKey();
    // Writes the open device's stored configuration back to it through the
    // data engine; false when nothing was started: a write already runs,
    // there is no configuration translator, this run already wrote one, or
    // nothing is stored.
    Q_INVOKABLE bool writeDeviceData();
    Q_INVOKABLE void setProductSeries(const QString& newProductSeries);
    QString productSeries() const { return m_productSeries; }

    // Checks the firmware of a device-list row's device ("devicePath") and of
    // its receiver against the firmware server; the flags follow. A row that
    // matches no listed device only clears the flags.
    Q_INVOKABLE void checkForUpdate(const QVariantMap& map);
    // True when the checked device has answered already; otherwise reads its
    // versions again off the GUI thread and answers false, and
    // deviceVersionRetried() or communicationFailure() follows.
    Q_INVOKABLE bool retryGetDeviceVersion();
    // Re-evaluates isForceUpgrade from the checked device's version.
    Q_INVOKABLE void requiresForcedUpgrade();
    // Forgets the checked device's versions: it went away.
    void resetDeviceFWVersion();
    FirmwareVersionCheck* firmwareVersionCheck() const { return m_versionCheck; }

    // Opens the page of a device-list row ("deviceName", "deviceType",
    // "devicePath", and "oldDeviceName"/"oldDeviceType" when entered through
    // its station): releases the previous page, points the data engine and
    // the configuration store at the device, loads its current configuration
    // and makes, publishes and wires the page managers of its type. False,
    // with initFailed(), when the page cannot be shown.
    Q_INVOKABLE bool initDevice(const QVariantMap& map);
    // Cuts the last page's managers off the data engine and the device; the
    // managers stay published until the next page opens.
    Q_INVOKABLE void unbindingSignal();

    // Makes the listed device at devicePath the current device; false, and
    // the current device kept, when no listed device has that path.
    bool getDevice(const QString& devicePath);
    // The device the page works on; null once it is gone.
    BaseDevice* currentDevice() const;
    void setCurrentDevice(BaseDevice* device);
    // Releases the open device's page managers and clears inited. Each is
    // unpublished first, so the QML reads null, then deleted once control
    // returns to the event loop.
    void deleteDevide();

    // Publishes manager under its name and keeps it until deleteDevide.
    void setPageManager(PageManager slot, QObject* manager);
    // The held manager; null once it is released or destroyed.
    QObject* pageManager(PageManager slot) const { return m_pageManagers.at(slot); }
    template<typename T>
    T* pageManager(PageManager slot) const
    {
        return qobject_cast<T*>(pageManager(slot));
    }

    // What the page managers are made with; null once gone.
    MQuickView* view() const;
    DeviceHandler* deviceHandler() const;
    ReadDataHandler* dataHandler() const;
    PromptManager* promptManager() const;
    LanguageManager* languageManager() const;

public slots:
    // The device counted failureCount failed exchanges in a row (-1 when it
    // does not count): the pending page reads are dropped, and from one
    // failure on the main window is told.
    void onFailNumber(int failNumber);
    // The version check's steps, for callers that hold the page.
    void onGetFwVersion(QVariantMap retMap);
    void onDownloadRemoteFwVersionFinished(bool state);
    void onDownloadRemoteDongleVersionFinished(bool state);

signals:
    void emitFailNumber(int failNumber);
    void emitGetFwVersion();
    void emitResDefaultSet();
    void driverUpdateLogPopupOpened();
    void logStateChanged(int permission, bool in);
    void pageIndexChanged();
    void initedChanged();
    void enterModuleIDChanged();
    // The page is about to open on this module (each time it is asked,
    // changed or not), before the module's page is made.
    void moduleAsked(int module);
    void enterPageIndexChanged();
    void firmwareUpdatedChanged();
    void dongleUpdatedChanged();
    void scaleFactorChanged(float scaleFactor);
    void visibleChanged();
    void performanceTestChanged();
    // Percent of the stored profile's write-back; 100 at the end.
    void progressChanged(int progress);
    void errorOccur();
    void deviceNameChanged();
    void chipTypeChanged();
    void isForceUpgradeChanged();
    void isDeviceResponsiveChanged();
    void communicationFailure();
    void deviceVersionRetried();
    void rtChanged(QVariantMap map);
    void stationEnterChanged();
    void initFailed();
    void connectTypeChanged();
    void deviceTypeChanged();

private:
    struct ManagerSet;
    static const ManagerSet* managerSet(int deviceType, const QString& deviceName);
    // The listed record of the device at devicePath; null when none is.
    DeviceInfo* recordAt(const QString& devicePath) const;
    void relayVersionCheck();
    // What the device reports as its current configuration.
    struct CurrentConfiguration
    {
        // Empty: there is no file to load.
        QString name;
        // The device cannot list its configurations: the page cannot work.
        bool failed = false;
        // Where the device is was read.
        bool located = false;
        // The device works in the account's copies.
        bool adminConfigs = false;
        // The device object's entry count as it entered the configuration.
        quint64 entry = 0;
        // Configuration names by name slot: this one's, and those asked.
        QHash<int, QString> names;
    };
    // Reads the device's current configuration on the data engine's worker
    // and then loads it into the translator; the page fails when the device
    // cannot list its configurations.
    void loadCurrentConfiguration(BaseDevice* device);
    static CurrentConfiguration readCurrentConfiguration(BaseDevice& device, const QString& deviceName,
                                                         bool translated);
    // The names of the configurations at these name slots into names; false
    // when one could not be read.
    static bool readNames(BaseDevice& device, const QList<int>& nameSlots, QHash<int, QString>& names);
    void applyCurrentConfiguration(const CurrentConfiguration& read, int binding);
    // The translator's file follows the configuration the device object is
    // in: read again where the object has moved since the file was chosen.
    void followConfigurationFile(int binding);
    void followAgain(int binding);
    // A translator made anew for the page's model while the page is bound
    // (the window binding again) follows the device object too.
    void adoptTranslator();
    void followTranslator(ConfigManager* translator);
    void createPageManagers(const ManagerSet& set, BaseDevice* device);
    void handOverForcedUpgrade();
    bool failBinding();
    // The data engine's whole-profile write reports.
    void onWriteProgress(int percent, int writeType);
    void onWriteError();
    QVariantList menu();
    enum class Release { Now, Later };
    void releasePageManagers(Release when);
    void onDevicePageGone(int binding);
    bool firmwareUpdating() const;
    // Cuts a released manager off its senders and receivers, and drops the
    // results already queued for it.
    void cutOff(QObject* manager);
    void publish(const char* name, QObject* object);

    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_deviceHandler;
    const QPointer<ReadDataHandler> m_dataHandler;
    const QPointer<PromptManager> m_promptManager;
    const QPointer<LanguageManager> m_languageManager;
    QPointer<BaseDevice> m_currentDevice;
    // A child: it lives as long as the page.
    FirmwareVersionCheck* const m_versionCheck;
    std::array<QPointer<QObject>, PageManagerCount> m_pageManagers;
    // A child, made once: the overview popup binds to it for the whole run.
    QPointer<OverviewManager> m_overviewManager;
    QPointer<StationOverviewManager> m_stationOverviewManager;
    std::unique_ptr<MQmlListModel> m_barAdapter;
    bool m_writing = false;
    // Counts the pages opened, so that a late answer for an earlier one is dropped.
    int m_binding = 0;
    // The binding whose translator's file is being read again; 0: none.
    int m_fileReadFor = 0;
    // The page makes its own translator as it binds.
    bool m_makingTranslator = false;
    QString m_productSeries = ProductSeries;

    int m_pageIndex = 0;
    bool m_inited = false;
    int m_enterModuleID = 0;
    int m_enterPageIndex = 0;
    bool m_visible = false;
    bool m_performanceTest = false;
    QString m_deviceName;
    int m_deviceType = 0;
    int m_chipType = 15;
    bool m_stationEnter = false;
    QString m_connectType;
};
