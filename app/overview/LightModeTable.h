#pragma once

#include <QMap>
#include <QString>

// One light mode of a device profile.
struct LightEffectInfo
{
    int index = -1;
    QString text;
    bool hasSpeed = false;
    bool hasBrightness = false;
    bool hasChangeableColor = false;
};

// The light modes of one array of a device's profile, by mode number; a later
// entry with the same number replaces the earlier one.
namespace LightModeTable {

using Modes = QMap<int, LightEffectInfo>;

// The modes under key in the profile of the device with this name; none when
// the profile is missing, does not parse, is no object or lacks the key.
Modes load(const QString& deviceName, const QString& key);

} // namespace LightModeTable
