#pragma once

#include "AppBindingFile.h"
#include "core/BaseDevice.h"
#include "shell/TimedSteps.h"
#include "shell/models/ConfigureModel.h"
#include "shell/models/SubConfigModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class AppModel;
class QIcon;
class QJsonDocument;
class CloudProfileModel;
class DeviceHandler;
class DeviceInfo;
class MQuickView;
class PromptManager;
class ReadDataHandler;

// The configurations page ("configure_Manager"): binds the page to one
// keyboard or mouse at a time and manages its on-board configurations (list,
// make current and default, add, rename, delete, follow a switch made on the
// device), keeps the application bindings of game_app_configs.json and
// relays the data engine's whole-profile progress. Binding a device also
// points the data engine and the configuration translator at it, so every
// page works on the device chosen here until the next bind. Until a device
// is bound the operations change nothing, and those with a result report
// failure.
class ConfigureManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString curConfigName READ curConfigName WRITE setCurConfigName NOTIFY curConfigNameChanged)
    // The configuration the bound device is in, by id: what the device pages
    // show. Two configurations may share a name.
    Q_PROPERTY(int currentConfigId READ currentConfigId NOTIFY currentConfigurationChanged)
    Q_PROPERTY(int defaultConfigID READ defaultConfigID WRITE setDefaultConfigID NOTIFY defaultConfigIDChanged)
    Q_PROPERTY(int defaultIndex READ defaultIndex WRITE setDefaultIndex NOTIFY defaultIndexChanged)
    Q_PROPERTY(bool showKeyboardList READ showKeyboardList WRITE setShowKeyboardList NOTIFY showKeyboardListChanged)
    Q_PROPERTY(bool showMouseList READ showMouseList WRITE setShowMouseList NOTIFY showMouseListChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(AppModel* appModel READ appModel NOTIFY appModelChanged)
    Q_PROPERTY(int currentDeviceID READ currentDeviceID WRITE setCurrentDeviceID NOTIFY currentDeviceIDChanged)
    Q_PROPERTY(SubConfigModel* subConfigModel READ subConfigModel WRITE setSubConfigModel NOTIFY subConfigModelChanged)
    Q_PROPERTY(int appID READ appID WRITE setAppID NOTIFY appIDChanged)
    Q_PROPERTY(CloudProfileModel* cloudProfileModel READ cloudProfileModel WRITE setCloudProfileModel NOTIFY
                   cloudProfileModelChanged)
    Q_PROPERTY(bool isReadyToRead READ isReadyToRead WRITE setIsReadyToRead NOTIFY isReadyToReadChanged)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
    Q_PROPERTY(int maxConfigNum READ maxConfigNum WRITE setMaxConfigNum NOTIFY maxConfigNumChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    // The bound model's cloud profiles need a wired connection (its device
    // profile's "cloudWiredOnly").
    Q_PROPERTY(bool cloudWiredOnly READ cloudWiredOnly NOTIFY cloudWiredOnlyChanged)
    // The ids of the configurations being added: their tiles show until the
    // device has answered, marked busy.
    Q_PROPERTY(QVariantList addingConfigIds READ addingConfigIds NOTIFY addingConfigIdsChanged)
public:
    static constexpr int NoConfiguration = -1;
    // The id of the add tile, the list's first row where adding is offered.
    static constexpr int AddTileId = -1;

    ConfigureManager(MQuickView* view, DeviceHandler* deviceHandler, ReadDataHandler* readDataHandler,
                     PromptManager* promptManager, QObject* parent = nullptr);
    ~ConfigureManager() override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QString curConfigName() const { return m_curConfigName; }
    void setCurConfigName(const QString& name);
    int defaultConfigID() const { return m_defaultConfigID; }
    // Also moves defaultIndex to the row of id.
    void setDefaultConfigID(int id);
    int defaultIndex() const { return m_defaultIndex; }
    void setDefaultIndex(int index);
    bool showKeyboardList() const { return m_showKeyboardList; }
    void setShowKeyboardList(bool show);
    bool showMouseList() const { return m_showMouseList; }
    void setShowMouseList(bool show);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);
    AppModel* appModel() const { return m_appModel; }
    int currentDeviceID() const { return m_currentDeviceID; }
    void setCurrentDeviceID(int id);
    SubConfigModel* subConfigModel() const { return m_subConfigModel; }
    void setSubConfigModel(SubConfigModel* model);
    int appID() const { return m_appID; }
    void setAppID(int id);
    CloudProfileModel* cloudProfileModel() const { return m_cloudProfileModel; }
    void setCloudProfileModel(CloudProfileModel* model);
    bool isReadyToRead() const { return m_isReadyToRead; }
    void setIsReadyToRead(bool ready);
    QString error() const { return m_error; }
    void setError(const QString& error);
    int maxConfigNum() const { return m_maxConfigNum; }
    void setMaxConfigNum(int count);
    int configType() const { return m_configType; }
    void setConfigType(int type);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString& series);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString& type);
    bool cloudWiredOnly() const { return m_cloudWiredOnly; }
    QVariantList addingConfigIds() const { return m_addingConfigIds; }

    // The list shown as "deviceConfigModel"; null before the first bind.
    ConfigureModel* configModel() const { return m_configModel; }
    // The bound device; null before a bind and once it is gone.
    BaseDevice* currentDevice() const { return m_currentDevice; }
    int currentConfigId() const { return m_currentConfigId; }
    // A switch the device made on its own waits to be shown.
    bool followsDeviceSwitch() const { return m_follow.isActive(); }
    QSet<int> usedConfigIds() const { return m_usedConfigIds; }
    bool bindingsNeedReload() const { return m_bindingsNeedReload; }
    // Where the application bindings are kept.
    AppBindingFile& bindingFile() { return m_bindingFile; }

    // Binds the page to the device of a device-list row.
    Q_INVOKABLE void initDevice(const QVariantMap& map);
    // Records the row's "devicePath"; binds nothing.
    Q_INVOKABLE void setCurrentDeviceInfo(const QVariantMap& map);
    // The operations below talk to the device on its worker and answer
    // whether they were asked; the page follows the device's answers.
    //
    // Makes the configuration of a row the device's default and current one.
    // The row shows chosen at once, and again the device's on a refusal.
    Q_INVOKABLE bool setDeviceDefaultConfig(int index);
    // Switches the device to configuration id index, one the list holds. A
    // switch the page asks for is shown once the device reports it;
    // isDeviceChange follows one the device has already made, to any
    // configuration it has, listed or not.
    Q_INVOKABLE bool setCurSelectedConfig(int index, bool isDeviceChange = false);
    // Adds a configuration named configInfo["Name"] (cut to what the device
    // keeps) under the first free id and makes it default and current. Its
    // tile shows at once, among addingConfigIds until the device answers;
    // a refused add takes the tile away again.
    Q_INVOKABLE bool addDeviceConfigInfo(QVariantMap configInfo);
    // Renames the configuration the window names (by its id, wherever the
    // device is by then) and its bindings; the name is cut to what the
    // device keeps. Refused, with a word, while the configuration's delete
    // is asked, and on the device once it lists the configuration no more.
    Q_INVOKABLE bool setDeviceConfigName(const QString& name);
    // Deletes the configuration of a row. The device decides, in the unit
    // that deletes it, whether it falls back to configuration 0 first: when
    // it is in the configuration, or starts in it. The page then shows where
    // the device is. A refused delete is tried again on timers, on the same
    // device while the page stays bound to it; deviceConfigDeleted carries
    // the final result of every delete asked, for the device asked,
    // whatever the page shows meanwhile.
    Q_INVOKABLE bool deleteDeviceConfigInfo(int index);
    // Whether one more configuration fits; a toast at the limit.
    Q_INVOKABLE bool getMaxConfigure();
    // The smallest free configuration id, or -1.
    Q_INVOKABLE int getAvailableKeyboardID() const;
    // The bound device's capabilities; empty without a device.
    Q_INVOKABLE QVariantMap getDeviceSupportParaInfo() const;
    // The first row of configuration id; -1 when none or without a list.
    Q_INVOKABLE int findConfigIndexById(int id) const;
    // Tells the device pages to reload, shortly, when the device has at
    // least two configurations.
    Q_INVOKABLE void changeTip();

    // Cloud profiles of the signed-in account. Each failure tells the user
    // and, where a transfer runs, ends its progress with the reason in
    // error. A profile name that cannot be a file name reaches no path.
    //
    // Reads the whole profile on the data engine's worker; the translator's
    // cloudConfigSaved then sends it up (uploadConfig).
    Q_INVOKABLE void readDeviceProfile(const QString& profileName);
    // Sends the upload file saved last and records it under the device.
    void uploadConfig();
    // Refills cloudProfileModel with the device's cloud profiles.
    Q_INVOKABLE void getCloudProfileList();
    // Fetches a row's profile and queues its write into the device.
    Q_INVOKABLE void downloadConfig(int index);
    // Deletes a row in the cloud, trying a silent server a few times.
    Q_INVOKABLE void deleteConfig(int index);
    Q_INVOKABLE void renameConfig(int index, const QString& name);

    // Games and apps: applications with the configuration each device
    // uses while they run. Each edit rewrites the binding file.
    Q_INVOKABLE void addGameConfiguration(const QString& appName, const QString& appPath, const QString& appIcon,
                                          const QString& windowTitle, bool configed);
    Q_INVOKABLE void deleteGameAppConfigInfo(int id);
    // Removes row id of the open application's bindings (appID).
    Q_INVOKABLE void deleteBindingConfig(int id);
    // Binds configuration deviceConfigId of the bound device to application
    // row index, replacing the device's binding there.
    Q_INVOKABLE void updateGameAppConfigure(int index, int deviceConfigId, const QString& configName);
    // Switches the listed devices to the configurations bound to application
    // row index; a negative index restores their default configurations.
    // The switches run where each device's requests run. Nothing watches the
    // application in front, so nothing calls it yet.
    void setAllDeviceConfig(int index);
    // Same file, ignoring blanks around, letter case and separator kind.
    Q_INVOKABLE bool fuzzyComparePaths(const QString& str1, const QString& str2) const;
    // The 32 x 32 PNG of an icon in Base64, the form of "appIcon".
    static QString convertIconToBase64(const QIcon& icon);
    // No source of applications exists here: both do nothing.
    Q_INVOKABLE void addGameAppFromFile() { }
    QString getProductNameFromExe(const QString& path) const
    {
        Q_UNUSED(path)
        return QString();
    }

    // Replaces the application list by the binding file's content; an
    // older file is converted once a keyboard is bound.
    void loadGameConfigsFromJson();
    // Writes the application list to the binding file.
    void saveGameConfigsToJson();
    // Drops the bound device's bindings to configuration id from the file.
    Q_INVOKABLE void deleteGameConfigById(int id);

