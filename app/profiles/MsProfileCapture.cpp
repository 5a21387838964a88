#include "MsConfigManager.h"

#include "MsDocument.h"

#include <QJsonArray>

// The mouse's profile file from the results of a whole-profile read: each
// member only when its read result holds it, so a restore writes back only
// what was read.

namespace {

const QString DataMap = QStringLiteral("DataMap");
const QString DataList = QStringLiteral("DataList");

bool isPresent(const QVariant& value)
{
    return value.isValid() && !value.isNull();
}

bool isPresent(const QVariantMap& dataMap, const QString& task)
{
    return isPresent(dataMap.value(task));
}

} // namespace

QJsonObject MsConfigManager::captureDocument(const QVariantMap& dataMap) const
{
    QJsonObject document {{QStringLiteral("deviceName"), dataMap.value(QStringLiteral("deviceName")).toString()},
                          {QStringLiteral("chipType"), dataMap.value(QStringLiteral("chipType")).toInt()}};
    captureDpi(document, dataMap);
    captureParameters(document, dataMap);
    captureMembers(document, dataMap, QStringLiteral("returnRate"), false,
                   {{"wiredReturnRate", "wiredReturnRate", false},
                    {"wirelessReturnRate", "wirelessReturnRate", false},
                    {"returnRate", "returnRate", false}});
    // Restored on its own: the per-device file has no wired rate to go with it.
    captureMembers(document, dataMap, QStringLiteral("wireless8KSwitch"), true,
                   {{"wireless8KSwitch", "Wireless8KSwitch", false}});
    const QString light = QStringLiteral("lightModelInfo");
    if (isPresent(
            getNestedTypedValueOrEmpty(dataMap, {light}, DataMap, QVariantMap()).value(QStringLiteral("ModelID")))) {
        captureMembers(document, dataMap, light, true,
                       {{"modelID", "ModelID", false},
                        {"speed", "Speed", false},
                        {"brightness", "Brightness", false},
                        {"R", "R", false},
                        {"G", "G", false},
                        {"B", "B", false}});
    }
    captureRfStrength(document, dataMap);
    captureVersions(document, dataMap);
    captureMembers(document, dataMap, QStringLiteral("SwitchState"), true, {{"switchState", "SwitchState", false}});
    captureMembers(document, dataMap, QStringLiteral("keyScanRate"), true, {{"keyScanRate", "KeyScanRate", false}});
    captureMembers(document, dataMap, QStringLiteral("sendPackageType"), true,
                   {{"sendPackageType", "SendPackageType", false}});
    captureLists(document, dataMap);
    return document;
}

void MsConfigManager::captureMembers(QJsonObject& document, const QVariantMap& dataMap, const QString& task,
                                     bool inDataMap, const QVector<CaptureRow>& rows) const
{
    const QVariantMap source =
        getNestedTypedValueOrEmpty(dataMap, {task}, inDataMap ? DataMap : QString(), QVariantMap());
    for (const CaptureRow& row : rows) {
        const QVariant value = source.value(QLatin1String(row.source));
        if (isPresent(value))
            document.insert(QLatin1String(row.member),
                            row.fraction ? QJsonValue(value.toDouble()) : QJsonValue(value.toInt()));
    }
}

// Only a table whose size fits its levels: restoring fewer levels than the
// size counts would read past them, and an empty table would wipe them.
void MsConfigManager::captureDpi(QJsonObject& document, const QVariantMap& dataMap) const
{
    const QStringList path {QStringLiteral("dpi"), DataMap};
    const QVariantList xs = getNestedTypedValueOrEmpty(dataMap, path, QStringLiteral("DPIListX"), QVariantList());
    const QVariantList ys = getNestedTypedValueOrEmpty(dataMap, path, QStringLiteral("DPIListY"), QVariantList());
    const int size = getNestedTypedValueOrEmpty(dataMap, path, QStringLiteral("Size"), 0);
    if (size < 1 || !MsDocument::dpiSizeFits(size, xs.size(), ys.size()))
        return;
    document.insert(QStringLiteral("dpi"),
                    MsDocument::dpiObject(
                        xs, ys, getNestedTypedValueOrEmpty(dataMap, path, QStringLiteral("CurDpiGear"), 0), size));
}

