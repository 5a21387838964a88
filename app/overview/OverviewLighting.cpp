// The keyboard's light lists: the under-switch light for the keyboards that
// show it, and the side, decorative and charging lights of the DIY series.

#include "OverviewManager.h"

#include "OverviewResults.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "shell/models/OverviewModel.h"

#include <algorithm>

using namespace OverviewResults;

void OverviewManager::loadUnderSwitchLEDConfig()
{
    m_underSwitchLightModes = LightModeTable::load(m_deviceName, QStringLiteral("lightMode"));
}

void OverviewManager::loadSideLightConfig()
{
    m_sideLightModes = LightModeTable::load(m_deviceName, QStringLiteral("sidelightMode"));
}

bool OverviewManager::isDiyKeyboard() const
{
    return m_device && m_deviceType == Keyboard && m_deviceName.contains(ModelData::diySeriesText());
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

void OverviewManager::initUnderSwitchLEDModel()
{
    const QStringList& shown = ModelData::underSwitchOverviewKeyboards();
    if (!m_device || m_deviceType != Keyboard
        || std::none_of(shown.cbegin(), shown.cend(),
                        [this](const QString& text) { return m_deviceName.contains(text); }))
        return;
    loadUnderSwitchLEDConfig();
    const QVariantMap current = m_device->getCurLightModel();
    if (!succeeded(current)) {
        fail("getCurLightModel");
        return;
    }
    const int modelId = number(dataMap(current), "ModelID");
    const LightEffectInfo mode = m_underSwitchLightModes.value(modelId);
    if (mode.index == -1) {
        // Not a profile mode: one of the keyboard's own.
        const QVariantMap custom = m_device->getCustomLightModelInfo();
        if (!succeeded(custom)) {
            fail("getCustomLightModelInfo");
            return;
        }
        const QVariantMap entry = entryWithId(custom, modelId);
        appendLightRows(m_underSwitchLightModel, text(entry, "Name"), text(entry, "Brightness"), {});
        return;
    }
    const QVariantMap trend = m_device->getTrendLightModelInfo();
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
    loadSideLightConfig();
    const QVariantMap current = m_device->getCurSideLightModel();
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
    const QVariantMap settings = m_device->getSideLightModelInfo();
    if (!succeeded(settings)) {
        fail("getSideLightModelInfo");
        return;
    }
    const QVariantMap entry = entryWithId(settings, modelId);
    appendLightRows(m_sideLightModel, mode.text, text(entry, "Brightness"), text(entry, "Speed"));
}

void OverviewManager::appendSingleBrightness(OverviewModel* model, QVariantMap (BaseDevice::*read)(),
                                             const char* operation)
{
    if (!isDiyKeyboard())
        return;
    const QVariantMap answer = (m_device->*read)();
    if (!succeeded(answer)) {
        fail(operation);
        return;
    }
    model->append(tr("Brightness"), QString::number(number(dataMap(answer), "Brightness")), {}, {});
}

void OverviewManager::initDecorativeLightModel()
{
    appendSingleBrightness(m_decorativeLightModel, &BaseDevice::getAtmosphereLightModelInfo,
                           "getAtmosphereLightModelInfo");
}

void OverviewManager::initChargingLightModel()
{
    appendSingleBrightness(m_chargingLightModel, &BaseDevice::getChargeLightModelInfo, "getChargeLightModelInfo");
}
