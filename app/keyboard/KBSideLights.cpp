// KBLightingManager: the side lights, the indicator light and the backlight
// switch. The keyboard keeps these values; nothing is stored in the
// configuration.

#include "KBLightingManager.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "dataengine/ReadEntry.h"

#include <QDebug>

#include <functional>

namespace {

const QString Rainbow = QStringLiteral("Rainbow");

int intOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

QVariantMap dataMapOf(const QVariantMap& retMap)
{
    return retMap.value(QStringLiteral("DataMap")).toMap();
}

} // namespace

// The two effects of the indicator light differ only in these.
struct KBLightingManager::IndicatorLight
{
    QVariantMap (BaseDevice::*read)();
    bool (BaseDevice::*update)(QVariantMap);
    const char* readFailure;
    const char* saveFailure;
    // The profile part it is held in.
    const QString& part;
    bool hasSpeed;
    void (KBLightingManager::*setEdited)(int);
    void (KBLightingManager::*setOther)(int);
};

const KBLightingManager::IndicatorLight KBLightingManager::ChargeIndicator {
    &BaseDevice::getChargeLightModelInfo,
    &BaseDevice::updateChargeLightModeInfo,
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to get chargelighting effects"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to update charge lighting effect"),
    ProfilePart::ChargeLightModel,
    true,
    &KBLightingManager::setChargeLight,
    &KBLightingManager::setAtmosphereLight,
};

const KBLightingManager::IndicatorLight KBLightingManager::AtmosphereIndicator {
    &BaseDevice::getAtmosphereLightModelInfo,
    &BaseDevice::updateAtmosphereLightModeInfo,
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to get Atmospherelighting effects"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to update atmosphere lighting effect"),
    ProfilePart::AtmosphereLightModel,
    false,
    &KBLightingManager::setAtmosphereLight,
    &KBLightingManager::setChargeLight,
};

// The tab's three reads run on the keyboard's worker; their answers show if
// the tab still does.
void KBLightingManager::initSideDynamicLightMode()
{
    if (!m_device) {
        succeeded({}, QT_TR_NOOP("Failed to get dynamic sidelighting effects"), "Error");
        return;
    }
    const quint64 read = ++m_tabReads;
    m_device->askRequest(
        this,
        [](BaseDevice& device) {
            return ReadEntry::stamped(device, [](BaseDevice& read) {
                return QVariantMap {{QStringLiteral("modes"), read.getSideLightModelInfo()},
                                    {QStringLiteral("current"), read.getCurSideLightModel()},
                                    {QStringLiteral("switch"), read.getOtherlightSwitch()}};
            });
        },
        [this, read](const QVariantMap& reads) {
            if (read == m_tabReads && m_moduleName == QLatin1String("SideLights"))
                applySideLights(reads);
        },
        RequestEffect::readConfiguration());
}

void KBLightingManager::applySideLights(const QVariantMap& reads)
{
    const QVariantMap retMap = reads.value(QStringLiteral("modes")).toMap();
    if (!succeeded(retMap, QT_TR_NOOP("Failed to get dynamic sidelighting effects"), "Error"))
        return;
    setShowsValues(true);
    m_dynamicLightModes = {namedModes(retMap, m_dynamicSideLightModeConfigs), ReadEntry::of(reads)};
    m_fixedLightModes = {};
    initSideLightModeModel();
    getCurSideLightModel(reads.value(QStringLiteral("current")).toMap());
    initSideLightSwitch(reads.value(QStringLiteral("switch")).toMap());
}

void KBLightingManager::initSideLightModeModel()
{
    QVector<LightModeModel::LightModeInfo> rows;
    for (const DynamicLightMode& mode : qAsConst(m_dynamicLightModes.values))
        rows.append({mode.id, mode.name, Dynamic});
    if (m_sideLightModeModel)
        m_sideLightModeModel->setLightModeInfoList(rows);
}

