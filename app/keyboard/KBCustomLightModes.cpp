// KBLightingManager: saving the edited mode, the user's own modes and their
// per-key colours.

#include "KBLightingManager.h"

#include "KBLightingEffectsManager.h"

#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QDebug>
#include <QSet>

namespace {

using FixedLightMode = KBLightingManager::FixedLightMode;

const QString Rainbow = QStringLiteral("Rainbow");
const QString CustomLight = QStringLiteral("customLight");
constexpr int NewModeBrightness = 80;

// A string that is no colour ("Rainbow", empty) gives black.
QColor parsed(const QString& colour)
{
    const QColor value(colour);
    return value.isValid() ? value : QColor(0, 0, 0);
}

// The channels under the keys prefix+"R", "G" and "B".
void setChannels(int& red, int& green, int& blue, const QColor& colour)
{
    red = colour.red();
    green = colour.green();
    blue = colour.blue();
}

void putChannels(QVariantMap& map, const QString& prefix, const QColor& colour)
{
    map.insert(prefix + QLatin1Char('R'), colour.red());
    map.insert(prefix + QLatin1Char('G'), colour.green());
    map.insert(prefix + QLatin1Char('B'), colour.blue());
}

} // namespace

void KBLightingManager::storeContext(const QString& key, const QVariantMap& map) const
{
    if (ConfigManager* config = PointerCenter::instance().getConfigManager())
        config->setDeviceContext(key, map);
}

QVariantMap KBLightingManager::dynamicModeMap() const
{
    QVariantMap map {{QStringLiteral("ID"), m_id},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("Speed"), m_speed},
                     {QStringLiteral("ColorType"), m_colorType}};
    putChannels(map, QString(), parsed(m_monochromeColor));
    return map;
}

QVariantMap KBLightingManager::customModeMap(const FixedLightMode& mode) const
{
    QVariantMap map {{QStringLiteral("ID"), m_id},
                     {QStringLiteral("Name"), mode.name},
                     {QStringLiteral("Type"), m_gradientType},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("ColorType"), m_colorType}};
    putChannels(map, QStringLiteral("Start"), parsed(m_startColor));
    putChannels(map, QStringLiteral("End"), parsed(m_endColor));
    putChannels(map, QString(), parsed(m_monochromeColor));
    return map;
}

// A row without a record of its kind writes nothing: the cache could not
// take the values the keyboard would then hold.
bool KBLightingManager::saveLightMode()
{
    if (m_id == NoMode)
        return false;
    if (m_type == Dynamic)
        return saveDynamicMode();
    if (m_type == Fixed)
        return saveCustomMode();
    return false;
}

bool KBLightingManager::saveDynamicMode()
{
    const DynamicLightMode* record = dynamicModeAt(m_index);
    if (!record)
        return false;
    const QVariantMap map = dynamicModeMap();
    if (!m_device || !m_device->updateTrendLightModeInfo(map)) {
        toast(QStringLiteral("error"), tr("Failed to update dynamic lighting effect"));
        return false;
    }
    storeContext(QStringLiteral("trendLightModelInfo"), map);
    DynamicLightMode& mode = m_dynamicLightModes[m_index - 1];
    mode.brightness = m_brightness;
    mode.speed = m_speed;
    mode.colorType = m_colorType;
    setChannels(mode.r, mode.g, mode.b, parsed(m_monochromeColor));
    if (mode.colorType != 0)
        KBLightingEffectsManager::setKeyboardColor(keyItems(), KBLightingEffectsManager::rgb(mode.r, mode.g, mode.b));
    else
        KBLightingEffectsManager::setKeyboardLightingRandomColor(m_deviceName, keyItems());
    return true;
}

bool KBLightingManager::saveCustomMode()
{
    const FixedLightMode* record = fixedModeAt(m_index);
    if (!record)
        return false;
    const QVariantMap map = customModeMap(*record);
    if (!m_device || !m_device->updateCustomLightModeInfo(map)) {
        toast(QStringLiteral("error"), tr("Failed to update static lighting effect"));
        return false;
    }
    storeContext(CustomLight, map);
    FixedLightMode& mode = m_fixedLightModes[m_index - m_dynamicLightModes.size() - 1];
    mode.gradientType = m_gradientType;
    mode.brightness = m_brightness;
    mode.colorType = m_colorType;
    setChannels(mode.r, mode.g, mode.b, parsed(m_monochromeColor));
    setChannels(mode.startR, mode.startG, mode.startB, parsed(m_startColor));
    setChannels(mode.endR, mode.endG, mode.endB, parsed(m_endColor));
    // A solid mode's keys are painted as they are set; only the steady
    // rainbow shows its one colour or random colours.
    if (mode.gradientType != Solid)
        previewFixedMode(mode);
    else if (m_configType == SteadyRainbowConfig && mode.name == Rainbow && mode.colorType != 0)
        KBLightingEffectsManager::setKeyboardColor(keyItems(), KBLightingEffectsManager::rgb(mode.r, mode.g, mode.b));
    else if (m_configType == SteadyRainbowConfig && mode.name == Rainbow)
        KBLightingEffectsManager::setKeyboardLightingRandomColor(m_deviceName, keyItems());
    return true;
}

