#pragma once

#include "core/TimingHolder.h"
#include "writes/HeldValue.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class BaseDevice;
class KBServiceManager;
class PromptManager;

// The magnetic-switch travel page: the trigger records of the keys on the
// on-screen keyboard (actuation travel, rapid-trigger sensitivities,
// continuous rapid trigger, dead zone), the global rapid-trigger presets of
// the internet-bar edition, adaptive calibration (WASD shake), the switch
// calibration and the live key level of demo mode. Lengths are integers in
// hundredths of a millimetre; only the QML divides them.
//
// Key items carry two numbers: "ID", the item's position in the layout and
// so its position in the device's trigger cache, and "layoutKey", the key
// slot of its record. The code calls the first the cache position and the
// second the key slot.
class KBTravelDistanceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actuationSensitivity READ actuationSensitivity WRITE setActuationSensitivity NOTIFY
                   actuationSensitivityChanged)
    Q_PROPERTY(int resetSensitivity READ resetSensitivity WRITE setResetSensitivity NOTIFY resetSensitivityChanged)
    Q_PROPERTY(int travel READ travel WRITE setTravel NOTIFY travelChanged)
    Q_PROPERTY(
        double minimumSensitivity READ minimumSensitivity WRITE setMinimumSensitivity NOTIFY minimumSensitivityChanged)
    Q_PROPERTY(
        int maximumSensitivity READ maximumSensitivity WRITE setMaximumSensitivity NOTIFY maximumSensitivityChanged)
    Q_PROPERTY(int pressKeyLevel READ pressKeyLevel WRITE setPressKeyLevel NOTIFY pressKeyLevelChanged)
    Q_PROPERTY(bool conRTriggerSwitch READ conRTriggerSwitch WRITE setConRTriggerSwitch NOTIFY conRTriggerSwitchChanged)
    Q_PROPERTY(bool limitingTriggerSwitch READ limitingTriggerSwitch WRITE setlimitingTriggerSwitch NOTIFY
                   limitingTriggerSwitchChanged)
    Q_PROPERTY(int ttTravel READ ttTravel WRITE setTtTravel NOTIFY ttTravelChanged)
    Q_PROPERTY(int deadLevel READ deadLevel WRITE setDeadLevel NOTIFY deadLevelChanged)
    Q_PROPERTY(int deadZone READ deadZone WRITE setDeadZone NOTIFY deadZoneChanged)
    Q_PROPERTY(int physicalTravel READ physicalTravel WRITE setPhysicalTravel NOTIFY physicalTravelChanged)
    Q_PROPERTY(bool isCalibration READ isCalibration WRITE setIsCalibration NOTIFY isCalibrationChanged)
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(int wasdShake READ wasdShake WRITE setWasdShake NOTIFY wasdShakeChanged)
    Q_PROPERTY(bool adapCalibration READ adapCalibration WRITE setAdapCalibration NOTIFY adapCalibrationChanged)
    Q_PROPERTY(int globalRTConfigID READ globalRTConfigID WRITE setGlobalRTConfigID NOTIFY globalRTConfigIDChanged)
    Q_PROPERTY(int globalRT0 READ globalRT0 WRITE setGlobalRT0 NOTIFY globalRT0Changed)
    Q_PROPERTY(int globalRT1 READ globalRT1 WRITE setGlobalRT1 NOTIFY globalRT1Changed)
    Q_PROPERTY(int globalRT2 READ globalRT2 WRITE setGlobalRT2 NOTIFY globalRT2Changed)
    Q_PROPERTY(bool symmetric READ symmetric WRITE setSymmetric NOTIFY symmetricChanged)
    // The record fields ("TTravel", "PSensitivity", "RSensitivity",
    // "CRTSwitch", "DeadZone") the controls cannot show: the keys shown (the
    // chosen ones, or with none chosen every key) differ in them, or are
    // not read yet. Such a control shows no value until the user sets one.
    Q_PROPERTY(QStringList unknownFields READ unknownFields NOTIFY unknownFieldsChanged)
    // The keys' records are read: before, no control takes a value for
    // fields it cannot show.
    Q_PROPERTY(bool keysRead READ keysRead NOTIFY keysReadChanged)

