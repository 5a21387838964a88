// KBTravelDistanceManager: its state, the views of the on-screen keyboard,
// page loading, key labels and the clicked key.

#include "KBTravelDistanceManager.h"

#include "TravelKeyRecord.h"
#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/AssignIfChanged.h"
#include "shell/PromptManager.h"

#include <QTimer>

#include <climits>
#include <cmath>
#include <optional>

namespace {

namespace Field = TravelKeyRecord;

// Travels above this are shown in steps of 0.05 mm.
constexpr int FineTravelLimit = 30;
constexpr int CoarseTravelStep = 5;

struct ControlDefaults
{
    double minimumSensitivity;
    int sensitivity;
};
constexpr ControlDefaults PlainDefaults {0.5, 7};
constexpr ControlDefaults InternetBarDefaults {1.0, 10};
constexpr int DefaultTravel = 30;
constexpr int DefaultDeadZone = 10;

enum View { DefaultView = 0, TravelView = 1, CalibrationView = 2 };
const char* const ViewStates[] = {"default", "travel", "calibration"};

int shownTravel(int travel)
{
    return travel > FineTravelLimit ? travel - travel % CoarseTravelStep : travel;
}

int intOf(const QVariantMap& map, const QString& key)
{
    return map.value(key).toInt();
}

// The value of a field that every key holds; none when they differ or there
// is no key.
std::optional<int> sharedValue(const QList<QPointer<QQuickItem>>& keys, const QString& field)
{
    std::optional<int> shared;
    for (const QPointer<QQuickItem>& key : keys) {
        if (!key)
            continue;
        const int value = Field::value(key, field);
        if (shared && *shared != value)
            return std::nullopt;
        shared = value;
    }
    return shared;
}

} // namespace

KBTravelDistanceManager::KBTravelDistanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                                 QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
    , m_productSeries(service ? service->productSeries() : QString())
    , m_unknownFields(Field::ShownFields)
{
    if (device)
        connect(device, &BaseDevice::emitRTChange, this, &KBTravelDistanceManager::onEmitRTChange,
                Qt::UniqueConnection);
}

void KBTravelDistanceManager::setActuationSensitivity(int value)
{
    m_actuationSensitivity = value;
    m_sliderActuationSensitivity = value;
    emit actuationSensitivityChanged();
}

void KBTravelDistanceManager::setResetSensitivity(int value)
{
    m_resetSensitivity = value;
    m_sliderResetSensitivity = value;
    emit resetSensitivityChanged();
}

void KBTravelDistanceManager::setTravel(int value)
{
    if (assignIfChanged(m_travel, value))
        emit travelChanged();
}

void KBTravelDistanceManager::setMinimumSensitivity(double value)
{
    if (assignIfChanged(m_minimumSensitivity, value))
        emit minimumSensitivityChanged();
}

void KBTravelDistanceManager::setMaximumSensitivity(int value)
{
    if (assignIfChanged(m_maximumSensitivity, value))
        emit maximumSensitivityChanged();
}

void KBTravelDistanceManager::setPressKeyLevel(int value)
{
    if (assignIfChanged(m_pressKeyLevel, value))
        emit pressKeyLevelChanged();
}

void KBTravelDistanceManager::setConRTriggerSwitch(bool on)
{
    if (assignIfChanged(m_conRTriggerSwitch, on))
        emit conRTriggerSwitchChanged();
}

void KBTravelDistanceManager::setlimitingTriggerSwitch(bool on)
{
    m_limitingTriggerSwitch = on;
    emit limitingTriggerSwitchChanged();
}

void KBTravelDistanceManager::setTtTravel(int value)
{
    if (assignIfChanged(m_ttTravel, value))
        emit ttTravelChanged();
}

void KBTravelDistanceManager::setDeadLevel(int value)
{
    if (assignIfChanged(m_deadLevel, value))
        emit deadLevelChanged();
}

void KBTravelDistanceManager::setdeadZone(int value)
{
    if (assignIfChanged(m_deadZone, value))
        emit deadZoneChanged();
}

