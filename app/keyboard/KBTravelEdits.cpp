// KBTravelDistanceManager: the edits of travel, rapid-trigger sensitivity,
// continuous rapid trigger and dead zone, on the selected keys or, while a
// global preset is active, on that preset.

#include "KBTravelDistanceManager.h"

#include "TravelKeyRecord.h"
#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QDebug>

namespace Field = TravelKeyRecord;

using Keys = QHash<int, int>;
using Values = QVector<int>;

// What one edit changes; the frame around it is shared.
struct KBTravelDistanceManager::Edit
{
    const char* operation;
    // The record fields the edit sets, in the order of its values.
    QStringList fields;
    // What every key shows after a preset edit.
    QStringList presetShown;
    const char* storeKey;
    bool (*write)(BaseDevice& device, const Keys& keys, const Values& values);
    void (*show)(KBTravelDistanceManager& manager, const Values& values);
    // What the page's controls show of the edit's fields.
    Values (*shown)(const KBTravelDistanceManager& manager);
    const char* failure;
    // The RT mode switch: a refused switch off has its own text, the switch
    // goes back, and with no key selected the user is asked for one.
    bool isSwitch;
    const char* failureOff;
    // The preset's button shows the press sensitivity written.
    bool labelsPreset;
    // A value left as a key holds it still rises to the smallest the page
    // allows while small values are not allowed.
    bool raisesSmall;
};

namespace {

const QString KeySlotKey = QStringLiteral("ID");

} // namespace

using Edit = KBTravelDistanceManager::Edit;

static const Edit TravelEdit {
    "setTriggerTravel",
    {Field::Travel},
    {Field::Travel},
    "TriggerTravel",
    [](BaseDevice& device, const Keys& keys, const Values& values) {
        return device.setTriggerTravel(keys, values.at(0));
    },
    [](KBTravelDistanceManager& manager, const Values& values) { manager.setTravel(values.at(0)); },
    [](const KBTravelDistanceManager& manager) { return Values {manager.travel()}; },
    QT_TRANSLATE_NOOP("KBTravelDistanceManager", "Failed to set trigger stroke"),
    false,
    nullptr,
    false,
    false,
};

static const Edit SensitivityEdit {
    "setSensitivity",
    {Field::Press, Field::Release},
    {Field::Press, Field::Release},
    "Sensitivity",
    [](BaseDevice& device, const Keys& keys, const Values& values) {
        return device.setSensitivity(keys, values.at(0), values.at(1));
    },
    [](KBTravelDistanceManager& manager, const Values& values) {
        manager.setActuationSensitivity(values.at(0));
        manager.setResetSensitivity(values.at(1));
    },
    [](const KBTravelDistanceManager& manager) {
        return Values {manager.actuationSensitivity(), manager.resetSensitivity()};
    },
    QT_TRANSLATE_NOOP("KBTravelDistanceManager", "Failed to set actuation sensitivity and reset sensitivity"),
    false,
    nullptr,
    true,
    true,
};

static const Edit ContinuousEdit {
    "setCRTSwitch",
    {Field::Continuous},
    {Field::Continuous, Field::Travel, Field::Press, Field::Release, Field::DeadZone},
    "ContRapidTrigger",
    [](BaseDevice& device, const Keys& keys, const Values& values) {
        return device.setContRapidTrigger(keys, values.at(0));
    },
    [](KBTravelDistanceManager& manager, const Values& values) { manager.setConRTriggerSwitch(values.at(0) != 0); },
    [](const KBTravelDistanceManager& manager) { return Values {manager.conRTriggerSwitch() ? 1 : 0}; },
    QT_TRANSLATE_NOOP("KBTravelDistanceManager", "Failed to activate RT mode switch"),
    true,
    QT_TRANSLATE_NOOP("KBTravelDistanceManager", "Failed to deactivate RT mode switch"),
    false,
    false,
};

static const Edit DeadZoneEdit {
    "setDeadZone",
    {Field::DeadZone},
    {Field::DeadZone},
    "DeadZone",
    [](BaseDevice& device, const Keys& keys, const Values& values) { return device.setDeadZone(keys, values.at(0)); },
    [](KBTravelDistanceManager& manager, const Values& values) { manager.setdeadZone(values.at(0)); },
    [](const KBTravelDistanceManager& manager) { return Values {manager.deadZone()}; },
    QT_TRANSLATE_NOOP("KBTravelDistanceManager", "Failed to set DeadZone"),
    false,
    nullptr,
    false,
    false,
};