public:
    static constexpr int ToastMs = 3000;
    // The largest travel a key shows (3.30 mm).
    static constexpr int MaxTriggerTravel = 330;
    // The keyboards' full travel until the device says otherwise.
    static constexpr int DefaultPhysicalTravel = 350;
    static constexpr int LevelScale = 255;
    // Rapid-trigger sensitivities below this need the page's switch for
    // small values.
    static constexpr int SmallSensitivity = 7;
    // The presets 0-2 and the per-key setting.
    static constexpr int PresetCount = 3;
    static constexpr int PerKeySettings = 3;
    // A sensitivity sent as this stays on each key as the key holds it.
    static constexpr int AsEachKeyHolds = -1;
    static inline const QString InternetBarSeries = QStringLiteral("Cybercafe");

    struct Timing
    {
        // After the keyboard switched to per-key settings, before its records
        // are read again.
        static constexpr int DefaultSettleMs = 200;
        int settleMs = DefaultSettleMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    // What one of the four key edits changes; the frame around it is shared.
    struct Edit;

    KBTravelDistanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                            QObject* parent = nullptr);

    int actuationSensitivity() const { return m_actuationSensitivity; }
    void setActuationSensitivity(int value);
    int resetSensitivity() const { return m_resetSensitivity; }
    void setResetSensitivity(int value);
    int travel() const { return m_travel; }
    void setTravel(int value);
    double minimumSensitivity() const { return m_minimumSensitivity; }
    void setMinimumSensitivity(double value);
    int maximumSensitivity() const { return m_maximumSensitivity; }
    void setMaximumSensitivity(int value);
    int pressKeyLevel() const { return m_pressKeyLevel; }
    void setPressKeyLevel(int value);
    bool conRTriggerSwitch() const { return m_conRTriggerSwitch; }
    void setConRTriggerSwitch(bool on);
    bool limitingTriggerSwitch() const { return m_limitingTriggerSwitch; }
    void setlimitingTriggerSwitch(bool on);
    int ttTravel() const { return m_ttTravel; }
    void setTtTravel(int value);
    int deadLevel() const { return m_deadLevel; }
    void setDeadLevel(int value);
    int deadZone() const { return m_deadZone; }
    // The plain store of deadZone; setDeadZone writes the keys.
    void setdeadZone(int value);
    int physicalTravel() const { return int(m_physicalTravel); }
    void setPhysicalTravel(int value);
    bool isCalibration() const { return m_isCalibration; }
    void setIsCalibration(bool on);
    bool wired() const { return m_wired; }
    void setWired(bool on);
    int wasdShake() const { return m_wasdShake; }
    bool adapCalibration() const { return m_adapCalibration; }
    void setAdapCalibration(bool on);
    int globalRTConfigID() const { return m_globalRTConfigID; }
    // A change also clears the key selection.
    void setGlobalRTConfigID(int id);
    int globalRT0() const { return m_globalRT[0]; }
    void setGlobalRT0(int value) { setGlobalRT(0, value); }
    int globalRT1() const { return m_globalRT[1]; }
    void setGlobalRT1(int value) { setGlobalRT(1, value); }
    int globalRT2() const { return m_globalRT[2]; }
    void setGlobalRT2(int value) { setGlobalRT(2, value); }
    bool symmetric() const { return m_symmetric; }
    void setSymmetric(bool on);
    QStringList unknownFields() const { return m_unknownFields; }
    bool keysRead() const { return m_keysRead; }

    // Views and loading.
    Q_INVOKABLE void setKeyboardTopItem(int pageIndex, QQuickItem* parent);
    Q_INVOKABLE void loadInfo(int pageIndex);
    // The keyboard's configuration changed: the keys are read again, those
    // the user chose staying chosen, and the controls show what they hold
    // there.
    Q_INVOKABLE void reloadInfo();
    Q_INVOKABLE void getKeyInfoList();
    // 0 default, 1 travel, 2 calibration; any other only clears the labels.
    Q_INVOKABLE void setKeyboardType(int type);

    // Edits of the selected keys, or of the active preset. Only the user's
    // own settings call them: showing keys never writes.
    Q_INVOKABLE void setTriggerTravel(int value);
    Q_INVOKABLE void setSensitivityForSlider(int pressValue, int releaseValue);
    // Either value may be AsEachKeyHolds: the side the keys differ in that
    // the user did not set.
    Q_INVOKABLE void setSensitivity(int pressValue, int releaseValue);
    Q_INVOKABLE void setCRTSwitch(bool on);
    Q_INVOKABLE void setLimitingSwitch(bool on);
    Q_INVOKABLE QVariantList getSelectedKeysInfo() const;
    Q_INVOKABLE void setDeadZone(int newDeadZone);
    // The travel of the first key of that slot, also shown as ttTravel; -1
    // when no key has it.
    int getTTravelByKeyID(int keySlot);
    // A length as a level 0-255 of the physical travel; 0 while the physical
    // travel is unknown.
    int transformHeightToLevel(int height) const;

    // Calibration and demo mode. Starting and saving are asked of the
    // keyboard off the GUI thread: false only without a keyboard. A started
    // calibration shows at once; a save, and leaving a calibration, show
    // once the keyboard took them.
    Q_INVOKABLE bool startCalib();
    Q_INVOKABLE bool saveCalib();
    // The other keyboard pages call it whenever they are shown.
    Q_INVOKABLE void exitCalibOrDemoMode(bool quitCalibMode = true, bool quitDemoMode = true);

    // Global presets and adaptive calibration.
    Q_INVOKABLE bool setWasdShake(int newWasdShake);
    bool getWasdShake();
    Q_INVOKABLE void writeGlobalRTConfigID(int id);

public slots:
    void onDeviceKeyClicked(QQuickItem* item);
    void onEmitCalibrationData(const QVariantList& dataList);
    void onTriggerInfoList(const QVariantMap& retMap);
    void onGetWasdShake(const QVariantMap& result);
    void onGetGlobalRTConfigID(const QVariantMap& retMap);
    void onSetGlobalRTConfigID();
    void onEmitRTChange(const QVariantMap& map);

