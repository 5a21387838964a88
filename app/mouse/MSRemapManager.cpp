#include "MSRemapManager.h"

#include "AiToolList.h"
#include "MouseKeyFunctions.h"
#include "MouseKeyLayout.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "core/ProfileParts.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "keyremap/KeyFunctionTexts.h"
#include "keyremap/MacroManager.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/CharModel.h"

#include <QCursor>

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

// A record of a configuration never written names no function (its code
// is 0): the button says it holds none rather than show an empty label.
QString aliasOrUnset(const QString& alias)
{
    return alias.isEmpty() ? QStringLiteral("\u2013") : alias;
}

void showState(QQuickItem* button, const QString& state)
{
    button->setProperty(qPrintable(StateProperty), state);
}

// What a key button shows, to be shown again.
QVariantMap shownOn(const QQuickItem* button)
{
    QVariantMap shown;
    for (const QString& property : {NameProperty, IconProperty, MacroIdProperty, StateProperty})
        shown.insert(property, button->property(qPrintable(property)));
    return shown;
}

// The state goes last, as show() sets it: the button restyles once.
void showAgain(QQuickItem* button, const QVariantMap& shown)
{
    for (const QString& property : {NameProperty, IconProperty, MacroIdProperty, StateProperty})
        button->setProperty(qPrintable(property), shown.value(property));
}

// The panel of the AI characters in kb_common.json.
const QString AiPanel = QStringLiteral("ai");
const QString CommonFile = QStringLiteral("kb_common.json");
const QString Combination = QStringLiteral("Combination");

} // namespace

const QString MSRemapManager::CharControlSource = QStringLiteral("qrc:/Controls/MsCharControl.qml");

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
    , m_scaleFactor(ViewHandler::scaleOf(view))
{
    m_keyModel->setKeyInfoList(MouseKeyLayout::rows(m_deviceName, m_keyCodeTable));
    connect(macroManager(), &MacroManager::macroNameChanged, this, &MSRemapManager::onMacroNameChanged);
}

MSRemapManager::~MSRemapManager()
{
    // The controls are children: those scheduled for deletion go with the
    // manager even when no event loop runs after it.
    m_charControls.clear();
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
    initAICharControls();
    m_device->askRequest(
        this, [](BaseDevice& device) { return device.getKeySupportInfo(); },
        [this](const QVariantMap& support) { applyKeySupport(support); }, RequestEffect::readDevice());
    // Asked at once: asked once the limits came, it would displace the read
    // of a page the user moved on to.
    getKeyInfoList();
}

void MSRemapManager::applyKeySupport(const QVariantMap& support)
{
    if (support.value(CodeResult).toInt() == 0) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to get key information"));
        return;
    }
    const QVariantMap limits = support.value(DataMap).toMap();
    m_combinationKeys.setLimits(limits.value(QStringLiteral("MaxCodeNum")).toInt(),
                                limits.value(QStringLiteral("MaxModifyNum")).toInt());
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
    // The read can be answered before the page has made every button.
    for (const QVariant& record : qAsConst(m_keyRecords)) {
        if (record.toMap().value(QStringLiteral("ID")).toInt() == index)
            showKeyRecord(record.toMap());
    }
}

// Buttons made while the list is read again show the last one read until
// the answer comes: it is what the mouse held then.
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
    // Kept for buttons made after it, until the user's first edit or the
    // next read.
    m_keyRecords = map.value(DataList).toList();
    for (const QVariant& record : qAsConst(m_keyRecords))
        showKeyRecord(record.toMap());
    m_keyInfoLoaded = true;
    if (m_connectType != QLatin1String("ble"))
        emit sig_getMacroInfoList();
}

