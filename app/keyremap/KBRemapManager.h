#pragma once

#include "keyremap/CharacterControls.h"
#include "keyremap/KeyBoardRecords.h"
#include "keyremap/MacroPublication.h"
#include "writes/HeldValue.h"
#include "shell/PageReadChain.h"

#include <array>
#include <functional>
#include <optional>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class BaseDevice;
class KeyboardLayoutInfo;
class MacroManager;
class KBServiceManager;
class MQuickView;
class PromptManager;
class ReadDataHandler;

// The keyboard remap page: the key assignments of the open keyboard on each
// of its four layers, its roller keys, macros and configurations, shown on
// the on-screen keyboard of the service. A page load reads the system mode
// and the device's parameters, then the keys, the macro list, the
// configurations and the roller keys, each read started by the answer of the
// one before. No exchange runs on the GUI thread: every write shows at once
// and runs where the device's requests run.
class KBRemapManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList submoduleNameList READ submoduleNameList NOTIFY submoduleNameListChanged)
    Q_PROPERTY(int layerID READ layerID WRITE setLayerID NOTIFY layerIDChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged)
    Q_PROPERTY(int moduleID READ moduleID NOTIFY moduleIDChanged)
    Q_PROPERTY(int type MEMBER m_type NOTIFY typeChanged)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool displayed READ displayed WRITE setDisplayed NOTIFY displayedChanged)
    // The page's reads of its last load have ended, shown or failed.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString displayText MEMBER m_displayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString displayImage MEMBER m_displayImage NOTIFY displayImageChanged)
    Q_PROPERTY(int x MEMBER m_x NOTIFY xChanged)
    Q_PROPERTY(int y MEMBER m_y NOTIFY yChanged)
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive NOTIFY dragActiveChanged)
    // The macro tile: where it was picked up (1) and where the pointer is (2).
    Q_PROPERTY(int x1 MEMBER m_x1 NOTIFY x1Changed)
    Q_PROPERTY(int y1 MEMBER m_y1 NOTIFY y1Changed)
    Q_PROPERTY(int x2 MEMBER m_x2 NOTIFY x2Changed)
    Q_PROPERTY(int y2 MEMBER m_y2 NOTIFY y2Changed)
    Q_PROPERTY(int charactersPanelIndex READ charactersPanelIndex WRITE setCharactersPanelIndex NOTIFY
                   charactersPanelIndexChanged)
    // The characters of the panel are still being made.
    Q_PROPERTY(bool charactersMaking READ charactersMaking NOTIFY charactersMakingChanged)
    // Rapid trigger and SOCD of the pairs W-S (1) and A-D (2): switching a
    // pair writes its keys, changing a setting writes the pairs that are on.
    Q_PROPERTY(bool rsBtn1On READ rsBtn1On WRITE setRsBtn1On NOTIFY rsBtn1OnChanged)
    Q_PROPERTY(bool rsBtn2On READ rsBtn2On WRITE setRsBtn2On NOTIFY rsBtn2OnChanged)
    Q_PROPERTY(bool rsQuickTriggerBtnOn READ rsQuickTriggerBtnOn WRITE setRsQuickTriggerBtnOn NOTIFY
                   rsQuickTriggerBtnOnChanged)
    Q_PROPERTY(
        int rsActuationHeight READ rsActuationHeight WRITE setRsActuationHeight NOTIFY rsActuationHeightChanged)
    Q_PROPERTY(int rsLevel READ rsLevel WRITE setRsLevel NOTIFY rsLevelChanged)
    Q_PROPERTY(bool socdBtn1On READ socdBtn1On WRITE setSocdBtn1On NOTIFY socdBtn1OnChanged)
    Q_PROPERTY(bool socdBtn2On READ socdBtn2On WRITE setSocdBtn2On NOTIFY socdBtn2OnChanged)
    Q_PROPERTY(bool socdQuickTriggerBtnOn READ socdQuickTriggerBtnOn WRITE setSocdQuickTriggerBtnOn NOTIFY
                   socdQuickTriggerBtnOnChanged)
    Q_PROPERTY(int socdActuationHeight READ socdActuationHeight WRITE setSocdActuationHeight NOTIFY
                   socdActuationHeightChanged)
    Q_PROPERTY(int socdLevel READ socdLevel WRITE setSocdLevel NOTIFY socdLevelChanged)
    Q_PROPERTY(int socdMode READ socdMode WRITE setSocdMode NOTIFY socdModeChanged)
    Q_PROPERTY(bool simultaneousTriggerBtnOn READ simultaneousTriggerBtnOn WRITE setSimultaneousTriggerBtnOn NOTIFY
                   simultaneousTriggerBtnOnChanged)
    Q_PROPERTY(int priorityTrigger1 READ priorityTrigger1 WRITE setPriorityTrigger1 NOTIFY priorityTrigger1Changed)
    Q_PROPERTY(int priorityTrigger2 READ priorityTrigger2 WRITE setPriorityTrigger2 NOTIFY priorityTrigger2Changed)
    // The mod-tap (MT) and toggle (TGL) editors: the long-press times in ms,
    // and which MT slot takes the next character.
    Q_PROPERTY(int mtInterval READ mtInterval WRITE setMtInterval NOTIFY mtIntervalChanged)
    Q_PROPERTY(int tglInterval READ tglInterval WRITE setTglInterval NOTIFY tglIntervalChanged)
    Q_PROPERTY(bool clickBtnSelected READ clickBtnSelected WRITE setClickBtnSelected NOTIFY clickBtnSelectedChanged)
    Q_PROPERTY(bool longPressBtnSelected READ longPressBtnSelected WRITE setLongPressBtnSelected NOTIFY
                   longPressBtnSelectedChanged)
    // The dynamic keystroke (DKS) editor: the characters counted into it,
    // which round buttons hold characters, where each button's characters
    // are released, and the delete cursor over a character.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool roundBtn1Activated READ roundBtn1Activated WRITE setRoundBtn1Activated NOTIFY
                   roundBtn1ActivatedChanged)
    Q_PROPERTY(bool roundBtn2Activated READ roundBtn2Activated WRITE setRoundBtn2Activated NOTIFY
                   roundBtn2ActivatedChanged)
    Q_PROPERTY(bool roundBtn3Activated READ roundBtn3Activated WRITE setRoundBtn3Activated NOTIFY
                   roundBtn3ActivatedChanged)
    Q_PROPERTY(bool roundBtn4Activated READ roundBtn4Activated WRITE setRoundBtn4Activated NOTIFY
                   roundBtn4ActivatedChanged)
    Q_PROPERTY(int releasePosition1 READ releasePosition1 WRITE setReleasePosition1 NOTIFY releasePosition1Changed)
    Q_PROPERTY(int releasePosition2 READ releasePosition2 WRITE setReleasePosition2 NOTIFY releasePosition2Changed)
    Q_PROPERTY(int releasePosition3 READ releasePosition3 WRITE setReleasePosition3 NOTIFY releasePosition3Changed)
    Q_PROPERTY(int releasePosition4 READ releasePosition4 WRITE setReleasePosition4 NOTIFY releasePosition4Changed)
    Q_PROPERTY(int cursorX MEMBER m_cursorX NOTIFY cursorXChanged)
    Q_PROPERTY(int cursorY MEMBER m_cursorY NOTIFY cursorYChanged)
    Q_PROPERTY(bool cursorVisible MEMBER m_cursorVisible NOTIFY cursorVisibleChanged)
    // Travels in hundredths of a millimetre.
    Q_PROPERTY(int minActuationHeight READ minActuationHeight NOTIFY minActuationHeightChanged)
    Q_PROPERTY(int maxActuationHeight READ maxActuationHeight NOTIFY maxActuationHeightChanged)
    Q_PROPERTY(int physicalTravel READ physicalTravel NOTIFY physicalTravelChanged)
    Q_PROPERTY(QStringList profileNameList READ profileNameList NOTIFY profileNameListChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int chipType READ chipType NOTIFY chipTypeChanged)
    Q_PROPERTY(int systemMode READ systemMode NOTIFY systemModeChanged)
    // Where the knob panels stand, in unscaled page units, from the profile.
    Q_PROPERTY(double lRx READ lRx NOTIFY lRxChanged)
    Q_PROPERTY(double lRy READ lRy NOTIFY lRyChanged)
    Q_PROPERTY(double fBx READ fBx NOTIFY fBxChanged)
    Q_PROPERTY(double fBy READ fBy NOTIFY fByChanged)
    Q_PROPERTY(bool isSupportClickKnob READ isSupportClickKnob NOTIFY isSupportClickKnobChanged)
    // Which of the two knob panels the keyboard has: turning left and right
    // with the press, and rolling forward and backward.
    Q_PROPERTY(bool hasTurnKnob READ hasTurnKnob CONSTANT)
    Q_PROPERTY(bool hasRollKnob READ hasRollKnob CONSTANT)
    // The knob's choices: for turning and rolling, and for the press.
    Q_PROPERTY(QVariantList rollerList READ rollerList WRITE setRollerList NOTIFY rollerListChanged)
    Q_PROPERTY(QVariantList clickedList READ clickedList WRITE setClickedList NOTIFY clickedListChanged)
    Q_PROPERTY(QString leftRollerText READ leftRollerText WRITE setLeftRollerText NOTIFY leftRollerTextChanged)
    Q_PROPERTY(QString rightRollerText READ rightRollerText WRITE setRightRollerText NOTIFY rightRollerTextChanged)
    Q_PROPERTY(
        QString forwordRollerText READ forwordRollerText WRITE setForwordRollerText NOTIFY forwordRollerTextChanged)
    Q_PROPERTY(QString backRollerText READ backRollerText WRITE setBackRollerText NOTIFY backRollerTextChanged)
    Q_PROPERTY(QString clickRollerText READ clickRollerText WRITE setClickRollerText NOTIFY clickRollerTextChanged)