public slots:
    void onDeviceConfigInfo(const QVariantMap& retMap);
    void onDeviceCurConfigInfo(const QVariantMap& retMap);
    void onEmitCustomChange(const QVariantMap& customData);
    void onLogStateChanged(int permission, bool in);
    void slotResDefaultSet();

signals:
    // The bound device left the device list; closeConfigureUI follows.
    void currentDeviceDisconnected();
    void mixConfigModelChanged();
    // The device's configuration was switched or one was deleted: every
    // device page loads itself again.
    void changeConfigureTip();
    void selectedIndexChanged();
    void curConfigNameChanged();
    // The page shows another configuration: another id, or the first one
    // of a device bound anew. The device pages load again on it; a rename
    // is not another configuration.
    void currentConfigurationChanged();
    void defaultConfigIDChanged();
    void defaultIndexChanged();
    void showKeyboardListChanged();
    void showMouseListChanged();
    void deviceNameChanged();
    void deviceTypeChanged();
    void appModelChanged();
    void currentDeviceIDChanged();
    void subConfigModelChanged();
    void appIDChanged();
    void cloudProfileModelChanged();
    void isReadyToReadChanged();
    void errorChanged();
    void maxConfigNumChanged();
    void configTypeChanged();
    void productSeriesChanged();
    void connectTypeChanged();
    void cloudWiredOnlyChanged();
    void addingConfigIdsChanged();
    void repeatAddGame();
    void closeConfigureUI();
    // Percent of a whole-profile read or write; 100 at the end.
    void progressChanged(int progress);
    void errorOccur();
    // The final result of a delete of configuration id, after its retries,
    // on a device of deviceType.
    void deviceConfigDeleted(int id, bool success, int deviceType);