signals:
    void emitGetTriggerInfoList(QVariantList list);
    void emitInDemoMode();
    void emitExitDemoMode();
    void emitSetWASDShake(int newWasdShake);
    void emitGetWasdShake();
    void emitGetGlobalRTConfigID();
    void emitSetGlobalRTConfigID(int id);
    void actuationSensitivityChanged();
    void resetSensitivityChanged();
    void travelChanged();
    void minimumSensitivityChanged();
    void maximumSensitivityChanged();
    void pressKeyLevelChanged();
    void conRTriggerSwitchChanged();
    void limitingTriggerSwitchChanged();
    void ttTravelChanged();
    void deadZoneChanged();
    // Rapid trigger was switched with no key selected; the main window asks
    // the user to pick one first.
    void noDeviceKeyClicked();
    void isCalibrationChanged();
    void deadLevelChanged();
    void physicalTravelChanged();
    void wiredChanged();
    void wasdShakeChanged();
    void adapCalibrationChanged();
    void globalRTConfigIDChanged();
    void globalRT0Changed();
    void globalRT1Changed();
    void globalRT2Changed();
    void symmetricChanged();
    void unknownFieldsChanged();
    void keysReadChanged();

private:
    using ItemList = QList<QPointer<QQuickItem>>;

    // Keys, labels and controls.
    ItemList keyItems() const;
    ItemList selectedItems() const;
    void clearBackgroundColor();
    void setKeyStates(const QString& state);
    void clearKeySelection();
    void takeKeyClicks(bool take);
    void connectCalibrationStream(bool on);
    void resetControls();
    void showRecordOnControls(const QVariantMap& record);
    ItemList shownKeys() const;
    void showChosenKeys();
    void showKeysInCommon(const ItemList& keys);
    void updateUnknownFields();
    void setUnknownFields(const QStringList& fields);
    void setKeysRead(bool read);
    void showRecordOnKeys(const QVariantMap& record, const QStringList& fields);
    void setLimitFlag(int press, int release);
    void updateDeadLevel();
    void enterDemoIfPending();
    void getDeviceParameters();
    void showDeviceParameters(const QVariantMap& result);
    void getDeviceInfo();
    void enterView(int type);
    void leaveCalibration(std::function<void()> then);
    void endCalibration();
    void showPressedKey(const QVariantMap& entry);
    void markCalibratedKey(const QVariantMap& entry);
    QString calibratedState(const QQuickItem* item, int sampleMaxDelta) const;
    void toast(const QString& kind, const QString& text) const;
    bool isInternetBar() const { return m_productSeries == InternetBarSeries; }

    // The four edits share one frame; Edit names what differs.
    void edit(const Edit& edit, const QVector<int>& values);
    void editSelectedKeys(const Edit& edit, const QVector<int>& values);
    void editPreset(const Edit& edit, const QVector<int>& values);
    void writeEdit(const Edit& edit, const QVector<int>& values, std::function<bool(BaseDevice&)> write,
                   std::function<void(bool)> answered);
    void noKeySelected(bool on);
    void setGlobalRT(int preset, int value);
    void afterSettle(void (KBTravelDistanceManager::*step)());
    void reloadPerKeySettings();
    static bool validPresetRead(const QVariantMap& data, int* id, QVariantList* presets);

    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    QString m_productSeries;

    int m_actuationSensitivity = 7;
    int m_resetSensitivity = 7;
    int m_travel = 30;
    double m_minimumSensitivity = 0.5;
    int m_maximumSensitivity = MaxTriggerTravel;
    int m_pressKeyLevel = 0;
    bool m_conRTriggerSwitch = false;
    bool m_limitingTriggerSwitch = false;
    int m_ttTravel = 0;
    // round(10 / 350 x 255): the dead zone below on the default travel.
    int m_deadLevel = 7;
    int m_deadZone = 10;
    double m_physicalTravel = DefaultPhysicalTravel;
    bool m_isCalibration = false;
    bool m_wired = false;
    int m_wasdShake = 0;
    bool m_adapCalibration = false;
    int m_globalRTConfigID = 0;
    int m_globalRT[PresetCount] = {0, 0, 0};
    bool m_symmetric = true;
    QStringList m_unknownFields;
    bool m_keysRead = false;

    int m_sliderActuationSensitivity = 7;
    int m_sliderResetSensitivity = 7;
    // The calibration running; the page starts only the switch calibration,
    // never the keyboard's ATI calibration (mode 1).
    enum CalibrationMode { NoCalibration = 0, SwitchCalibration = 2 };
    CalibrationMode m_calibrationMode = NoCalibration;
    bool m_demoActive = false;
    bool m_demoEntryPending = false;
    QSet<int> m_calibratedKeys;
    // The key items by slot, taken when a calibration starts: the stream
    // names keys by slot many times a second.
    QMultiHash<int, QPointer<QQuickItem>> m_keysBySlot;
    QVariantMap m_globalRTConfigInfo;
    QString m_deviceName;
    // The writes of each edit on their way.
    QHash<const Edit*, HeldValue<QVector<int>>> m_editWrites;
};