void KBTravelDistanceManager::setPhysicalTravel(int value)
{
    if (assignIfChanged(m_physicalTravel, double(value)))
        emit physicalTravelChanged();
}

void KBTravelDistanceManager::setIsCalibration(bool on)
{
    if (assignIfChanged(m_isCalibration, on))
        emit isCalibrationChanged();
}

void KBTravelDistanceManager::setWired(bool on)
{
    if (assignIfChanged(m_wired, on))
        emit wiredChanged();
}

void KBTravelDistanceManager::setAdapCalibration(bool on)
{
    if (assignIfChanged(m_adapCalibration, on))
        emit adapCalibrationChanged();
}

void KBTravelDistanceManager::setGlobalRTConfigID(int id)
{
    if (!assignIfChanged(m_globalRTConfigID, id))
        return;
    clearKeySelection();
    emit globalRTConfigIDChanged();
}

void KBTravelDistanceManager::setGlobalRT(int preset, int value)
{
    static void (KBTravelDistanceManager::*const changed[PresetCount])() = {
        &KBTravelDistanceManager::globalRT0Changed,
        &KBTravelDistanceManager::globalRT1Changed,
        &KBTravelDistanceManager::globalRT2Changed,
    };
    if (preset >= 0 && preset < PresetCount && assignIfChanged(m_globalRT[preset], value))
        emit(this->*changed[preset])();
}

void KBTravelDistanceManager::setSymmetric(bool on)
{
    if (assignIfChanged(m_symmetric, on))
        emit symmetricChanged();
}

void KBTravelDistanceManager::setUnknownFields(const QStringList& fields)
{
    if (assignIfChanged(m_unknownFields, fields))
        emit unknownFieldsChanged();
}

void KBTravelDistanceManager::setKeysRead(bool read)
{
    if (assignIfChanged(m_keysRead, read))
        emit keysReadChanged();
}

void KBTravelDistanceManager::toast(const QString& kind, const QString& text) const
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, text, ToastMs);
}

KBTravelDistanceManager::ItemList KBTravelDistanceManager::keyItems() const
{
    return m_service ? m_service->deviceKeyItemList() : ItemList();
}

KBTravelDistanceManager::ItemList KBTravelDistanceManager::selectedItems() const
{
    return m_service ? m_service->getDeviceKeyChosenItem() : ItemList();
}

void KBTravelDistanceManager::clearKeySelection()
{
    if (m_service)
        m_service->clearSelectedDeviceKey();
}

void KBTravelDistanceManager::setKeyboardTopItem(int pageIndex, QQuickItem* parent)
{
    if (!m_service)
        return;
    m_service->setKeyboardTopItemMode(0);
    if (QQuickItem* top = m_service->keyboardTopItem()) {
        top->setParentItem(parent);
        top->setProperty("pageIndex", pageIndex);
    }
    for (const QPointer<QQuickItem>& item : keyItems()) {
        if (!item)
            continue;
        item->setState(QStringLiteral("travel"));
        item->setProperty("centerText", item->property("rightBottomText"));
    }
}

void KBTravelDistanceManager::loadInfo(int)
{
    clearKeySelection();
    clearBackgroundColor();
    takeKeyClicks(false);
    setKeyboardType(TravelView);
    getDeviceParameters();
    getDeviceInfo();
}

void KBTravelDistanceManager::reloadInfo()
{
    const ItemList chosen = selectedItems();
    loadInfo(0);
    if (m_service)
        m_service->chooseKeys(chosen);
}

void KBTravelDistanceManager::clearBackgroundColor()
{
    for (const QPointer<QQuickItem>& item : keyItems()) {
        if (!item)
            continue;
        for (const char* label : {"pSensitivitytext", "rSensitivitytext", "traveltext"})
            item->setProperty(label, QString());
    }
}

void KBTravelDistanceManager::setKeyStates(const QString& state)
{
    for (const QPointer<QQuickItem>& item : keyItems()) {
        if (item)
            item->setState(state);
    }
}

