#pragma once

#include "keyremap/KeyBoardRecords.h"
#include "shell/AssignIfChanged.h"
#include "shell/models/DpiModel.h"
#include "shell/models/KeyModel.h"
#include "writes/ReadValues.h"
#include "writes/ShownRecord.h"

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class BaseDevice;
class PromptManager;

// The mouse DPI page: the DPI levels (row 0 of the model is the add cell,
// rows 1 … n the levels), the current level, the resolutions the mouse
// accepts and the picture of the buttons bound to a DPI function. Every edit
// is written to the mouse first; the model, the properties and the stored
// configuration change only when the mouse accepted it.
class MSDpiManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridViewIndex READ gridViewIndex WRITE setGridViewIndex NOTIFY gridViewIndexChanged)
    Q_PROPERTY(DpiModel* dpiModel READ dpiModel NOTIFY dpiModelChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(KeyModel* keyModel READ keyModel NOTIFY keyModelChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(QVector<int> optionalValueList READ optionalValueList WRITE setOptionalValueList NOTIFY
                   optionalValueListChanged)
    Q_PROPERTY(int maxIndex READ maxIndex WRITE setMaxIndex NOTIFY maxIndexChanged)
    Q_PROPERTY(int midIndex READ midIndex WRITE setMidIndex NOTIFY midIndexChanged)
    Q_PROPERTY(QVector<int> scaleIndexList READ scaleIndexList WRITE setScaleIndexList NOTIFY scaleIndexListChanged)
    Q_PROPERTY(bool supDPIXY READ supDPIXY WRITE setSupDPIXY NOTIFY supDPIXYChanged)
    Q_PROPERTY(int curValue READ curValue WRITE setCurValue NOTIFY curValueChanged)
    Q_PROPERTY(int curYValue READ curYValue WRITE setCurYValue NOTIFY curYValueChanged)
    Q_PROPERTY(bool curDpiXYOpen READ curDpiXYOpen WRITE setCurDpiXYOpen NOTIFY curDpiXYOpenChanged)
    Q_PROPERTY(int maximumNum READ maximumNum WRITE setMaximumNum NOTIFY maximumNumChanged)
    Q_PROPERTY(bool isFirmUpgrade READ isFirmUpgrade WRITE setIsFirmUpgrade NOTIFY isFirmUpgradeChanged)
    // False from when the window names a configuration other than the one
    // the levels held were read in until its own are in.
    Q_PROPERTY(bool levelsShown READ levelsShown NOTIFY levelsShownChanged)

public:
    // The axis argument of the resolution operations.
    enum Axis { BothAxes = 0, XAxis = 1, YAxis = 2 };

    // What a unit of level writes left on the mouse, filled on the device's
    // worker and read once the unit is answered.
    struct LevelsLanded
    {
        // The level in use the mouse holds with the levels written; 0 where
        // it is not known.
        int level = 0;
        // Part of the unit landed: which part did not (the toast's text),
        // and the levels with the level the mouse then holds, read back in
        // the unit (empty where they were not: read again).
        const char* notLanded = nullptr;
        QVariantMap held;
        // The mouse had left where the levels were shown: nothing written.
        bool left = false;
    };
    // Writes the levels in the caller's unit on the device, the level in use
    // as the write decides it there.
    using LevelsWrite = std::function<bool(BaseDevice& device, QVariantMap levels, LevelsLanded& landed)>;

    MSDpiManager(BaseDevice* device, PromptManager* prompt, const QString& deviceName, const QString& connectType,
                 QObject* parent = nullptr);

    int gridViewIndex() const { return m_gridViewIndex; }
    DpiModel* dpiModel() const { return m_dpiModel; }
    QString deviceName() const { return m_deviceName; }
    KeyModel* keyModel() const { return m_keyModel; }
    int type() const { return m_type; }
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    QVector<int> optionalValueList() const { return m_optionalValueList; }
    int maxIndex() const { return m_maxIndex; }
    int midIndex() const { return m_midIndex; }
    QVector<int> scaleIndexList() const { return m_scaleIndexList; }
    bool supDPIXY() const { return m_supDPIXY; }
    int curValue() const { return m_curValue; }
    int curYValue() const { return m_curYValue; }
    bool curDpiXYOpen() const { return m_curDpiXYOpen; }
    int maximumNum() const { return m_maximumNum; }
    bool isFirmUpgrade() const { return m_isFirmUpgrade; }

    // Always signals, then shows the level's values.
    void setGridViewIndex(int index);
    void setDeviceName(const QString& name);
    void setType(int type);
    void setMinValue(int value);
    void setMaxValue(int value);
    void setOptionalValueList(const QVector<int>& values);
    void setMaxIndex(int index);
    void setMidIndex(int index);
    void setScaleIndexList(const QVector<int>& indexes);
    void setSupDPIXY(bool supported);
    void setCurValue(int value);
    void setCurYValue(int value);
    void setCurDpiXYOpen(bool open);
    void setMaximumNum(int count);
    void setIsFirmUpgrade(bool skipNextLoad);

    // Asks for the capabilities and (sigGetDPIInfoChanged) the level list.
    Q_INVOKABLE void loadInfo();
    // The window names the configuration the device is in: levels read
    // elsewhere stop showing.
    Q_INVOKABLE void configurationShown();
    bool levelsShown() const { return m_levelsShown; }
    // The edits go to the mouse one at a time, on the device's worker; each
    // shows, and is stored, once the mouse took it (a refusal toasts). One
    // made while another is on its way waits for it and is built on what it
    // left. True when the edit was taken (written, or waiting its turn).
    Q_INVOKABLE bool setCurrentDpiLevel(int index);
    Q_INVOKABLE bool deleteDpiInfo(int index);
    Q_INVOKABLE bool addDpiInfo();
    Q_INVOKABLE bool changeDpiXYOpen(int index);
    Q_INVOKABLE bool reduceDpiValue(int type);
    Q_INVOKABLE bool addDpiValue(int type);
    Q_INVOKABLE bool inputDpiValue(int type, int value);
    // A value typed in a field is kept only while the page shows the level
    // it will be written to, in the configuration its levels were read in.
    // beginTyping() marks the level shown as the typing begins.
    Q_INVOKABLE void beginTyping();
    // True while the page still shows the level marked, read where it was;
    // otherwise false, with a toast that says why the typing is given back.
    Q_INVOKABLE bool typingShown();
    // A level's cell (deleting: its delete) clicked while a value typed is
    // kept: true where the typing is still sent as the edit ends (its own
    // level's cell); otherwise false, with a toast that says what the click
    // does instead (another level chosen, the typed level or another one
    // deleted).
    Q_INVOKABLE bool typingOutlivesClick(int level, bool deleting);
    // The typed value, written into the level marked; refused, with the
    // toast of typingShown(), where the page no longer shows it.
    Q_INVOKABLE bool inputTypedDpiValue(int type, int value);

    // Copies the values of row level to the current-level properties; a
    // level the list does not hold changes nothing.
    void updatCurLevelValue(int level);
    // Asks the mouse for the level list, shown when it answers (no toast,
    // no key picture).
    void getDpiInfoList();
    // Writes resolution x/y for one level, not waiting for an edit on its
    // way (the value edits call it in their turn).
    bool updatCurrentDpiValue(int level, int x, int y);
    // An edit is on its way to the mouse.
    bool writing() const { return m_writing; }
    int buttonChangeDpiIndex(const int& value, bool up) const;
    int contrastDpi(const int& value) const;
    // A typed or picked value as it would be written: clamped and snapped.
    int newTextChangeDpi(const int& value) const;
    // Rebuilds the button picture from the device profile and asks the mouse
    // which buttons carry a DPI function.
    void getKeyInfoList();
    KeyCodeConfigInfo getkeyConfigInfoByKeyCodeAndType(int keyCode, int type) const;

public slots:
    void slot_curDPIInfoListChanged(const QVariantMap& map);
    void slot_KeyInfoListChanged(const QVariantMap& map);
    void slot_DPIKeyInfoListChanged(const QVariantMap& map);
    void slot_CustomChange(const QVariantMap& customData);
    void slot_DPICurLevelInfoChanged(const QVariantMap& map);

signals:
    void sigGetDPIInfoChanged();
    void sigGetDPICurLevelInfo();
    void sig_getKeyInfoList(QVariantList list, int layerID);
    void sigGetDPIKeyInfoList(QVariantList list, int layerID);

    void gridViewIndexChanged();
    void dpiModelChanged();
    void typeChanged();
    void minValueChanged();
    void maxValueChanged();
    void optionalValueListChanged();
    void midIndexChanged();
    void maxIndexChanged();
    void scaleIndexListChanged();
    void curValueChanged();
    void curYValueChanged();
    void curDpiXYOpenChanged();
    void deviceNameChanged();
    void keyModelChanged();
    void supDPIXYChanged();
    void maximumNumChanged();
    void isFirmUpgradeChanged();
    void levelsShownChanged();

private:
    using Levels = QVector<DpiModel::DpiInfo>;
    enum class LevelsAnswer { Levels, Fallback, Ignored };

    void applyCapabilities(const QVariantMap& capabilities);
    // Applies a level-list result to the model and the current level.
    LevelsAnswer applyLevelList(const QVariantMap& result);
    // The rule of the setters: assign and signal only on a change.
    template<typename T>
    void change(T& member, const T& value, void (MSDpiManager::*changed)())
    {
        if (assignIfChanged(member, value))
            emit(this->*changed)();
    }
    bool isLevel(int index) const;
    // Row level's values; none (zero) where the list holds no such row.
    DpiModel::DpiInfo levelShown(int level) const;
    void showLevelValues(const DpiModel::DpiInfo& level);
    Levels levels() const;
    // False, with a toast, while the levels shown are not the mouse's own.
    bool levelsWritable();
    using Edit = std::function<bool()>;
    // Runs edit now, or queues it while another is on its way.
    bool edit(Edit edit);
    void nextEdit();
    // Sends request to where the device's requests run; applied runs once
    // it answers true, a false answer toasts failureText.
    bool write(std::function<bool(BaseDevice&)> request, const char* failureText, std::function<void()> applied);
    bool writeShownLevels(const QVariantMap& map, const char* failureText,
                          std::function<void(const ReadValues<QVariantMap>& written)> applied, ShownRecord::Redo redo,
                          const LevelsWrite& levelsWrite);
    void showLandedInPart(const ReadValues<QVariantMap>& held, const char* notLanded);
    void showWritten(const QVariantMap& built, const ReadValues<QVariantMap>& written,
                     const std::function<void()>& show);
    bool writeLevelValue(int level, const Levels& rows, const char* failureText, const QVariantMap& also);
    bool writeCurrentLevel(int index);
    bool writeAddedLevel();
    bool writeDeletedLevel(int index);
    bool writeXYOpen(int index);
    bool writeAxisValue(int level, int type, int x, int y, const char* typeError);
    bool writeTypedValue(int level, int type, int value);
    void typingAfterDeleting(int index, quint64 entry);
    void store(const QString& key, const QVariantMap& value) const;
    void toast(const QString& kind, const char* text) const;
    void applyKeyInfo(const QVariantMap& map);

    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const KeyCodeTable m_keyCodes;
    int m_gridViewIndex = 0;
    QPointer<DpiModel> m_dpiModel;
    int m_maximumNum = 0;
    int m_type = 0;
    int m_minValue = 0;
    int m_maxValue = 0;
    QVector<int> m_optionalValueList;
    int m_midIndex = 0;
    int m_maxIndex = 0;
    QVector<int> m_scaleIndexList;
    int m_curValue = 0;
    int m_curYValue = 0;
    bool m_curDpiXYOpen = false;
    bool m_supDPIXY = false;
    QString m_deviceName;
    const QString m_connectType;
    KeyModel* const m_keyModel;
    bool m_isFirmUpgrade = false;
    bool m_levelsShown = true;
    // The level map as the mouse holds it (read, or as it took a write), and
    // where: empty while the levels shown are the stand-in list of a failed
    // read, whose edits are not written.
    ReadValues<QVariantMap> m_heldLevels;
    QQueue<Edit> m_edits;
    bool m_writing = false;
    // The level shown as the user began typing a value, and where the
    // levels shown then were read.
    ReadValues<int> m_typedLevel;
};