// "Esc" goes first, as the keyboard wants it.
void KBLightingManager::setLightingMatrix()
{
    if (m_id == NoMode) {
        qDebug() << "setLightingMatrix(): invalid id";
        return;
    }
    KBServiceManager::ItemList selected =
        m_service ? m_service->getDeviceKeyChosenItem() : KBServiceManager::ItemList();
    for (int i = selected.size() - 1; i > 0; --i) {
        if (selected.at(i) && selected.at(i)->property("name").toString() == QLatin1String("Esc")) {
            selected.move(i, 0);
            break;
        }
    }
    if (selected.isEmpty()) {
        toast(QStringLiteral("normal"), tr("Please select any key on the keyboard"));
        return;
    }
    QVariantList keySlots;
    for (const QPointer<QQuickItem>& item : qAsConst(selected))
        keySlots.append(item ? item->property("layoutKey").toInt() : -1);
    QVariantMap map {{QStringLiteral("ID"), m_id}, {QStringLiteral("KeyInfo"), keySlots}};
    const QColor colour = parsed(m_latestColor);
    putChannels(map, QString(), colour);
    if (!m_device || !m_device->updateCustomLightMode(map)) {
        toast(QStringLiteral("error"), tr("Failed to set lighting for the selected keys"));
        return;
    }
    storeContext(CustomLight, map);
    for (const QPointer<QQuickItem>& item : qAsConst(selected)) {
        if (item)
            item->setProperty("keyLightingColor", colour);
    }
}

bool KBLightingManager::isInvalidString(const QString& string)
{
    if (!string.trimmed().isEmpty())
        return true;
    toast(QStringLiteral("error"), tr("Setting a blank name is not supported"));
    return false;
}

int KBLightingManager::getFirstAvailableId(int maximum) const
{
    QSet<int> taken;
    for (int row = 0; m_lightModeModel && row < m_lightModeModel->rowCount(); ++row)
        taken.insert(m_lightModeModel->getLightModeInfo(row).id);
    for (int id = 0; id < maximum; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return -1;
}

// The new record holds what the keyboard then holds: one-colour keys absent
// from the add map are stored as 0.
bool KBLightingManager::addCustomLightMode(const QString& name, int type)
{
    const QVariantMap support = m_device ? m_device->getSupportParaInfo() : QVariantMap();
    if (support.value(QStringLiteral("code")).toInt() == 0) {
        qCritical() << "addCustomLightMode():" << support.value(QStringLiteral("msg")).toString();
        return false;
    }
    const int maximum = support.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("MaxLightNum")).toInt();
    const int id = getFirstAvailableId(maximum);
    if (id == -1) {
        toast(QStringLiteral("warn"), tr("Number of custom lighting effects reached the limit"));
        return false;
    }
    const QColor start = parsed(m_latestColor);
    QVariantMap map {{QStringLiteral("ID"), id},
                     {QStringLiteral("Name"), name},
                     {QStringLiteral("Type"), type},
                     {QStringLiteral("Brightness"), NewModeBrightness}};
    putChannels(map, QStringLiteral("Start"), start);
    putChannels(map, QStringLiteral("End"), Qt::white);
    if (!m_device->addCustomLightModeInfo(map)) {
        toast(QStringLiteral("error"), tr("Failed to add custom lighting effect"));
        return false;
    }
    storeContext(CustomLight, map);
    m_lightModeModel->append(id, name, Fixed);
    FixedLightMode mode;
    mode.id = id;
    mode.name = name;
    mode.gradientType = type;
    mode.brightness = NewModeBrightness;
    setChannels(mode.startR, mode.startG, mode.startB, start);
    setChannels(mode.endR, mode.endG, mode.endB, Qt::white);
    m_fixedLightModes.append(mode);
    return true;
}

void KBLightingManager::deleteCustomLightMode(int index)
{
    const bool customRow = m_lightModeModel && index < m_lightModeModel->rowCount()
        && m_lightModeModel->getLightModeInfo(index).type == Fixed && fixedModeAt(index);
    if (!customRow)
        return;
    const int id = m_lightModeModel->getLightModeInfo(index).id;
    if (!m_device || !m_device->deleteCustomLighMode(id)) {
        toast(QStringLiteral("error"), tr("Failed to delete custom lighting effect"));
        return;
    }
    storeContext(CustomLight, {{QStringLiteral("ID"), id}, {QStringLiteral("delete"), true}});
    m_lightModeModel->deleteAtIndex(index);
    m_fixedLightModes.remove(index - m_dynamicLightModes.size() - 1);
    if (index < m_index)
        setIndex(m_index - 1);
}