// The page that is shown takes the shared keyboard's clicks.
void KBTravelDistanceManager::takeKeyClicks(bool take)
{
    if (!m_service)
        return;
    disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    disconnect(m_service, &KBServiceManager::deviceKeySelectionChanged, this, nullptr);
    if (!take)
        return;
    connect(m_service, &KBServiceManager::deviceKeyClicked, this, &KBTravelDistanceManager::onDeviceKeyClicked);
    connect(m_service, &KBServiceManager::deviceKeySelectionChanged, this, &KBTravelDistanceManager::showChosenKeys);
}

void KBTravelDistanceManager::connectCalibrationStream(bool on)
{
    if (!m_device)
        return;
    if (on)
        connect(m_device, &BaseDevice::emitCalibrationData, this, &KBTravelDistanceManager::onEmitCalibrationData,
                Qt::UniqueConnection);
    else
        disconnect(m_device, &BaseDevice::emitCalibrationData, this, &KBTravelDistanceManager::onEmitCalibrationData);
}

// The parameters are read where the keyboard's requests run; the level
// rules keep the usual travel until they arrive.
void KBTravelDistanceManager::getDeviceParameters()
{
    if (!m_device) {
        showDeviceParameters({});
        return;
    }
    m_device->askRequest(
        this, [](BaseDevice& device) { return device.getSupportParaInfo(); },
        [this](const QVariantMap& result) { showDeviceParameters(result); }, RequestEffect::readDevice());
}

void KBTravelDistanceManager::showDeviceParameters(const QVariantMap& result)
{
    const int travel = result.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("PhysicalTravel")).toInt();
    // A travel of 0 would leave every level rule without a scale.
    if (result.value(QStringLiteral("code")).toInt() == 0 || travel <= 0) {
        toast(QStringLiteral("error"), tr("Failed to get device parameters"));
        return;
    }
    setPhysicalTravel(travel);
}

void KBTravelDistanceManager::getDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_deviceName = info.value(QStringLiteral("DeviceName")).toString();
    setWired(info.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
}

void KBTravelDistanceManager::setKeyboardType(int type)
{
    if (!m_service)
        return;
    clearBackgroundColor();
    if (type < DefaultView || type > CalibrationView)
        return;
    if (type == CalibrationView)
        getWasdShake();
    setKeyStates(QLatin1String(ViewStates[type]));
    takeKeyClicks(false);
    connectCalibrationStream(false);
    leaveCalibration([this, type] { enterView(type); });
}

void KBTravelDistanceManager::enterView(int type)
{
    if (!m_service)
        return;
    clearKeySelection();
    if (type != TravelView) {
        if (m_device && m_demoActive) {
            emit emitExitDemoMode();
            m_demoActive = false;
        }
        m_service->setKeyboardTopItemMode(0);
        return;
    }
    takeKeyClicks(true);
    m_service->setKeyboardTopItemMode(1);
    m_demoEntryPending = true;
    if (isInternetBar()) {
        emit emitGetGlobalRTConfigID();
    } else {
        resetControls();
        getKeyInfoList();
    }
    connectCalibrationStream(true);
    m_demoActive = true;
}

// A running calibration is left where the keyboard's requests run; then
// follows once it was, and not when the keyboard refused.
void KBTravelDistanceManager::leaveCalibration(std::function<void()> then)
{
    if (!m_device || !m_isCalibration) {
        then();
        return;
    }
    m_device->askWrite(
        this, [](BaseDevice& device) { return device.exitCalibration(); },
        [this, then = std::move(then)](bool left) {
            if (!left) {
                toast(QStringLiteral("error"), tr("Failed to exit calibration"));
                return;
            }
            setIsCalibration(false);
            m_calibrationMode = NoCalibration;
            then();
        },
        RequestEffect::change({}));
}

// The clicked key is one of those chosen; the controls show what they hold
// in common.
void KBTravelDistanceManager::onDeviceKeyClicked(QQuickItem* item)
{
    if (item)
        showChosenKeys();
}

// The chosen keys, or with none chosen every key.
KBTravelDistanceManager::ItemList KBTravelDistanceManager::shownKeys() const
{
    ItemList chosen = selectedItems();
    chosen.removeAll(nullptr);
    return chosen.isEmpty() ? keyItems() : chosen;
}

