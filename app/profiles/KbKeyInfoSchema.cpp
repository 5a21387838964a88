#include "KbKeyInfoSchema.h"

#include "KbJson.h"

#include <QDebug>
#include <QJsonArray>

#include <algorithm>

namespace {

using Members = QVector<KbKeyInfoMember>;

// Whole numbers stored and read under one name.
Members numbers(std::initializer_list<const char*> names)
{
    Members members;
    for (const char* name : names)
        members.append({name, name, KbKeyValue::Number, KbKeyWhen::Always});
    return members;
}

KbKeyInfoMember list(const char* name)
{
    return {name, name, KbKeyValue::NumberList, KbKeyWhen::Always};
}

KbKeyInfoMember given(const char* name, KbKeyWhen when)
{
    return {name, name, KbKeyValue::Number, when};
}

// What an MT or TGL action sends.
const Members ActionMembers {given("SKeyType", KbKeyWhen::Always),
                             {"ModifyKeyList", "ModifyKeyList", KbKeyValue::NumberList, KbKeyWhen::Combination},
                             given("KeyCode", KbKeyWhen::PlainCode)};
// A DKS slot: its number (not a key's), its key code, and whether it acts at
// each of the four travel positions on press and on release.
const Members SlotMembers =
    numbers({"KeyID", "KeyCode", "PositionOnePress", "PositionOneRelease", "PositionTwoPress", "PositionTwoRelease",
             "PositionThreePress", "PositionThreeRelease", "PositionFourPress", "PositionFourRelease"});
constexpr int KeyRecordSlots = 4;
constexpr int CombinationAction = 1;
constexpr int LastPlainAction = 4;

QVector<KbKeyInfoRow> buildRows()
{
    const Members code = numbers({"KeyCode"});
    const Members scroll = numbers({"SKeyType", "ScrollGrids", "TimeInterval"});
    const Members tapHold = numbers({"TimeInterval"})
        + Members {{"SingleClick", "SingleClick", KbKeyValue::Action, KbKeyWhen::Always},
                   {"LongPress", "LongPress", KbKeyValue::Action, KbKeyWhen::Always}};
    return {
        // The combination flag is stored as "SkeyType", as files have always held it.
        {1,
         {list("KeyCodeList"), list("ModifyKeyList"), {"SkeyType", "SKeyType", KbKeyValue::Number, KbKeyWhen::Always}}},
        {2, code},
        {3, code},
        {4, Members {list("MouseKeyList")} + numbers({"X", "Y", "VerticalRoller", "HorizontalRoller"})},
        {5,
         {list("MouseKeyList"), given("SKeyType", KbKeyWhen::Always), given("ClickCount", KbKeyWhen::Repeating),
          given("PressTime", KbKeyWhen::Repeating), given("RelaseTime", KbKeyWhen::Repeating)}},
        {6, scroll},
        {7, scroll},
        {8, numbers({"SKeyType", "MacroID", "CycleNumber"})},
        {9, {given("KeyCode", KbKeyWhen::Always), given("Index", KbKeyWhen::Given)}},
        {10, tapHold},
        {11, tapHold},
        {12,
         numbers({"PressOne", "PressTwo", "ReleaseOne", "ReleaseTwo"})
             + Members {{"KeyList", "KeyList", KbKeyValue::Slots, KbKeyWhen::Always}}},
        {13, numbers({"RapidTrigger", "CorrelationKeyID", "KeyType", "KeyCode", "TriggerValue"})},
        {14,
         numbers({"ModeType", "RapidTrigger", "BottomTogetherTrigger", "CorrelationKeyID", "KeyType", "KeyCode",
                  "PriorityTrigger", "TriggerValue"})},
    };
}

const KbKeyInfoRow* rowOf(int keyType)
{
    const QVector<KbKeyInfoRow>& rows = KbKeyInfoSchema::rows();
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [keyType](const KbKeyInfoRow& candidate) { return candidate.keyType == keyType; });
    return row == rows.cend() ? nullptr : &*row;
}

