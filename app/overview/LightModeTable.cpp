#include "LightModeTable.h"

#include "devices/DeviceProfileFile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

LightEffectInfo record(const QJsonObject& entry)
{
    LightEffectInfo mode;
    if (entry.contains(QLatin1String("index")))
        mode.index = entry.value(QLatin1String("index")).toInt();
    if (entry.contains(QLatin1String("text")))
        mode.text = entry.value(QLatin1String("text")).toString();
    const std::pair<const char*, bool LightEffectInfo::*> flags[] = {
        {"hasSpeed", &LightEffectInfo::hasSpeed},
        {"hasBrightness", &LightEffectInfo::hasBrightness},
        {"hasChangeableColor", &LightEffectInfo::hasChangeableColor},
    };
    for (const auto& [key, flag] : flags)
        mode.*flag = entry.value(QLatin1String(key)).toBool();
    return mode;
}

} // namespace

LightModeTable::Modes LightModeTable::load(const QString& deviceName, const QString& key)
{
    Modes modes;
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile)
        return modes;
    for (const QJsonValue& entry : profile->value(key).toArray()) {
        if (!entry.isObject())
            continue;
        const LightEffectInfo mode = record(entry.toObject());
        modes.insert(mode.index, mode);
    }
    return modes;
}
