#pragma once

#include "shell/AssignIfChanged.h"
#include "shell/PageReadChain.h"
#include "shell/models/LightModeModel.h"
#include "writes/LatestWrite.h"
#include "writes/ReadValues.h"
#include "writes/ShownFields.h"
#include "writes/ShownRecord.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class BaseDevice;
class DynamicLightingEffect;
class KBServiceManager;
class PromptManager;

// The keyboard lighting page: its tabs, the keyboard's dynamic and fixed
// light modes with the current one, and the preview of the chosen mode on
// the on-screen keyboard. Reads go through the data engine as a chain, each
// answer asking for the next. Every other exchange with the keyboard runs on
// its worker (askRequest, askWrite): the page shows a change at once, and a
// refused write puts back what the keyboard holds.
class KBLightingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LightModeModel* lightModeModel READ lightModeModel CONSTANT)
    Q_PROPERTY(LightModeModel* sideLightModeModel READ sideLightModeModel CONSTANT)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(
        QStringList submoduleNameList READ submoduleNameList WRITE setSubmoduleNameList NOTIFY submoduleNameListChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged)
    Q_PROPERTY(bool hasSpeed READ hasSpeed WRITE setHasSpeed NOTIFY hasSpeedChanged)
    Q_PROPERTY(bool hasBrightness READ hasBrightness WRITE setHasBrightness NOTIFY hasBrightnessChanged)
    Q_PROPERTY(
        bool hasChangeableColor READ hasChangeableColor WRITE setHasChangeableColor NOTIFY hasChangeableColorChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int colorType READ colorType WRITE setColorType NOTIFY colorTypeChanged)
    Q_PROPERTY(QString monochromeColor READ monochromeColor WRITE setMonochromeColor NOTIFY monochromeColorChanged)
    Q_PROPERTY(int gradientType READ gradientType WRITE setGradientType NOTIFY gradientTypeChanged)
    Q_PROPERTY(bool endColorDefined READ endColorDefined WRITE setEndColorDefined NOTIFY endColorDefinedChanged)
    Q_PROPERTY(QString startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QString endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int countOfNonDeletableElements READ countOfNonDeletableElements WRITE setCountOfNonDeletableElements
                   NOTIFY countOfNonDeletableElementsChanged)
    Q_PROPERTY(bool endColorSet READ endColorSet WRITE setEndColorSet NOTIFY endColorSetChanged)
    Q_PROPERTY(int chargeLight READ chargeLight WRITE setChargeLight NOTIFY chargeLightChanged)
    Q_PROPERTY(int atmosphereLight READ atmosphereLight WRITE setAtmosphereLight NOTIFY atmosphereLightChanged)
    Q_PROPERTY(int sideLight READ sideLight WRITE setSideLight NOTIFY sideLightChanged)
    Q_PROPERTY(bool isFirmUpgrade READ isFirmUpgrade WRITE setIsFirmUpgrade NOTIFY isFirmUpgradeChanged)
    Q_PROPERTY(bool backlightSwitch READ backlightSwitch WRITE setBacklightSwitch NOTIFY backlightSwitchChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(QString lightModeName READ lightModeName WRITE setLightModeName NOTIFY lightModeNameChanged)
    // The series whose mode grid carries the backlight toggle.
    Q_PROPERTY(bool hasBacklightToggle READ hasBacklightToggle NOTIFY deviceNameChanged)
    // The page's load has ended: its reads are shown, or failed. False while
    // a load reads.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // The values the page holds were read where the device is, or none are
    // held: false from a load for another configuration (the window already
    // names it) until that load's reads have ended.
    Q_PROPERTY(bool showsValues READ showsValues NOTIFY showsValuesChanged)
    // While no values show: that they are being read, or the word of the
    // read that failed.
    Q_PROPERTY(QString hiddenValuesNote READ hiddenValuesNote NOTIFY hiddenValuesNoteChanged)

public:
    static constexpr int ToastMs = 3000;
    // The fixed modes a keyboard keeps built in until it reports a number.
    static constexpr int DefaultBuiltInFixedModes = 5;
    // The configType of models whose fixed "Rainbow" is one steady colour
    // or a rainbow.
    static constexpr int SteadyRainbowConfig = 3;
    // Values of type: the indicator light, a dynamic or fixed mode, and a
    // side-light mode that takes a colour.
    enum ModeType : int { NoMode = -1, Indicator = 0, Dynamic = 1, Fixed = 2, SideColour = 3 };
    enum GradientType : int { Solid = 1, TopToBottom = 2, LeftToRight = 3 };

    // What the device profile says of a dynamic mode (or a side-light mode).
    struct DynamicLightModeConfig
    {
        int index = -1;
        QString text;
        bool hasSpeed = false;
        bool hasBrightness = false;
        bool hasChangeableColor = false;
    };
    using DynamicSideLightModeConfig = DynamicLightModeConfig;
    struct DynamicLightMode
    {
        int id = -1;
        QString name;
        int brightness = 0;
        int speed = 0;
        int colorType = 0;
        int r = 0;
        int g = 0;
        int b = 0;
    };
    struct FixedLightMode
    {
        int id = -1;
        QString name;
        int gradientType = Solid;
        int brightness = 0;
        int startR = 0;
        int startG = 0;
        int startB = 0;
        int endR = 0;
        int endG = 0;
        int endB = 0;
        int colorType = 0;
        int r = 0;
        int g = 0;
        int b = 0;
    };

    KBLightingManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                      QObject* parent = nullptr);
    ~KBLightingManager() override;

    LightModeModel* lightModeModel() const { return m_lightModeModel; }
    LightModeModel* sideLightModeModel() const { return m_sideLightModeModel; }
    int type() const { return m_type; }
    QStringList submoduleNameList() const { return m_submoduleNameList; }
    QString moduleName() const { return m_moduleName; }
    bool hasSpeed() const { return m_hasSpeed; }
    bool hasBrightness() const { return m_hasBrightness; }
    bool hasChangeableColor() const { return m_hasChangeableColor; }
    int brightness() const { return m_brightness; }
    int speed() const { return m_speed; }
    int colorType() const { return m_colorType; }
    QString monochromeColor() const { return m_monochromeColor; }
    int gradientType() const { return m_gradientType; }
    bool endColorDefined() const { return m_endColorDefined; }
    QString startColor() const { return m_startColor; }
    QString endColor() const { return m_endColor; }
    QString latestColor() const { return m_latestColor; }
    Q_INVOKABLE int index() const { return m_index; }
    int countOfNonDeletableElements() const { return m_countOfNonDeletableElements; }
    bool endColorSet() const { return m_endColorSet; }
    int chargeLight() const { return m_chargeLight; }
    int atmosphereLight() const { return m_atmosphereLight; }
    int sideLight() const { return m_sideLight; }
    bool isFirmUpgrade() const { return m_isFirmUpgrade; }
    bool backlightSwitch() const { return m_backlightSwitch; }
    int configType() const { return m_configType; }
    QString lightModeName() const { return m_lightModeName; }
    bool loaded() const { return m_loaded; }
    bool showsValues() const { return m_showsValues; }
    QString hiddenValuesNote() const { return m_hiddenValuesNote; }

    // The mode that setCurrentLightMode applied last; -1 before any.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString deviceName() const { return m_deviceName; }
    bool hasBacklightToggle() const;
    int deviceType() const { return m_deviceType; }
    const QMap<int, DynamicLightModeConfig>& dynamicLightModeConfigs() const { return m_dynamicLightModeConfigs; }
    const QMap<int, DynamicSideLightModeConfig>& dynamicSideLightModeConfigs() const
    {
        return m_dynamicSideLightModeConfigs;
    }
    const QVector<DynamicLightMode>& dynamicLightModes() const { return m_dynamicLightModes.values; }
    const QVector<FixedLightMode>& fixedLightModes() const { return m_fixedLightModes.values; }
    QVariantList layoutKeyList() const { return m_layoutKeyList; }
    DynamicLightingEffect* lightingEffect() const { return m_lightingEffect.get(); }

    // "#" and the three channels as upper-case hexadecimal pairs.
    static QString colorString(int red, int green, int blue);

    Q_INVOKABLE void setKeyboardTopItem(int pageIndex, QQuickItem* parent);
    Q_INVOKABLE void loadInfo(int pageIndex);
    // The device page is about to show module: when it is this page's, the
    // page's reads start before the page is made, and its first load takes
    // their answers rather than asking again.
    void readAhead(int module);
    void onPageIndexChanged(int pageIndex);
    // Shows the mode of a grid row; with flag the keyboard switches to it
    // and the choice is stored.
    Q_INVOKABLE void setCurrentLightMode(int currentIndex, bool flag = true);
    // The caption of a lighting tab, as a source text of this class.
    Q_INVOKABLE QString tabCaption(const QString& name) const;

    // Custom modes and per-key colours. The saves answer whether a write was
    // asked; customLightModeAdded tells when an added mode is there.
    Q_INVOKABLE bool saveLightMode();
    Q_INVOKABLE void setLightingMatrix();
    // True when the name is acceptable: not blank.
    Q_INVOKABLE bool isInvalidString(const QString& string);
    Q_INVOKABLE bool addCustomLightMode(const QString& name, int type);
    Q_INVOKABLE void deleteCustomLightMode(int index);
    // The lowest custom-mode id below maximum that is not taken, or -1.
    static int getFirstAvailableId(int maximum, const QSet<int>& taken);

    // Side lights, the indicator light and the backlight.
    void initSideDynamicLightMode();
    void initSideLightModeModel();
    void getCurSideLightModel(const QVariantMap& retMap);
    void initSideLightSwitch(const QVariantMap& retMap);
    Q_INVOKABLE void setSideCurrentLightMode(int currentIndex, bool flag = true);
    Q_INVOKABLE bool setSideLightSwitch(int value);
    Q_INVOKABLE bool saveSideLightMode();
    Q_INVOKABLE bool saveChargeLightMode();
    Q_INVOKABLE bool saveAtmosphereLightMode();
    Q_INVOKABLE void initChargeDynamicLightMode();
    Q_INVOKABLE void initAtmosphereDynamicLightMode();
    Q_INVOKABLE void writeBacklightSwitch();

    void setType(int type);
    void setSubmoduleNameList(const QStringList& names);
    Q_INVOKABLE void setModuleName(const QString& name);
    void setHasSpeed(bool value);
    void setHasBrightness(bool value);
    void setHasChangeableColor(bool value);
    Q_INVOKABLE void setBrightness(int value);
    Q_INVOKABLE void setSpeed(int value);
    Q_INVOKABLE void setColorType(int value);
    Q_INVOKABLE void setMonochromeColor(const QString& value);
    Q_INVOKABLE void setGradientType(int value);
    void setEndColorDefined(bool value);
    Q_INVOKABLE void setStartColor(const QString& value);
    Q_INVOKABLE void setEndColor(const QString& value);
    Q_INVOKABLE void setLatestColor(const QString& value);
    void setIndex(int value);
    void setCountOfNonDeletableElements(int value);
    void setEndColorSet(bool value);
    void setChargeLight(int value);
    void setAtmosphereLight(int value);
    void setIsFirmUpgrade(bool value);
    void setBacklightSwitch(bool value);
    void setConfigType(int value);
    void setLightModeName(const QString& value);
    void setShowsValues(bool value);

