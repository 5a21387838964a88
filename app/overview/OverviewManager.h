#pragma once

#include "LightModeTable.h"
#include "dataengine/OverviewReads.h"
#include "keyremap/KeyBoardRecords.h"
#include "shell/HostPointerSettings.h"
#include "shell/models/KeyModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

class BaseDevice;
class MQuickView;
class NameMapping;
class OverviewModel;
class ReadDataHandler;

// The read-only overview of the selected keyboard or mouse: ten row lists,
// rebuilt each time a device is bound. What the lists show of the device is
// read in one request on the device-data worker; the lists are built from
// its answer, from the device's profile and from the settings. Until the
// answer comes the manager is busy. Nothing is ever written to the device.
class OverviewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OverviewModel* basicModel READ basicModel WRITE setbasicModel NOTIFY basicModelChanged)
    Q_PROPERTY(OverviewModel* underSwitchLightModel READ underSwitchLightModel WRITE setUnderSwitchLightModel NOTIFY
                   underSwitchLightModelChanged)
    Q_PROPERTY(OverviewModel* sideLightModel READ sideLightModel WRITE setSideLightModel NOTIFY sideLightModelChanged)
    Q_PROPERTY(OverviewModel* decorativeLightModel READ decorativeLightModel WRITE setDecorativeLightModel NOTIFY
                   decorativeLightModelChanged)
    Q_PROPERTY(OverviewModel* chargingLightModel READ chargingLightModel WRITE setChargingLightModel NOTIFY
                   chargingLightModelChanged)
    Q_PROPERTY(OverviewModel* remapModel READ remapModel WRITE setRemapModel NOTIFY remapModelChanged)
    Q_PROPERTY(OverviewModel* oledSettingsModel READ oledSettingsModel WRITE setOledSettingsModel NOTIFY
                   oledSettingsModelChanged)
    Q_PROPERTY(OverviewModel* dpiModel READ dpiModel WRITE setDpiModel NOTIFY dpiModelChanged)
    Q_PROPERTY(OverviewModel* parameterModel READ parameterModel WRITE setParameterModel NOTIFY parameterModelChanged)
    Q_PROPERTY(OverviewModel* softwareSettingsModel READ softwareSettingsModel WRITE setSoftwareSettingsModel NOTIFY
                   softwareSettingsModelChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // The remap list counts at most this many rows of key functions.
    static constexpr int RemapRowLimit = 24;

    OverviewManager(MQuickView* view, QObject* parent = nullptr);
    ~OverviewManager() override;

    // The engine that reads the bound devices; it must serve them as its
    // current device. Without one a bound device cannot be read.
    void setDataEngine(ReadDataHandler* engine);
    // Binds a device and asks for its values; the lists are rebuilt once
    // they are read. Null clears the lists.
    void setDevice(BaseDevice* device);
    void clearModel();
    // The bound device's values are being read.
    bool busy() const { return m_busy; }

    OverviewModel* basicModel() const;
    void setbasicModel(OverviewModel* model);
    OverviewModel* underSwitchLightModel() const { return m_underSwitchLightModel; }
    void setUnderSwitchLightModel(OverviewModel* model);
    OverviewModel* sideLightModel() const { return m_sideLightModel; }
    void setSideLightModel(OverviewModel* model);
    OverviewModel* decorativeLightModel() const { return m_decorativeLightModel; }
    void setDecorativeLightModel(OverviewModel* model);
    OverviewModel* chargingLightModel() const { return m_chargingLightModel; }
    void setChargingLightModel(OverviewModel* model);
    OverviewModel* remapModel() const { return m_remapModel; }
    void setRemapModel(OverviewModel* model);
    OverviewModel* oledSettingsModel() const { return m_oledSettingsModel; }
    void setOledSettingsModel(OverviewModel* model);
    OverviewModel* dpiModel() const { return m_dpiModel; }
    void setDpiModel(OverviewModel* model);
    OverviewModel* parameterModel() const { return m_parameterModel; }
    void setParameterModel(OverviewModel* model);
    OverviewModel* softwareSettingsModel() const { return m_softwareSettingsModel; }
    void setSoftwareSettingsModel(OverviewModel* model);
    int chipType() const { return m_chipType; }
    void setChipType(int chipType);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);

    // The bound mouse's buttons from its profile; none when it has no
    // readable profile.
    void loadMsConfig();
    // The first entry of the key-code table with these numbers (one with a
    // picture before one without, then by keywords); an empty entry when
    // none has them.
    KeyCodeConfigInfo loadKeyConfig(int code, int type, int mCode, int stype) const;
    // The key-code table as a mouse of this chip type sees it: the "DIY"
    // function added when the table lacks it.
    static KeyCodeTable mouseKeyCodes(const KeyCodeTable& table, int chipType);

    // The under-switch and side-light modes of the bound device's profile.
    void loadUnderSwitchLEDConfig();
    void loadSideLightConfig();

    void initBasicModel();
    void initUnderSwitchLEDModel();
    void initSideLightModel();
    void initDecorativeLightModel();
    void initChargingLightModel();
    void initRemapModel();
    void initDpiModel();
    void initParameterModel();
    void initSoftwareSettingsModel();

signals:
    void errorOccured();
    void basicModelChanged();
    void underSwitchLightModelChanged();
    void sideLightModelChanged();
    void decorativeLightModelChanged();
    void chargingLightModelChanged();
    void remapModelChanged();
    void oledSettingsModelChanged();
    void dpiModelChanged();
    void parameterModelChanged();
    void chipTypeChanged();
    void softwareSettingsModelChanged();
    void deviceNameChanged();
    void busyChanged();