// A mode no row carries applies the row shown.
void KBLightingManager::getCurSideLightModel(const QVariantMap& retMap)
{
    if (!succeeded(retMap, QT_TR_NOOP("Failed to get current Sidelighting effect")))
        return;
    const int id = intOf(dataMapOf(retMap), "ModelID");
    m_heldSideModeId = id;
    const int row = rowOf(m_sideLightModeModel, id);
    if (row >= 0)
        setIndex(row);
    setSideCurrentLightMode(m_index, true);
}

void KBLightingManager::initSideLightSwitch(const QVariantMap& retMap)
{
    if (succeeded(retMap, QT_TR_NOOP("Failed to get SidelightSwitch state"), "Error"))
        setSideLight(intOf(dataMapOf(retMap), "SideLight"));
}

// The mode shows at once, as on the main grid: a refused switch shows again
// the mode the keyboard holds.
void KBLightingManager::setSideCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeModel::LightModeInfo row =
        m_sideLightModeModel ? m_sideLightModeModel->getLightModeInfo(currentIndex) : LightModeModel::LightModeInfo();
    if (row.id == NoMode || currentIndex >= m_dynamicLightModes.values.size())
        return;
    if (flag)
        switchMode(SideGrid, row.id);
    m_id = row.id;
    setIndex(currentIndex);
    const DynamicSideLightModeConfig config = m_dynamicSideLightModeConfigs.value(m_id);
    showDynamicRecord(config, m_dynamicLightModes.values.at(currentIndex));
    showFieldsFrom(SideRecord + m_id, dynamicRecordMap(m_dynamicLightModes.values.at(currentIndex)),
                   m_dynamicLightModes.entry);
    if (config.hasChangeableColor) {
        setType(SideColour);
        setCountOfNonDeletableElements(0);
        setLatestColor(m_monochromeColor);
    } else {
        setType(Dynamic);
        setLatestColor(Rainbow);
    }
}

// The switch shown follows the keyboard's report, not this call.
bool KBLightingManager::setSideLightSwitch(int value)
{
    qDebug() << "setSidelightSwitch ------0--------! ";
    if (!m_device)
        return false;
    m_device->askWrite(
        this, [value](BaseDevice& device) { return device.setSidelightSwitch(value); }, [](bool) {},
        RequestEffect::change({ProfilePart::OtherLightSwitch}));
    return true;
}

bool KBLightingManager::saveSideLightMode()
{
    if (m_id == NoMode || m_index < 0 || m_index >= m_dynamicLightModes.values.size())
        return false;
    const QVariantMap map = dynamicModeMap();
    const int id = m_id;
    writeShownRecord(
        SideRecord + id, ProfilePart::SideLightModel, fieldsShowing(SideRecord + id),
        {dynamicRecordMap(m_dynamicLightModes.values.at(m_index)), m_dynamicLightModes.entry}, map,
        ShownRecord::listedIn(&BaseDevice::getSideLightModelInfo, id), &BaseDevice::updateSideeLightModeInfo,
        QT_TR_NOOP("Failed to update Sidelighting effect"),
        [this, id](const QVariantMap& written) { takeRecord(id, written); },
        [this, id] {
            if (m_id == id && m_moduleName == QLatin1String("SideLights"))
                setSideCurrentLightMode(rowOf(m_sideLightModeModel, id), false);
        });
    return true;
}

// Read on the keyboard's worker; only the last read asked shows, if the tab
// still does.
void KBLightingManager::initIndicatorLight(const IndicatorLight& light)
{
    if (!m_device) {
        succeeded({}, light.readFailure, "Error");
        return;
    }
    const quint64 read = ++m_tabReads;
    m_indicatorAsked = &light;
    m_device->askRequest(
        this, [read_ = light.read](BaseDevice& device) { return ReadEntry::stamped(device, std::mem_fn(read_)); },
        [this, read, &light](const QVariantMap& retMap) {
            if (read == m_tabReads && m_moduleName == QLatin1String("RgbIndicator"))
                showIndicatorLight(light, retMap);
        },
        RequestEffect::readConfiguration());
}

