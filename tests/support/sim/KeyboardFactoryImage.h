#pragma once

#include <QByteArray>
#include <QString>

class SimFirmware;

// What a keyboard of a catalogue model holds when it leaves the factory,
// where the keyboard memory map places it: in each of the four profiles
// every key's own function (its legend's entry of the key-code table) on
// all four layers, the model's knobs turning the volume and muting, the
// trend light modes and the side, charge and atmosphere lights with their
// brightness, speed and colours, a trigger record per key, the global
// rapid-trigger presets of the models that have them, a 1000 Hz report rate,
// a sleep time and the standard performance mode; the first profile named
// "Default" and current, five built-in custom light modes, the product id,
// the evaluation mode off and the firmware versions, the light controller's
// too.
struct KeyboardFactoryImage
{
    // The keyboard's number of built-in custom light modes (slots 0-4), and
    // the current mode: a trend mode.
    static constexpr int BuiltInLightModes = 5;
    static constexpr int CurrentLightMode = 102;
    static constexpr int Brightness = 80;
    static constexpr int Speed = 75;
    static constexpr int SleepMinutes = 10;
    // "Standard"
    static constexpr int PerformanceMode = 2;
    // Hundredths of a millimetre.
    static constexpr int Travel = 200;
    static constexpr int Sensitivity = 30;
    static constexpr int DeadZone = 10;
    // "V1.2" as the keyboard class reads it, "V1.0.2" as the Telink one.
    static constexpr quint32 VersionNumber = 102;
    static const QByteArray TelinkVersion;
    // The light controller of the models that have one: V1.2 as one number,
    // the major version in the high byte, and its product id.
    static constexpr quint16 LightControllerVersion = 0x0102;
    static constexpr quint16 LightControllerPid = 23369;
    static const QString FirstProfileName;

    // Whether the model is a keyboard the library drives.
    static bool isKeyboard(const QString& model);
    // Writes the image into the device memory and answers the version
    // commands that read from no memory.
    static void write(SimFirmware& firmware, const QString& model, const QString& connectType);
};