public slots:
    void onDynamicLightList(const QVariantMap& retMap);
    void onFixedLightList(const QVariantMap& retMap);
    void onCurLightModel(const QVariantMap& retMap);
    void onGetBacklightSwitch(const QVariantMap& retMap);
    void onGetFixedCustomLightNum(int num);
    void onDeviceKeyClicked(QQuickItem* item);
    void setSideLight(int value);

signals:
    // A custom mode the keyboard took, at this row of the grid.
    void customLightModeAdded(int row);

    void emitGetDynamicLightList();
    void emitGetFixedLightList();
    void emitGetCurLightModel();
    void emitGetFixedCustomLightNum();
    void emitGetBacklightSwitch();

    void typeChanged();
    void submoduleNameListChanged();
    void moduleNameChanged();
    void hasSpeedChanged();
    void hasBrightnessChanged();
    void hasChangeableColorChanged();
    void brightnessChanged();
    void speedChanged();
    void colorTypeChanged();
    void monochromeColorChanged();
    void gradientTypeChanged();
    void endColorDefinedChanged();
    void startColorChanged();
    void endColorChanged();
    void latestColorChanged();
    void indexChanged();
    void countOfNonDeletableElementsChanged();
    void endColorSetChanged();
    void chargeLightChanged();
    void atmosphereLightChanged();
    void sideLightChanged();
    void isFirmUpgradeChanged();
    void backlightSwitchChanged();
    void configTypeChanged();
    void lightModeNameChanged();
    void deviceNameChanged();
    void loadedChanged();
    void showsValuesChanged();
    void hiddenValuesNoteChanged();