void KBLightingManager::showIndicatorLight(const IndicatorLight& light, const QVariantMap& retMap)
{
    if (!succeeded(retMap, light.readFailure, "Error"))
        return;
    const QVariantMap data = dataMapOf(retMap);
    setShowsValues(true);
    showFieldsFrom(indicatorKey(light), data, ReadEntry::of(retMap));
    setType(Indicator);
    setHasSpeed(light.hasSpeed);
    setHasBrightness(true);
    setHasChangeableColor(true);
    showIndicatorValues(data);
    (this->*light.setEdited)(1);
    (this->*light.setOther)(0);
}

void KBLightingManager::showIndicatorValues(const QVariantMap& record)
{
    setBrightness(intOf(record, "Brightness"));
    setSpeed(intOf(record, "Speed"));
    setColorType(intOf(record, "ColorType"));
    setMonochromeColor(colorString(intOf(record, "R"), intOf(record, "G"), intOf(record, "B")));
    setLatestColor(m_monochromeColor);
}

int KBLightingManager::indicatorKey(const IndicatorLight& light)
{
    return IndicatorRecord + (&light == &ChargeIndicator ? 0 : 1);
}

// The keyboard ignores the id; the last one applied is sent. A refusal
// shows the light as the keyboard holds it, while the tab still shows it.
// An edit is written only to the light the panel names (the one picked
// last) once the fields show its values: made before they do, it was made
// on another light's values, and is given back at once: the fields show the
// light they hold until the one picked is read.
bool KBLightingManager::saveIndicatorLight(const IndicatorLight& light)
{
    const int key = indicatorKey(light);
    ShownFields* fields = fieldsShowing(key);
    if (m_indicatorAsked != &light || !fields) {
        toast(QStringLiteral("normal"), tr("The indicator light picked is still being read; the change was not written."));
        for (const IndicatorLight* shown : {&ChargeIndicator, &AtmosphereIndicator}) {
            if (const ShownFields* held = fieldsShowing(indicatorKey(*shown)))
                showIndicatorValues(held->shown().values);
        }
        if (m_indicatorAsked && m_moduleName == QLatin1String("RgbIndicator"))
            initIndicatorLight(*m_indicatorAsked);
        return false;
    }
    const QVariantMap map = dynamicModeMap();
    writeShownRecord(
        key, light.part, fields, fields->shown(), map,
        ShownRecord::answeredBy(light.read), light.update, light.saveFailure, [](const QVariantMap&) {},
        [this, &light] {
            if (m_indicatorAsked == &light && m_moduleName == QLatin1String("RgbIndicator"))
                initIndicatorLight(light);
        });
    return true;
}

void KBLightingManager::initChargeDynamicLightMode()
{
    initIndicatorLight(ChargeIndicator);
}

void KBLightingManager::initAtmosphereDynamicLightMode()
{
    initIndicatorLight(AtmosphereIndicator);
}

bool KBLightingManager::saveChargeLightMode()
{
    return saveIndicatorLight(ChargeIndicator);
}

bool KBLightingManager::saveAtmosphereLightMode()
{
    return saveIndicatorLight(AtmosphereIndicator);
}

// The switch turns at once; a refusal turns it back to what the keyboard
// holds.
void KBLightingManager::writeBacklightSwitch()
{
    const bool wanted = !m_backlightSwitch;
    setBacklightSwitch(wanted);
    m_backlightWrites.ask(
        m_device, 0, [wanted](BaseDevice& device) { return device.setBacklightSwitch(wanted ? 1 : 0); },
        RequestEffect::change({ProfilePart::BackLightSwitch}),
        [this, wanted](bool written, bool last) {
            if (written) {
                m_heldBacklight = wanted;
                return;
            }
            toast(QStringLiteral("Error"), tr("Failed to set backlight switch"));
            if (last)
                setBacklightSwitch(m_heldBacklight);
        });
}

// A failed read keeps the switch shown: reading it as off would mask the
// mode grid of a keyboard whose backlight is on.
void KBLightingManager::onGetBacklightSwitch(const QVariantMap& retMap)
{
    if (!succeeded(retMap, QT_TR_NOOP("Failed to get backlight switch")))
        return;
    m_heldBacklight = intOf(dataMapOf(retMap), "State") == 1;
    setBacklightSwitch(m_heldBacklight);
}
