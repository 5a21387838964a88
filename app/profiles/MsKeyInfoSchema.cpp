#include "MsKeyInfoSchema.h"

#include "KbJson.h"

#include <QJsonArray>

#include <algorithm>

namespace {

const MsKeyInfoRow Rows[] = {
    {1, {{"KeyCodeList", true}, {}}},
    {2, {{"KeyCode", false}, {}}},
    {4, {{"MouseKeyList", true}, {}}},
    {6, {{"VerticalRoller", false}, {}}},
    {7, {{"HorizontalRoller", false}, {}}},
    {8, {{"MacroID", false}, {}}},
    {15, {{"KeyCodeList", true}, {"ModifyKeyList", true}}},
    {50, {{"KeyCode", false}, {}}},
    {51, {{"KeyCode", false}, {}}},
    {52, {{"KeyCode", false}, {}}},
    {55, {{"Type", false}, {"SubType", false}}},
};

bool isWholeNumberArray(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(),
                       [](const QJsonValue& element) { return KbJson::isWholeNumber(element); });
}

QVariantList intList(const QJsonArray& array)
{
    QVariantList list;
    for (const QJsonValue& element : array)
        list.append(KbJson::toInt(element));
    return list;
}

// The members a type without a row keeps.
QJsonObject keptMembers(const QJsonObject& info)
{
    QJsonObject kept;
    for (auto member = info.begin(); member != info.end(); ++member) {
        if (KbJson::isWholeNumber(member.value()) || isWholeNumberArray(member.value()))
            kept.insert(member.key(), member.value());
    }
    return kept;
}

} // namespace

namespace MsKeyInfoSchema {

const MsKeyInfoRow* rowOf(int keyType)
{
    for (const MsKeyInfoRow& row : Rows) {
        if (row.keyType == keyType)
            return &row;
    }
    return nullptr;
}

QJsonObject toDocument(int keyType, const QVariantMap& info)
{
    const MsKeyInfoRow* row = rowOf(keyType);
    if (!row)
        return keptMembers(QJsonObject::fromVariantMap(info));
    QJsonObject stored;
    for (const MsKeyInfoField& field : row->fields) {
        if (!field.name)
            continue;
        const QVariant value = info.value(QLatin1String(field.name));
        if (!field.list) {
            stored.insert(QLatin1String(field.name), value.toInt());
            continue;
        }
        QJsonArray codes;
        for (const QVariant& code : value.toList())
            codes.append(code.toInt());
        stored.insert(QLatin1String(field.name), codes);
    }
    return stored;
}

QVariantMap fromDocument(int keyType, const QJsonObject& info)
{
    const MsKeyInfoRow* row = rowOf(keyType);
    QVariantMap map;
    if (!row) {
        const QJsonObject kept = keptMembers(info);
        for (auto member = kept.begin(); member != kept.end(); ++member)
            map.insert(member.key(),
                       member->isArray() ? QVariant(intList(member->toArray()))
                                         : QVariant(KbJson::toInt(member.value())));
        return map;
    }
    for (const MsKeyInfoField& field : row->fields) {
        if (!field.name)
            continue;
        const QJsonValue value = info.value(QLatin1String(field.name));
        map.insert(QLatin1String(field.name),
                   field.list ? QVariant(intList(value.toArray())) : QVariant(KbJson::toInt(value)));
    }
    return map;
}

} // namespace MsKeyInfoSchema
