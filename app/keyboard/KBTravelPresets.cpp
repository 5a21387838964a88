// KBTravelDistanceManager: the global rapid-trigger presets of the
// internet-bar edition and adaptive calibration (WASD shake).

#include "KBTravelDistanceManager.h"

#include "TravelKeyRecord.h"
#include "core/BaseDevice.h"

#include <QDebug>

namespace {

const char* const ShakeKeys[] = {"wShake", "aShake", "sShake", "dShake"};

} // namespace

void KBTravelDistanceManager::writeGlobalRTConfigID(int id)
{
    emit emitSetGlobalRTConfigID(id);
}

// The preset read: the three records and the active setting. A read that is
// not whole changes nothing.
void KBTravelDistanceManager::onGetGlobalRTConfigID(const QVariantMap& retMap)
{
    int id = 0;
    QVariantList presets;
    if (retMap.value(QStringLiteral("code")).toInt() == 0
        || !validPresetRead(retMap.value(QStringLiteral("DataMap")).toMap(), &id, &presets)) {
        toast(QStringLiteral("error"), tr("Failed to load global RT config ID."));
        return;
    }
    setGlobalRTConfigID(id);
    for (int preset = 0; preset < PresetCount; ++preset) {
        const QVariantMap record = presets.at(preset).toMap();
        setGlobalRT(preset, record.value(TravelKeyRecord::Release).toInt());
        if (preset == id) {
            m_globalRTConfigInfo = record;
            showRecordOnControls(record);
        }
    }
    if (id == PerKeySettings) {
        reloadPerKeySettings();
        return;
    }
    const QVariantMap shown {
        {TravelKeyRecord::Continuous, m_conRTriggerSwitch ? 1 : 0},
        {TravelKeyRecord::Travel, m_travel},
        {TravelKeyRecord::Press, m_actuationSensitivity},
        {TravelKeyRecord::Release, m_resetSensitivity},
        {TravelKeyRecord::DeadZone, m_deadZone},
    };
    showRecordOnKeys(shown, shown.keys());
    enterDemoIfPending();
}

bool KBTravelDistanceManager::validPresetRead(const QVariantMap& data, int* id, QVariantList* presets)
{
    bool isNumber = false;
    *id = data.value(QStringLiteral("ID")).toInt(&isNumber);
    *presets = data.value(QStringLiteral("InfoList")).toList();
    return isNumber && *id >= 0 && *id <= PerKeySettings && presets->size() >= PresetCount;
}

void KBTravelDistanceManager::onSetGlobalRTConfigID()
{
    const int id = m_globalRTConfigID;
    if (id == PerKeySettings) {
        afterSettle(&KBTravelDistanceManager::reloadPerKeySettings);
    } else if (id >= 0 && id < PresetCount) {
        afterSettle(&KBTravelDistanceManager::emitGetGlobalRTConfigID);
    } else {
        qDebug() << "[ERROR]writeGlobalRTConfigID(): Invalid id.";
    }
}

// The keyboard answers nothing for the write, so the values are read back:
// the switch then shows what the keyboard holds.
bool KBTravelDistanceManager::setWasdShake(int newWasdShake)
{
    if (!m_device || newWasdShake == m_wasdShake)
        return true;
    m_wasdShake = newWasdShake;
    emit emitSetWASDShake(newWasdShake);
    emit wasdShakeChanged();
    getWasdShake();
    return true;
}

bool KBTravelDistanceManager::getWasdShake()
{
    if (m_device)
        emit emitGetWasdShake();
    return true;
}

// A read only shows the state: the keyboard's own values stay as they are.
void KBTravelDistanceManager::onGetWasdShake(const QVariantMap& result)
{
    if (result.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return;
    const QVariantMap values = result.value(QStringLiteral("DataMap")).toMap();
    int on = 0;
    for (const char* key : ShakeKeys) {
        if (values.value(QLatin1String(key)).toInt() != 0)
            on = 1;
    }
    if (m_device && on != m_wasdShake) {
        m_wasdShake = on;
        emit wasdShakeChanged();
    }
}