void MSRemapManager::showKeyRecord(const QVariantMap& key) const
{
    const int index = key.value(QStringLiteral("ID")).toInt();
    QQuickItem* button = keyItem(index);
    if (button && isRow(index))
        showKeyFunction(button, m_keyModel->keyInfoList().at(index), key.value(QStringLiteral("KeyType")).toInt(),
                        key.value(KeyInfoKey).toMap());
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
    const QString alias = aliasOrUnset(function.alias);
    switch (reported->shown) {
    case Shown::Keyboard:
        show(button, KeyboardState, alias);
        break;
    case Shown::Multimedia:
        button->setProperty(qPrintable(IconProperty), function.image);
        show(button, MultimediaState, QString());
        break;
    case Shown::Button:
        show(button, isDefault ? DefaultState : MouseState, alias);
        break;
    case Shown::Function:
        if (isDefault)
            showState(button, DefaultState);
        else
            show(button, MouseState, alias);
        break;
    case Shown::Labelled:
        show(button, MouseState, alias);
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
    return assign(target, function, function.value(TypeKey).toInt());
}

bool MSRemapManager::assign(QQuickItem* target, const QVariantMap& function, int type)
{
    m_targetKeyItem = target;
    m_currentFunctionType = type;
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
    const int type = m_currentFunctionType;
    const QVariantMap keyMap {{QStringLiteral("ID"), target->property(IndexProperty).toInt()},
                              {QStringLiteral("KeyID"), row->layoutID},
                              {QStringLiteral("LayoutID"), 0},
                              {QStringLiteral("KeyType"), type}};
    if (type == Macro)
        return askMacroAssignment(target, *row, function, keyMap);
    if (type == Shortcut && !completeShortcut(function)) {
        toast(QStringLiteral("normal"),
              QT_TR_NOOP("The combination keys need to be set completely before they can take effect"));
        return false;
    }
    return writeKey(target, *row, function, type, keyMap, keyInfo(type, function));
}

// The macro's record is read where the device's requests run; the button is
// written once it came. An empty record is a blank or unreadable macro,
// which the macro manager reports.
bool MSRemapManager::askMacroAssignment(QQuickItem* target, const KeyRow& row, const QVariantMap& function,
                                        const QVariantMap& keyMap)
{
    MacroManager* macros = macroManager();
    if (!macros)
        return false;
    const QPointer<QQuickItem> held(target);
    macros->getMacroMapAtIndex(function.value(IndexKey).toInt(), this,
                               [this, held, row, function, keyMap](const QVariantMap& record) {
                                   if (held && !record.isEmpty())
                                       writeKey(held, row, function, Macro, keyMap, record);
                               });
    return true;
}

bool MSRemapManager::writeKey(QQuickItem* target, const KeyRow& row, const QVariantMap& function, int type,
                              QVariantMap keyMap, const std::optional<QVariantMap>& info)
{
    if (!m_device) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set key"));
        return false;
    }
    if (info)
        keyMap.insert(KeyInfoKey, *info);
    const int index = keyMap.value(QStringLiteral("ID")).toInt();
    m_heldKeys[index].asking(shownOn(target));
    showAssigned(target, row, function, type);
    m_keyRecords.clear();
    m_device->askWrite(
        this, [keyMap](BaseDevice& device) { return device.setKey(keyMap); },
        [this, index, shown = shownOn(target), keyMap](bool taken) { keyWritten(index, shown, keyMap, taken); },
        RequestEffect::change({ProfilePart::Key}));
    return true;
}

