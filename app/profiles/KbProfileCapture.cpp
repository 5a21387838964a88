#include "KbProfileCapture.h"

#include "KbKeyInfoSchema.h"
#include "KbLightingRules.h"
#include "KbSystemRules.h"
#include "KbTravelRules.h"
#include "shell/ConfigManager.h"

#include <QDebug>

namespace {

constexpr int NotRead = -1;
const QString DataMap = QStringLiteral("DataMap");
const QString DataList = QStringLiteral("DataList");
const QString KeyInfo = QStringLiteral("KeyInfo");
constexpr int SolidType = 1;

// A setting read as one number (a field without a document name) or as an
// object of numbers, written only when every field was read.
struct CapturedSetting
{
    QString member;
    QString task;
    KbFields fields;
};

const QVector<CapturedSetting>& capturedSettings()
{
    static const QVector<CapturedSetting> settings {
        {QStringLiteral("sleepTime"), QStringLiteral("sleepTime"), {{QString(), QStringLiteral("SleepTime")}}},
        {QStringLiteral("performanceMode"),
         QStringLiteral("performanceMode"),
         {{QStringLiteral("modelID"), QStringLiteral("ModeID")},
          {QStringLiteral("autoSupernucleus"), QStringLiteral("AutoSupernucleus")}}},
        {QStringLiteral("returnRate"), QStringLiteral("returnRate"), KbSystemRules::returnRateFields()},
        {QStringLiteral("curLightModel"), QStringLiteral("curLightModel"), {{QString(), QStringLiteral("ModelID")}}},
        {QStringLiteral("backLightSwitch"), QStringLiteral("backLightSwitch"), {{QString(), QStringLiteral("State")}}},
        {QStringLiteral("otherLightSwitch"), QStringLiteral("otherLightSwitch"), KbSystemRules::otherLightFields()},
        {QStringLiteral("curSideLightModel"),
         QStringLiteral("CurSideLightModel"),
         {{QString(), QStringLiteral("ModelID")}}},
    };
    return settings;
}

// A light read as a list of modes or as one mode.
struct CapturedLight
{
    const char* member;
    const char* task;
    bool list;
    const char* logged; // the debug line's label of a mode read, if any
};

const CapturedLight CapturedLights[] = {
    {"trendLightModelInfo", "trendLightModelInfo", true, nullptr},
    {"chargeLightModelInfo", "chargeLightModelInfo", false, nullptr},
    {"atmoSphereLightModelInfo", "atmosphereLightModelInfo", false, "atmoSphereLightModelInfoMap: "},
    {"sideLightModelInfo", "sideLightModelInfo", true, nullptr},
};

QJsonObject record(const QVariantMap& source, const KbFields& fields)
{
    QJsonObject object;
    KbJson::writeFields(object, source, fields);
    return object;
}

QJsonArray records(const QVariantList& list, const KbFields& fields)
{
    QJsonArray array;
    for (const QVariant& element : list)
        array.append(record(element.toMap(), fields));
    return array;
}

// A solid mode's colours come in the order of the device's colour table,
// whose position is the key number.
QJsonArray keyColours(const QVariantList& colours)
{
    QJsonArray array;
    for (int position = 0; position < colours.size(); ++position) {
        QJsonObject colour = record(colours.at(position).toMap(), KbLightingRules::colourFields());
        colour.insert(QStringLiteral("keyID"), position);
        qDebug() << "solidListObj: " << colour;
        array.append(colour);
    }
    return array;
}

QJsonObject customLight(const QVariantMap& light)
{
    QJsonObject entry = record(light,
                               {{QStringLiteral("id"), QStringLiteral("ID")},
                                {QStringLiteral("type"), QStringLiteral("Type")},
                                {QStringLiteral("brightness"), QStringLiteral("Brightness")}});
    entry.insert(QStringLiteral("name"), light.value(QStringLiteral("Name")).toString());
    if (light.value(QStringLiteral("Type")).toInt() == SolidType)
        entry.insert(QStringLiteral("solidInfoList"), keyColours(light.value(DataList).toList()));
    else
        KbJson::writeFields(entry, light, KbLightingRules::gradientFields());
    return entry;
}

QJsonObject keyEntry(const QVariantMap& row)
{
    const int keyType = row.value(QStringLiteral("KeyType")).toInt();
    QJsonObject entry {{QStringLiteral("KeyID"), row.value(QStringLiteral("KeyID")).toInt()},
                       {QStringLiteral("KeyType"), keyType}};
    if (const std::optional<QJsonObject> keyInfo = KbKeyInfoSchema::store(keyType, row.value(KeyInfo).toMap()))
        entry.insert(KeyInfo, *keyInfo);
    return entry;
}

} // namespace

KbProfileCapture::KbProfileCapture(const ConfigManager& lookups, const QVariantMap& results)
    : m_lookups(lookups)
    , m_results(results)
{
}

QJsonObject KbProfileCapture::document() const
{
    QJsonObject document {{QStringLiteral("deviceName"), m_results.value(QStringLiteral("deviceName")).toString()},
                          {QStringLiteral("chipType"), m_results.value(QStringLiteral("chipType")).toInt()}};
    captureVersions(document);
    captureSettings(document);
    captureLights(document);
    captureCustomLights(document);
    captureKeys(document);
    capturePresets(document);
    captureTriggers(document);
    captureMacros(document);
    return document;
}

