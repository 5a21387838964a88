// KBLightingManager: the light-mode list read from the keyboard, the current
// mode, and the preview of the mode shown.

#include "KBLightingManager.h"

#include "DynamicLightingEffect.h"
#include "KBLightingEffectsManager.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "core/ProfileParts.h"
#include "dataengine/ReadEntry.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QHash>

#include <functional>
#include <utility>

namespace {

using Keys = KBLightingEffectsManager::Keys;
using FixedLightMode = KBLightingManager::FixedLightMode;

const QString Rainbow = QStringLiteral("Rainbow");
const QString White = QStringLiteral("#FFFFFF");

int intOf(const QVariantMap& row, const char* key)
{
    return row.value(QLatin1String(key)).toInt();
}

QColor startOf(const FixedLightMode& mode)
{
    return KBLightingEffectsManager::rgb(mode.startR, mode.startG, mode.startB);
}

QColor endOf(const FixedLightMode& mode)
{
    return KBLightingEffectsManager::rgb(mode.endR, mode.endG, mode.endB);
}

// The preset pictures of solid fixed modes, by name; the page shows the
// names translated as the profiles' mode names.
using Picture = std::function<void(const QString& deviceName, const Keys& keys)>;
const QHash<QString, Picture>& pictures()
{
    using E = KBLightingEffectsManager;
    static const QHash<QString, Picture> table {
        {QStringLiteral(QT_TRANSLATE_NOOP("DeviceProfileTexts", "LetterV")),
         [](const QString& name, const Keys& keys) { E::setKeyboardVMark(name, keys); }},
        {QStringLiteral(QT_TRANSLATE_NOOP("DeviceProfileTexts", "BlueSky")),
         [](const QString& name, const Keys& keys) { E::setKeyboardBlueSky(name, keys); }},
        {QStringLiteral("MOBA"), [](const QString&, const Keys& keys) { E::setKeyboardMOBA(keys); }},
        {QStringLiteral("FPS"), [](const QString&, const Keys& keys) { E::setKeyboardFPS(keys); }},
        {QStringLiteral(QT_TRANSLATE_NOOP("DeviceProfileTexts", "CAR")),
         [](const QString&, const Keys& keys) { E::setKeyboardCAR(keys); }},
    };
    return table;
}

} // namespace

