#include "MSRemapManager.h"

#include "MouseKeyFunctions.h"
#include "MouseKeyLayout.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "keyremap/MacroManager.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/models/CharModel.h"

#include <algorithm>

using namespace MouseKeyFunctions;

namespace {

const QString CodeResult = QStringLiteral("code");
const QString DataMap = QStringLiteral("DataMap");
const QString DataList = QStringLiteral("DataList");
const QString KeyInfoKey = QStringLiteral("KeyInfo");

const QString StateProperty = QStringLiteral("state");
const QString NameProperty = QStringLiteral("keyFuncName");
const QString IconProperty = QStringLiteral("keyFuncIcon");
const QString MacroIdProperty = QStringLiteral("macroID");
const char* const IndexProperty = "m_index";

const QString DefaultState = QStringLiteral("default");
const QString MouseState = QStringLiteral("mouse");
const QString KeyboardState = QStringLiteral("keyboard");
const QString MultimediaState = QStringLiteral("multimedia");
const QString MacroState = QStringLiteral("macro");
const QString DisableState = QStringLiteral("disable");

const QString Common = QStringLiteral("Common");
const QStringList SubmoduleIds {Common, QStringLiteral("Combination"), QStringLiteral("Macro")};
// The permission the remap page asks for its tabs with.
constexpr int RemapPermission = 3;
// The chip types whose shortcut needs a key and a modifier both.
const QVector<int> CompleteShortcutChips {0, 7, 9, 10};
const QString LeftButton = QStringLiteral("Left");
const QString DiyButton = QStringLiteral("DIY");

// How a button shows a function the device reports, by KeyType.
enum class Shown {
    Keyboard,   // the alias
    Multimedia, // the table's image
    Button,     // the alias, and "default" for its own default
    Function,   // "default" for its own default, else the alias
    Labelled,   // the alias, never "default"
};

struct ReportedFunction
{
    const char* field;
    bool firstOfList;
    Shown shown;
};

const QHash<int, ReportedFunction> ReportedFunctions {
    {KeyboardKey, {"KeyCodeList", true, Shown::Keyboard}},
    {Multimedia, {"KeyCode", false, Shown::Multimedia}},
    {MouseButton, {"MouseKeyList", true, Shown::Button}},
    {VerticalRoller, {"VerticalRoller", false, Shown::Function}},
    {HorizontalRoller, {"HorizontalRoller", false, Shown::Function}},
    {Dpi, {"KeyCode", false, Shown::Function}},
    {ModeFunction, {"KeyCode", false, Shown::Function}},
    {ButtonFunction, {"KeyCode", false, Shown::Labelled}},
};

QVariantMap rowDefault(const KeyModel::KeyInfo& row)
{
    return {{TypeKey, row.type}, {CodeKey, row.code}, {StypeKey, row.stype}, {AliasKey, row.name}, {ImgKey, row.img}};
}

void show(QQuickItem* button, const QString& state, const QString& name)
{
    button->setProperty(qPrintable(NameProperty), name);
    button->setProperty(qPrintable(StateProperty), state);
}

void showState(QQuickItem* button, const QString& state)
{
    button->setProperty(qPrintable(StateProperty), state);
}

} // namespace

MSRemapManager::MSRemapManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, ReadDataHandler* engine,
                               const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_device(device)
    , m_prompt(prompt)
    , m_engine(engine)
    , m_deviceName(deviceName)
    , m_macros(QStringLiteral("ms_macro_manager"), view, device, prompt, engine, this)
    , m_keyCodeTable(KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), QStringLiteral("standard")}}))
    , m_keyModel(new KeyModel(this))
    , m_charModel(new CharModel(this))
{
    m_keyModel->setKeyInfoList(MouseKeyLayout::rows(m_deviceName, m_keyCodeTable));
    connect(macroManager(), &MacroManager::macroNameChanged, this, &MSRemapManager::onMacroNameChanged);
}

// Properties