void MSRemapManager::keyWritten(int index, const QVariantMap& shown, const QVariantMap& keyMap, bool taken)
{
    HeldValue<QVariantMap>& held = m_heldKeys[index];
    const bool last = held.answered(taken, shown);
    if (taken) {
        if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
            translator->setDeviceContext(QStringLiteral("key"), keyMap);
        return;
    }
    toast(QStringLiteral("error"), QT_TR_NOOP("Failed to set key"));
    if (QQuickItem* button = keyItem(index); button && last)
        showAgain(button, held.held());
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

void MSRemapManager::showAssigned(QQuickItem* button, const KeyRow& row, const QVariantMap& function, int type) const
{
    const QString alias = function.value(AliasKey).toString();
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

// Macros on keys

void MSRemapManager::slot_macroInfoListChanged(const QVariantMap& map)
{
    const QVariantList list = map.value(DataList).toList();
    QHash<int, QString> names;
    for (const QVariant& entry : list) {
        const QVariantMap macro = entry.toMap();
        names.insert(macro.value(QStringLiteral("ID")).toInt(), macro.value(QStringLiteral("Name")).toString());
    }
    if (macroManager())
        macroManager()->getMacroInfo(list);
    // A macro gone from the device leaves its keys without a name.
    labelMacroKeys([&names](int id) { return std::optional<QString>(names.value(id)); });
}

void MSRemapManager::onMacroNameChanged(int id, const QString& name)
{
    labelMacroKeys([id, &name](int macroId) { return macroId == id ? std::optional<QString>(name) : std::nullopt; });
}

void MSRemapManager::labelMacroKeys(const std::function<std::optional<QString>(int id)>& nameOf) const
{
    for (const QPointer<QQuickItem>& item : qAsConst(m_keyItems)) {
        if (!item || item->property(qPrintable(StateProperty)) != MacroState)
            continue;
        if (const std::optional<QString> name = nameOf(item->property(qPrintable(MacroIdProperty)).toInt()))
            item->setProperty(qPrintable(NameProperty), *name);
    }
}

void MSRemapManager::onMacroControlClicked(QQuickItem* item)
{
    if (!item)
        return;
    m_currentFunction = {{IndexKey, item->property("macroIndex").toInt()}};
    assign(keyItem(m_currentIndex), m_currentFunction, item->property("type").toInt());
}

// Characters

void MSRemapManager::initAICharControls()
{
    QVector<CharModel::CharInfo> characters;
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadDefultKeyBoardConfig(AiPanel, CommonFile).keys) {
        const KeyCodeConfigInfo entry = m_keyCodeTable.value(key.keywords);
        CharModel::CharInfo character;
        character.keyword = entry.keywords;
        character.name = character.alias = entry.name;
        character.type = entry.type;
        character.stype = entry.stype;
        character.code = entry.code;
        character.modifierCode = entry.mCode;
        characters.append(character);
    }
    characters += AiToolList::read(AiToolList::path());
    m_charModel->setCharInfoList(characters);
}

void MSRemapManager::instCharControls(int index, QQuickItem* item)
{
    m_charControls.clear();
    m_charControls.followHost(item, this);
    m_panelIndex = index;
    int cell = 0;
    for (const CharacterPalette::Button& button :
         CharacterPalette::buttons(index, m_keyCodeTable, m_deviceName, m_chipType)) {
        cell = CharacterPalette::nextCell(cell, button);
        QQuickItem* control = createCharControl(index, button);
        if (!control)
            continue;
        control->setParentItem(item);
        m_charControls.append(control, CharacterPalette::geometry(index, button, cell));
        ++cell;
    }
    m_charControls.place(m_scaleFactor);
}

QQuickItem* MSRemapManager::createCharControl(int tab, const CharacterPalette::Button& button)
{
    QQuickItem* control = CharacterControls::create(m_view, CharControlSource, this);
    if (!control)
        return nullptr;
    const KeyCodeConfigInfo& entry = button.entry;
    control->setProperty("keyword", entry.keywords);
    control->setProperty("name", entry.name);
    control->setProperty("alias", entry.alias);
    control->setProperty("img", entry.image);
    control->setProperty("code", entry.code);
    control->setProperty("mCode", entry.mCode);
    control->setProperty("type", entry.type);
    control->setProperty("stype", entry.stype);
    control->setProperty("tip", entry.tip);
    control->setProperty("style", CharacterPalette::style(tab));
    return control;
}

QList<QQuickItem*> MSRemapManager::charControls() const
{
    return m_charControls.items();
}

void MSRemapManager::onScaleFactorChanged(float scaleFactor)
{
    if (scaleFactor == m_scaleFactor)
        return;
    m_scaleFactor = scaleFactor;
    // Each control keeps the place of the button it was made for.
    m_charControls.place(m_scaleFactor);
}

QVariantMap MSRemapManager::functionOf(const QQuickItem* item, bool forChip)
{
    QVariantMap function {{CodeKey, item->property("code").toInt()},
                          {TypeKey, item->property("type").toInt()},
                          {AliasKey, item->property("alias").toString()},
                          {ImgKey, item->property("img").toString()}};
    if (forChip)
        return function;
    function.insert(StypeKey, item->property("stype").toInt());
    if (function.value(TypeKey).toInt() == Shortcut) {
        function.insert(CodeListKey, QVariantList {item->property("code").toInt()});
        function.insert(ModifierListKey, QVariantList {item->property("mCode").toInt()});
    }
    return function;
}

void MSRemapManager::onCharControlClicked(QQuickItem* item)
{
    if (!item)
        return;
    if (m_submoduleName == Common) {
        m_currentFunction = functionOf(item, false);
        assign(keyItem(m_currentIndex), m_currentFunction);
    } else if (m_submoduleName == Combination) {
        m_currentFunction = functionOf(item, true);
        if (!checkCombinationMap() || !m_combinationKeys.set(m_combCurrentIndex, m_currentFunction))
            return;
        emit combCharAdded(m_currentFunction.value(AliasKey).toString(), m_combCurrentIndex);
        setApplyBtnEnabled(true);
    }
}

// Drag

void MSRemapManager::moveDraggedRect()
{
    const QPoint at = QCursor::pos();
    setX(at.x());
    setY(at.y());
}

void MSRemapManager::showDuplicateRect(QQuickItem* item)
{
    if (!item)
        return;
    m_currentFunction = functionOf(item, false);
    m_charControls.markDragged(item);
    // A keyboard key shows as printed on it: its cap may read as a function
    // does ("Back" on Backspace).
    const QString alias = m_currentFunction.value(AliasKey).toString();
    setText(m_currentFunction.value(TypeKey).toInt() == KeyboardKey ? alias : KeyFunctionTexts::shown(alias));
    setImg(m_currentFunction.value(ImgKey).toString());
    dragDuplicateRect();
}

void MSRemapManager::dragDuplicateRect()
{
    const QPoint at = QCursor::pos();
    setX1(at.x());
    setY1(at.y());
}

void MSRemapManager::setDraggedRect(QQuickItem* item)
{
    if (m_draggedRect == item)
        return;
    m_draggedRect = item;
    emit draggedRectChanged();
}

void MSRemapManager::setDragActive(bool active)
{
    if (assignIfChanged(m_dragActive, active))
        emit dragActiveChanged();
}

void MSRemapManager::setX(int x)
{
    m_x = x;
    emit xChanged();
}

void MSRemapManager::setY(int y)
{
    m_y = y;
    emit yChanged();
}

void MSRemapManager::setX1(int x1)
{
    if (assignIfChanged(m_x1, x1))
        emit x1Changed();
}

void MSRemapManager::setY1(int y1)
{
    if (assignIfChanged(m_y1, y1))
        emit y1Changed();
}

void MSRemapManager::setText(const QString& text)
{
    if (assignIfChanged(m_text, text))
        emit textChanged();
}

void MSRemapManager::setImg(const QString& img)
{
    if (assignIfChanged(m_img, img))
        emit imgChanged();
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
