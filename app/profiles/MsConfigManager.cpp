#include "MsConfigManager.h"

#include "KbJson.h"
#include "MsDocument.h"
#include "MsKeyInfoSchema.h"

#include <QDebug>
#include <QJsonArray>

namespace {

const QString Dpi = QStringLiteral("dpi");
const QString Level = QStringLiteral("CurDpiGear");
const QString SensorMode = QStringLiteral("sensorMode");
const QString Macro = QStringLiteral("macro");
const QString Key = QStringLiteral("key");

// The document's members that hold one number: the write-task entry and the
// one-setting result they give (null: none), and whether a page's setting of
// the member's name stores them (the rates per connection come only from a
// profile read).
struct ScalarRow
{
    const char* member;
    const char* writeKey;
    const char* resultKey;
    bool fraction;
    bool settable;
};

const ScalarRow ScalarRows[] = {
    {"motionSync", "MotionSync", "MotionSync", false, true},
    {"linear", "Linear", "Linear", false, true},
    {"ripple", "Ripple", "Ripple", false, true},
    // The lift-off level, a position in the mouse's list of heights, as the
    // parameter page stores it and the capture reads it.
    {"silentHeight", "SilentHeight", "SilentHeight", true, true},
    {"btnPressDelay", "BtnPressDelay", "BtnPressDelay", false, true},
    {"btnLiftDelay", "BtnLiftDelay", "BtnLiftDelay", false, true},
    {"glassOver", "GlassOver", "GlassOver", false, true},
    {"sensorAngle", "SensorAngle", "SensorAngle", false, true},
    {"returnRate", "returnRate", "returnRate", false, true},
    {"wiredReturnRate", "wiredReturnRate", nullptr, false, false},
    // The report-rate task takes the rate of the connection the mouse is on.
    {"wirelessReturnRate", "wirelessReturnRate", nullptr, false, false},
    {"wireless8KSwitch", "wireless8KSwitch", "Wireless8KSwitch", false, true},
    {"rfStrength", "rfStrength", "RfStrengthSwitch", false, true},
    {"sleepTime", "SleepTime", nullptr, false, true},
    {"switchState", "SwitchState", "LowPowerSwitch", false, true},
    {"keyScanRate", "KeyScanRate", "KeyScanRate", false, true},
    {"sendPackageType", "SendPackageType", "SendPackageType", false, true},
};

// The lighting members and their write-task entries: all six or none.
const std::pair<const char*, const char*> LightFields[] = {
    {"modelID", "ModelID"}, {"speed", "Speed"}, {"brightness", "Brightness"}, {"R", "R"}, {"G", "G"}, {"B", "B"},
};

const ScalarRow* scalarRow(const QString& member)
{
    for (const ScalarRow& row : ScalarRows) {
        if (member == QLatin1String(row.member))
            return &row;
    }
    return nullptr;
}

void refused(const QString& member)
{
    qCritical() << "mouse configuration:" << member << "holds no value of its kind, not written";
}

// Setting writers of the members that are more than one number.
using Store = void (*)(const QVariantMap& setting, QJsonObject& json);

void storeDpi(const QVariantMap& setting, QJsonObject& json)
{
    const QVariantList xs = setting.value(QStringLiteral("DPIListX")).toList();
    const QVariantList ys = setting.value(QStringLiteral("DPIListY")).toList();
    const int size = setting.value(QStringLiteral("Size")).toInt();
    if (!MsDocument::dpiSizeFits(size, xs.size(), ys.size())) {
        qCritical() << "mouse configuration: DPI size" << size << "does not fit its levels, not stored";
        return;
    }
    json.insert(Dpi, MsDocument::dpiObject(xs, ys, setting.value(Level).toInt(), size));
}

void storeDpiGear(const QVariantMap& setting, QJsonObject& json)
{
    QJsonObject dpi = json.value(Dpi).toObject();
    dpi.insert(Level, setting.value(QStringLiteral("dpiGear")).toInt());
    json.insert(Dpi, dpi);
}

void storeSensorMode(const QVariantMap& setting, QJsonObject& json)
{
    json.insert(SensorMode,
                QJsonObject {{QStringLiteral("id"), setting.value(QStringLiteral("id")).toInt()},
                             {QStringLiteral("modeID"), setting.value(QStringLiteral("modeID")).toInt()}});
}

void storeMacro(const QVariantMap& setting, QJsonObject& json)
{
    json.insert(Macro,
                KbJson::mergeById(json.value(Macro).toArray(), QStringLiteral("ID"),
                                  setting.value(QStringLiteral("ID")).toInt(),
                                  [&](QJsonObject& macro) { MsDocument::fillMacro(macro, setting); }));
}

void storeKey(const QVariantMap& setting, QJsonObject& json)
{
    json.insert(Key,
                KbJson::mergeById(json.value(Key).toArray(), QStringLiteral("KeyID"),
                                  setting.value(QStringLiteral("KeyID")).toInt(),
                                  [&](QJsonObject& entry) { MsDocument::fillKey(entry, setting); }));
}

const std::pair<const char*, Store> Stores[] = {
    {"dpi", storeDpi},     {"dpiGear", storeDpiGear}, {"sensorMode", storeSensorMode},
    {"macro", storeMacro}, {"key", storeKey},
};

// One setting read back, for the members that are more than one number.
using Read = void (*)(const QJsonObject& json, QVariantMap& map);

void readDpi(const QJsonObject& json, QVariantMap& map)
{
    if (const std::optional<QVariantMap> entries = MsDocument::dpiEntries(json.value(Dpi).toObject()))
        map.insert(*entries);
}

void readDpiGear(const QJsonObject& json, QVariantMap& map)
{
    map.insert(Level, KbJson::toInt(json.value(Dpi).toObject().value(Level)));
}

void readSensorMode(const QJsonObject& json, QVariantMap& map)
{
    const QJsonObject mode = json.value(SensorMode).toObject();
    for (const char* field : {"id", "modeID"})
        map.insert(QLatin1String(field), KbJson::toInt(mode.value(QLatin1String(field))));
}

void readMacros(const QJsonObject& json, QVariantMap& map)
{
    map.insert(Macro, KbJson::mapObjects(json.value(Macro).toArray(), Macro, MsDocument::macroMap));
}

// Flat: the "KeyInfo" fields beside "KeyID" and "KeyType".
void readKeys(const QJsonObject& json, QVariantMap& map)
{
    map.insert(Key, KbJson::mapObjects(json.value(Key).toArray(), Key, [](const QJsonObject& entry) {
                   const int keyType = KbJson::toInt(entry.value(QStringLiteral("KeyType")));
                   QVariantMap flat =
                       MsKeyInfoSchema::fromDocument(keyType, entry.value(QStringLiteral("KeyInfo")).toObject());
                   flat.insert(QStringLiteral("KeyID"), KbJson::toInt(entry.value(QStringLiteral("KeyID"))));
                   flat.insert(QStringLiteral("KeyType"), keyType);
                   return flat;
               }));
}

const std::pair<const char*, Read> Reads[] = {
    {"dpi", readDpi},      {"dpiGear", readDpiGear}, {"sensorMode", readSensorMode},
    {"macro", readMacros}, {"key", readKeys},
};

// Write-task entries of the members that are more than one number; false
// when the member has a shape it cannot read.
using Convert = bool (*)(const QJsonObject& json, QVariantMap& map);

bool convertDpi(const QJsonObject& json, QVariantMap& map)
{
    if (!json.value(Dpi).isObject())
        return false;
    readDpi(json, map);
    return true;
}

bool convertLighting(const QJsonObject& json, QVariantMap& map)
{
    QVariantMap light;
    for (const auto& [member, entry] : LightFields) {
        const QJsonValue value = json.value(QLatin1String(member));
        if (!KbJson::isWholeNumber(value))
            return false;
        light.insert(QLatin1String(entry), KbJson::toInt(value));
    }
    map.insert(light);
    return true;
}

bool convertKeys(const QJsonObject& json, QVariantMap& map)
{
    if (!json.value(Key).isArray())
        return false;
    QVariantList keys;
    for (const QJsonValue& element : json.value(Key).toArray()) {
        if (!element.isObject())
            continue;
        if (const std::optional<QVariantMap> key = MsDocument::keyMap(element.toObject()))
            keys.append(*key);
    }
    map.insert(Key, keys);
    return true;
}

// The capture's array, one mode per polling rate; the setting writer's object
// names no such list and gives an empty one.
bool convertSensorModes(const QJsonObject& json, QVariantMap& map)
{
    const QJsonValue stored = json.value(SensorMode);
    if (!stored.isArray() && !stored.isObject())
        return false;
    QVariantList modes;
    for (const QJsonValue& element : stored.toArray()) {
        const QJsonValue mode = element.toObject().value(QStringLiteral("sensorModeValue"));
        if (!KbJson::isWholeNumber(mode))
            qDebug() << "mouse configuration: a sensor mode without sensorModeValue reads as 0";
        modes.append(KbJson::toInt(mode));
    }
    map.insert(QStringLiteral("rateVariantList"), modes);
    return true;
}

bool convertMacros(const QJsonObject& json, QVariantMap& map)
{
    if (!json.value(Macro).isArray())
        return false;
    readMacros(json, map);
    return true;
}

const std::pair<const char*, Convert> Converts[] = {
    {"dpi", convertDpi},      {"modelID", convertLighting}, {"key", convertKeys}, {"sensorMode", convertSensorModes},
    {"macro", convertMacros},
};

template<typename Handler, std::size_t N>
Handler handlerOf(const std::pair<const char*, Handler> (&table)[N], const QString& key)
{
    for (const auto& [name, handler] : table) {
        if (key == QLatin1String(name))
            return handler;
    }
    return nullptr;
}

} // namespace