private:
    void connectEngine();
    // Binds the listed record of path's device; null when none is listed.
    DeviceInfo* bindRecord(const QString& path);
    // What a bind reads from the device, once it is open.
    void readBoundDevice(int type);
    void loadDeviceParams();
    void forgetConfigurations();
    void publishNewList();
    bool offersAddTile() const;
    void fillList(const QVariantMap& retMap);
    int capabilityCount() const;
    // The bound device works in the account's copies, listed past four
    // reserved ids.
    bool worksInAccountCopies() const;
    int configurationOfSlot(int slot) const;
    // The configuration the device object is in, a switch of the device's
    // own not shown yet included; NoConfiguration while it knows none.
    int deviceConfiguration() const;
    // Ends the follow and shows the configuration the device object is in;
    // whether the window moved.
    bool showDeviceConfiguration();
    template<typename Request, typename Shown, typename Kept>
    void askBound(const RequestEffect& effect, Request request, Shown shown, Kept kept);
    template<typename Request, typename Shown>
    void askBound(const RequestEffect& effect, Request request, Shown shown);
    template<typename Request, typename Answer>
    void askOf(BaseDevice* device, const RequestEffect& effect, Request request, Answer answer);
    void readConfigurationList();
    void requestCurrentConfiguration(int awaitedSwitch);
    // A current-configuration answer; awaited is the switch it is to
    // confirm, or NoConfiguration.
    void showCurrentConfiguration(const QVariantMap& retMap, int awaited);
    // Shows configuration id as the current one and tells the pages when it
    // is another configuration than they show.
    void showConfiguration(int id);
    // Shows the configuration the device switched to on its own.
    void followDevice();
    // A switch of the application bindings on a listed device.
    void switchBound(BaseDevice* device, const RequestEffect& effect, const std::function<void(BaseDevice&)>& to);
    QString nameOfRow(int row) const;
    void toast(const QString& kind, const char* text);
    enum class Added { Written, Refused, NotCurrent };
    // The new configuration's tile, in id order, marked as being added.
    void showAdding(int id, const QString& name);
    void finishAdd(int id, Added added);
    // A refused add is told once the device's list, read again, lacks it:
    // a device that took it and left answers a refusal.
    void listAfterRefusedAdd(int id);
    void setAdding(int id, bool adding);
    void forgetAdding();
    // The selection and the default marker back on their configurations'
    // rows once rows came or went.
    void followRows();
    // A delete of configuration id as asked: of the device the page was
    // bound to then.
    struct DeleteAsk
    {
        QPointer<BaseDevice> device;
        AppBindingFile::Device owner;
        int id;
        // Its name, and whether another configuration listed bears it.
        QString name;
        bool nameShared = false;
    };
    // One try of a delete, tried again on a refusal.
    void tryDelete(const DeleteAsk& ask, int attempt);
    void deleteAnswered(const DeleteAsk& ask, int attempt, bool deleted);
    // The fallback the device made, the tile gone, and where the device is.
    void showDeleteAnswer(int id, const BaseDevice::FallingBackDelete& done);
    void showDeleted(int id);
    // The final result of a delete asked.
    void endDelete(const DeleteAsk& ask, bool deleted);
    // A delete of configuration id of the bound device is asked and not
    // ended.
    bool isBeingDeleted(int id) const;
    // The names of the configurations listed, by id; those but id's.
    QHash<int, QString> listedNames() const;
    QStringList namesBeside(int id) const;
    // The configuration's local file follows what the device did to it.
    static void renameFile(const QString& model, BaseDevice* device, int id, const QString& from, const QString& to,
                           const QStringList& others);
    static void removeFile(const DeleteAsk& ask);
    void dropBindings(const AppBindingFile::Device& device, int id);
    void renameBindings(const AppBindingFile::Device& device, int id, const QString& name);
    void followDeviceList();
    bool isListed(const BaseDevice* device) const;
    AppBindingFile::Device boundDevice() const;
    void fillApps(const QJsonArray& apps);
    SubConfigModel* bindingsOfApp(int row) const;
    // Ends the running transfer with text: a toast, error, errorOccur.
    void cloudFailure(const char* text);
    QString cloudFilePath(const QString& name, const QString& suffix) const;
    bool writeDownload(const QString& path, const QJsonDocument& document);
    QString token() const;

    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_deviceHandler;
    const QPointer<ReadDataHandler> m_readDataHandler;
    const QPointer<PromptManager> m_promptManager;
    // A device object goes with its record when the device is unplugged.
    QPointer<BaseDevice> m_currentDevice;
    // A device was bound and has not left the list since.
    bool m_bound = false;
    // A bind's reads, held back until the device is open.
    TimedSteps m_openWait;
    QPointer<ConfigureModel> m_configModel;
    AppModel* m_appModel = nullptr;
    CloudProfileModel* m_cloudProfileModel = nullptr;
    QPointer<SubConfigModel> m_subConfigModel;
    AppBindingFile m_bindingFile;
    QString m_boundDevicePath;
    QSet<int> m_usedConfigIds;
    int m_currentConfigId = NoConfiguration;
    // The configuration currentConfigurationChanged told of last, and of
    // which device: a bind that only reads it again tells nothing.
    QPointer<BaseDevice> m_announcedDevice;
    int m_announcedConfigId = NoConfiguration;
    // The device's entry count as it was told of: the pages read there.
    quint64 m_announcedEntry = 0;
    // Runs from the device's latest switch of its own (m_followSlot, the
    // one it reported); the window then shows where the device object is.
    QTimer m_follow;
    int m_followSlot = NoConfiguration;
    // Counts binds, so a timed step or a device answer of an earlier bind
    // does nothing.
    int m_bindGeneration = 0;
    bool m_bindingsNeedReload = false;

    int m_selectedIndex = -1;
    QString m_curConfigName;
    int m_defaultConfigID = NoConfiguration;
    int m_defaultIndex = -1;
    bool m_showKeyboardList = false;
    bool m_showMouseList = false;
    QString m_deviceName;
    int m_deviceType = -1;
    int m_currentDeviceID = -1;
    int m_appID = -1;
    bool m_isReadyToRead = false;
    QString m_error;
    int m_maxConfigNum = 0;
    int m_configType = 0;
    QString m_productSeries;
    QString m_connectType;
    bool m_cloudWiredOnly = false;
    QVariantList m_addingConfigIds;
    // The deletes asked and not ended, of whichever device.
    QList<DeleteAsk> m_deletes;
};