void MSRemapManager::setSubmoduleNames(const QStringList& names)
{
    if (assignIfChanged(m_submoduleNames, names))
        emit submoduleNamesChanged();
}

void MSRemapManager::setCommonModuleNames(const QStringList& names)
{
    if (assignIfChanged(m_commonModuleNames, names))
        emit commonModuleNamesChanged();
}

void MSRemapManager::setSubmoduleName(const QString& name)
{
    if (name == m_submoduleName)
        return;
    m_submoduleName = name;
    const int id = SubmoduleIds.indexOf(name);
    if (id >= 0)
        setSubmoduleID(id);
    emit submoduleNameChanged();
}

void MSRemapManager::setSubmoduleID(int id)
{
    if (assignIfChanged(m_submoduleID, id))
        emit submoduleIDChanged();
}

void MSRemapManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void MSRemapManager::setApplyBtnEnabled(bool enabled)
{
    if (assignIfChanged(m_applyBtnEnabled, enabled))
        emit applyBtnEnabledChanged();
}

void MSRemapManager::setCurrentIndex(int index)
{
    if (assignIfChanged(m_currentIndex, index))
        emit currentIndexChanged();
}

void MSRemapManager::setCombCurrentIndex(int index)
{
    if (assignIfChanged(m_combCurrentIndex, index))
        emit combCurrentIndexChanged();
}

bool MSRemapManager::officeSeries() const
{
    return m_deviceName.contains(ModelData::officeSeriesPrefix());
}

// Loading

void MSRemapManager::loadInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_connectType = info.value(QStringLiteral("ConnectType")).toString();
    m_chipType = info.value(QStringLiteral("ChipType")).toInt();
    setSubmoduleNames(InteractiveManager::getRemapSubmoduleNames(
        info.value(QStringLiteral("DeviceType")).toInt(), m_deviceName, m_connectType, m_chipType, 0, RemapPermission));
    setCommonModuleNames(InteractiveManager::getCommonModuleNames(m_deviceName));
    setSubmoduleName(Common);

    const QVariantMap support = m_device->getKeySupportInfo();
    if (support.value(CodeResult).toInt() == 0) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to get key information"));
        return;
    }
    const QVariantMap limits = support.value(DataMap).toMap();
    m_combinationKeys.setLimits(limits.value(QStringLiteral("MaxCodeNum")).toInt(),
                                limits.value(QStringLiteral("MaxModifyNum")).toInt());
    getKeyInfoList();
}

void MSRemapManager::appendToItemList(QQuickItem* item)
{
    bool ok = false;
    const int index = item ? item->property(IndexProperty).toInt(&ok) : -1;
    if (!ok || !isRow(index))
        return;
    while (m_keyItems.size() <= index)
        m_keyItems.append(nullptr);
    m_keyItems[index] = item;
}

void MSRemapManager::getKeyInfoList()
{
    m_keyInfoLoaded = false;
    QVariantList keyIds;
    for (const KeyRow& row : qAsConst(m_keyModel->keyInfoList()))
        keyIds << row.layoutID;
    emit sig_getKeyInfoList(keyIds, 0);
}

void MSRemapManager::slot_KeyInfoListChanged(const QVariantMap& map)
{
    if (map.value(CodeResult).toInt() == 0) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to get key information"));
        return;
    }
    if (std::none_of(m_keyItems.cbegin(), m_keyItems.cend(),
                     [](const QPointer<QQuickItem>& item) { return !item.isNull(); }))
        return;
    for (const QVariant& entry : map.value(DataList).toList()) {
        const QVariantMap key = entry.toMap();
        const int index = key.value(QStringLiteral("ID")).toInt();
        QQuickItem* button = keyItem(index);
        if (button && isRow(index))
            showKeyFunction(button, m_keyModel->keyInfoList().at(index), key.value(QStringLiteral("KeyType")).toInt(),
                            key.value(KeyInfoKey).toMap());
    }
    m_keyInfoLoaded = true;
    if (m_connectType != QLatin1String("ble"))
        emit sig_getMacroInfoList();
}

