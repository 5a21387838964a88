#include "KbJson.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace KbJson {

bool isWholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::floor(number) == number && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max();
}

int toInt(const QJsonValue& value)
{
    return isWholeNumber(value) ? static_cast<int>(value.toDouble()) : 0;
}

int settingInt(const QVariantMap& setting, const QString& key)
{
    return setting.value(key).toInt();
}

QVariantMap readFields(const QJsonObject& object, const KbFields& fields)
{
    QVariantMap map;
    for (const KbField& field : fields)
        map.insert(field.map, toInt(object.value(field.json)));
    return map;
}

void writeFields(QJsonObject& object, const QVariantMap& setting, const KbFields& fields)
{
    for (const KbField& field : fields)
        object.insert(field.json, settingInt(setting, field.map));
}

QVariantList mapObjects(const QJsonArray& array, const QString& member,
                        const std::function<QVariantMap(const QJsonObject&)>& convert)
{
    QVariantList list;
    for (int index = 0; index < array.size(); ++index) {
        if (array.at(index).isObject())
            list.append(convert(array.at(index).toObject()));
        else
            qDebug() << "configuration:" << member << "element" << index << "is not a record, skipped";
    }
    return list;
}

int indexOfId(const QJsonArray& array, const QString& idField, int id)
{
    for (int index = 0; index < array.size(); ++index) {
        if (toInt(array.at(index).toObject().value(idField)) == id)
            return index;
    }
    return -1;
}

QJsonArray mergeById(QJsonArray array, const QString& idField, int id, const std::function<void(QJsonObject&)>& edit)
{
    const int index = indexOfId(array, idField, id);
    QJsonObject record = index >= 0 ? array.at(index).toObject() : QJsonObject();
    edit(record);
    if (index >= 0)
        array.replace(index, record);
    else
        array.append(record);
    return array;
}

} // namespace KbJson