MsConfigManager::MsConfigManager(QString deviceName, int chipType, QObject* parent)
    : ConfigManager(std::move(deviceName), chipType, parent)
{
}

void MsConfigManager::applyChange(const QString& key, const QVariantMap& value, QJsonObject& json) const
{
    MSValueToFunc(key, value, json);
}

QVariantMap MsConfigManager::deviceContext(const QString& key)
{
    QVariantMap map;
    FuncToMSValue(key, map, loadProfile(QString()).object());
    return map;
}

QVariantMap MsConfigManager::getAllDeviceContext(QString fileName)
{
    QVariantMap map;
    changeAllFuncToMSValue(map, loadProfile(fileName).object());
    return map;
}

void MsConfigManager::MSValueToFunc(const QString& key, const QVariantMap& map, QJsonObject& json) const
{
    const ScalarRow* row = scalarRow(key);
    if (row && row->settable) {
        const QVariant value = map.value(key);
        json.insert(key, row->fraction ? QJsonValue(value.toDouble()) : QJsonValue(value.toInt()));
    } else if (const Store store = handlerOf(Stores, key)) {
        store(map, json);
    }
    json.insert(QStringLiteral("deviceName"), m_deviceName);
    json.insert(QStringLiteral("chipType"), m_chipType);
}

