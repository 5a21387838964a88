#include "KbTravelRules.h"

namespace {

KbFields sameNames(const QStringList& names)
{
    KbFields fields;
    for (const QString& name : names)
        fields.append({name, name});
    return fields;
}

const QString Id = QStringLiteral("ID");
const QString KeyInfo = QStringLiteral("KeyInfo");
const QString InfoList = QStringLiteral("InfoList");
const QString IgnoreDelay = QStringLiteral("IgnoreDelay");
const QString Name = QStringLiteral("Name");
const KbFields Trigger = sameNames({"TTravel", "PSensitivity", "RSensitivity", "RTSwitch", "CRTSwitch", "DeadZone"});
// A preset as a page stores it: the trigger fields but its switch.
const KbFields PresetKeyInfo = sameNames({"CRTSwitch", "TTravel", "PSensitivity", "RSensitivity", "DeadZone"});
const KbFields MacroNumbers = sameNames({"ID", "PlayType", "CycleNumber"});
const KbFields MacroEvent = sameNames({"Type", "Action", "KeyCode", "Delay", "X", "Y"});

QVariantMap preset(const QJsonObject& record, const QJsonObject& keyInfo)
{
    return {{Id, KbJson::toInt(record.value(Id))}, {KeyInfo, KbJson::readFields(keyInfo, Trigger)}};
}

QJsonValue storePreset(const QVariantMap& setting, const QJsonValue& stored)
{
    return KbJson::mergeById(stored.toArray(), Id, KbJson::settingInt(setting, Id), [&](QJsonObject& record) {
        QJsonObject keyInfo;
        KbJson::writeFields(keyInfo, setting.value(KeyInfo).toMap(), PresetKeyInfo);
        record.insert(Id, KbJson::settingInt(setting, Id));
        record.insert(KeyInfo, keyInfo);
    });
}

// No page sends the preset in use; should one, it sets the snapshot's
// "CurrentID" and keeps the snapshot.
QJsonValue storeCurrentPreset(const QVariantMap& setting, const QJsonValue& stored)
{
    QJsonObject snapshot = stored.toObject();
    snapshot.insert(QStringLiteral("CurrentID"), KbJson::settingInt(setting, Id));
    return snapshot;
}

bool convertPresetSnapshot(const QJsonValue& stored, QVariantMap& out)
{
    if (!stored.isObject())
        return false;
    const QJsonObject snapshot = stored.toObject();
    out.insert(QStringLiteral("globalRTConfigID"), KbJson::toInt(snapshot.value(QStringLiteral("CurrentID"))));
    out.insert(QStringLiteral("globalRTInfoList"),
               KbJson::mapObjects(snapshot.value(InfoList).toArray(), QStringLiteral("globalRTConfigID"),
                                  [](const QJsonObject& record) { return preset(record, record); }));
    return true;
}

QJsonValue storeMacro(const QVariantMap& setting, const QJsonValue& stored)
{
    return KbJson::mergeById(stored.toArray(), Id, KbJson::settingInt(setting, Id),
                             [&](QJsonObject& record) { KbTravelRules::writeMacro(record, setting); });
}

// A boolean, or the number a profile read of older versions stored.
bool ignoresDelay(const QJsonValue& stored)
{
    return stored.isBool() ? stored.toBool() : KbJson::toInt(stored) != 0;
}

QVariantMap convertMacro(const QJsonObject& record)
{
    QVariantMap macro = KbJson::readFields(record, MacroNumbers);
    macro.insert(IgnoreDelay, ignoresDelay(record.value(IgnoreDelay)));
    macro.insert(Name, record.value(Name).toString());
    macro.insert(InfoList,
                 KbJson::mapObjects(record.value(InfoList).toArray(), QStringLiteral("macro"),
                                    [](const QJsonObject& event) { return KbJson::readFields(event, MacroEvent); }));
    return macro;
}

KbConfigRule perKey(const QString& member, const QStringList& fields)
{
    const KbFields record = sameNames(QStringList {Id} + fields);
    const KbConfigRule::Convert convert = KbConfigRule::listUnder(
        member, [record](const QJsonObject& element) { return KbJson::readFields(element, record); });
    return {member, KbConfigRule::mergedById(record), convert, convert, QJsonArray()};
}

KbConfigRule listed(const QString& member, const KbConfigRule::Store& store,
                    const std::function<QVariantMap(const QJsonObject&)>& element)
{
    const KbConfigRule::Convert convert = KbConfigRule::listUnder(member, element);
    return {member, store, convert, convert, QJsonArray()};
}

} // namespace

namespace KbTravelRules {

KbConfigRules rules()
{
    return {
        {QStringLiteral("globalRTConfigID"), storeCurrentPreset, convertPresetSnapshot, convertPresetSnapshot,
         QJsonObject()},
        listed(QStringLiteral("globalRTConfigInfo"), storePreset,
               [](const QJsonObject& record) { return preset(record, record.value(KeyInfo).toObject()); }),
        {QStringLiteral("triggerInfoList"),
         {},
         {},
         KbConfigRule::listUnder(QStringLiteral("triggerInfoList"),
                                 [](const QJsonObject& record) { return KbJson::readFields(record, Trigger); }),
         QJsonValue()},
        listed(QStringLiteral("macro"), storeMacro, convertMacro),
        perKey(QStringLiteral("TriggerTravel"), {"TTravel"}),
        perKey(QStringLiteral("ContRapidTrigger"), {"CRTSwitch"}),
        perKey(QStringLiteral("Sensitivity"), {"PSensitivity", "RSensitivity"}),
        perKey(QStringLiteral("DeadZone"), {"DeadZone"}),
    };
}

const KbFields& triggerFields()
{
    return Trigger;
}

void writeMacro(QJsonObject& record, const QVariantMap& macro)
{
    KbJson::writeFields(record, macro, MacroNumbers);
    record.insert(IgnoreDelay, macro.value(IgnoreDelay).toBool());
    record.insert(Name, macro.value(Name).toString());
    QJsonArray events;
    for (const QVariant& event : macro.value(InfoList).toList()) {
        QJsonObject entry;
        KbJson::writeFields(entry, event.toMap(), MacroEvent);
        events.append(entry);
    }
    record.insert(InfoList, events);
}

} // namespace KbTravelRules