public:
    static constexpr int ToastMs = 3000;
    // The MT and TGL long-press time of an empty editor, in ms.
    static constexpr int DefaultInterval = 1000;
    static constexpr int LayerCount = 4;
    // The configurations a keyboard has until it says otherwise.
    static constexpr int DefaultMaxConfigNum = 4;
    // The profile function that selects one profile by number.
    static constexpr int SelectProfile = 0x24;
    // Keys that may show the Fn function at once, the Fn key included.
    static constexpr int MaxFnKeys = 4;
    static const QString CharacterSource;
    // Where a dynamic keystroke key acts, as its editor's pending record
    // names it: press and release at each of four travels.
    static const QStringList DksPositions;

    // The knob positions, as the keyboard numbers them.
    enum Roller : int { LeftRoller = 1, RightRoller, ForwardRoller, BackRoller, ClickRoller };

    // The ids of the submodules, by moduleName.
    enum Module : int { Common = 0, Dks = 1, Mt = 2, Tgl = 3, Rs = 4, Socd = 5, Macro = 6, Profile = 7 };

    KBRemapManager(MQuickView* view, KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                   ReadDataHandler* engine, const QString& deviceName, QObject* parent = nullptr);
    ~KBRemapManager() override;

    // The page's macro editor, published as "kb_macro_manager".
    MacroManager* macroManager() const { return m_macros.manager(); }

    QStringList submoduleNameList() const { return m_submoduleNameList; }
    int layerID() const { return m_layerID; }
    QString moduleName() const { return m_moduleName; }
    int moduleID() const { return m_moduleID; }
    QStringList titles() const { return m_titles; }
    bool displayed() const { return m_displayed; }
    bool loaded() const { return m_loaded; }
    void setDisplayed(bool displayed);
    bool dragActive() const { return m_dragActive; }
    void setDragActive(bool active);
    // The DKS editor's round buttons and the slots of its edit map.
    static constexpr int DksButtons = 4;

    bool rsBtn1On() const { return m_rsBtn1On; }
    bool rsBtn2On() const { return m_rsBtn2On; }
    bool rsQuickTriggerBtnOn() const { return m_rsQuickTriggerBtnOn; }
    int rsActuationHeight() const { return m_rsActuationHeight; }
    int rsLevel() const { return m_rsLevel; }
    bool socdBtn1On() const { return m_socdBtn1On; }
    bool socdBtn2On() const { return m_socdBtn2On; }
    bool socdQuickTriggerBtnOn() const { return m_socdQuickTriggerBtnOn; }
    int socdActuationHeight() const { return m_socdActuationHeight; }
    int socdLevel() const { return m_socdLevel; }
    int socdMode() const { return m_socdMode; }
    bool simultaneousTriggerBtnOn() const { return m_simultaneousTriggerBtnOn; }
    int priorityTrigger1() const { return m_priorityTrigger1; }
    int priorityTrigger2() const { return m_priorityTrigger2; }
    int minActuationHeight() const { return int(m_minActuationHeight); }
    int maxActuationHeight() const { return int(m_maxActuationHeight); }
    int physicalTravel() const { return int(m_physicalTravel); }
    // Pair switches and settings (KBRemapPairs.cpp).
    void setRsBtn1On(bool on);
    void setRsBtn2On(bool on);
    void setSocdBtn1On(bool on);
    void setSocdBtn2On(bool on);
    void setRsQuickTriggerBtnOn(bool on);
    void setRsActuationHeight(int height);
    void setRsLevel(int level);
    void setSocdQuickTriggerBtnOn(bool on);
    void setSimultaneousTriggerBtnOn(bool on);
    void setSocdActuationHeight(int height);
    void setSocdLevel(int level);
    void setSocdMode(int mode);
    void setPriorityTrigger1(int priority);
    void setPriorityTrigger2(int priority);
    // A travel of 0 or less is no travel: the one held stays.
    void setPhysicalTravel(int travel);
    // The MT and TGL editors (KBRemapAdvancedKeys.cpp).
    int mtInterval() const { return m_mtInterval; }
    void setMtInterval(int interval);
    int tglInterval() const { return m_tglInterval; }
    void setTglInterval(int interval);
    bool clickBtnSelected() const { return m_clickBtnSelected; }
    void setClickBtnSelected(bool selected);
    bool longPressBtnSelected() const { return m_longPressBtnSelected; }
    void setLongPressBtnSelected(bool selected);
    // The DKS editor (KBRemapDks.cpp); positions 1-4.
    int count() const { return m_count; }
    bool roundBtnActivated(int position) const;
    void setRoundBtnActivated(int position, bool activated);
    int releasePosition(int position) const;
    void setReleasePosition(int position, int releasePosition);
    bool roundBtn1Activated() const { return roundBtnActivated(1); }
    void setRoundBtn1Activated(bool on) { setRoundBtnActivated(1, on); }
    bool roundBtn2Activated() const { return roundBtnActivated(2); }
    void setRoundBtn2Activated(bool on) { setRoundBtnActivated(2, on); }
    bool roundBtn3Activated() const { return roundBtnActivated(3); }
    void setRoundBtn3Activated(bool on) { setRoundBtnActivated(3, on); }
    bool roundBtn4Activated() const { return roundBtnActivated(4); }
    void setRoundBtn4Activated(bool on) { setRoundBtnActivated(4, on); }
    int releasePosition1() const { return releasePosition(1); }
    void setReleasePosition1(int at) { setReleasePosition(1, at); }
    int releasePosition2() const { return releasePosition(2); }
    void setReleasePosition2(int at) { setReleasePosition(2, at); }
    int releasePosition3() const { return releasePosition(3); }
    void setReleasePosition3(int at) { setReleasePosition(3, at); }
    int releasePosition4() const { return releasePosition(4); }
    void setReleasePosition4(int at) { setReleasePosition(4, at); }
    QStringList profileNameList() const { return m_profileNameList; }
    QString deviceName() const { return m_deviceName; }
    int chipType() const { return m_chipType; }
    int systemMode() const { return m_systemMode; }
    double lRx() const { return m_lRx; }
    double lRy() const { return m_lRy; }
    double fBx() const { return m_fBx; }
    double fBy() const { return m_fBy; }
    bool isSupportClickKnob() const { return m_knobs.click; }
    bool hasTurnKnob() const { return m_knobs.left || m_knobs.right || m_knobs.click; }
    bool hasRollKnob() const { return m_knobs.forward || m_knobs.back; }
    int charactersPanelIndex() const { return m_charactersPanelIndex; }
    bool charactersMaking() const { return m_charactersMaking; }
    QVariantList rollerList() const { return m_rollerList; }
    void setRollerList(const QVariantList& list);
    QVariantList clickedList() const { return m_clickedList; }
    void setClickedList(const QVariantList& list);
    QString rollerText(int rollerType) const;
    // Stores the text of a knob position and reports it when it changed.
    void setRollerText(int rollerType, const QString& text);
    QString leftRollerText() const { return rollerText(LeftRoller); }
    void setLeftRollerText(const QString& text) { setRollerText(LeftRoller, text); }
    QString rightRollerText() const { return rollerText(RightRoller); }
    void setRightRollerText(const QString& text) { setRollerText(RightRoller, text); }
    QString forwordRollerText() const { return rollerText(ForwardRoller); }
    void setForwordRollerText(const QString& text) { setRollerText(ForwardRoller, text); }
    QString backRollerText() const { return rollerText(BackRoller); }
    void setBackRollerText(const QString& text) { setRollerText(BackRoller, text); }
    QString clickRollerText() const { return rollerText(ClickRoller); }
    void setClickRollerText(const QString& text) { setRollerText(ClickRoller, text); }

    // The key the next write targets, and the key last under the pointer.
    QQuickItem* currentKeyItem() const { return m_currentKeyItem; }
    QQuickItem* hoveredKeyItem() const { return m_hoveredKeyItem; }
    // The function picked up from a panel, carried to the next key clicked.
    QVariantMap chosenFunction() const { return m_chosenFunction; }
    // The character panel's controls in layout order; null for one gone.
    QList<QQuickItem*> characterControls() const { return m_characterControls.items(); }
    // The function chosen for a KeyType, which the next write of that type
    // sends.
    void setKeyTypeInfo(int keyType, const QVariantMap& info) { m_keyTypeInfoMap.insert(keyType, info); }
    // What an editor panel made anew shows: the record it edits.
    Q_INVOKABLE QVariantMap keyTypeInfo(int keyType) const { return m_keyTypeInfoMap.value(keyType); }
    // The slider level of a travel: round(height / physical travel x 255).
    int transformHeightToLevel(int height) const;
    // The level and the height in millimetres: "36(≈0.49mm)".
    QString levelText(int height) const;

    Q_INVOKABLE void loadInfo(int pageIndex, bool isCalledFromClass = false);
    // Layers 0-3; any other is refused.
    Q_INVOKABLE void setLayerID(int layerID);
    Q_INVOKABLE void setModuleName(const QString& newModuleIDName);
    // Empties the advanced editors before a tab switch; the one the selected
    // key is shown in stays.
    Q_INVOKABLE void resetSubmodules();
    Q_INVOKABLE QString translate(const QString& str) const;
    // Moves the on-screen keyboard into the page's keyboard area.
    Q_INVOKABLE void setKeyboardTopItem(int pageIndex, QQuickItem* parent);
    // Writes the chosen function of `type` to the current key: the key shows
    // it at once and the write runs where the device's requests run (a
    // macro's record is read there first); true means asked, false that no
    // key is selected or the choice is not whole. A refused write is told
    // and the key shows what the keyboard holds.
    Q_INVOKABLE bool setKeyInfo();
    // Writes the character's function to the current key.
    void setNormalKey(QQuickItem* item);
    // The hovered key, or every key of that name, back to its own function,
    // as setKeyInfo writes; false when no key matches.
    Q_INVOKABLE bool restoreKeyInfo();
    bool resetKey(const QString& name);

    // The character panel: the host of its controls, and which panel shows.
    Q_INVOKABLE void setCharacterControlsParentItem(QQuickItem* item);
    Q_INVOKABLE void setCharactersPanelIndex(int characterPanelIndex);
    void clearCharactersPanel();
    // Picking a function up to carry it to a key.
    void dragCharControl(QQuickItem* item);
    void dragProfileControl(QQuickItem* item);
    Q_INVOKABLE void dragMacroControl(QQuickItem* item);
    Q_INVOKABLE void dragDuplicateRect();

    // The knob: the texts of one choice list, the [type, code] of a choice,
    // and writing a choice to a position, shown at once and written where
    // the device's requests run (false when out of range; a refusal is told
    // and the position shows what the keyboard holds).
    QVariantList extractRollerKeyList(const QString& kind);
    QVariantList getKeyTypeAndCode(int index, int rollerType) const;
    Q_INVOKABLE bool setRollerKeyInfo(int index, int rollerType);

    // The MT and TGL editors: emptied, or loaded from a key's record as read.
    void resetMTModule();
    void resetTGLModule();
    void initMTModule(const QVariantMap& keyInfo);
    void initTGLModule(const QVariantMap& keyInfo);

    // Writes the pair W-S (true) or A-D (false) as rapid-trigger or SOCD
    // keys, both in one job where the device's requests run; false when a
    // key is missing. When the second key is refused the first gets its own
    // function back, and the keys show what the keyboard holds.
    Q_INVOKABLE bool setRS(bool ifSetWOrSKey);
    Q_INVOKABLE bool setSOCD(bool ifSetWOrSKey);

    // The DKS editor: emptied, or loaded from a key's record as read; the
    // carried character added to a round button, one removed from it, and
    // the button's release moved.
    void resetDKSModule();
    void initDKSModule(const QVariantMap& keyInfo);
    bool appendCharacter(QQuickItem* roundButton);
    Q_INVOKABLE void removeCharacter(QQuickItem* roundButton, int index);
    Q_INVOKABLE void dragSlider(QQuickItem* roundButton, int releasePosition);