private:
    enum DeviceType { Keyboard = 0, Mouse = 1 };
    // A text through this class's translations: labels from the key-code
    // table and texts the device reports.
    static QString translated(const QString& source);

    // One row of the remap list before its key's name is added.
    struct RemapValue
    {
        QString value;
        QString state;
        QString url;
        bool counted; // toward RemapRowLimit
    };
    // The name of the layout key at position and the code it sends itself.
    struct LayoutKey
    {
        QString name;
        int code = 0;
    };
    using RemapRule = std::optional<RemapValue> (OverviewManager::*)(int kind, const QVariantMap& info,
                                                                     const LayoutKey& key) const;
    struct RemapKind
    {
        QVector<int> kinds;
        RemapRule rule;
    };
    static const QVector<RemapKind> RemapKinds;

    // What the lists read of the bound device, each list's part decided by
    // the rules that decide its rows; the light-mode tables are loaded here.
    OverviewReadPlan readPlan();
    void planLights(OverviewReadPlan& plan);
    void planParameters(OverviewReadPlan& plan) const;
    // Builds the lists from the answer to the newest request.
    void onReadAnswered(const QVariantMap& answer);
    void setBusy(bool busy);
    // What the bound device answered to operation; nothing, which reads as a
    // failure, when it was not read.
    QVariant answer(const char* operation) const;
    QVariantMap answered(const char* operation) const { return answer(operation).toMap(); }

    // Logs "operation error!" and tells the QML.
    void fail(const char* operation);
    OverviewReadPlan::Basics basicsShown() const;
    // The name of the bound device's default configuration; nothing when the
    // device did not answer.
    std::optional<QString> configurationName();
    QString connectionText() const;
    // As the basic list shows it: a mouse reached through its station counts
    // as wireless.
    QString basicsConnection() const;
    void addMouseBasics(const QString& configuration, const QString& connection);
    void addKeyboardBasics(const QString& configuration, const QString& connection);
    bool basicsShownForKeyboard() const;

    QVariantList layoutKeyNumbers() const;
    int layoutLength() const;
    LayoutKey layoutKey(int position) const;
    std::optional<RemapValue> remapValue(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> functionRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> keyboardKeyRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> mouseButtonRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> wheelRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> macroRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> shortcutRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    std::optional<RemapValue> assistantRow(int kind, const QVariantMap& info, const LayoutKey& key) const;
    QString composedShortcut(const QVariantList& modifiers, const QVariantList& keys) const;

    bool showsUnderSwitchLight() const;
    bool isDiyKeyboard() const;
    // Appends the three rows of a light: its mode's name, brightness and speed.
    void appendLightRows(OverviewModel* model, const QString& mode, const QString& brightness, const QString& speed);
    // The entry of a "DataList" answer whose "ID" is modelId (the last such);
    // an empty map when none is.
    static QVariantMap entryWithId(const QVariantMap& answer, int modelId);
    void appendSingleBrightness(OverviewModel* model, const char* operation);

    // The values of the parameter rows of a mouse.
    struct ParameterTexts
    {
        QString polling, mode, protocol, keyScan, rf, motionSync, linear, ripple, liftOff, pressDelay, liftDelay, glass,
            sensorAngle, pointer, roller, sleep;
    };
    using ParameterText = QString ParameterTexts::*;
    // Takes what the general case shows; false, told, when a read failed.
    bool takeParameters(ParameterTexts& texts);
    bool isOfficeMouse() const;
    // Appends the rows that show for the bound mouse, or only those listed.
    void appendParameters(const ParameterTexts& texts, const QVector<ParameterText>& only = {});
    QString pollingText(const QVariantMap& rates) const;
    // A time outside what a mouse can be given shows as unset, as the
    // settings page shows it.
    static QString sleepText(int minutes);
    std::optional<QString> liftOffText(int level);
    QString hostScrollText() const;
    void onHostRead(const HostPointerSettings::Values& values);

    MQuickView* const m_view;
    QPointer<ReadDataHandler> m_engine;
    QPointer<OverviewModel> m_basicModel;
    // The bound device's identity.
    QVariantMap m_info;
    QString m_deviceName;
    int m_deviceType = -1;
    OverviewModel* m_underSwitchLightModel;
    OverviewModel* m_sideLightModel;
    OverviewModel* m_decorativeLightModel;
    OverviewModel* m_chargingLightModel;
    OverviewModel* m_remapModel;
    OverviewModel* m_oledSettingsModel;
    OverviewModel* m_dpiModel;
    OverviewModel* m_parameterModel;
    OverviewModel* m_softwareSettingsModel;
    KeyboardConfigInfo m_keyboardConfig;
    QVector<KeyModel::KeyInfo> m_mouseKeys;
    // The resource's table, and the one of the bound device.
    const KeyCodeTable m_tableKeyCodes;
    KeyCodeTable m_keyCodes;
    const QString m_region;
    NameMapping* const m_nameMapping;
    int m_chipType = -1;
    // The newest request: answers to earlier ones are dropped.
    int m_requestId = 0;
    bool m_busy = false;
    // The answers the lists are being built from.
    QVariantMap m_answers;
    LightModeTable::Modes m_underSwitchLightModes;
    LightModeTable::Modes m_sideLightModes;
    // The host's pointer and scroll settings, read as a mouse is bound; the
    // parameter rows show the last answer and follow the next.
    HostPointerSettings* const m_host;
    HostPointerSettings::Values m_hostValues;
};
