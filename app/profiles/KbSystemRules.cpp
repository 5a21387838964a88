#include "KbSystemRules.h"

#include <QDebug>

namespace {

bool sleepTime(const QJsonValue& stored, QVariantMap& out)
{
    if (!KbConfigRule::wholeNumber(QStringLiteral("SleepTime"))(stored, out))
        return false;
    qDebug().noquote() << "keyboard sleepTime:" << out.value(QStringLiteral("SleepTime")).toInt();
    return true;
}

// The integer that a page stores, or the three rates of a profile read.
bool returnRate(const QJsonValue& stored, QVariantMap& out)
{
    if (stored.isObject())
        return KbConfigRule::objectFields(KbSystemRules::returnRateFields())(stored, out);
    if (!KbJson::isWholeNumber(stored))
        return false;
    out.insert(QStringLiteral("WirelessReturnRate"), KbJson::toInt(stored));
    out.insert(QStringLiteral("WiredReturnRate"), KbJson::toInt(stored));
    out.insert(QStringLiteral("Wireless8KSwitch"), -1);
    return true;
}

KbConfigRule number(const QString& member, const QString& settingKey, const QString& outKey)
{
    const KbConfigRule::Convert convert = KbConfigRule::wholeNumber(outKey);
    return {member, KbConfigRule::settingNumber(settingKey), convert, convert, 0};
}

} // namespace

namespace KbSystemRules {

KbConfigRules rules()
{
    const KbFields performance {{QStringLiteral("modelID"), QStringLiteral("ModeID")}};
    const KbFields& otherLights = otherLightFields();
    const KbConfigRule::Convert performanceMode =
        KbConfigRule::objectFields({{QStringLiteral("modelID"), QStringLiteral("PerformanceModelID")}});
    return {
        {QStringLiteral("sleepTime"), KbConfigRule::settingNumber(QStringLiteral("sleepTime")), sleepTime, sleepTime,
         0},
        {QStringLiteral("performanceMode"), KbConfigRule::settingObject(performance), performanceMode, performanceMode,
         QJsonObject()},
        {QStringLiteral("autoSupernucleus"),
         KbConfigRule::settingNumber(QStringLiteral("AutoSupernucleus")),
         {},
         {},
         QJsonValue()},
        {QStringLiteral("returnRate"), KbConfigRule::settingNumber(QStringLiteral("returnRate")), returnRate,
         returnRate, 0},
        number(QStringLiteral("curLightModel"), QStringLiteral("ModelID"), QStringLiteral("CurLightModel")),
        number(QStringLiteral("backLightSwitch"), QStringLiteral("State"), QStringLiteral("BackLightSwitch")),
        {QStringLiteral("otherLightSwitch"),
         KbConfigRule::settingObject(otherLights),
         KbConfigRule::objectFields(otherLights),
         {},
         QJsonObject()},
        number(QStringLiteral("curSideLightModel"), QStringLiteral("ModelID"), QStringLiteral("CurSideLightModel")),
    };
}

const KbFields& returnRateFields()
{
    static const KbFields fields {{QStringLiteral("wirelessReturnRate"), QStringLiteral("WirelessReturnRate")},
                                  {QStringLiteral("wireless8KSwitch"), QStringLiteral("Wireless8KSwitch")},
                                  {QStringLiteral("wiredReturnRate"), QStringLiteral("WiredReturnRate")}};
    return fields;
}

const KbFields& otherLightFields()
{
    static const KbFields fields {{QStringLiteral("chargeLight"), QStringLiteral("ChargeLight")},
                                  {QStringLiteral("aumosphereLight"), QStringLiteral("AtmosphereLight")},
                                  {QStringLiteral("sideLight"), QStringLiteral("SideLight")}};
    return fields;
}

} // namespace KbSystemRules