void MsConfigManager::captureParameters(QJsonObject& document, const QVariantMap& dataMap) const
{
    if (getNestedTypedValueOrEmpty(dataMap, {QStringLiteral("parameter")}, QStringLiteral("code"), QString())
        != QLatin1String("1"))
        return;
    captureMembers(document, dataMap, QStringLiteral("parameter"), true,
                   {{"motionSync", "MotionSync", false},
                    {"linear", "Linear", false},
                    {"ripple", "Ripple", false},
                    {"silentHeight", "SilentHeight", true},
                    {"btnPressDelay", "BtnPressDelay", false},
                    {"btnLiftDelay", "BtnLiftDelay", false},
                    {"sleepTime", "SleepTime", false},
                    {"sensorAngle", "SensorAngle", false},
                    {"glassOver", "GlassOver", false}});
}

// Some mice answer the switch in a one-entry "DataList".
void MsConfigManager::captureRfStrength(QJsonObject& document, const QVariantMap& dataMap) const
{
    const QVariantMap result = dataMap.value(QStringLiteral("rfStrength")).toMap();
    for (const QVariantMap& source :
         {result.value(DataMap).toMap(), result.value(DataList).toList().value(0).toMap()}) {
        const QVariant state = source.value(QStringLiteral("RFSwitchState"));
        if (isPresent(state)) {
            document.insert(QStringLiteral("rfStrength"), state.toInt());
            return;
        }
    }
}

void MsConfigManager::captureVersions(QJsonObject& document, const QVariantMap& dataMap) const
{
    const QString firmware = getNestedTypedValueOrEmpty(dataMap, {QStringLiteral("CurFWVersion"), DataMap},
                                                        QStringLiteral("Version"), QString());
    if (!firmware.isEmpty())
        document.insert(QStringLiteral("fwVersion"), firmware);
    if (isPresent(dataMap, QStringLiteral("CurDongleVersion"))) {
        const QVariantMap dongle = dataMap.value(QStringLiteral("CurDongleVersion")).toMap().value(DataMap).toMap();
        document.insert(QStringLiteral("dongleVersion"), dongle.value(QStringLiteral("Version")).toString());
    }
}

void MsConfigManager::captureLists(QJsonObject& document, const QVariantMap& dataMap) const
{
    if (dataMap.value(QStringLiteral("key")).toMap().value(QStringLiteral("code")).toInt() != 0) {
        QJsonArray keys;
        for (const QVariant& row : dataMap.value(QStringLiteral("key")).toMap().value(DataList).toList()) {
            QJsonObject entry;
            MsDocument::fillKey(entry, row.toMap());
            keys.append(entry);
        }
        document.insert(QStringLiteral("key"), keys);
    }
    if (isPresent(dataMap, QStringLiteral("rateVariantList"))) {
        QJsonArray modes;
        for (const QVariant& mode : dataMap.value(QStringLiteral("rateVariantList")).toMap().value(DataList).toList())
            modes.append(QJsonObject {{QStringLiteral("sensorModeValue"), mode.toInt()}});
        document.insert(QStringLiteral("sensorMode"), modes);
    }
    if (isPresent(dataMap, QStringLiteral("macro"))) {
        QJsonArray macros;
        for (const QVariant& map : dataMap.value(QStringLiteral("macro")).toMap().value(DataList).toList()) {
            QJsonObject macro;
            MsDocument::fillMacro(macro, map.toMap());
            macros.append(macro);
        }
        document.insert(QStringLiteral("macro"), macros);
    }
}