void MSRemapManager::showKeyFunction(QQuickItem* button, const KeyRow& row, int type, const QVariantMap& info) const
{
    switch (type) {
    case Disabled:
        showState(button, DisableState);
        return;
    case Macro:
        button->setProperty(qPrintable(MacroIdProperty), info.value(QStringLiteral("MacroID")).toInt());
        showState(button, MacroState);
        return;
    case Shortcut:
        showShortcut(button, info);
        return;
    case Ai: {
        const CharModel::CharInfo function = m_charModel->getSelectedCharInfo(
            Ai, info.value(QStringLiteral("Type")).toInt(), info.value(QStringLiteral("SubType")).toInt());
        if (function.type == row.type && function.code == row.code && function.stype == row.stype)
            showState(button, DefaultState);
        else
            show(button, MouseState, function.alias);
        return;
    }
    default:
        break;
    }
    const auto reported = ReportedFunctions.constFind(type);
    if (reported == ReportedFunctions.constEnd()) {
        showState(button, MouseState);
        return;
    }
    const QVariant value = info.value(QLatin1String(reported->field));
    const int code = reported->firstOfList ? value.toList().value(0).toInt() : value.toInt();
    const KeyCodeConfigInfo function = keyCode(code, type, 0);
    const bool isDefault = function.type == row.type && function.code == row.code;
    switch (reported->shown) {
    case Shown::Keyboard:
        show(button, KeyboardState, function.alias);
        break;
    case Shown::Multimedia:
        button->setProperty(qPrintable(IconProperty), function.image);
        show(button, MultimediaState, QString());
        break;
    case Shown::Button:
        show(button, isDefault ? DefaultState : MouseState, function.alias);
        break;
    case Shown::Function:
        if (isDefault)
            showState(button, DefaultState);
        else
            show(button, MouseState, function.alias);
        break;
    case Shown::Labelled:
        show(button, MouseState, function.alias);
        break;
    }
}

void MSRemapManager::showShortcut(QQuickItem* button, const QVariantMap& info) const
{
    const QVariantList codes = info.value(QStringLiteral("KeyCodeList")).toList();
    const QVariantList modifiers = info.value(QStringLiteral("ModifyKeyList")).toList();
    int keys = 0;
    int lastKey = 0;
    for (const QVariant& code : codes) {
        if (code.toInt() != 0) {
            ++keys;
            lastKey = code.toInt();
        }
    }
    if (keys == 1 && modifiers.size() == 1 && showPreset(button, lastKey, modifiers.first().toInt()))
        return;
    QStringList aliases;
    for (const QVariant& code : modifiers + codes)
        aliases << keyCode(code.toInt(), KeyboardKey, 0).alias;
    show(button, MouseState, joinedLabel(aliases));
}

bool MSRemapManager::showPreset(QQuickItem* button, int code, int modifier) const
{
    if (!macroManager())
        return false;
    const KeyCodeConfigInfo preset = macroManager()->getkeyConfigInfoByKeyCodeAndType(code, Shortcut, modifier);
    if (preset.keywords.isEmpty())
        return false;
    button->setProperty(qPrintable(IconProperty), preset.image);
    showState(button, MultimediaState);
    if (const std::optional<QString> label = shortcutLabel(preset.name))
        button->setProperty(qPrintable(NameProperty), *label);
    return true;
}

// Assigning

void MSRemapManager::onKeyDropped(QQuickItem* item)
{
    assign(item, m_currentFunction);
}

bool MSRemapManager::assign(QQuickItem* target, const QVariantMap& function)
{
    m_targetKeyItem = target;
    m_currentFunctionType = function.value(TypeKey).toInt();
    m_functionsByType.insert(m_currentFunctionType, function);
    return setKeyInfo();
}