private:
    void loadDeviceConfig();
    void readDeviceInfo();
    void connectKeyboardService();
    void clearSelection();
    void initDynamicLightMode();
    void startPageReads();
    // The page's reads ended, shown or failed: the load has ended.
    void pageReadsEnded();
    // The main tab shows: the page's reads, those started for it if any.
    void showMainModes();
    // The page's reads, one after another (PageReadChain's steps).
    enum ChainStep : int { DynamicListStep, FixedListStep, CurrentModeStep, BuiltInCountStep };
    void askStep(ChainStep step, void (KBLightingManager::*ask)());
    // Whether an answer is the step the reads wait for and succeeded; a
    // step that failed ends them: the next load asks again.
    bool chainStep(ChainStep step, const QVariantMap& retMap, const char* failure);
    bool mainTabTakes();
    void initFixedLightMode();
    void getCurLightModel();
    void getCountOfNonDeletableElements();
    void initLightModeModel();
    // Whether a failed read of the colours tells the user; a read that
    // follows a failure already told keeps quiet.
    enum class ReadFailure { Toasts, Quiet };
    // Paints the key items with the keyboard's stored colours of a custom
    // mode, once read.
    void initLightingMatrix(int id, ReadFailure failure = ReadFailure::Toasts);
    // Entry i of the table is the colour of key number keys[i].
    void paintColourTable(const QVariantMap& table, const QVariantList& keys, ReadFailure failure);
    // The table of a mode read for the page's reads, maybe before its keys
    // were made: kept for the mode's first paint.
    struct TableAhead
    {
        int id = NoMode;
        bool answered = false;
        QVariantMap table;
        // The key numbers asked for.
        QVariantList keys;
        ReadFailure failure = ReadFailure::Toasts;
    };
    void readTableAhead(int id, ReadFailure failure);
    // The page laid the keys out (setKeyboardTopItem): they can be painted.
    bool keysLaidOut() const;
    // Key colours painted and not yet written: by mode, slot and colour, a
    // slot painted again taking its new colour.
    struct KeyPaint
    {
        int slot = -1;
        QColor colour;
        // "Esc" goes first in a write, as the keyboard wants it.
        bool escape = false;
    };
    struct PaintBatch
    {
        int id = -1;
        QVector<KeyPaint> keys;
    };
    void queuePaint(int id, const QVector<KeyPaint>& keys);
    static QVector<QVariantMap> paintMaps(const QVector<PaintBatch>& batches);
    void writePaint();
    void paintWritten(const QVector<PaintBatch>& batches, bool written);
    void customModeAdded(int outcome, const QVariantMap& map);
    // A grid row by mode id; -1 when none carries it.
    static int rowOf(const LightModeModel* model, int id);
    // A grid of modes the keyboard switches between.
    struct ModeGrid
    {
        bool (BaseDevice::*change)(int id);
        LatestWrite KBLightingManager::*writes;
        // The mode the keyboard holds.
        int KBLightingManager::*held;
        LightModeModel* (KBLightingManager::*model)() const;
        const char* tab;
        void (KBLightingManager::*show)(int row, bool flag);
        bool stored;
        // The profile part the current mode is held in.
        const QString& part;
    };
    static const ModeGrid MainGrid;
    static const ModeGrid SideGrid;
    // Switches the keyboard to a mode the page shows already.
    void switchMode(const ModeGrid& grid, int id);
    void takeRecord(int id, const QVariantMap& map);
    static FixedLightMode fixedModeOf(const QVariantMap& row);
    void showSideMode(int row);
    void applySideLights(const QVariantMap& reads);

    // The record behind a grid row; null when the row is not of that kind
    // or has no record (the lists and the rows can disagree after a failed
    // read).
    static QVector<DynamicLightMode> namedModes(const QVariantMap& retMap,
                                                const QMap<int, DynamicLightModeConfig>& configs);
    const DynamicLightMode* dynamicModeAt(int row) const;
    const FixedLightMode* fixedModeAt(int row) const;
    // A record as the page holds it, in the form its save writes.
    static QVariantMap dynamicRecordMap(const DynamicLightMode& mode);
    static QVariantMap fixedRecordMap(const FixedLightMode& mode);
    // The map of a custom-mode or dynamic-mode save.
    QVariantMap customModeMap(const FixedLightMode& mode) const;
    QVariantMap dynamicModeMap() const;
    bool saveDynamicMode();
    bool saveCustomMode();
    FixedLightMode editedMode(const FixedLightMode& record) const;
    // The records a save writes, one setting each (LatestWrite's key).
    enum RecordKey : int { DynamicRecord = 0, CustomRecord = 1000, SideRecord = 2000, IndicatorRecord = 3000 };
    // Writes a record edited on what the page shows, held in the profile's
    // part, into the configuration the keyboard is in: measured from the
    // fields when they show it (fieldsShowing(key)), else from the list's
    // record.
    // read gives the record as the keyboard holds it, which the edit
    // completes where the list was not read; written takes what the
    // keyboard then holds. A refusal of the last one asked, or a record
    // completed elsewhere, shows again what the keyboard holds (restore).
    void writeShownRecord(int key, const QString& part, ShownFields* fields, const ReadValues<QVariantMap>& listed,
                          const QVariantMap& edited, ShownRecord::Read read, bool (BaseDevice::*update)(QVariantMap),
                          const char* failure, std::function<void(const QVariantMap& written)> written,
                          std::function<void()> restore);
    ShownFields* fieldsShowing(int key) { return m_fieldsFrom.shows(key) ? &m_fieldsFrom : nullptr; }
    void showFieldsFrom(int key, const QVariantMap& record, quint64 entry) { m_fieldsFrom.show(key, {record, entry}); }
    void reshowMode(int id, int type);
    void storeContext(const QString& key, const QVariantMap& map) const;
    // The indicator light: load its effect, or write the edited one.
    struct IndicatorLight;
    static const IndicatorLight ChargeIndicator;
    static const IndicatorLight AtmosphereIndicator;
    static int indicatorKey(const IndicatorLight& light);
    void initIndicatorLight(const IndicatorLight& light);
    void showIndicatorLight(const IndicatorLight& light, const QVariantMap& retMap);
    // The fields' values from a record of the indicator light.
    void showIndicatorValues(const QVariantMap& record);
    bool saveIndicatorLight(const IndicatorLight& light);
    void showDynamicRecord(const DynamicLightModeConfig& config, const DynamicLightMode& mode);
    void applyDynamicMode(const LightModeModel::LightModeInfo& row, const DynamicLightMode& mode);
    void applyFixedMode(const FixedLightMode& mode);
    void previewFixedMode(const FixedLightMode& mode);
    void previewSolidColour(const QString& colour);
    bool succeeded(const QVariantMap& retMap, const char* failure, const char* kind = "error");
    void toast(const QString& kind, const QString& text) const;
    QList<QPointer<QQuickItem>> keyItems() const;

    // Setters of the two kinds: always reported, or only on a change.
    template<typename T>
    void assign(T& member, const T& value, void (KBLightingManager::*changed)())
    {
        member = value;
        emit(this->*changed)();
    }
    template<typename T>
    void change(T& member, const T& value, void (KBLightingManager::*changed)())
    {
        if (assignIfChanged(member, value))
            emit(this->*changed)();
    }

    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    QPointer<LightModeModel> m_lightModeModel;
    QPointer<LightModeModel> m_sideLightModeModel;
    const std::unique_ptr<DynamicLightingEffect> m_lightingEffect;

    QString m_deviceName;
    int m_deviceType = 0;
    QMap<int, DynamicLightModeConfig> m_dynamicLightModeConfigs;
    QMap<int, DynamicSideLightModeConfig> m_dynamicSideLightModeConfigs;
    ReadValues<QVector<DynamicLightMode>> m_dynamicLightModes;
    ReadValues<QVector<FixedLightMode>> m_fixedLightModes;
    // What the fields show: a list read again may land before the fields
    // are set from it.
    ShownFields m_fieldsFrom;
    QVariantList m_layoutKeyList;
    int m_id = -1;
    int m_builtInFixedModes = DefaultBuiltInFixedModes;
    // The modes the keyboard holds, as it said or took them last.
    int m_heldModeId = NoMode;
    int m_heldSideModeId = NoMode;
    bool m_heldBacklight = true;
    LatestWrite m_modeSwitches {this};
    LatestWrite m_sideModeSwitches {this};
    LatestWrite m_recordWrites {this};
    LatestWrite m_backlightWrites {this};
    QVector<PaintBatch> m_pendingPaint;
    bool m_painting = false;
    // Colours shown for keys whose write has not landed, by mode and slot:
    // a colour table read meanwhile keeps them.
    QMap<int, QMap<int, QColor>> m_unwrittenPaint;
    // The key-lighting tab's palette colour, by the mode it was shown on:
    // the other tabs share the palette, and coming back shows it again.
    struct PaletteColour
    {
        int id = NoMode;
        QString colour;
    };
    PaletteColour m_keyPalette;
    // Counts the reads of a tab's values: only the last one's answer shows.
    quint64 m_tabReads = 0;
    // The indicator light the tab asked for last.
    const IndicatorLight* m_indicatorAsked = nullptr;

    int m_type = Dynamic;
    QStringList m_submoduleNameList;
    QString m_moduleName;
    bool m_hasSpeed = true;
    bool m_hasBrightness = true;
    bool m_hasChangeableColor = true;
    int m_brightness = 0;
    int m_speed = 0;
    int m_colorType = 0;
    QString m_monochromeColor;
    int m_gradientType = Solid;
    bool m_endColorDefined = true;
    QString m_startColor;
    QString m_endColor;
    QString m_latestColor;
    int m_index = 0;
    PageReadChain m_chain;
    // The page's reads, started by its load or ahead of it: running, or
    // answered, and not yet taken by the main tab showing.
    enum class ReadAhead { None, Running, Answered };
    ReadAhead m_readAhead = ReadAhead::None;
    bool m_loaded = false;
    bool m_showsValues = true;
    QString m_hiddenValuesNote;
    TableAhead m_tableAhead;
    // The key numbers of the keyboard's layout, as its profile lists them.
    QVariantList m_profileKeys;
    int m_countOfNonDeletableElements = 0;
    bool m_endColorSet = false;
    int m_chargeLight = 0;
    int m_atmosphereLight = 0;
    int m_sideLight = 1;
    bool m_isFirmUpgrade = false;
    bool m_backlightSwitch = true;
    int m_configType = 0;
    QString m_lightModeName;
};