void KbProfileCapture::captureVersions(QJsonObject& document) const
{
    const QPair<QString, QString> versions[] = {{QStringLiteral("fwVersion"), QStringLiteral("CurFWVersion")},
                                                {QStringLiteral("dongleVersion"), QStringLiteral("CurDongleVersion")}};
    for (const auto& version : versions) {
        const QString text =
            m_lookups.getNestedTypedValueOrEmpty(m_results, {version.second, DataMap}, "Version", QString());
        if (!text.isEmpty())
            document.insert(version.first, text);
    }
}

void KbProfileCapture::captureSettings(QJsonObject& document) const
{
    qDebug() << "curSideLightModel: " << number(QStringLiteral("CurSideLightModel"), QStringLiteral("ModelID"));
    for (const CapturedSetting& setting : capturedSettings()) {
        QJsonObject group;
        for (const KbField& field : setting.fields) {
            const int value = number(setting.task, field.map);
            if (value == NotRead)
                break;
            group.insert(field.json, value);
        }
        if (group.size() < setting.fields.size())
            continue;
        if (setting.fields.first().json.isEmpty())
            document.insert(setting.member, group.constBegin().value());
        else
            document.insert(setting.member, group);
    }
}

void KbProfileCapture::captureLights(QJsonObject& document) const
{
    for (const CapturedLight& light : CapturedLights) {
        const QString member = QLatin1String(light.member);
        if (light.list) {
            const QVariantList modes = payloadList(QLatin1String(light.task));
            if (!modes.isEmpty())
                document.insert(member, records(modes, KbLightingRules::effectWithIdFields()));
            continue;
        }
        const QVariantMap mode = payloadMap(QLatin1String(light.task));
        if (mode.isEmpty())
            continue;
        if (light.logged)
            qDebug() << light.logged << mode;
        document.insert(member, record(mode, KbLightingRules::effectFields()));
    }
}

void KbProfileCapture::captureCustomLights(QJsonObject& document) const
{
    const QVariantList lights = payloadList(QStringLiteral("customLight"));
    if (lights.isEmpty())
        return;
    QJsonArray array;
    for (const QVariant& light : lights)
        array.append(customLight(light.toMap()));
    document.insert(QStringLiteral("customLight"), array);
}

// Layers in name order, one group each; a layer without rows has none.
void KbProfileCapture::captureKeys(QJsonObject& document) const
{
    const QVariantMap layers = m_lookups.getNestedTypedValueOrEmpty(m_results, {"key"}, QString(), QVariantMap());
    if (layers.isEmpty())
        return;
    QJsonArray groups;
    for (auto layer = layers.cbegin(); layer != layers.cend(); ++layer) {
        qDebug() << "keyValue:" << layer.key();
        const QVariantList rows = m_lookups.getNestedTypedValueOrEmpty(layers, {layer.key()}, DataList, QVariantList());
        if (rows.isEmpty())
            continue;
        QJsonArray entries;
        for (const QVariant& row : rows)
            entries.append(keyEntry(row.toMap()));
        groups.append(QJsonObject {{layer.key(), entries}});
    }
    document.insert(QStringLiteral("key"), groups);
}

// A preset's "ID" is its place in the device's list.
void KbProfileCapture::capturePresets(QJsonObject& document) const
{
    const QVariantMap snapshot = payloadMap(QStringLiteral("globalRTConfigID"));
    if (snapshot.isEmpty())
        return;
    QJsonArray presets;
    for (const QVariant& preset : snapshot.value(QStringLiteral("InfoList")).toList()) {
        QJsonObject object = record(preset.toMap(), KbTravelRules::triggerFields());
        object.insert(QStringLiteral("ID"), presets.size());
        presets.append(object);
    }
    document.insert(QStringLiteral("globalRTConfigID"),
                    QJsonObject {{QStringLiteral("CurrentID"), snapshot.value(QStringLiteral("ID")).toInt()},
                                 {QStringLiteral("InfoList"), presets}});
}

void KbProfileCapture::captureTriggers(QJsonObject& document) const
{
    const QVariantList triggers = payloadList(QStringLiteral("triggerInfoList"));
    if (!triggers.isEmpty())
        document.insert(QStringLiteral("triggerInfoList"), records(triggers, KbTravelRules::triggerFields()));
}

void KbProfileCapture::captureMacros(QJsonObject& document) const
{
    const QVariantList macros = payloadList(QStringLiteral("macro"));
    if (macros.isEmpty())
        return;
    QJsonArray array;
    for (const QVariant& macro : macros) {
        QJsonObject stored;
        KbTravelRules::writeMacro(stored, macro.toMap());
        array.append(stored);
    }
    document.insert(QStringLiteral("macro"), array);
}

int KbProfileCapture::number(const QString& task, const QString& field) const
{
    return m_lookups.getNestedTypedValueOrEmpty(m_results, {task, DataMap}, field, NotRead);
}

QVariantMap KbProfileCapture::payloadMap(const QString& task) const
{
    return m_lookups.getNestedTypedValueOrEmpty(m_results, {task}, DataMap, QVariantMap());
}

QVariantList KbProfileCapture::payloadList(const QString& task) const
{
    return m_lookups.getNestedTypedValueOrEmpty(m_results, {task}, DataList, QVariantList());
}