namespace {

Values valuesOf(const QQuickItem* item, const QStringList& fields)
{
    Values values;
    for (const QString& field : fields)
        values.append(Field::value(item, field));
    return values;
}

Values valuesOf(const QVariantMap& record, const QStringList& fields)
{
    Values values;
    for (const QString& field : fields) {
        const QVariant value = record.value(field);
        values.append(field == Field::Continuous ? int(value.toInt() != 0) : value.toInt());
    }
    return values;
}

// The values a key is to hold: a negative value leaves the field as the key
// holds it, raised to floor.
Values resolved(const Values& values, const Values& held, int floor = 0)
{
    Values wanted = values;
    for (int field = 0; field < wanted.size(); ++field) {
        if (wanted.at(field) < 0)
            wanted[field] = qMax(held.at(field), floor);
    }
    return wanted;
}

void store(const char* key, const QVariantMap& map)
{
    if (ConfigManager* config = PointerCenter::instance().getConfigManager())
        config->setDeviceContext(QLatin1String(key), map);
}

} // namespace

void KBTravelDistanceManager::setTriggerTravel(int value)
{
    edit(TravelEdit, {value});
}

void KBTravelDistanceManager::setSensitivity(int pressValue, int releaseValue)
{
    edit(SensitivityEdit, {pressValue, releaseValue});
}

void KBTravelDistanceManager::setCRTSwitch(bool on)
{
    edit(ContinuousEdit, {on ? 1 : 0});
}

void KBTravelDistanceManager::setDeadZone(int newDeadZone)
{
    edit(DeadZoneEdit, {newDeadZone});
}

// A side left as each key holds it keeps the slider's last value.
void KBTravelDistanceManager::setSensitivityForSlider(int pressValue, int releaseValue)
{
    if (pressValue >= 0)
        m_sliderActuationSensitivity = pressValue;
    if (releaseValue >= 0)
        m_sliderResetSensitivity = releaseValue;
}

// Off raises a small sensitivity to the smallest the switch allows off.
void KBTravelDistanceManager::setLimitingSwitch(bool on)
{
    const auto allowed = [on](int value) { return on ? value : qMax(value, int(SmallSensitivity)); };
    const int press = allowed(m_sliderActuationSensitivity);
    const int release = allowed(m_sliderResetSensitivity);
    setActuationSensitivity(press);
    setResetSensitivity(release);
}

QVariantList KBTravelDistanceManager::getSelectedKeysInfo() const
{
    QVariantList keys;
    for (const QPointer<QQuickItem>& item : selectedItems()) {
        if (!item)
            continue;
        keys.append(QVariantMap {
            {QStringLiteral("ID"), item->property("ID").toInt()},
            {QStringLiteral("layoutKey"), item->property("layoutKey").toInt()},
            {Field::Continuous, item->property("crtSwitch").toString()},
            {Field::Travel, Field::value(item, Field::Travel)},
            {Field::Press, Field::value(item, Field::Press)},
            {Field::Release, Field::value(item, Field::Release)},
            {Field::DeadZone, Field::value(item, Field::DeadZone)},
        });
    }
    return keys;
}

void KBTravelDistanceManager::edit(const Edit& edit, const QVector<int>& values)
{
    if (!m_device)
        return;
    if (isInternetBar()) {
        if (m_globalRTConfigID >= 0 && m_globalRTConfigID < PresetCount) {
            editPreset(edit, values);
            return;
        }
        if (m_globalRTConfigID != PerKeySettings) {
            qDebug().noquote() << QStringLiteral("[ERROR]%1(): Invalid id").arg(QLatin1String(edit.operation));
            return;
        }
    }
    editSelectedKeys(edit, values);
}

