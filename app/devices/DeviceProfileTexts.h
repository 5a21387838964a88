#pragma once

#include <QString>
#include <QStringList>

// The texts of the device profiles (resource/DeviceProfile/Device) that the
// pages show: the names of light modes, sound effects and product colours.
// The profiles keep them in English, as they also name what they stand for;
// they are translated where they show, in the context Context.
namespace DeviceProfileTexts {

inline constexpr char Context[] = "DeviceProfileTexts";

// text in the chosen language; text itself when it is none of them.
QString shown(const QString& text);
// Every text marked for translation.
QStringList marked();

} // namespace DeviceProfileTexts