public slots:
    void onKeyInfoList(const QVariantMap& retMap);
    void onKeyRollerInfoList(const QVariantMap& map);
    void onMacroInfoList(const QVariantMap& retMap);
    void onConfigInfoList(const QVariantMap& retMap);
    void retranslateProfileNames();
    void onScaleFactorChanged(float scaleFactor);
    void onEmitCustomChange(const QVariantMap& customData);
    void onPageIndexChanged(int pageIndex);
    void onDeviceKeyClicked(QQuickItem* item);
    void onDeviceKeyHovered(QQuickItem* item);
    void onProfileControlClicked(QQuickItem* item);
    void onCharacterControlClicked(const QVariant& item);
    void onMacroNameChanged(int id, const QString& name);
    void onMacroChanged(int index, int id);
    void onMacroControlClicked(QQuickItem* item);
    // A carried character dropped into the MT slot selected, the TGL slot,
    // or on a DKS round button.
    void onMtControlClicked();
    void onTglControlClicked();
    void onRoundBtnClicked(QQuickItem* roundButton);

signals:
    void emitGetKeyInfoList(QVariantList list, int layerID);
    void emitGetKeyRollerInfoList();
    void emitGetMacroInfoList();
    void emitGetConfigInfoList();

    void submoduleNameListChanged();
    void layerIDChanged();
    void moduleNameChanged();
    void moduleIDChanged();
    void typeChanged();
    void enabledChanged();
    void displayedChanged();
    void loadedChanged();
    void displayTextChanged();
    void displayImageChanged();
    void xChanged();
    void yChanged();
    void dragActiveChanged();
    void x1Changed();
    void y1Changed();
    void x2Changed();
    void y2Changed();
    void charactersPanelIndexChanged();
    void charactersMakingChanged();
    void rollerListChanged();
    void clickedListChanged();
    void leftRollerTextChanged();
    void rightRollerTextChanged();
    void forwordRollerTextChanged();
    void backRollerTextChanged();
    void clickRollerTextChanged();
    void rsBtn1OnChanged();
    void rsBtn2OnChanged();
    void rsQuickTriggerBtnOnChanged();
    void rsActuationHeightChanged();
    void rsLevelChanged();
    void socdBtn1OnChanged();
    void socdBtn2OnChanged();
    void socdQuickTriggerBtnOnChanged();
    void socdActuationHeightChanged();
    void socdLevelChanged();
    void socdModeChanged();
    void simultaneousTriggerBtnOnChanged();
    void priorityTrigger1Changed();
    void priorityTrigger2Changed();
    void minActuationHeightChanged();
    void maxActuationHeightChanged();
    void physicalTravelChanged();
    void profileNameListChanged();
    void deviceNameChanged();
    void chipTypeChanged();
    void systemModeChanged();
    void lRxChanged();
    void lRyChanged();
    void fBxChanged();
    void fByChanged();
    void isSupportClickKnobChanged();
    void mtIntervalChanged();
    void tglIntervalChanged();
    void clickBtnSelectedChanged();
    void longPressBtnSelectedChanged();
    void countChanged();
    void roundBtn1ActivatedChanged();
    void roundBtn2ActivatedChanged();
    void roundBtn3ActivatedChanged();
    void roundBtn4ActivatedChanged();
    void releasePosition1Changed();
    void releasePosition2Changed();
    void releasePosition3Changed();
    void releasePosition4Changed();
    void cursorXChanged();
    void cursorYChanged();
    void cursorVisibleChanged();
    // What the selected MT slot or the TGL slot shows now: a text, an icon
    // name, or nothing.
    void characterControlClicked(const QString& str);
    // What a DKS round button shows after a key was read into the editor.
    void resetSlider(int position, int releasePosition, const QString& text1, const QString& text2,
                     const QString& text3, const QString& text4);

