#include "KbConfigRule.h"

KbConfigRule::Store KbConfigRule::settingNumber(const QString& settingKey)
{
    return [settingKey](const QVariantMap& setting, const QJsonValue&) {
        return QJsonValue(KbJson::settingInt(setting, settingKey));
    };
}

KbConfigRule::Store KbConfigRule::settingObject(const KbFields& fields)
{
    return [fields](const QVariantMap& setting, const QJsonValue&) {
        QJsonObject object;
        KbJson::writeFields(object, setting, fields);
        return QJsonValue(object);
    };
}

KbConfigRule::Store KbConfigRule::mergedById(const KbFields& fields)
{
    return [fields](const QVariantMap& setting, const QJsonValue& stored) {
        const KbField id = fields.value(0);
        return QJsonValue(
            KbJson::mergeById(stored.toArray(), id.json, KbJson::settingInt(setting, id.map),
                              [&](QJsonObject& record) { KbJson::writeFields(record, setting, fields); }));
    };
}

KbConfigRule::Convert KbConfigRule::wholeNumber(const QString& outKey)
{
    return [outKey](const QJsonValue& stored, QVariantMap& out) {
        if (!KbJson::isWholeNumber(stored))
            return false;
        out.insert(outKey, KbJson::toInt(stored));
        return true;
    };
}

KbConfigRule::Convert KbConfigRule::objectFields(const KbFields& fields)
{
    return [fields](const QJsonValue& stored, QVariantMap& out) {
        if (!stored.isObject())
            return false;
        out.insert(KbJson::readFields(stored.toObject(), fields));
        return true;
    };
}

KbConfigRule::Convert KbConfigRule::objectUnder(const QString& outKey, const KbFields& fields)
{
    return [outKey, fields](const QJsonValue& stored, QVariantMap& out) {
        if (!stored.isObject())
            return false;
        out.insert(outKey, KbJson::readFields(stored.toObject(), fields));
        return true;
    };
}

KbConfigRule::Convert KbConfigRule::listUnder(const QString& outKey,
                                              const std::function<QVariantMap(const QJsonObject&)>& element)
{
    return [outKey, element](const QJsonValue& stored, QVariantMap& out) {
        if (!stored.isArray())
            return false;
        out.insert(outKey, KbJson::mapObjects(stored.toArray(), outKey, element));
        return true;
    };
}