bool MSRemapManager::setKeyInfo()
{
    QQuickItem* target = m_targetKeyItem;
    const std::optional<KeyRow> row = rowOf(target);
    if (!row || !m_keyInfoLoaded || !m_device)
        return false;
    const QVariantMap function = m_functionsByType.value(m_currentFunctionType);
    if (const std::optional<const char*> refused = refusal(m_chipType, row->name, m_currentFunctionType, function)) {
        toast(QStringLiteral("normal"), *refused);
        return false;
    }
    if (!keepsMouseLeft(target)) {
        toast(QStringLiteral("normal"), QT_TR_NOOP("Please retain at least one key as the \"Mouse left\" function"));
        return false;
    }
    const std::optional<QVariantMap> info = keyInfoFor(function);
    if (m_currentFunctionType == Macro && !info)
        return false;
    if (m_currentFunctionType == Shortcut && !completeShortcut(function)) {
        toast(QStringLiteral("normal"),
              QT_TR_NOOP("The combination keys need to be set completely before they can take effect"));
        return false;
    }
    QVariantMap keyMap {{QStringLiteral("ID"), target->property(IndexProperty).toInt()},
                        {QStringLiteral("KeyID"), row->layoutID},
                        {QStringLiteral("LayoutID"), 0},
                        {QStringLiteral("KeyType"), m_currentFunctionType}};
    if (info)
        keyMap.insert(KeyInfoKey, *info);
    if (!m_device->setKey(keyMap)) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set key"));
        return false;
    }
    if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
        translator->setDeviceContext(QStringLiteral("key"), keyMap);
    showAssigned(target, *row, function);
    return true;
}

bool MSRemapManager::keepsMouseLeft(QQuickItem* target) const
{
    const auto isLeft = [](const QQuickItem* item) {
        return item && item->property(qPrintable(NameProperty)) == LeftButton;
    };
    const int lefts = std::count_if(m_keyItems.cbegin(), m_keyItems.cend(),
                                    [&](const QPointer<QQuickItem>& item) { return isLeft(item); });
    return !(lefts == 1 && isLeft(target));
}

bool MSRemapManager::completeShortcut(const QVariantMap& function) const
{
    const int chipType = m_device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
    return !CompleteShortcutChips.contains(chipType)
        || (!function.value(CodeListKey).toList().isEmpty() && !function.value(ModifierListKey).toList().isEmpty());
}

std::optional<QVariantMap> MSRemapManager::keyInfoFor(const QVariantMap& function)
{
    if (m_currentFunctionType == Macro) {
        // An empty map is a blank or unreadable macro, which the editor reports.
        const QVariantMap macro =
            macroManager() ? macroManager()->getMacroMapAtIndex(function.value(IndexKey).toInt()) : QVariantMap();
        return macro.isEmpty() ? std::nullopt : std::optional<QVariantMap>(macro);
    }
    return keyInfo(m_currentFunctionType, function);
}

void MSRemapManager::showAssigned(QQuickItem* button, const KeyRow& row, const QVariantMap& function) const
{
    const QString alias = function.value(AliasKey).toString();
    const int type = m_currentFunctionType;
    if (type == DeviceDefault
        || (function.value(CodeKey).toInt() == row.code && type == row.type
            && function.value(StypeKey).toInt() == row.stype)) {
        show(button, DefaultState, alias);
        return;
    }
    switch (type) {
    case Disabled:
        showState(button, DisableState);
        return;
    case KeyboardKey:
        show(button, KeyboardState, alias);
        return;
    case Multimedia:
        button->setProperty(qPrintable(IconProperty), function.value(ImgKey).toString());
        show(button, MultimediaState, QString());
        return;
    case Macro: {
        // A macro reached the device, so its editor is there.
        const MacroInfoModel::MacroInfo macro =
            macroManager()->macroInfoModel()->getMacroInfoAtIndex(function.value(IndexKey).toInt());
        button->setProperty(qPrintable(MacroIdProperty), macro.id);
        show(button, MacroState, macro.name);
        return;
    }
    case Shortcut: {
        const QVariantList codes = function.value(CodeListKey).toList();
        const QVariantList modifiers = function.value(ModifierListKey).toList();
        if (codes.size() == 1 && modifiers.size() == 1
            && showPreset(button, codes.first().toInt(), modifiers.first().toInt()))
            return;
        show(button, KeyboardState, m_combinationKeys.label());
        return;
    }
    default:
        show(button, MouseState, alias);
        return;
    }
}