// Every selected key is written when any of them differs: the last one
// alone may already hold the value while the others do not. A field left
// as each key holds it is written with that key's own value, the keys
// grouped by the values they are to hold. The keys and the controls show
// the value at once; the write runs where the keyboard's requests run. A
// refused write may have reached some keys: they are read again, and
// nothing is stored.
void KBTravelDistanceManager::editSelectedKeys(const Edit& edit, const QVector<int>& values)
{
    const ItemList selected = selectedItems();
    if (selected.isEmpty() || !selected.last()) {
        if (edit.isSwitch)
            noKeySelected(values.at(0) != 0);
        return;
    }
    // The internet-bar edition has no switch for small values.
    const bool smallAllowed = m_limitingTriggerSwitch || isInternetBar();
    const int floor = edit.raisesSmall && !smallAllowed ? int(SmallSensitivity) : 0;
    QMap<Values, Keys> groups;
    QList<QVariantMap> stored;
    bool differs = false;
    for (const QPointer<QQuickItem>& item : selected) {
        if (!item)
            continue;
        const Values held = valuesOf(item, edit.fields);
        const Values wanted = resolved(values, held, floor);
        differs = differs || wanted != held;
        groups[wanted].insert(item->property("ID").toInt(), item->property("layoutKey").toInt());
        QVariantMap record {{KeySlotKey, item->property("layoutKey").toInt()}};
        for (int field = 0; field < edit.fields.size(); ++field) {
            Field::show(item, edit.fields.at(field), wanted.at(field));
            record.insert(edit.fields.at(field), wanted.at(field));
        }
        stored.append(record);
    }
    if (!differs)
        return;
    writeEdit(
        edit, resolved(values, edit.shown(*this)),
        [write = edit.write, groups](BaseDevice& device) {
            bool written = true;
            for (auto group = groups.cbegin(); written && group != groups.cend(); ++group)
                written = write(device, group.value(), group.key());
            return written;
        },
        [this, &edit, values, stored](bool written) {
            if (written) {
                for (const QVariantMap& record : stored)
                    store(edit.storeKey, record);
                return;
            }
            const bool switchedOff = edit.isSwitch && values.at(0) == 0;
            toast(QStringLiteral("Error"), tr(switchedOff ? edit.failureOff : edit.failure));
            getKeyInfoList();
        });
    updateUnknownFields();
}

// The controls show the edit at once, and what the keyboard holds once the
// last write of the edit was answered.
void KBTravelDistanceManager::writeEdit(const Edit& edit, const QVector<int>& values,
                                        std::function<bool(BaseDevice&)> write, std::function<void(bool)> answered)
{
    m_editWrites[&edit].asking(edit.shown(*this));
    edit.show(*this, values);
    m_device->askWrite(
        this, std::move(write),
        [this, &edit, values, answered = std::move(answered)](bool written) {
            answered(written);
            HeldValue<QVector<int>>& writes = m_editWrites[&edit];
            if (writes.answered(written, values))
                edit.show(*this, writes.held());
        },
        RequestEffect::change({ProfilePart::Triggers}));
}

void KBTravelDistanceManager::noKeySelected(bool on)
{
    setConRTriggerSwitch(on);
    emit noDeviceKeyClicked();
}

// Every key shows the preset at once; a refused write reads the presets
// again, as the keyboard holds them.
void KBTravelDistanceManager::editPreset(const Edit& edit, const QVector<int>& asked)
{
    const Values held = valuesOf(m_globalRTConfigInfo, edit.fields);
    const Values values = resolved(asked, held);
    if (held == values)
        return;
    QVariantMap info = m_globalRTConfigInfo;
    for (int field = 0; field < edit.fields.size(); ++field)
        info.insert(edit.fields.at(field), values.at(field));
    const int id = m_globalRTConfigID;
    m_globalRTConfigInfo = info;
    if (edit.labelsPreset)
        setGlobalRT(id, values.at(0));
    showRecordOnKeys(info, edit.presetShown);
    const QVariantMap preset {{QStringLiteral("ID"), id}, {QStringLiteral("KeyInfo"), info}};
    writeEdit(
        edit, values, [preset](BaseDevice& device) { return device.setGlobalRTConfigInfo(preset); },
        [this, preset](bool written) {
            if (written) {
                store("globalRTConfigInfo", preset);
                return;
            }
            toast(QStringLiteral("error"), tr("Failed to write global RT config info."));
            emit emitGetGlobalRTConfigID();
        });
}
