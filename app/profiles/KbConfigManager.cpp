#include "KbConfigManager.h"

#include "KbKeyRules.h"
#include "KbLightingRules.h"
#include "KbProfileCapture.h"
#include "KbSystemRules.h"
#include "KbTravelRules.h"

#include <QDebug>

namespace {

// The write tasks' order.
const QStringList MemberOrder {
    "sleepTime",
    "performanceMode",
    "autoSupernucleus",
    "returnRate",
    "curLightModel",
    "trendLightModelInfo",
    "customLight",
    "backLightSwitch",
    "otherLightSwitch",
    "curSideLightModel",
    "chargeLightModelInfo",
    "atmoSphereLightModelInfo",
    "sideLightModelInfo",
    "key",
    "globalRTConfigID",
    "globalRTConfigInfo",
    "triggerInfoList",
    "macro",
    "TriggerTravel",
    "ContRapidTrigger",
    "Sensitivity",
    "DeadZone",
};

KbConfigRules orderedRules()
{
    const KbConfigRules all =
        KbSystemRules::rules() + KbLightingRules::rules() + KbKeyRules::rules() + KbTravelRules::rules();
    KbConfigRules ordered;
    for (const QString& member : MemberOrder) {
        for (const KbConfigRule& rule : all) {
            if (rule.member == member)
                ordered.append(rule);
        }
    }
    return ordered;
}

} // namespace

KbConfigManager::KbConfigManager(QString deviceName, int chipType, QObject* parent)
    : ConfigManager(std::move(deviceName), chipType, parent)
{
}

const KbConfigRules& KbConfigManager::rules()
{
    static const KbConfigRules ordered = orderedRules();
    return ordered;
}

const KbConfigRule* KbConfigManager::ruleOf(const QString& member)
{
    for (const KbConfigRule& rule : rules()) {
        if (rule.member == member)
            return &rule;
    }
    return nullptr;
}

void KbConfigManager::applyChange(const QString& key, const QVariantMap& value, QJsonObject& json) const
{
    KbValueToFunc(key, value, json);
}

QVariantMap KbConfigManager::deviceContext(const QString& key)
{
    QVariantMap map;
    funcToKbValue(key, map, loadProfile(QString()).object());
    return map;
}

QVariantMap KbConfigManager::getAllDeviceContext(QString fileName)
{
    QVariantMap map;
    transferAllFuncToKbValue(map, loadProfile(fileName).object());
    return map;
}

void KbConfigManager::KbValueToFunc(const QString& key, const QVariantMap& map, QJsonObject& json) const
{
    const KbConfigRule* rule = ruleOf(key);
    if (rule && rule->store)
        json.insert(key, rule->store(map, json.value(key)));
    json.insert(QStringLiteral("deviceName"), m_deviceName);
    json.insert(QStringLiteral("chipType"), m_chipType);
}

void KbConfigManager::funcToKbValue(const QString& key, QVariantMap& map, const QJsonObject& json)
{
    const KbConfigRule* rule = ruleOf(key);
    if (json.isEmpty() || !rule || !rule->read)
        return;
    if (!rule->read(json.value(key), map))
        rule->read(rule->readFallback, map);
}

void KbConfigManager::transferAllFuncToKbValue(QVariantMap& map, const QJsonObject& json)
{
    for (const KbConfigRule& rule : rules()) {
        if (!rule.convert || !json.contains(rule.member))
            continue;
        if (!rule.convert(json.value(rule.member), map))
            qCritical() << "keyboard configuration:" << rule.member << "holds no value of its kind, not written";
    }
}

void KbConfigManager::onDeviceData(const QVariantMap& dataMap, const QString& fileName)
{
    saveUploadCopy(QJsonDocument(KbProfileCapture(*this, dataMap).document()), fileName);
}
