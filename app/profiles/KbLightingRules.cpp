#include "KbLightingRules.h"

#include <QDebug>

namespace {

const KbField Id {QStringLiteral("id"), QStringLiteral("ID")};
const KbField Brightness {QStringLiteral("brightness"), QStringLiteral("Brightness")};
const KbFields Effect {Brightness,
                       {QStringLiteral("speed"), QStringLiteral("Speed")},
                       {QStringLiteral("colorType"), QStringLiteral("ColorType")},
                       {QStringLiteral("r"), QStringLiteral("R")},
                       {QStringLiteral("g"), QStringLiteral("G")},
                       {QStringLiteral("b"), QStringLiteral("B")}};
const KbFields EffectWithId = KbFields {Id} + Effect;
const KbFields Colour {{QStringLiteral("r"), QStringLiteral("R")},
                       {QStringLiteral("g"), QStringLiteral("G")},
                       {QStringLiteral("b"), QStringLiteral("B")}};
const KbFields Gradient {
    {QStringLiteral("startR"), QStringLiteral("StartR")}, {QStringLiteral("startG"), QStringLiteral("StartG")},
    {QStringLiteral("startB"), QStringLiteral("StartB")}, {QStringLiteral("endR"), QStringLiteral("EndR")},
    {QStringLiteral("endG"), QStringLiteral("EndG")},     {QStringLiteral("endB"), QStringLiteral("EndB")}};
// Taken from a custom-mode setting only when it carries them.
const KbFields CustomOptional {Id, Brightness, {QStringLiteral("type"), QStringLiteral("Type")}};
const QString SolidList = QStringLiteral("solidInfoList");
const QString KeyId = QStringLiteral("keyID");
constexpr int SolidType = 1;

// A key colour element names its key, or stands at its key's position, as
// a profile read stores the device's colour table.
int keyOfColour(const QJsonArray& colours, int index)
{
    const QJsonObject colour = colours.at(index).toObject();
    return colour.contains(KeyId) ? KbJson::toInt(colour.value(KeyId)) : index;
}

// The listed keys take the setting's colour; the other keys keep theirs.
QJsonArray mergeKeyColours(QJsonArray colours, const QVariantMap& setting)
{
    for (const QVariant& key : setting.value(QStringLiteral("KeyInfo")).toList()) {
        QJsonObject colour {{KeyId, key.toInt()}};
        KbJson::writeFields(colour, setting, Colour);
        int index = 0;
        while (index < colours.size() && keyOfColour(colours, index) != key.toInt())
            ++index;
        if (index < colours.size())
            colours.replace(index, colour);
        else
            colours.append(colour);
    }
    return colours;
}

void editCustomMode(QJsonObject& mode, const QVariantMap& setting)
{
    if (KbJson::toInt(mode.value(QStringLiteral("type"))) == SolidType) {
        if (setting.contains(QStringLiteral("KeyInfo")))
            mode.insert(SolidList, mergeKeyColours(mode.value(SolidList).toArray(), setting));
    } else {
        KbJson::writeFields(mode, setting, Gradient);
    }
    for (const KbField& field : CustomOptional) {
        if (!setting.value(field.map).isNull())
            mode.insert(field.json, KbJson::settingInt(setting, field.map));
    }
    if (!setting.value(QStringLiteral("Name")).isNull())
        mode.insert(QStringLiteral("name"), setting.value(QStringLiteral("Name")).toString());
}

QJsonValue storeCustomMode(const QVariantMap& setting, const QJsonValue& stored)
{
    QJsonArray modes = stored.toArray();
    const int id = KbJson::settingInt(setting, Id.map);
    if (!setting.value(QStringLiteral("delete")).toBool())
        return KbJson::mergeById(modes, Id.json, id, [&](QJsonObject& mode) { editCustomMode(mode, setting); });
    const int index = KbJson::indexOfId(modes, Id.json, id);
    qDebug().noquote() << "delete id:" << id;
    qDebug().noquote() << "delete index:" << index;
    if (index >= 0)
        modes.removeAt(index);
    return modes;
}

QVariantMap customModeHead(const QJsonObject& mode)
{
    return {{QStringLiteral("ID"), KbJson::toInt(mode.value(Id.json))},
            {QStringLiteral("Name"), mode.value(QStringLiteral("name")).toString()},
            {QStringLiteral("Type"), KbJson::toInt(mode.value(QStringLiteral("type")))}};
}

bool isSolid(const QJsonObject& mode)
{
    return KbJson::toInt(mode.value(QStringLiteral("type"))) == SolidType;
}

// One mode as a page reads it back.
QVariantMap readCustomMode(const QJsonObject& mode)
{
    QVariantMap map = customModeHead(mode);
    map.insert(KbJson::readFields(mode, isSolid(mode) ? Colour : KbFields {Brightness} + Gradient));
    return map;
}

QVariantMap keyColour(const QJsonArray& colours, int index)
{
    QVariantMap map = KbJson::readFields(colours.at(index).toObject(), Colour);
    map.insert(QStringLiteral("KeyID"), keyOfColour(colours, index));
    return map;
}

// One mode as the write task takes it; a solid mode with its key colours.
QVariantMap convertCustomMode(const QJsonObject& mode)
{
    QVariantMap map = customModeHead(mode);
    map.insert(KbJson::readFields(mode, {Brightness}));
    if (!isSolid(mode)) {
        map.insert(KbJson::readFields(mode, Gradient));
        return map;
    }
    const QJsonArray colours = mode.value(SolidList).toArray();
    QVariantList list;
    for (int index = 0; index < colours.size(); ++index) {
        if (colours.at(index).isObject())
            list.append(keyColour(colours, index));
    }
    map.insert(QStringLiteral("SolidInfoLIst"), list);
    return map;
}

QVariantMap effectWithId(const QJsonObject& object)
{
    return KbJson::readFields(object, EffectWithId);
}

// One side mode as a page stores it, or the list of side modes that a
// profile read stores; a list is written mode by mode.
QJsonValue storeSideLight(const QVariantMap& setting, const QJsonValue& stored)
{
    if (stored.isArray())
        return KbConfigRule::mergedById(EffectWithId)(setting, stored);
    return KbConfigRule::settingObject(EffectWithId)(setting, stored);
}

bool convertSideLight(const QJsonValue& stored, QVariantMap& out)
{
    const QString key = QStringLiteral("SideLightModelInfo");
    if (stored.isArray())
        return KbConfigRule::listUnder(key, effectWithId)(stored, out);
    return KbConfigRule::objectUnder(key, EffectWithId)(stored, out);
}

KbConfigRule singleLight(const QString& member, const QString& outKey)
{
    const KbConfigRule::Convert convert = KbConfigRule::objectUnder(outKey, Effect);
    return {member, KbConfigRule::settingObject(Effect), convert, convert, QJsonObject()};
}

} // namespace

