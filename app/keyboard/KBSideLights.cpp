// KBLightingManager: the side lights, the indicator light and the backlight
// switch. The keyboard keeps these values; nothing is stored in the
// configuration.

#include "KBLightingManager.h"

#include "core/BaseDevice.h"

#include <QDebug>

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
    bool hasSpeed;
    void (KBLightingManager::*setEdited)(int);
    void (KBLightingManager::*setOther)(int);
};

const KBLightingManager::IndicatorLight KBLightingManager::ChargeIndicator {
    &BaseDevice::getChargeLightModelInfo,
    &BaseDevice::updateChargeLightModeInfo,
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to get chargelighting effects"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to update charge lighting effect"),
    true,
    &KBLightingManager::setChargeLight,
    &KBLightingManager::setAtmosphereLight,
};

const KBLightingManager::IndicatorLight KBLightingManager::AtmosphereIndicator {
    &BaseDevice::getAtmosphereLightModelInfo,
    &BaseDevice::updateAtmosphereLightModeInfo,
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to get Atmospherelighting effects"),
    QT_TRANSLATE_NOOP("KBLightingManager", "Failed to update atmosphere lighting effect"),
    false,
    &KBLightingManager::setAtmosphereLight,
    &KBLightingManager::setChargeLight,
};

void KBLightingManager::initSideDynamicLightMode()
{
    const QVariantMap retMap = m_device ? m_device->getSideLightModelInfo() : QVariantMap();
    if (!succeeded(retMap, QT_TR_NOOP("Failed to get dynamic sidelighting effects"), "Error"))
        return;
    m_dynamicLightModes = namedModes(retMap, m_dynamicSideLightModeConfigs);
    m_fixedLightModes.clear();
    initSideLightModeModel();
    getCurSideLightModel();
    initSideLightSwitch();
}

void KBLightingManager::initSideLightModeModel()
{
    QVector<LightModeModel::LightModeInfo> rows;
    for (const DynamicLightMode& mode : qAsConst(m_dynamicLightModes))
        rows.append({mode.id, mode.name, Dynamic});
    if (m_sideLightModeModel)
        m_sideLightModeModel->setLightModeInfoList(rows);
}

// A mode no row carries applies the row shown.
void KBLightingManager::getCurSideLightModel()
{
    const QVariantMap retMap = m_device ? m_device->getCurSideLightModel() : QVariantMap();
    if (!succeeded(retMap, QT_TR_NOOP("Failed to get current Sidelighting effect")))
        return;
    const int id = intOf(dataMapOf(retMap), "ModelID");
    for (int row = 0; m_sideLightModeModel && row < m_sideLightModeModel->rowCount(); ++row) {
        if (m_sideLightModeModel->getLightModeInfo(row).id == id) {
            setIndex(row);
            break;
        }
    }
    setSideCurrentLightMode(m_index, true);
}

void KBLightingManager::initSideLightSwitch()
{
    const QVariantMap retMap = m_device ? m_device->getOtherlightSwitch() : QVariantMap();
    if (succeeded(retMap, QT_TR_NOOP("Failed to get SidelightSwitch state"), "Error"))
        setSideLight(intOf(dataMapOf(retMap), "SideLight"));
}

// The keyboard switches first, as on the main grid: a refused switch leaves
// the row and the id on the mode the keyboard still shows.
void KBLightingManager::setSideCurrentLightMode(int currentIndex, bool flag)
{
    const LightModeModel::LightModeInfo row =
        m_sideLightModeModel ? m_sideLightModeModel->getLightModeInfo(currentIndex) : LightModeModel::LightModeInfo();
    if (row.id == NoMode || currentIndex >= m_dynamicLightModes.size())
        return;
    if (flag && (!m_device || !m_device->changeCurSideLightModel(row.id))) {
        toast(QStringLiteral("error"), tr("Failed to switch lighting effect"));
        return;
    }
    m_id = row.id;
    setIndex(currentIndex);
    const DynamicSideLightModeConfig config = m_dynamicSideLightModeConfigs.value(m_id);
    showDynamicRecord(config, m_dynamicLightModes.at(currentIndex));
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
    return m_device && m_device->setSidelightSwitch(value);
}

bool KBLightingManager::saveSideLightMode()
{
    if (m_id == NoMode || m_index < 0 || m_index >= m_dynamicLightModes.size())
        return false;
    QVariantMap map = dynamicModeMap();
    if (!m_device || !m_device->updateSideeLightModeInfo(map)) {
        toast(QStringLiteral("error"), tr("Failed to update Sidelighting effect"));
        return false;
    }
    DynamicLightMode& mode = m_dynamicLightModes[m_index];
    mode.brightness = m_brightness;
    mode.speed = m_speed;
    mode.colorType = m_colorType;
    mode.r = intOf(map, "R");
    mode.g = intOf(map, "G");
    mode.b = intOf(map, "B");
    return true;
}

void KBLightingManager::initIndicatorLight(const IndicatorLight& light)
{
    const QVariantMap retMap = m_device ? (m_device->*light.read)() : QVariantMap();
    if (!succeeded(retMap, light.readFailure, "Error"))
        return;
    const QVariantMap data = dataMapOf(retMap);
    setType(Indicator);
    setHasSpeed(light.hasSpeed);
    setHasBrightness(true);
    setHasChangeableColor(true);
    setBrightness(intOf(data, "Brightness"));
    setSpeed(intOf(data, "Speed"));
    setColorType(intOf(data, "ColorType"));
    setMonochromeColor(colorString(intOf(data, "R"), intOf(data, "G"), intOf(data, "B")));
    setLatestColor(m_monochromeColor);
    (this->*light.setEdited)(1);
    (this->*light.setOther)(0);
}

// The keyboard ignores the id; the last one applied is sent.
bool KBLightingManager::saveIndicatorLight(const IndicatorLight& light)
{
    if (m_device && (m_device->*light.update)(dynamicModeMap()))
        return true;
    toast(QStringLiteral("error"), tr(light.saveFailure));
    return false;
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

void KBLightingManager::writeBacklightSwitch()
{
    if (m_device && m_device->setBacklightSwitch(m_backlightSwitch ? 0 : 1)) {
        setBacklightSwitch(!m_backlightSwitch);
        return;
    }
    toast(QStringLiteral("Error"), tr("Failed to set backlight switch"));
}

// A failed read keeps the switch shown: reading it as off would mask the
// mode grid of a keyboard whose backlight is on.
void KBLightingManager::onGetBacklightSwitch(const QVariantMap& retMap)
{
    if (succeeded(retMap, QT_TR_NOOP("Failed to get backlight switch")))
        setBacklightSwitch(intOf(dataMapOf(retMap), "State") == 1);
}