QString KBLightingManager::colorString(int red, int green, int blue)
{
    const auto hex = [](int channel) { return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')); };
    return QStringLiteral("#%1%2%3").arg(hex(red), hex(green), hex(blue)).toUpper();
}

// Reads begun where the device has moved since the last ones: what the page
// holds is another configuration's, under the name of the one it is in now,
// and none of it shows until these reads are in, as on the first opening,
// when there is none yet.
void KBLightingManager::initDynamicLightMode()
{
    if (!m_chain.current(m_device))
        setShowsValues(false);
    m_chain.start(m_device);
    askStep(DynamicListStep, &KBLightingManager::emitGetDynamicLightList);
}

void KBLightingManager::initFixedLightMode()
{
    askStep(FixedListStep, &KBLightingManager::emitGetFixedLightList);
}

void KBLightingManager::getCurLightModel()
{
    askStep(CurrentModeStep, &KBLightingManager::emitGetCurLightModel);
}

void KBLightingManager::getCountOfNonDeletableElements()
{
    askStep(BuiltInCountStep, &KBLightingManager::emitGetFixedCustomLightNum);
}

void KBLightingManager::askStep(ChainStep step, void (KBLightingManager::*ask)())
{
    if (!m_chain.goesOn())
        return;
    m_chain.await(step);
    emit(this->*ask)();
}

bool KBLightingManager::chainStep(ChainStep step, const QVariantMap& retMap, const char* failure)
{
    if (!m_chain.awaits(step) || !mainTabTakes())
        return false;
    if (succeeded(retMap, failure))
        return true;
    if (m_readAhead == ReadAhead::Running)
        m_readAhead = ReadAhead::None;
    // Values hidden as another configuration's stay hidden, under the
    // failure's word.
    change(m_loaded, true, &KBLightingManager::loadedChanged);
    return false;
}

// The main tab's reads fill the modes and fields the other tabs show too:
// answered while another tab shows, they are let go, and the main tab reads
// again once it shows.
bool KBLightingManager::mainTabTakes()
{
    if (m_moduleName.isEmpty() || m_moduleName == QLatin1String("UnderShaft"))
        return true;
    m_readAhead = ReadAhead::None;
    return false;
}

bool KBLightingManager::succeeded(const QVariantMap& retMap, const char* failure, const char* kind)
{
    if (retMap.value(QStringLiteral("code")).toInt() != 0)
        return true;
    toast(QLatin1String(kind), tr(failure));
    if (!m_showsValues)
        change(m_hiddenValuesNote, tr(failure), &KBLightingManager::hiddenValuesNoteChanged);
    return false;
}

// The profile decides which of the keyboard's modes show, and under which
// name.
QVector<KBLightingManager::DynamicLightMode>
KBLightingManager::namedModes(const QVariantMap& retMap, const QMap<int, DynamicLightModeConfig>& configs)
{
    QVector<DynamicLightMode> modes;
    for (const QVariant& entry : retMap.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap row = entry.toMap();
        const int id = intOf(row, "ID");
        const DynamicLightModeConfig config = configs.value(id);
        if (config.text.isEmpty())
            continue;
        modes.append({id, config.text, intOf(row, "Brightness"), intOf(row, "Speed"), intOf(row, "ColorType"),
                      intOf(row, "R"), intOf(row, "G"), intOf(row, "B")});
    }
    return modes;
}

void KBLightingManager::onDynamicLightList(const QVariantMap& retMap)
{
    if (!chainStep(DynamicListStep, retMap, QT_TR_NOOP("Failed to get dynamic lighting effects")))
        return;
    m_dynamicLightModes = {namedModes(retMap, m_dynamicLightModeConfigs), ReadEntry::of(retMap)};
    initFixedLightMode();
}

void KBLightingManager::onFixedLightList(const QVariantMap& retMap)
{
    if (!chainStep(FixedListStep, retMap, QT_TR_NOOP("Failed to get static lighting effects")))
        return;
    m_fixedLightModes = {{}, ReadEntry::of(retMap)};
    for (const QVariant& entry : retMap.value(QStringLiteral("DataList")).toList())
        m_fixedLightModes.values.append(fixedModeOf(entry.toMap()));
    initLightModeModel();
    getCurLightModel();
}

FixedLightMode KBLightingManager::fixedModeOf(const QVariantMap& row)
{
    return {intOf(row, "ID"),        row.value(QStringLiteral("Name")).toString(),
            intOf(row, "Type"),      intOf(row, "Brightness"),
            intOf(row, "StartR"),    intOf(row, "StartG"),
            intOf(row, "StartB"),    intOf(row, "EndR"),
            intOf(row, "EndG"),      intOf(row, "EndB"),
            intOf(row, "ColorType"), intOf(row, "R"),
            intOf(row, "G"),         intOf(row, "B")};
}

void KBLightingManager::initLightModeModel()
{
    QVector<LightModeModel::LightModeInfo> rows {{NoMode, QString(), NoMode}};
    for (const DynamicLightMode& mode : qAsConst(m_dynamicLightModes.values))
        rows.append({mode.id, mode.name, Dynamic});
    for (const FixedLightMode& mode : qAsConst(m_fixedLightModes.values))
        rows.append({mode.id, mode.name, Fixed});
    if (m_lightModeModel)
        m_lightModeModel->setLightModeInfoList(rows);
}

// A mode no row carries keeps the row shown.
void KBLightingManager::onCurLightModel(const QVariantMap& retMap)
{
    if (!chainStep(CurrentModeStep, retMap, QT_TR_NOOP("Failed to get current lighting effect")))
        return;
    const int id = retMap.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ModelID")).toInt();
    m_heldModeId = id;
    const int row = rowOf(m_lightModeModel, id);
    if (row >= 0)
        setIndex(row);
    getCountOfNonDeletableElements();
}

// A failed count (-1) keeps the built-in modes as they were: counting none
// would offer them for deletion.
void KBLightingManager::onGetFixedCustomLightNum(int num)
{
    if (!m_chain.awaits(BuiltInCountStep) || !mainTabTakes())
        return;
    if (num >= 0)
        m_builtInFixedModes = num;
    setCountOfNonDeletableElements(m_builtInFixedModes + m_dynamicLightModes.values.size() + 1);
    setCurrentLightMode(m_index, false);
    if (m_readAhead == ReadAhead::Running)
        m_readAhead = ReadAhead::Answered;
    else
        pageReadsEnded();
    if (m_chain.goesOn())
        emit emitGetBacklightSwitch();
    m_chain.finish();
}

const KBLightingManager::DynamicLightMode* KBLightingManager::dynamicModeAt(int row) const
{
    const int position = row - 1;
    return position >= 0 && position < m_dynamicLightModes.values.size() ? &m_dynamicLightModes.values.at(position)
                                                                         : nullptr;
}

const KBLightingManager::FixedLightMode* KBLightingManager::fixedModeAt(int row) const
{
    const int position = row - m_dynamicLightModes.values.size() - 1;
    return position >= 0 && position < m_fixedLightModes.values.size() ? &m_fixedLightModes.values.at(position)
                                                                       : nullptr;
}

int KBLightingManager::rowOf(const LightModeModel* model, int id)
{
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->getLightModeInfo(row).id == id)
            return row;
    }
    return -1;
}