private:
    struct Knobs
    {
        bool left = false;
        bool right = false;
        bool forward = false;
        bool back = false;
        bool click = false;
        bool any() const { return left || right || forward || back || click; }
    };

    void readDeviceProfile();
    void readDeviceInfo();
    void showSystemMode(const QVariantMap& result);
    QStringList submodulesOn(int layer) const;
    // False when the layer is the current one or no layer.
    bool changeLayer(int layerID);
    void setSubmoduleNameList(const QStringList& names);
    void setSystemMode(int mode);
    void setProfileNameList(const QStringList& names);
    void showDeviceParameters(const QVariantMap& result);
    // Reads the layer's keys, starting the page's read chain anew; readKeys
    // reads them within the chain.
    void getKeyInfoList();
    void readKeys();
    // The key slots of the on-screen keys, in their order.
    QVariantList layerKeys() const;
    void initSOCD();
    void clearPairSwitches();
    void onSelectionCleared();
    void connectKeyboardService();
    void setLoaded(bool loaded);
    void toast(const QString& kind, const QString& text) const;
    void setDisplayText(const QString& text);
    void setDisplayImage(const QString& image);
    // The pointer's place on the screen into x and y, or x1 and y1, or x2
    // and y2.
    void setPointer(int KBRemapManager::*x, int KBRemapManager::*y, void (KBRemapManager::*xChanged)(),
                    void (KBRemapManager::*yChanged)());
    void setModuleID(int id);

    // Key clicks: the rules that refuse a key, and a drop on one.
    bool refusesKey(QQuickItem* item) const;
    void openEditorOf(QQuickItem* item);
    void dropOnKey(QQuickItem* item);
    int keysShowingFn() const;
    // Writes the own function of the keys that match, the last one current
    // during the write.
    bool restoreKeys(const QString& name, const QVariant& id, bool ownType);
    // Writes the pending choice of keyType to item, with currentKeyItem
    // back as it was afterwards.
    bool writeTo(QQuickItem* item, int keyType, const QVariantMap& pending);

    void createCharacterControls(const KeyboardLayoutInfo& layout);
    void setCharactersMaking(bool making);
    QVariantMap knobWrite(int index, int rollerType, int keyType, int code) const;
    void writeKnob(int rollerType, const QVariantMap& write, const std::optional<QString>& text);
    std::optional<QString> knobText(int index, int rollerType, int keyType, int code) const;
    // The name of a key-code table entry; empty when there is none.
    QString entryName(int code, int keyType) const;
    void showRollerRecord(const QVariantMap& record);
    // The on-screen keys that hold a macro.
    QList<QPointer<QQuickItem>> macroKeys() const;

    // Reading: the display table, and the pair settings read from a key.
    void showKeyRows(const QVariantList& rows);
    void showKeyRecord(QQuickItem* item, int keyType, const QVariantMap& info);
    void readRapidTrigger(QQuickItem* item, const QVariantMap& info);
    void readSocd(QQuickItem* item, const QVariantMap& info);
    // Stores a value read or set and reports it when it changed.
    template<typename T>
    void update(T& member, const T& value, void (KBRemapManager::*changed)())
    {
        if (member == value)
            return;
        member = value;
        emit(this->*changed)();
    }

    // The Apply button of the editor shown: on while the editor's record
    // can be written.
    void setEnabled(bool enabled);
    void refreshEnabled();
    // MT and TGL: a slot filled from a key code read from the keyboard, and
    // the carried character's text or icon.
    QVariantMap deviceSlot(int code) const;
    QString carriedText() const;

    // Rapid trigger and SOCD: one of the four switches, and a pair written;
    // done hears whether the keyboard took both keys.
    struct PairSwitch;
    void switchPair(const PairSwitch& pair, bool on);
    bool writePair(int keyType, bool firstPair, std::function<void(bool)> done = {});
    void resendRapidTrigger();
    void resendSocd();

    // DKS: the edit map, the character items by keywords, and the count
    // kept from the slots that were counted.
    QVariantMap dksMap() const { return m_keyTypeInfoMap.value(KeyTypes::DynamicKeystroke); }
    void setDksMap(const QVariantMap& map);
    QQuickItem* characterItem(const QString& keywords) const;
    void markCharacter(const QVariantMap& record, bool selected) const;

    // A pair setting changed is sent with the pairs that are on.
    template<typename T>
    void updateAndResend(T& member, const T& value, void (KBRemapManager::*changed)(),
                         void (KBRemapManager::*resend)())
    {
        if (member == value)
            return;
        member = value;
        emit(this->*changed)();
        (this->*resend)();
    }
    // A long-press time of the MT or TGL editor, kept in its record.
    void updateInterval(int& member, int interval, void (KBRemapManager::*changed)(), int keyType);

    // Writing: the record of a KeyType, and the key drawn anew after it.
    QVariantMap keyRecord(int keyType, const QVariantMap& pending);
    // An MT record lacking a slot, or a TGL one lacking its click, would
    // write no function (code 0) to the key.
    bool lacksSlots(int keyType, const QVariantMap& pending) const;
    void redrawKey(QQuickItem* item, int type, const QVariantMap& pending, const QVariantMap& sent);
    // One key's write: the device's request (with the record) and what the
    // key is drawn from.
    struct KeyWrite
    {
        QPointer<QQuickItem> key;
        QVariantMap request;
        int type = 0;
        QVariantMap pending;
        QVariantMap record;
    };
    KeyWrite keyWrite(QQuickItem* key, int type, const QVariantMap& pending, const QVariantMap& record) const;
    // A key's own function as a pending choice, and the key written to it
    // (KeyTypes::Keyboard).
    static QVariantMap ownFunction(const QQuickItem* key, const QString& name);
    KeyWrite ownFunctionWrite(QQuickItem* key, const QString& name);
    // The last on-screen key of that name, or null.
    QQuickItem* lastKeyNamed(const QString& name) const;
    bool askMacroRecord(KeyWrite write);
    void writeKeys(const QVector<KeyWrite>& writes, const QList<QVariantMap>& undo = {},
                   std::function<void(bool)> done = {});

    const QPointer<MQuickView> m_view;
    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<ReadDataHandler> m_engine;
    const MacroPublication m_macros;
    const QStringList m_titles;

    int m_deviceType = 0;
    QString m_deviceName;
    QString m_connectType;
    int m_chipType = 0;
    int m_systemMode = 0;
    int m_maxConfigNum = DefaultMaxConfigNum;
    Knobs m_knobs;
    double m_lRx = 0;
    double m_lRy = 0;
    double m_fBx = 0;
    double m_fBy = 0;

    QStringList m_submoduleNameList;
    int m_layerID = 0;
    PageReadChain m_chain;
    QString m_moduleName = QStringLiteral("Common");
    int m_moduleID = Common;
    int m_type = 0;
    bool m_enabled = false;
    bool m_displayed = false;
    bool m_loaded = false;
    QString m_displayText;
    QString m_displayImage;
    int m_x = 0;
    int m_y = 0;
    bool m_dragActive = false;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    bool m_macroEdited = false;
    QVariantMap m_chosenFunction;

    int m_charactersPanelIndex = -1;
    bool m_charactersMaking = false;
    float m_scaleFactor = 1;
    QPointer<QQuickItem> m_characterControlsParentItem;
    CharacterControls m_characterControls;

    // The knob's choices as loaded, as (type, code) pairs and as texts; the
    // texts of positions 1-5.
    QVariantList m_rollerPairs;
    QVariantList m_clickedPairs;
    QVariantList m_rollerList;
    QVariantList m_clickedList;
    std::array<QString, ClickRoller> m_rollerTexts;
    // The knob writes on their way, by position 1-5.
    std::array<HeldValue<QString>, ClickRoller> m_rollerWrites;

    bool m_rsBtn1On = false;
    bool m_rsBtn2On = false;
    bool m_rsQuickTriggerBtnOn = false;
    int m_rsActuationHeight = 49;
    int m_rsLevel = 36;
    bool m_socdBtn1On = false;
    bool m_socdBtn2On = false;
    bool m_socdQuickTriggerBtnOn = false;
    int m_socdActuationHeight = 49;
    int m_socdLevel = 36;
    int m_socdMode = 1;
    bool m_simultaneousTriggerBtnOn = false;
    int m_priorityTrigger1 = 0;
    int m_priorityTrigger2 = 0;
    double m_minActuationHeight = 1;
    double m_maxActuationHeight = 330;
    double m_physicalTravel = 350;

    int m_mtInterval = 0;
    int m_tglInterval = 0;
    bool m_clickBtnSelected = false;
    bool m_longPressBtnSelected = false;
    int m_count = 0;
    std::array<bool, DksButtons> m_roundBtnActivated {};
    std::array<int, DksButtons> m_releasePosition {1, 2, 3, 4};
    int m_cursorX = 0;
    int m_cursorY = 0;
    bool m_cursorVisible = false;

    QStringList m_profileNameList;
    QVariantMap m_configInfoMap;
    QPointer<QQuickItem> m_currentKeyItem;
    QPointer<QQuickItem> m_hoveredKeyItem;
    QMap<int, QVariantMap> m_keyTypeInfoMap;
};