namespace KbLightingRules {

KbConfigRules rules()
{
    const KbConfigRule::Convert trend = KbConfigRule::listUnder(QStringLiteral("trendLightModelInfo"), effectWithId);
    const QString custom = QStringLiteral("customLightModelInfo");
    return {
        {QStringLiteral("trendLightModelInfo"), KbConfigRule::mergedById(EffectWithId), trend, trend, QJsonArray()},
        {QStringLiteral("customLight"), storeCustomMode, KbConfigRule::listUnder(custom, readCustomMode),
         KbConfigRule::listUnder(custom, convertCustomMode), QJsonArray()},
        singleLight(QStringLiteral("chargeLightModelInfo"), QStringLiteral("ChargeLightModelInfo")),
        singleLight(QStringLiteral("atmoSphereLightModelInfo"), QStringLiteral("AtmosphereLightModelInfo")),
        {QStringLiteral("sideLightModelInfo"), storeSideLight, convertSideLight, convertSideLight, QJsonObject()},
    };
}

const KbFields& effectWithIdFields()
{
    return EffectWithId;
}

const KbFields& effectFields()
{
    return Effect;
}

const KbFields& colourFields()
{
    return Colour;
}

const KbFields& gradientFields()
{
    return Gradient;
}

} // namespace KbLightingRules