// Combination chips

bool MSRemapManager::checkCombinationMap()
{
    if (const std::optional<const char*> overflow = m_combinationKeys.overflow(m_combCurrentIndex, m_currentFunction)) {
        toast(QStringLiteral("error"), *overflow);
        return false;
    }
    return true;
}

void MSRemapManager::onKeyCombiationControlDropped(QQuickItem* item)
{
    if (!item)
        return;
    const int chip = item->property(IndexProperty).toInt();
    if (const std::optional<const char*> overflow = m_combinationKeys.overflow(chip, m_currentFunction)) {
        toast(QStringLiteral("error"), *overflow);
        return;
    }
    if (!m_combinationKeys.set(chip, m_currentFunction))
        return;
    item->setProperty("text", m_currentFunction.value(AliasKey).toString());
    setApplyBtnEnabled(true);
}

void MSRemapManager::onKeyCombiationControlRemove(QQuickItem* item)
{
    if (!item)
        return;
    m_combinationKeys.remove(item->property(IndexProperty).toInt());
    if (m_combinationKeys.isEmpty())
        setApplyBtnEnabled(false);
    item->setProperty("text", QString());
}

void MSRemapManager::onApplyBtnClicked(int currentIndex)
{
    QVariantMap shortcut = m_combinationKeys.shortcut();
    shortcut.insert(TypeKey, Shortcut);
    shortcut.insert(ImgKey, QString());
    assign(keyItem(currentIndex), shortcut);
}

void MSRemapManager::restoreKey(QQuickItem* item)
{
    const std::optional<KeyRow> row = rowOf(item);
    if (!row)
        return;
    const bool officeDiy =
        row->name == DiyButton && officeSeries() && !m_deviceName.contains(ModelData::officeAiMouse());
    m_currentFunction = officeDiy
        ? QVariantMap {{CodeKey, 4}, {TypeKey, Dpi}, {AliasKey, QStringLiteral("DPI cycle-")}, {ImgKey, QString()}}
        : rowDefault(*row);
    assign(item, m_currentFunction);
}

// Macros and scale

void MSRemapManager::slot_macroInfoListChanged(const QVariantMap&)
{
}

void MSRemapManager::onScaleFactorChanged(float)
{
}

void MSRemapManager::onMacroNameChanged(int id, const QString& name)
{
    for (const QPointer<QQuickItem>& item : qAsConst(m_keyItems)) {
        if (item && item->property(qPrintable(StateProperty)) == MacroState
            && item->property(qPrintable(MacroIdProperty)).toInt() == id)
            item->setProperty(qPrintable(NameProperty), name);
    }
}

// Helpers

bool MSRemapManager::isRow(int index) const
{
    return index >= 0 && index < m_keyModel->rowCount();
}

QQuickItem* MSRemapManager::keyItem(int index) const
{
    return index >= 0 && index < m_keyItems.size() ? m_keyItems.at(index).data() : nullptr;
}

std::optional<MSRemapManager::KeyRow> MSRemapManager::rowOf(QQuickItem* item) const
{
    bool ok = false;
    const int index = item ? item->property(IndexProperty).toInt(&ok) : -1;
    if (!ok || !isRow(index))
        return std::nullopt;
    return m_keyModel->keyInfoList().at(index);
}

KeyCodeConfigInfo MSRemapManager::keyCode(int code, int type, int stype) const
{
    for (const KeyCodeConfigInfo& entry : m_keyCodeTable) {
        if (entry.code == code && entry.type == type && entry.stype == stype)
            return entry;
    }
    return {};
}

void MSRemapManager::toast(const QString& kind, const char* text) const
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, tr(text), ToastMs);
}
