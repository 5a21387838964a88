#include "MsDocument.h"

#include "KbJson.h"
#include "MsKeyInfoSchema.h"

#include <QDebug>
#include <QJsonArray>

#include <algorithm>

namespace {

const QString ListX = QStringLiteral("DPIListX");
const QString ListY = QStringLiteral("DPIListY");
const QString Level = QStringLiteral("CurDpiGear");
const QString Size = QStringLiteral("Size");
const QString KeyInfo = QStringLiteral("KeyInfo");
const char* const StepFields[] = {"Type", "Action", "KeyCode", "Delay", "X", "Y"};

QJsonArray levels(const QVariantList& values, const QString& field)
{
    QJsonArray array;
    for (const QVariant& value : values)
        array.append(QJsonObject {{field, value.toInt()}});
    return array;
}

// A level that is no object or lacks its field reads as 0, logged.
QVariantList levelValues(const QJsonArray& array, const QString& field)
{
    QVariantList values;
    for (const QJsonValue& level : array) {
        if (!KbJson::isWholeNumber(level.toObject().value(field)))
            qDebug() << "mouse configuration: a DPI level without" << field << "reads as 0";
        values.append(KbJson::toInt(level.toObject().value(field)));
    }
    return values;
}

QJsonArray steps(const QVariantList& list)
{
    QJsonArray array;
    for (const QVariant& element : list) {
        const QVariantMap step = element.toMap();
        QJsonObject object;
        for (const char* field : StepFields)
            object.insert(QLatin1String(field), step.value(QLatin1String(field)).toInt());
        array.append(object);
    }
    return array;
}

QVariantList stepMaps(const QJsonArray& array)
{
    QVariantList list;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        QVariantMap step;
        for (const char* field : StepFields)
            step.insert(QLatin1String(field), KbJson::toInt(element.toObject().value(QLatin1String(field))));
        list.append(step);
    }
    return list;
}

} // namespace

namespace MsDocument {

bool dpiSizeFits(int size, int xCount, int yCount)
{
    if (size == 0)
        return xCount == 0 && yCount == 0;
    return size >= 1 && size <= std::min(xCount, yCount);
}

QJsonObject dpiObject(const QVariantList& xs, const QVariantList& ys, int level, int size)
{
    return {{ListX, levels(xs, QStringLiteral("dpiX"))},
            {ListY, levels(ys, QStringLiteral("dpiY"))},
            {Level, level},
            {Size, size}};
}

std::optional<QVariantMap> dpiEntries(const QJsonObject& dpi)
{
    const QVariantList xs = levelValues(dpi.value(ListX).toArray(), QStringLiteral("dpiX"));
    const QVariantList ys = levelValues(dpi.value(ListY).toArray(), QStringLiteral("dpiY"));
    const int size = KbJson::toInt(dpi.value(Size));
    if (!dpiSizeFits(size, xs.size(), ys.size())) {
        qCritical() << "mouse configuration: DPI size" << size << "does not fit its" << xs.size() << "and" << ys.size()
                    << "levels, not written";
        return std::nullopt;
    }
    return QVariantMap {{ListX, xs}, {ListY, ys}, {Level, KbJson::toInt(dpi.value(Level))}, {Size, size}};
}

void fillMacro(QJsonObject& macro, const QVariantMap& map)
{
    macro.insert(QStringLiteral("IgnoreDelay"), map.value(QStringLiteral("IgnoreDelay")).toBool());
    for (const char* field : {"PlayType", "CycleNumber", "ID"})
        macro.insert(QLatin1String(field), map.value(QLatin1String(field)).toInt());
    macro.insert(QStringLiteral("Name"), map.value(QStringLiteral("Name")).toString());
    macro.insert(QStringLiteral("InfoList"), steps(map.value(QStringLiteral("InfoList")).toList()));
}

QVariantMap macroMap(const QJsonObject& macro)
{
    QVariantMap map {{QStringLiteral("IgnoreDelay"), macro.value(QStringLiteral("IgnoreDelay")).toBool()},
                     {QStringLiteral("Name"), macro.value(QStringLiteral("Name")).toString()},
                     {QStringLiteral("InfoList"), stepMaps(macro.value(QStringLiteral("InfoList")).toArray())}};
    for (const char* field : {"PlayType", "CycleNumber", "ID"})
        map.insert(QLatin1String(field), KbJson::toInt(macro.value(QLatin1String(field))));
    return map;
}

void fillKey(QJsonObject& entry, const QVariantMap& map)
{
    const int keyType = map.value(QStringLiteral("KeyType")).toInt();
    entry.insert(QStringLiteral("KeyID"), map.value(QStringLiteral("KeyID")).toInt());
    entry.insert(QStringLiteral("KeyType"), keyType);
    const QJsonObject info = MsKeyInfoSchema::toDocument(keyType, map.value(KeyInfo).toMap());
    if (info.isEmpty())
        entry.remove(KeyInfo);
    else
        entry.insert(KeyInfo, info);
}

std::optional<QVariantMap> keyMap(const QJsonObject& entry)
{
    const QJsonValue keyId = entry.value(QStringLiteral("KeyID"));
    const QJsonValue keyType = entry.value(QStringLiteral("KeyType"));
    if (!KbJson::isWholeNumber(keyId) || !KbJson::isWholeNumber(keyType)) {
        qCritical() << "mouse configuration: a button without a whole-number KeyID and KeyType, not written";
        return std::nullopt;
    }
    QVariantMap map {{QStringLiteral("KeyID"), KbJson::toInt(keyId)},
                     {QStringLiteral("KeyType"), KbJson::toInt(keyType)}};
    const QVariantMap info = MsKeyInfoSchema::fromDocument(KbJson::toInt(keyType), entry.value(KeyInfo).toObject());
    if (!info.isEmpty())
        map.insert(KeyInfo, info);
    return map;
}

} // namespace MsDocument
