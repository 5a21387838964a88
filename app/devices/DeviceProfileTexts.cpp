#include "DeviceProfileTexts.h"

#include "shell/MarkedTexts.h"

namespace DeviceProfileTexts {

namespace {

// Marked for translation: what the profiles name, by the array that names it.
// clang-format off
const char* const Texts[] = {
    // "lightMode", "sidelightMode", "NameplateLightMode"
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Off"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Static"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Breathing"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Spectrum"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Wave"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Ripple"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Reactive"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Flow"),
    // "SoundEffects"
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Original"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Music"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Movie"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Voice"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Footsteps"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Gunshots"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Vehicles"),
    // "ProductColorType"
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Black"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "White"),
    QT_TRANSLATE_NOOP("DeviceProfileTexts", "Mist Blue"),
};
// clang-format on

} // namespace

QString shown(const QString& text)
{
    return MarkedTexts::shown(Context, text);
}

QStringList marked()
{
    return MarkedTexts::all(Texts);
}

} // namespace DeviceProfileTexts
