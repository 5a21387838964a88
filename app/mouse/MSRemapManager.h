#pragma once

#include "CharacterPalette.h"
#include "CombinationKeys.h"
#include "keyremap/CharacterControls.h"
#include "keyremap/KeyBoardRecords.h"
#include "keyremap/MacroPublication.h"
#include "writes/HeldValue.h"
#include "shell/models/CharModel.h"
#include "shell/models/KeyModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class BaseDevice;
class MacroManager;
class MQuickView;
class PromptManager;
class ReadDataHandler;

// The mouse button remap page: one key button per button of the mouse's
// profile, the function each button has on the device, assigning functions
// to buttons (checked against the rules of the button's kind), the
// combination chips that Apply gives a button as one shortcut, and Restore.
//
// Key buttons are QML items with the properties "m_index" (their row),
// "state" ("default", "mouse", "keyboard", "multimedia", "macro" or
// "disable"), "keyFuncName", "keyFuncIcon" and "macroID"; combination chips
// have "m_index" and "text". A function is a map {"type", "code", "stype",
// "alias", "img"}, with "codeList" and "mCodeList" for a shortcut and
// "index" (the macro list row) for a macro.
//
// Under the tabs, palettes of character controls (QML items the manager
// makes, owns and lays out at the window's scale) and the AI characters
// offer the functions; a click gives the selected key button the character,
// a press-and-hold drags it onto a key button or chip.
class MSRemapManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList submoduleNames READ submoduleNames WRITE setSubmoduleNames NOTIFY submoduleNamesChanged)
    Q_PROPERTY(
        QStringList commonModuleNames READ commonModuleNames WRITE setCommonModuleNames NOTIFY commonModuleNamesChanged)
    Q_PROPERTY(QString submoduleName READ submoduleName WRITE setSubmoduleName NOTIFY submoduleNameChanged)
    Q_PROPERTY(int submoduleID READ submoduleID WRITE setSubmoduleID NOTIFY submoduleIDChanged)
    Q_PROPERTY(KeyModel* keyModel READ keyModel CONSTANT)
    Q_PROPERTY(CharModel* charModel READ charModel CONSTANT)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(bool applyBtnEnabled READ applyBtnEnabled WRITE setApplyBtnEnabled NOTIFY applyBtnEnabledChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int combCurrentIndex READ combCurrentIndex WRITE setCombCurrentIndex NOTIFY combCurrentIndexChanged)
    // A mouse of the office series, whose DIY button restores to "DPI cycle-".
    Q_PROPERTY(bool officeSeries READ officeSeries NOTIFY deviceNameChanged)
    // The drag of a character: the invisible item that carries it, whether
    // it runs, the global pointer positions at the press (x, y) and now
    // (x1, y1), and the label as shown and image name of the dragged
    // function.
    Q_PROPERTY(QQuickItem* draggedRect READ draggedRect WRITE setDraggedRect NOTIFY draggedRectChanged)
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive NOTIFY dragActiveChanged)
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(int x1 READ x1 WRITE setX1 NOTIFY x1Changed)
    Q_PROPERTY(int y1 READ y1 WRITE setY1 NOTIFY y1Changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString img READ img WRITE setImg NOTIFY imgChanged)
