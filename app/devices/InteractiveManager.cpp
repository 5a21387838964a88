#include "InteractiveManager.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "shell/MQuickView.h"

#include <QVariantMap>

#include <algorithm>
#include <iterator>

namespace {

struct Module
{
    int id;
    const char* name; // translated by the page in the context "DeviceManager"
    // Under "qrc:/Image/Function/"; one glyph per module, so Parameter and
    // Sound effects have their own rather than Remap's and Settings'.
    const char* img;
};

using M = InteractiveManager;

// clang-format off
constexpr Module Modules[] = {
    {M::KbLighting,      QT_TRANSLATE_NOOP("DeviceManager", "Lighting"),           "lighting"},
    {M::KbPerformance,   QT_TRANSLATE_NOOP("DeviceManager", "Performance"),        "performance"},
    {M::KbRemap,         QT_TRANSLATE_NOOP("DeviceManager", "Remap"),              "remap"},
    {M::KbScreen,        QT_TRANSLATE_NOOP("DeviceManager", "Screen"),             "screen"},
    {M::KbSettings,      QT_TRANSLATE_NOOP("DeviceManager", "Keyboard settings"),  "setting"},
    {M::KbTravel,        QT_TRANSLATE_NOOP("DeviceManager", "Travel"),             "travel"},
    {M::MsDpi,           QT_TRANSLATE_NOOP("DeviceManager", "DPI"),                "dpi"},
    {M::MsRemap,         QT_TRANSLATE_NOOP("DeviceManager", "Remap"),              "mouseRemap"},
    {M::MsPerformance,   QT_TRANSLATE_NOOP("DeviceManager", "Performance"),        "mousePerformance"},
    {M::MsParameter,     QT_TRANSLATE_NOOP("DeviceManager", "Parameter"),          "parameter"},
    {M::MsSettings,      QT_TRANSLATE_NOOP("DeviceManager", "Mouse settings"),     "setting"},
    {M::ScreenDevices,   QT_TRANSLATE_NOOP("DeviceManager", "Screen devices"),     "screenDevice"},
    {M::ScreenPlayShow,  QT_TRANSLATE_NOOP("DeviceManager", "Screen playShow"),    "playShow"},
    {M::ScreenLights,    QT_TRANSLATE_NOOP("DeviceManager", "Screen Lights"),      "lighting"},
    {M::StationSettings, QT_TRANSLATE_NOOP("DeviceManager", "Station setting"),    "setting"},
    {M::HpAudio,         QT_TRANSLATE_NOOP("DeviceManager", "Audio"),              "audio"},
    {M::HpSurround,      QT_TRANSLATE_NOOP("DeviceManager", "Surround"),           "surround"},
    {M::HpMicrophone,    QT_TRANSLATE_NOOP("DeviceManager", "Microphone"),         "microphone"},
    {M::HpSettings,      QT_TRANSLATE_NOOP("DeviceManager", "Headphone settings"), "setting"},
    {M::HpSoundEffects,  QT_TRANSLATE_NOOP("DeviceManager", "Sound effects"),      "soundEffects"},
    {M::CrossDevice,     QT_TRANSLATE_NOOP("DeviceManager", "Cross-device"),       "mouseCrossScreen"},
};
// clang-format on

// Remap tabs by code; the pages translate their names in this class's
// context.
enum RemapTab { Common, Dks, Mt, Tgl, Rs, Socd, Macro, Profile, Combination };
constexpr const char* RemapTabNames[] = {QT_TRANSLATE_NOOP("InteractiveManager", "Common"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "DKS"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "MT"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "TGL"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "RS"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "SOCD"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "Macro"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "Profile"),
                                         QT_TRANSLATE_NOOP("InteractiveManager", "Combination")};

// Lighting tabs by code.
enum LightTab { UnderShaft, SideLights, RgbIndicator };
constexpr const char* LightTabNames[] = {"UnderShaft", "SideLights", "RgbIndicator"};

const QString Cybercafe = QStringLiteral("Cybercafe");
const QString Ble = QStringLiteral("ble");
const QString Wireless = QStringLiteral("wireless");

// Device types (the catalogue's numbering).
constexpr int Keyboard = 0;
constexpr int Mouse = 1;
constexpr int Headset = 3;
constexpr int Station = 4;
constexpr int ScreenStation = 5;
constexpr int ScreenStationOther = 6;

// Chip types.
constexpr int AnalogKeyboardChips[] = {0, 8};
constexpr int NoPerformanceMouseChips[] = {0, 7, 10, 13};
constexpr int NoMacroMouseChip = 13;

// The administrator levels of a signed-in account.
bool isAdministrator(int permission)
{
    return permission == 1 || permission == 2;
}

template<std::size_t N>
bool contains(const int (&values)[N], int value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

template<typename Code, std::size_t N>
QStringList namesOf(std::initializer_list<Code> codes, const char* const (&names)[N])
{
    QStringList result;
    for (Code code : codes) {
        if (std::size_t(code) < N)
            result << QLatin1String(names[code]);
    }
    return result;
}

QVector<int> keyboardModules(int chipType, const QString& edition)
{
    const bool analog = contains(AnalogKeyboardChips, chipType);
    QVector<int> ids {M::KbLighting, M::KbRemap};
    if (analog && edition != Cybercafe)
        ids << M::KbPerformance;
    if (analog)
        ids << M::KbTravel;
    return ids << M::KbSettings;
}

QVector<int> mouseModules(const QString& deviceName, int chipType, const QString& connectType)
{
    const bool ble = connectType == Ble;
    QVector<int> ids {M::MsDpi, M::MsRemap};
    if (!ble && !contains(NoPerformanceMouseChips, chipType) && !ModelData::noPerformanceMice().contains(deviceName))
        ids << M::MsPerformance;
    if (!ble && !(deviceName == ModelData::officeAiMouse() && connectType == Wireless))
        ids << M::MsParameter;
    return ids << M::MsSettings;
}

QVector<int> headsetModules(const QString& deviceName)
{
    if (deviceName == QLatin1String("HS81"))
        return {M::HpAudio, M::HpSurround, M::HpMicrophone, M::ScreenLights, M::HpSettings};
    if (deviceName == QLatin1String("HS61"))
        return {M::HpAudio, M::HpSurround, M::HpMicrophone, M::HpSettings};
    return {M::HpSoundEffects, M::ScreenLights, M::HpSettings};
}

// Whether the station said it has a screen, when the home list read its
// configuration; no device or a failed read means no. The menu is made on
// the GUI thread, which asks the device nothing.
bool stationHasScreen(BaseDevice* device)
{
    return device && device->getDeviceInfo().value(QStringLiteral("IsScreen")).toBool();
}

QVector<int> screenStationModules(const QString& deviceName, BaseDevice* device, int permission, const QString& edition)
{
    if (ModelData::settingsOnlyStations().contains(deviceName))
        return {M::StationSettings};
    QVector<int> ids;
    if (stationHasScreen(device) && (edition != Cybercafe || isAdministrator(permission)))
        ids << M::ScreenDevices << M::ScreenPlayShow;
    return ids << M::ScreenLights << M::StationSettings;
}

QStringList layeredRemapTabs(int layerId)
{
    if (layerId == 0)
        return namesOf({Common, Profile, Dks, Mt, Tgl, Rs, Socd, Macro}, RemapTabNames);
    return namesOf({Common, Profile, Mt, Tgl, Rs, Socd, Macro}, RemapTabNames);
}

QStringList keyboardRemapTabs(const QString& deviceName, int layerId, int permission)
{
    if (ModelData::layeredRemapKeyboards().contains(deviceName))
        return layeredRemapTabs(layerId);
    if (deviceName.contains(ModelData::diySeriesText()) || deviceName == ModelData::diyLikeKeyboard())
        return namesOf({Common, Profile, Macro}, RemapTabNames);
    if (!ModelData::internetBarKeyboards().contains(deviceName))
        return {};
    if (permission == MQuickView::SignedOutPermission)
        return layeredRemapTabs(layerId);
    if (layerId == 0)
        return namesOf({Common, Dks, Mt, Tgl, Rs, Socd, Macro}, RemapTabNames);
    return namesOf({Common, Mt, Tgl, Rs, Socd, Macro}, RemapTabNames);
}

QStringList mouseRemapTabs(const QString& deviceName, const QString& connectType, int chipType)
{
    if (connectType == Ble || (deviceName == ModelData::officeAiMouse() && connectType == Wireless)
        || chipType == NoMacroMouseChip)
        return namesOf({Common, Combination}, RemapTabNames);
    return namesOf({Common, Combination, Macro}, RemapTabNames);
}

} // namespace

QVariantList InteractiveManager::getUIMenuList(int deviceType, const QString& deviceName, int chipType,
                                               const QString& connectType, BaseDevice* device, int permission,
                                               const QString& edition)
{
    QVariantList menu;
    for (int id : getMenuConfig(deviceType, deviceName, chipType, connectType, device, permission, edition)) {
        const auto module =
            std::find_if(std::begin(Modules), std::end(Modules), [id](const Module& m) { return m.id == id; });
        if (module == std::end(Modules))
            continue;
        menu << QVariantMap {{QStringLiteral("id_num"), module->id},
                             {QStringLiteral("name"), QString::fromLatin1(module->name)},
                             {QStringLiteral("img"), QString::fromLatin1(module->img)}};
    }
    return menu;
}

QVector<int> InteractiveManager::getMenuConfig(int deviceType, const QString& deviceName, int chipType,
                                               const QString& connectType, BaseDevice* device, int permission,
                                               const QString& edition)
{
    switch (deviceType) {
    case Keyboard:
        return keyboardModules(chipType, edition);
    case Mouse:
        return mouseModules(deviceName, chipType, connectType);
    case Headset:
        return headsetModules(deviceName);
    case Station:
        return {ScreenLights, StationSettings};
    case ScreenStation:
    case ScreenStationOther:
        return screenStationModules(deviceName, device, permission, edition);
    default:
        return {};
    }
}

QStringList InteractiveManager::getRemapSubmoduleNames(int deviceType, const QString& deviceName,
                                                       const QString& connectType, int chipType, int layerId,
                                                       int permission)
{
    switch (deviceType) {
    case Keyboard:
        return keyboardRemapTabs(deviceName, layerId, permission);
    case Mouse:
        return mouseRemapTabs(deviceName, connectType, chipType);
    default:
        return {};
    }
}

QStringList InteractiveManager::getCommonModuleNames(const QString& deviceName)
{
    QStringList sections {QStringLiteral(QT_TRANSLATE_NOOP("InteractiveManager", "Basic")),
                          QStringLiteral(QT_TRANSLATE_NOOP("InteractiveManager", "Extended")),
                          QStringLiteral(QT_TRANSLATE_NOOP("InteractiveManager", "Keyboard"))};
    if (deviceName.contains(QLatin1String("AI")) || ModelData::aiShortcutMice().contains(deviceName))
        sections << QStringLiteral(QT_TRANSLATE_NOOP("InteractiveManager", "AI shortcut key"));
    return sections;
}

QStringList InteractiveManager::getLightSubmoduleNames(int deviceType, const QString& deviceName)
{
    if (deviceType != Keyboard)
        return {};
    if (ModelData::underShaftOnlyKeyboards().contains(deviceName))
        return namesOf({UnderShaft}, LightTabNames);
    if (deviceName.contains(ModelData::diySeriesText()))
        return namesOf({UnderShaft, SideLights, RgbIndicator}, LightTabNames);
    if (ModelData::sideLightKeyboards().contains(deviceName))
        return namesOf({UnderShaft, SideLights}, LightTabNames);
    return {};
}
