// The keyboard's light lists: the under-switch light for the keyboards that
// show it, and the side, decorative and charging lights of the DIY series.

#include "OverviewManager.h"

#include "OverviewResults.h"
#include "core/ModelData.h"
#include "shell/models/OverviewModel.h"

#include <algorithm>

using namespace OverviewResults;

namespace {

// The modes of a table that belong to the profile.
QList<int> profileModes(const LightModeTable::Modes& modes)
{
    QList<int> numbers;
    for (auto mode = modes.cbegin(); mode != modes.cend(); ++mode) {
        if (mode->index != -1)
            numbers << mode.key();
    }
    return numbers;
}

} // namespace

void OverviewManager::loadUnderSwitchLEDConfig()
{
    m_underSwitchLightModes = LightModeTable::load(m_deviceName, QStringLiteral("lightMode"));
}

void OverviewManager::loadSideLightConfig()
{
    m_sideLightModes = LightModeTable::load(m_deviceName, QStringLiteral("sidelightMode"));
}

bool OverviewManager::showsUnderSwitchLight() const
{
    const QStringList& shown = ModelData::underSwitchOverviewKeyboards();
    return m_deviceType == Keyboard && std::any_of(shown.cbegin(), shown.cend(), [this](const QString& text) {
               return m_deviceName.contains(text);
           });
}

bool OverviewManager::isDiyKeyboard() const
{
    return m_deviceType == Keyboard && m_deviceName.contains(ModelData::diySeriesText());
}

void OverviewManager::planLights(OverviewReadPlan& plan)
{
    if (showsUnderSwitchLight()) {
        loadUnderSwitchLEDConfig();
        plan.underSwitchModes = profileModes(m_underSwitchLightModes);
    }
    if (isDiyKeyboard()) {
        loadSideLightConfig();
        plan.sideModes = profileModes(m_sideLightModes);
        plan.diyLights = true;
    }
}

QVariantMap OverviewManager::entryWithId(const QVariantMap& answer, int modelId)
{
    QVariantMap found;
    for (const QVariant& entry : dataList(answer)) {
        const QVariantMap settings = entry.toMap();
        if (number(settings, "ID") == modelId)
            found = settings;
    }
    return found;
}

void OverviewManager::appendLightRows(OverviewModel* model, const QString& mode, const QString& brightness,
                                      const QString& speed)
{
    model->append(tr("Lighting effect"), translated(mode), {}, {});
    model->append(tr("Brightness"), brightness, {}, {});
    model->append(tr("Speed"), speed, {}, {});
}

// The mode tables were loaded with the plan of the reads.
void OverviewManager::initUnderSwitchLEDModel()
{
    if (!showsUnderSwitchLight())
        return;
    const QVariantMap current = answered("getCurLightModel");
    if (!succeeded(current)) {
        fail("getCurLightModel");
        return;
    }
    const int modelId = number(dataMap(current), "ModelID");
    const LightEffectInfo mode = m_underSwitchLightModes.value(modelId);
    if (mode.index == -1) {
        // Not a profile mode: one of the keyboard's own.
        const QVariantMap custom = answered("getCustomLightModelInfo");
        if (!succeeded(custom)) {
            fail("getCustomLightModelInfo");
            return;
        }
        const QVariantMap entry = entryWithId(custom, modelId);
        appendLightRows(m_underSwitchLightModel, text(entry, "Name"), text(entry, "Brightness"), {});
        return;
    }
    const QVariantMap trend = answered("getTrendLightModelInfo");
    if (!succeeded(trend)) {
        fail("getTrendLightModelInfo");
        return;
    }
    const QVariantMap entry = entryWithId(trend, modelId);
    appendLightRows(m_underSwitchLightModel, mode.text, text(entry, "Brightness"), text(entry, "Speed"));
}

void OverviewManager::initSideLightModel()
{
    if (!isDiyKeyboard())
        return;
    const QVariantMap current = answered("getCurSideLightModel");
    if (!succeeded(current)) {
        fail("getCurSideLightModel");
        return;
    }
    const int modelId = number(dataMap(current), "ModelID");
    const LightEffectInfo mode = m_sideLightModes.value(modelId);
    if (mode.index == -1) {
        appendLightRows(m_sideLightModel, {}, {}, {});
        return;
    }
    const QVariantMap settings = answered("getSideLightModelInfo");
    if (!succeeded(settings)) {
        fail("getSideLightModelInfo");
        return;
    }
    const QVariantMap entry = entryWithId(settings, modelId);
    appendLightRows(m_sideLightModel, mode.text, text(entry, "Brightness"), text(entry, "Speed"));
}

void OverviewManager::appendSingleBrightness(OverviewModel* model, const char* operation)
{
    if (!isDiyKeyboard())
        return;
    const QVariantMap answer = answered(operation);
    if (!succeeded(answer)) {
        fail(operation);
        return;
    }
    model->append(tr("Brightness"), QString::number(number(dataMap(answer), "Brightness")), {}, {});
}

void OverviewManager::initDecorativeLightModel()
{
    appendSingleBrightness(m_decorativeLightModel, "getAtmosphereLightModelInfo");
}

void OverviewManager::initChargingLightModel()
{
    appendSingleBrightness(m_chargingLightModel, "getChargeLightModelInfo");
}