void MsConfigManager::FuncToMSValue(const QString& key, QVariantMap& map, const QJsonObject& json)
{
    if (json.isEmpty())
        return;
    const ScalarRow* row = scalarRow(key);
    if (row && row->resultKey) {
        const QJsonValue value = json.value(key);
        map.insert(QLatin1String(row->resultKey),
                   row->fraction ? QVariant(value.toDouble()) : QVariant(KbJson::toInt(value)));
    } else if (const Read read = handlerOf(Reads, key)) {
        read(json, map);
    }
}

void MsConfigManager::changeAllFuncToMSValue(QVariantMap& map, const QJsonObject& json)
{
    for (const ScalarRow& row : ScalarRows) {
        const QJsonValue value = json.value(QLatin1String(row.member));
        if (value.isUndefined())
            continue;
        if (row.fraction ? value.isDouble() : KbJson::isWholeNumber(value))
            map.insert(QLatin1String(row.writeKey),
                       row.fraction ? QVariant(value.toDouble()) : QVariant(KbJson::toInt(value)));
        else
            refused(QLatin1String(row.member));
    }
    for (const auto& [member, convert] : Converts) {
        if (json.contains(QLatin1String(member)) && !convert(json, map))
            refused(QLatin1String(member));
    }
}

void MsConfigManager::onDeviceData(const QVariantMap& dataMap, const QString& fileName)
{
    saveUploadCopy(QJsonDocument(captureDocument(dataMap)), fileName);
}