// The mode shows at once; a refused switch shows again the mode the
// keyboard holds, so a later save writes that mode.
void KBLightingManager::setCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeModel::LightModeInfo row =
        m_lightModeModel ? m_lightModeModel->getLightModeInfo(currentIndex) : LightModeModel::LightModeInfo();
    const DynamicLightMode* dynamic = row.type == Dynamic ? dynamicModeAt(currentIndex) : nullptr;
    const FixedLightMode* fixed = row.type == Fixed ? fixedModeAt(currentIndex) : nullptr;
    if (row.id == NoMode || (!dynamic && !fixed))
        return;
    // A load showing the mode shown again keeps the keys chosen: the same
    // record, as a dynamic and a custom mode may share an id.
    const int record = fixed ? CustomRecord + fixed->id : DynamicRecord + dynamic->id;
    if (flag || !m_fieldsFrom.shows(record))
        clearSelection();
    if (flag) {
        m_keyPalette = {};
        switchMode(MainGrid, row.id);
    }
    m_id = row.id;
    setIndex(currentIndex);
    if (fixed) {
        applyFixedMode(*fixed);
        showFieldsFrom(record, fixedRecordMap(*fixed), m_fixedLightModes.entry);
    } else {
        applyDynamicMode(row, *dynamic);
        showFieldsFrom(record, dynamicRecordMap(*dynamic), m_dynamicLightModes.entry);
    }
}

// The properties of a dynamic or side-light mode, as its record and its
// profile entry give them.
void KBLightingManager::showDynamicRecord(const DynamicLightModeConfig& config, const DynamicLightMode& mode)
{
    setType(Dynamic);
    setHasSpeed(config.hasSpeed);
    setHasBrightness(config.hasBrightness);
    setHasChangeableColor(config.hasChangeableColor);
    setBrightness(mode.brightness);
    setSpeed(mode.speed);
    setColorType(mode.colorType);
    setMonochromeColor(colorString(mode.r, mode.g, mode.b));
}

void KBLightingManager::applyDynamicMode(const LightModeModel::LightModeInfo& row, const DynamicLightMode& mode)
{
    setLightModeName(row.name);
    showDynamicRecord(m_dynamicLightModeConfigs.value(row.id), mode);
    const QString single = m_monochromeColor;
    if (m_hasChangeableColor && m_colorType != 0) {
        setLatestColor(single);
        previewSolidColour(single);
        return;
    }
    setColorType(0);
    setLatestColor(Rainbow);
    KBLightingEffectsManager::setKeyboardLightingRandomColor(m_deviceName, keyItems());
}

