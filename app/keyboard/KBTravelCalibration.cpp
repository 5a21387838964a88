// KBTravelDistanceManager: the switch calibration and the live key level of
// demo mode, both fed by the keyboard's calibration stream.

#include "KBTravelDistanceManager.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"

namespace {

// A key counts as calibrated once pressed fully with its sampling done.
constexpr int SamplingDone = 2;
constexpr int FullPress = 255;
// The sampled delta from which a key is well calibrated; below it the key
// shows as weakly calibrated.
constexpr int StrongSample = 6001;
// The same for W, A, S and D on the keyboards that judge them lower; those
// keys never show as weakly calibrated.
constexpr int StrongWasdSample = 2501;

const QString Calibrated = QStringLiteral("calibration1");
const QString WeaklyCalibrated = QStringLiteral("calibration2");

bool isWasd(const QQuickItem* item)
{
    static const QStringList names {QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("D")};
    return names.contains(item->property("name").toString());
}

// The key slot an entry reports; false for an entry without one.
bool keySlotOf(const QVariantMap& entry, int* slot)
{
    bool isNumber = false;
    *slot = entry.value(QStringLiteral("KeyID")).toInt(&isNumber);
    return isNumber;
}

int entryValue(const QVariantMap& entry, const char* key)
{
    return entry.value(QLatin1String(key)).toInt();
}

} // namespace

// The page calibrates at once; the keyboard is asked where its requests
// run, and a refusal of either step leaves it out of calibration again.
bool KBTravelDistanceManager::startCalib()
{
    if (!m_device)
        return false;
    connectCalibrationStream(true);
    clearBackgroundColor();
    m_calibratedKeys.clear();
    m_keysBySlot.clear();
    for (const QPointer<QQuickItem>& item : keyItems()) {
        if (item)
            m_keysBySlot.insert(item->property("layoutKey").toInt(), item);
    }
    m_calibrationMode = SwitchCalibration;
    setIsCalibration(true);
    m_device->askWrite(
        this,
        [](BaseDevice& device) {
            if (!device.inCalibration(0, true, false))
                return false;
            if (device.inMaxDeltaCalib())
                return true;
            device.exitCalibration();
            return false;
        },
        [this](bool started) {
            if (started)
                return;
            toast(QStringLiteral("error"), tr("Failed to start calibration"));
            // The keyboard is out of calibration: its later reports must not
            // paint keys as calibrating.
            endCalibration();
        },
        RequestEffect::change({}));
    return true;
}

// The keys' calibration is saved where the keyboard's requests run; a
// refused save leaves the calibration running, its keys still painted.
bool KBTravelDistanceManager::saveCalib()
{
    if (!m_device)
        return false;
    if (m_calibrationMode != SwitchCalibration) {
        endCalibration();
        return true;
    }
    m_device->askWrite(
        this, [keys = m_calibratedKeys](BaseDevice& device) { return device.saveMaxDeltaCalib(keys); },
        [this](bool saved) {
            if (!saved) {
                toast(QStringLiteral("error"), tr("Failed to save calibration"));
                return;
            }
            setKeyStates(QStringLiteral("default"));
            endCalibration();
        },
        RequestEffect::change({}));
    return true;
}

void KBTravelDistanceManager::endCalibration()
{
    connectCalibrationStream(false);
    setIsCalibration(false);
    m_calibrationMode = NoCalibration;
}

void KBTravelDistanceManager::exitCalibOrDemoMode(bool quitCalibMode, bool quitDemoMode)
{
    if (!m_device)
        return;
    const auto quitDemo = [this, quitDemoMode] {
        if (!quitDemoMode || !m_demoActive)
            return;
        setPressKeyLevel(0);
        emit emitExitDemoMode();
        m_demoActive = false;
    };
    if (quitCalibMode)
        leaveCalibration(quitDemo);
    else
        quitDemo();
}

// Demo mode reports the key being pressed; a switch calibration reports
// the keys as they are pressed and finish.
void KBTravelDistanceManager::onEmitCalibrationData(const QVariantList& dataList)
{
    if (m_demoActive && !dataList.isEmpty()) {
        showPressedKey(dataList.first().toMap());
        return;
    }
    if (m_calibrationMode != SwitchCalibration)
        return;
    for (const QVariant& entry : dataList)
        markCalibratedKey(entry.toMap());
}

void KBTravelDistanceManager::showPressedKey(const QVariantMap& entry)
{
    int keySlot = 0;
    if (!keySlotOf(entry, &keySlot))
        return;
    getTTravelByKeyID(keySlot);
    setPressKeyLevel(qBound(0, entryValue(entry, "NormalisedDelta"), int(LevelScale)));
}

// Every item of the key shows how far it is pressed; a finished key is
// coloured by its sample and counted once.
void KBTravelDistanceManager::markCalibratedKey(const QVariantMap& entry)
{
    int keySlot = 0;
    if (!keySlotOf(entry, &keySlot))
        return;
    const int delta = entryValue(entry, "NormalisedDelta");
    const bool done = entryValue(entry, "MaxDeltaStatus") == SamplingDone && delta == FullPress;
    const int sample = entryValue(entry, "SampleMaxDelta");
    for (const QPointer<QQuickItem>& item : m_keysBySlot.values(keySlot)) {
        if (!item)
            continue;
        if (done) {
            const QString state = calibratedState(item, sample);
            if (!state.isEmpty())
                item->setState(state);
            m_calibratedKeys.insert(keySlot);
        }
        item->setProperty("traveltext", QString::number(delta));
    }
}

// Empty where the key keeps its state.
QString KBTravelDistanceManager::calibratedState(const QQuickItem* item, int sampleMaxDelta) const
{
    if (ModelData::lowWasdThresholdKeyboards().contains(m_deviceName) && isWasd(item))
        return sampleMaxDelta >= StrongWasdSample ? Calibrated : QString();
    return sampleMaxDelta >= StrongSample ? Calibrated : WeaklyCalibrated;
}