public:
    static constexpr int ToastMs = 3000;
    static const QString CharControlSource;

    MSRemapManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, ReadDataHandler* engine,
                   const QString& deviceName, QObject* parent = nullptr);
    ~MSRemapManager() override;

    // The page's macro editor, published as "ms_macro_manager".
    MacroManager* macroManager() const { return m_macros.manager(); }

    QStringList submoduleNames() const { return m_submoduleNames; }
    void setSubmoduleNames(const QStringList& names);
    QStringList commonModuleNames() const { return m_commonModuleNames; }
    void setCommonModuleNames(const QStringList& names);
    QString submoduleName() const { return m_submoduleName; }
    void setSubmoduleName(const QString& name);
    int submoduleID() const { return m_submoduleID; }
    void setSubmoduleID(int id);
    KeyModel* keyModel() const { return m_keyModel; }
    CharModel* charModel() const { return m_charModel; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    bool applyBtnEnabled() const { return m_applyBtnEnabled; }
    void setApplyBtnEnabled(bool enabled);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int combCurrentIndex() const { return m_combCurrentIndex; }
    void setCombCurrentIndex(int index);
    bool officeSeries() const;
    QQuickItem* draggedRect() const { return m_draggedRect; }
    void setDraggedRect(QQuickItem* item);
    bool dragActive() const { return m_dragActive; }
    void setDragActive(bool active);
    int x() const { return m_x; }
    void setX(int x);
    int y() const { return m_y; }
    void setY(int y);
    int x1() const { return m_x1; }
    void setX1(int x1);
    int y1() const { return m_y1; }
    void setY1(int y1);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QString img() const { return m_img; }
    void setImg(const QString& img);

    // The character controls shown, in creation order; a control deleted
    // meanwhile reads null.
    QList<QQuickItem*> charControls() const;
    // Whether the buttons show what the mouse's last key read gave.
    bool keyInfoLoaded() const { return m_keyInfoLoaded; }

    // The function that the next drop on a key button or chip assigns: the
    // character the user picked.
    void setCurrentFunction(const QVariantMap& function) { m_currentFunction = function; }
    // Whether the chips with the picked function in chip combCurrentIndex
    // stay within the limits; a toast says which limit they pass.
    bool checkCombinationMap();

    // (Re)loads the tabs and the AI characters, and asks for the
    // combination limits and the buttons' functions.
    Q_INVOKABLE void loadInfo();
    // Registers a key button under its "m_index"; a button made again for
    // the same row replaces the old one.
    Q_INVOKABLE void appendToItemList(QQuickItem* item);
    Q_INVOKABLE void onKeyDropped(QQuickItem* item);
    Q_INVOKABLE void onKeyCombiationControlDropped(QQuickItem* item);
    Q_INVOKABLE void onKeyCombiationControlRemove(QQuickItem* item);
    Q_INVOKABLE void onApplyBtnClicked(int currentIndex);
    Q_INVOKABLE void restoreKey(QQuickItem* item);

    // Replaces the character controls by those of palette tab index inside
    // item; the AI tab (3) has none, its grid shows charModel.
    Q_INVOKABLE void instCharControls(int index, QQuickItem* item);
    Q_INVOKABLE void onCharControlClicked(QQuickItem* item);
    Q_INVOKABLE void onMacroControlClicked(QQuickItem* item);
    Q_INVOKABLE void showDuplicateRect(QQuickItem* item);
    Q_INVOKABLE void moveDraggedRect();
    Q_INVOKABLE void dragDuplicateRect();

public slots:
    void slot_KeyInfoListChanged(const QVariantMap& map);
    void slot_macroInfoListChanged(const QVariantMap& map);
    void onScaleFactorChanged(float scaleFactor);
    void onMacroNameChanged(int id, const QString& name);

signals:
    void submoduleNamesChanged();
    void commonModuleNamesChanged();
    void submoduleNameChanged();
    void submoduleIDChanged();
    void deviceNameChanged();
    void applyBtnEnabledChanged();
    void currentIndexChanged();
    void combCurrentIndexChanged();
    void sig_getKeyInfoList(QVariantList keyList, int layerId);
    void sig_getMacroInfoList();
    void combCharAdded(QString text, int sIndex);
    void draggedRectChanged();
    void dragActiveChanged();
    void xChanged();
    void yChanged();
    void x1Changed();
    void y1Changed();
    void textChanged();
    void imgChanged();

private:
    using KeyRow = KeyModel::KeyInfo;

    bool isRow(int index) const;
    // The live key button of a row, or null.
    QQuickItem* keyItem(int index) const;
    // The row of a key button's "m_index", if the button and row exist.
    std::optional<KeyRow> rowOf(QQuickItem* item) const;
    KeyCodeConfigInfo keyCode(int code, int type, int stype) const;

    void applyKeySupport(const QVariantMap& support);
    void getKeyInfoList();
    void showKeyRecord(const QVariantMap& key) const;
    void showKeyFunction(QQuickItem* button, const KeyRow& row, int type, const QVariantMap& info) const;
    void showShortcut(QQuickItem* button, const QVariantMap& info) const;
    // Shows the key-code table's preset shortcut of code and modifier, if
    // it has one.
    bool showPreset(QQuickItem* button, int code, int modifier) const;

    // Gives target function (of its own "type", or of type) and applies it.
    bool assign(QQuickItem* target, const QVariantMap& function);
    bool assign(QQuickItem* target, const QVariantMap& function, int type);
    bool setKeyInfo();
    bool keepsMouseLeft(QQuickItem* target) const;
    bool completeShortcut(const QVariantMap& function) const;
    bool askMacroAssignment(QQuickItem* target, const KeyRow& row, const QVariantMap& function,
                            const QVariantMap& keyMap);
    // Shows the function on the button and writes keyMap (with info) to it
    // where the device's requests run; false, told, without a mouse.
    bool writeKey(QQuickItem* target, const KeyRow& row, const QVariantMap& function, int type, QVariantMap keyMap,
                  const std::optional<QVariantMap>& info);
    // Stores a key the mouse took; a refusal toasts and, once no write of
    // the button is on its way, shows again what the mouse holds.
    void keyWritten(int index, const QVariantMap& shown, const QVariantMap& keyMap, bool taken);
    void showAssigned(QQuickItem* button, const KeyRow& row, const QVariantMap& function, int type) const;
    void toast(const QString& kind, const char* text) const;

    void initAICharControls();
    QQuickItem* createCharControl(int tab, const CharacterPalette::Button& button);
    // The function of a character control; the stype and a shortcut's
    // lists are left out for a chip.
    static QVariantMap functionOf(const QQuickItem* item, bool forChip);
    // Labels every "macro" key button with nameOf(its macro id), where
    // that gives a name.
    void labelMacroKeys(const std::function<std::optional<QString>(int id)>& nameOf) const;

    const QPointer<MQuickView> m_view;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<ReadDataHandler> m_engine;
    QString m_deviceName;
    const MacroPublication m_macros;
    const KeyCodeTable m_keyCodeTable;
    KeyModel* const m_keyModel;
    CharModel* const m_charModel;

    QStringList m_submoduleNames;
    QStringList m_commonModuleNames;
    QString m_submoduleName;
    int m_submoduleID = 0;
    bool m_applyBtnEnabled = false;
    int m_currentIndex = 0;
    int m_combCurrentIndex = 0;
    QString m_connectType;
    int m_chipType = 0;

    // The key buttons by row; a row without a button holds null.
    QList<QPointer<QQuickItem>> m_keyItems;
    bool m_keyInfoLoaded = false;
    // The last key list read, for buttons made after it was answered.
    QVariantList m_keyRecords;
    // What the buttons showed before the writes on their way, by row.
    QHash<int, HeldValue<QVariantMap>> m_heldKeys;
    QVariantMap m_currentFunction;
    QPointer<QQuickItem> m_targetKeyItem;
    int m_currentFunctionType = 0;
    QHash<int, QVariantMap> m_functionsByType;
    CombinationKeys m_combinationKeys;

    CharacterControls m_charControls;
    int m_panelIndex = CharacterPalette::Basic;
    float m_scaleFactor;
    QPointer<QQuickItem> m_draggedRect;
    bool m_dragActive = false;
    int m_x = 0;
    int m_y = 0;
    int m_x1 = 0;
    int m_y1 = 0;
    QString m_text;
    QString m_img;
};