void KBTravelDistanceManager::showChosenKeys()
{
    if (m_keysRead)
        showKeysInCommon(shownKeys());
    else
        setUnknownFields(Field::ShownFields);
}

// Each value the keys share shows on its control; one they differ in is
// unknown, and its control keeps its last value unseen. Only the page's
// display changes: nothing here reaches the keyboard.
void KBTravelDistanceManager::showKeysInCommon(const ItemList& keys)
{
    struct Control
    {
        const QString& field;
        void (*show)(KBTravelDistanceManager& manager, int value);
    };
    static const Control controls[] = {
        {Field::Travel, [](KBTravelDistanceManager& m, int travel) { m.setTravel(shownTravel(travel)); }},
        {Field::Continuous, [](KBTravelDistanceManager& m, int on) { m.setConRTriggerSwitch(on != 0); }},
        {Field::DeadZone,
         [](KBTravelDistanceManager& m, int deadZone) {
             m.setdeadZone(deadZone);
             m.updateDeadLevel();
         }},
        {Field::Press, [](KBTravelDistanceManager& m, int press) { m.setActuationSensitivity(press); }},
        {Field::Release, [](KBTravelDistanceManager& m, int release) { m.setResetSensitivity(release); }},
    };
    QStringList unknown;
    bool symmetric = true;
    bool small = false;
    for (const QPointer<QQuickItem>& key : keys) {
        if (!key)
            continue;
        const int press = Field::value(key, Field::Press);
        const int release = Field::value(key, Field::Release);
        symmetric = symmetric && press == release;
        small = small || press < SmallSensitivity || release < SmallSensitivity;
    }
    for (const Control& control : controls) {
        if (const std::optional<int> value = sharedValue(keys, control.field))
            control.show(*this, *value);
        else
            unknown.append(control.field);
    }
    setSymmetric(symmetric);
    setlimitingTriggerSwitch(small);
    setUnknownFields(unknown);
}

// After an edit the keys may hold alike what they differed in; the controls
// already show the edit.
void KBTravelDistanceManager::updateUnknownFields()
{
    if (!m_keysRead)
        return;
    const ItemList keys = shownKeys();
    QStringList unknown;
    for (const QString& field : Field::ShownFields) {
        if (!sharedValue(keys, field))
            unknown.append(field);
    }
    setUnknownFields(unknown);
}

void KBTravelDistanceManager::setLimitFlag(int press, int release)
{
    setlimitingTriggerSwitch(press < SmallSensitivity || release < SmallSensitivity);
}

void KBTravelDistanceManager::updateDeadLevel()
{
    if (m_physicalTravel > 0)
        setDeadLevel(int(std::round(m_deadZone / m_physicalTravel * LevelScale)));
}

int KBTravelDistanceManager::transformHeightToLevel(int height) const
{
    return m_physicalTravel > 0 ? int(std::round(height / m_physicalTravel * LevelScale)) : 0;
}

void KBTravelDistanceManager::resetControls()
{
    setTravel(DefaultTravel);
    const ControlDefaults defaults = isInternetBar() ? InternetBarDefaults : PlainDefaults;
    setMinimumSensitivity(defaults.minimumSensitivity);
    setActuationSensitivity(defaults.sensitivity);
    setResetSensitivity(defaults.sensitivity);
    setMaximumSensitivity(MaxTriggerTravel);
    setPressKeyLevel(0);
    setConRTriggerSwitch(false);
    setlimitingTriggerSwitch(false);
    setdeadZone(DefaultDeadZone);
    setSymmetric(true);
}

void KBTravelDistanceManager::getKeyInfoList()
{
    QVariantList keySlots;
    // A key that could not be drawn keeps its position with slot 0, so the
    // records still line up with the items.
    for (const QPointer<QQuickItem>& item : keyItems())
        keySlots.append(item ? item->property("layoutKey").toInt() : 0);
    // The keys show no value until they are read.
    setKeysRead(false);
    showChosenKeys();
    emit emitGetTriggerInfoList(keySlots);
}

