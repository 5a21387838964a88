#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>
#include <QVector>

#include <functional>

// One field of a keyboard configuration record: its name in the document and
// its name in the setting, result and write-task maps.
struct KbField
{
    QString json;
    QString map;
};
using KbFields = QVector<KbField>;

// How the keyboard configuration reads and writes its values: a stored number
// counts only as a whole number in the integer range, a setting value as a
// variant converts to an integer.
namespace KbJson {

bool isWholeNumber(const QJsonValue& value);
// The whole number, else 0.
int toInt(const QJsonValue& value);
int settingInt(const QVariantMap& setting, const QString& key);

// Every field of object as an integer under its map name; missing fields read 0.
QVariantMap readFields(const QJsonObject& object, const KbFields& fields);
// Every field from the setting as a JSON integer; missing entries store 0.
void writeFields(QJsonObject& object, const QVariantMap& setting, const KbFields& fields);

// One map per object element, in order. Other elements are skipped, logged
// under the member's name.
QVariantList mapObjects(const QJsonArray& array, const QString& member,
                        const std::function<QVariantMap(const QJsonObject&)>& convert);

// The first element whose idField equals id (an element that is not an
// object counts as {}), or -1.
int indexOfId(const QJsonArray& array, const QString& idField, int id);
// Edits that element in place, or a new one appended at the end.
QJsonArray mergeById(QJsonArray array, const QString& idField, int id, const std::function<void(QJsonObject&)>& edit);

} // namespace KbJson