void KBLightingManager::applyFixedMode(const FixedLightMode& mode)
{
    m_lightingEffect->setActive(false);
    setLightModeName(mode.name);
    setType(Fixed);
    setGradientType(mode.gradientType);
    setHasBrightness(true);
    setBrightness(mode.brightness);
    setColorType(mode.colorType);
    const QString single = colorString(mode.r, mode.g, mode.b);
    setStartColor(colorString(mode.startR, mode.startG, mode.startB));
    setEndColor(colorString(mode.endR, mode.endG, mode.endB));
    setEndColorSet(false);
    const bool steadyRainbow = m_gradientType == Solid && m_configType == SteadyRainbowConfig && mode.name == Rainbow;
    if (m_gradientType != Solid)
        setLatestColor(m_startColor);
    else if (steadyRainbow)
        setLatestColor(m_colorType != 0 ? single : Rainbow);
    else if (m_keyPalette.id == mode.id && !m_keyPalette.colour.isEmpty())
        setLatestColor(m_keyPalette.colour);
    else
        setLatestColor(White);
    previewFixedMode(mode);
}

void KBLightingManager::previewFixedMode(const FixedLightMode& mode)
{
    const Keys keys = keyItems();
    if (mode.gradientType == LeftToRight) {
        KBLightingEffectsManager::setKeyboardLeftToRightGradient(m_deviceName, keys, startOf(mode), endOf(mode));
    } else if (mode.gradientType == TopToBottom) {
        KBLightingEffectsManager::setKeyboardTopToBottomGradient(m_deviceName, keys, startOf(mode), endOf(mode));
    } else if (mode.gradientType != Solid) {
        KBLightingEffectsManager::setKeyboardColor(keys, QColor(0, 0, 255));
    } else if (pictures().contains(mode.name)) {
        pictures().value(mode.name)(m_deviceName, keys);
    } else if (mode.name != Rainbow) {
        initLightingMatrix(mode.id);
    } else if (m_configType == SteadyRainbowConfig && mode.colorType != 0) {
        KBLightingEffectsManager::setKeyboardColor(keys, KBLightingEffectsManager::rgb(mode.r, mode.g, mode.b));
    } else if (m_configType != SteadyRainbowConfig && ModelData::whiteRainbowKeyboards().contains(m_deviceName)) {
        KBLightingEffectsManager::setKeyboardColor(keys, QColor(White));
    } else {
        KBLightingEffectsManager::setKeyboardLightingRandomColor(m_deviceName, keys);
    }
}

// The main grid and the side-light grid switch alike; only the main one's
// choice is stored in the configuration.
const KBLightingManager::ModeGrid KBLightingManager::MainGrid {
    &BaseDevice::changeCurLightModel,
    &KBLightingManager::m_modeSwitches,
    &KBLightingManager::m_heldModeId,
    &KBLightingManager::lightModeModel,
    "UnderShaft",
    &KBLightingManager::setCurrentLightMode,
    true,
    ProfilePart::CurLightModel,
};

const KBLightingManager::ModeGrid KBLightingManager::SideGrid {
    &BaseDevice::changeCurSideLightModel,
    &KBLightingManager::m_sideModeSwitches,
    &KBLightingManager::m_heldSideModeId,
    &KBLightingManager::sideLightModeModel,
    "SideLights",
    &KBLightingManager::setSideCurrentLightMode,
    false,
    ProfilePart::CurSideLightModel,
};

void KBLightingManager::switchMode(const ModeGrid& grid, int id)
{
    (this->*grid.writes)
        .ask(
            m_device, 0, [id, change = grid.change](BaseDevice& device) { return (device.*change)(id); },
            RequestEffect::change({grid.part}),
            [this, &grid, id](bool switched, bool last) {
                if (switched) {
                    this->*grid.held = id;
                    ConfigManager* config = PointerCenter::instance().getConfigManager();
                    if (grid.stored && config)
                        config->setDeviceContext(QStringLiteral("curLightModel"), {{QStringLiteral("ModelID"), id}});
                    return;
                }
                toast(QStringLiteral("error"), tr("Failed to switch lighting effect"));
                const int held = rowOf((this->*grid.model)(), this->*grid.held);
                if (last && held >= 0 && m_moduleName == QLatin1String(grid.tab))
                    (this->*grid.show)(held, false);
            });
}