// The records of all key items, in the order asked.
void KBTravelDistanceManager::onTriggerInfoList(const QVariantMap& retMap)
{
    if (retMap.value(QStringLiteral("code")).toInt() == 0) {
        toast(QStringLiteral("Error"), tr("Failed to get travel information"));
        return;
    }
    const QVariantList records = retMap.value(QStringLiteral("DataList")).toList();
    const ItemList items = keyItems();
    if (records.size() != items.size())
        return;
    const int sensitivityLimit = isInternetBar() ? INT_MAX : LevelScale;
    for (int position = 0; position < items.size(); ++position) {
        QQuickItem* item = items.at(position);
        if (!item)
            continue;
        const QVariantMap record = records.at(position).toMap();
        Field::show(item, Field::Continuous, intOf(record, Field::Continuous));
        Field::show(item, Field::Travel, qMin(intOf(record, Field::Travel), int(MaxTriggerTravel)));
        Field::show(item, Field::Press, qMin(intOf(record, Field::Press), sensitivityLimit));
        Field::show(item, Field::Release, qMin(intOf(record, Field::Release), sensitivityLimit));
        Field::show(item, Field::DeadZone, intOf(record, Field::DeadZone));
    }
    setKeysRead(true);
    showChosenKeys();
    enterDemoIfPending();
}

void KBTravelDistanceManager::enterDemoIfPending()
{
    if (!m_demoEntryPending)
        return;
    m_demoEntryPending = false;
    emit emitInDemoMode();
}

// A preset's record on the page's controls; "RTSwitch" is not shown.
void KBTravelDistanceManager::showRecordOnControls(const QVariantMap& record)
{
    const int press = intOf(record, Field::Press);
    const int release = intOf(record, Field::Release);
    setActuationSensitivity(press);
    setResetSensitivity(release);
    setLimitFlag(press, release);
    setTravel(shownTravel(intOf(record, Field::Travel)));
    setConRTriggerSwitch(intOf(record, Field::Continuous) != 0);
    setdeadZone(intOf(record, Field::DeadZone));
    setUnknownFields({});
}

void KBTravelDistanceManager::showRecordOnKeys(const QVariantMap& record, const QStringList& fields)
{
    for (const QPointer<QQuickItem>& item : keyItems()) {
        if (!item)
            continue;
        for (const QString& field : fields)
            Field::show(item, field, intOf(record, field));
    }
}

// The keyboard's preset key: a preset on all keys, or its own record on
// each key again.
void KBTravelDistanceManager::onEmitRTChange(const QVariantMap& map)
{
    bool isNumber = false;
    const int id = map.value(QStringLiteral("ID")).toInt(&isNumber);
    if (!isNumber || id < 0 || id > PerKeySettings)
        return;
    setGlobalRTConfigID(id);
    if (id == PerKeySettings) {
        afterSettle(&KBTravelDistanceManager::reloadPerKeySettings);
        return;
    }
    m_globalRTConfigInfo = map;
    showRecordOnControls(map);
    QVariantMap shown = map;
    shown.insert(Field::Travel, m_travel);
    showRecordOnKeys(shown, {Field::Continuous, Field::Travel, Field::Press, Field::Release, Field::DeadZone});
}

void KBTravelDistanceManager::reloadPerKeySettings()
{
    resetControls();
    getKeyInfoList();
}

// The keyboard needs a moment after a switch before it answers for the new
// setting; the window keeps running meanwhile.
void KBTravelDistanceManager::afterSettle(void (KBTravelDistanceManager::*step)())
{
    QTimer::singleShot(Timing::current().settleMs, this, step);
}

int KBTravelDistanceManager::getTTravelByKeyID(int keySlot)
{
    for (const QPointer<QQuickItem>& item : keyItems()) {
        if (item && item->property("layoutKey").toInt() == keySlot) {
            const int travel = Field::value(item, Field::Travel);
            setTtTravel(travel);
            return travel;
        }
    }
    return -1;
}