bool isStored(const KbKeyInfoMember& member, const QVariantMap& source)
{
    const int subType = source.value(QStringLiteral("SKeyType")).toInt();
    switch (member.when) {
    case KbKeyWhen::Always:
        return true;
    case KbKeyWhen::Given:
        return !source.value(QLatin1String(member.map)).isNull();
    case KbKeyWhen::Repeating:
        return !source.value(QStringLiteral("MouseKeyList")).toList().isEmpty()
            && !source.value(QStringLiteral("ClickCount")).isNull();
    case KbKeyWhen::Combination:
        return subType == CombinationAction;
    case KbKeyWhen::PlainCode:
        return subType >= 0 && subType <= LastPlainAction;
    }
    return false;
}

QJsonObject storeMembers(const Members& members, const QVariantMap& source);

QJsonValue storeValue(const KbKeyInfoMember& member, const QVariant& value)
{
    QJsonArray array;
    switch (member.value) {
    case KbKeyValue::Number:
        return value.toInt();
    case KbKeyValue::NumberList:
        for (const QVariant& element : value.toList())
            array.append(element.toInt());
        return array;
    case KbKeyValue::Action:
        return storeMembers(ActionMembers, value.toMap());
    case KbKeyValue::Slots:
        for (const QVariant& element : value.toList())
            array.append(storeMembers(SlotMembers, element.toMap()));
        return array;
    }
    return QJsonValue();
}

QJsonObject storeMembers(const Members& members, const QVariantMap& source)
{
    QJsonObject object;
    for (const KbKeyInfoMember& member : members) {
        if (isStored(member, source))
            object.insert(QLatin1String(member.stored), storeValue(member, source.value(QLatin1String(member.map))));
    }
    return object;
}

// Older files may hold the map's name where the document's is expected.
QJsonValue storedValue(const QJsonObject& object, const KbKeyInfoMember& member)
{
    const QLatin1String stored(member.stored);
    return object.contains(stored) ? object.value(stored) : object.value(QLatin1String(member.map));
}

QVariantMap readMembers(const Members& members, const QJsonObject& object);

// One slot per number of the key record; the rest would overwrite or miss.
QVariantList readSlots(const QJsonArray& array)
{
    QVariantList kept;
    QVector<bool> taken(KeyRecordSlots, false);
    for (const QJsonValue& element : array) {
        const QVariantMap slot = readMembers(SlotMembers, element.toObject());
        const int id = slot.value(QStringLiteral("KeyID")).toInt();
        if (id < 0 || id >= KeyRecordSlots || taken.at(id)) {
            qCritical() << "keyboard configuration: DKS slot" << id << "dropped, a key holds slots 0-3 once each";
            continue;
        }
        taken[id] = true;
        kept.append(slot);
    }
    return kept;
}

QVariant readValue(const KbKeyInfoMember& member, const QJsonValue& value)
{
    QVariantList list;
    switch (member.value) {
    case KbKeyValue::Number:
        return KbJson::toInt(value);
    case KbKeyValue::NumberList:
        for (const QJsonValue& element : value.toArray())
            list.append(KbJson::toInt(element));
        return list;
    case KbKeyValue::Action:
        return readMembers(ActionMembers, value.toObject());
    case KbKeyValue::Slots:
        return readSlots(value.toArray());
    }
    return QVariant();
}

QVariantMap readMembers(const Members& members, const QJsonObject& object)
{
    QVariantMap map;
    const bool combination = KbJson::toInt(object.value(QStringLiteral("SKeyType"))) == CombinationAction;
    for (const KbKeyInfoMember& member : members) {
        if (member.when != KbKeyWhen::Combination || combination)
            map.insert(QLatin1String(member.map), readValue(member, storedValue(object, member)));
    }
    return map;
}

} // namespace

namespace KbKeyInfoSchema {

const QVector<KbKeyInfoRow>& rows()
{
    static const QVector<KbKeyInfoRow> table = buildRows();
    return table;
}

std::optional<QJsonObject> store(int keyType, const QVariantMap& keyInfo)
{
    const KbKeyInfoRow* row = rowOf(keyType);
    if (!row)
        return std::nullopt;
    return storeMembers(row->members, keyInfo);
}

QVariantMap read(int keyType, const QJsonObject& keyInfo)
{
    const KbKeyInfoRow* row = rowOf(keyType);
    return row ? readMembers(row->members, keyInfo) : QVariantMap();
}

} // namespace KbKeyInfoSchema