void KBLightingManager::previewSolidColour(const QString& colour)
{
    KBLightingEffectsManager::setKeyboardColor(keyItems(), QColor(colour));
}

// The colour table is read on the keyboard's worker; it paints the keys if
// the mode still shows by then. The one the page's reads ask for is kept
// until the keys are made, and serves the page's first paint.
void KBLightingManager::initLightingMatrix(int id, ReadFailure failure)
{
    if (!m_device) {
        if (failure == ReadFailure::Toasts)
            toast(QStringLiteral("error"), tr("Failed to retrieve lighting for each key"));
        return;
    }
    if (m_tableAhead.id == id) {
        if (m_tableAhead.answered && keysLaidOut()) {
            const TableAhead held = std::exchange(m_tableAhead, {});
            paintColourTable(held.table, held.keys, failure);
        }
        return;
    }
    m_tableAhead = {};
    if (m_readAhead == ReadAhead::Running) {
        readTableAhead(id, failure);
        return;
    }
    if (!keysLaidOut())
        return;
    m_device->askRequest(
        this, [id, layout = m_layoutKeyList](BaseDevice& device) { return device.getCustomLightModel(id, layout); },
        [this, id, failure, layout = m_layoutKeyList](const QVariantMap& table) {
            if (m_type == Fixed && m_id == id)
                paintColourTable(table, layout, failure);
        },
        RequestEffect::readConfiguration());
}

// Answered once the keys are there, it paints them at once. Before the page
// lays them out, the profile gives their numbers.
void KBLightingManager::readTableAhead(int id, ReadFailure failure)
{
    const QVariantList keys = m_layoutKeyList.isEmpty() ? m_profileKeys : m_layoutKeyList;
    m_tableAhead = {id, false, {}, keys, failure};
    m_device->askRequest(
        this, [id, keys](BaseDevice& device) { return device.getCustomLightModel(id, keys); },
        [this, id](const QVariantMap& table) {
            if (m_tableAhead.id != id || m_type != Fixed || m_id != id) {
                if (m_tableAhead.id == id)
                    m_tableAhead = {};
                return;
            }
            m_tableAhead.answered = true;
            m_tableAhead.table = table;
            if (!keysLaidOut())
                return;
            const TableAhead held = std::exchange(m_tableAhead, {});
            paintColourTable(held.table, held.keys, held.failure);
        },
        RequestEffect::readConfiguration());
}

bool KBLightingManager::keysLaidOut() const
{
    return !m_layoutKeyList.isEmpty() && !keyItems().isEmpty();
}

// Keys painted since, and not yet written, keep their new colour.
void KBLightingManager::paintColourTable(const QVariantMap& table, const QVariantList& keys, ReadFailure failure)
{
    if (table.value(QStringLiteral("code")).toInt() == 0) {
        if (failure == ReadFailure::Toasts)
            toast(QStringLiteral("error"), tr("Failed to retrieve lighting for each key"));
        return;
    }
    const QVariantList colours = table.value(QStringLiteral("DataList")).toList();
    QHash<int, QColor> byKey;
    for (int i = 0; i < colours.size() && i < keys.size(); ++i) {
        const QVariantMap colour = colours.at(i).toMap();
        byKey.insert(keys.at(i).toInt(),
                     KBLightingEffectsManager::rgb(intOf(colour, "R"), intOf(colour, "G"), intOf(colour, "B")));
    }
    const Keys items = keyItems();
    const QMap<int, QColor> unwritten = m_unwrittenPaint.value(m_id);
    for (int i = 0; i < items.size() && i < m_layoutKeyList.size(); ++i) {
        const int slot = m_layoutKeyList.at(i).toInt();
        const auto colour = byKey.constFind(slot);
        if (colour != byKey.constEnd())
            KBLightingEffectsManager::paintKey(items, i, unwritten.value(slot, *colour));
    }
}
