#pragma once

#include "BenchWindow.h"

#include <QString>

class Bench;
class StallProbe;

// Steps the scenes of a device page share: the first device of the window
// set up as a user had it, its page opened, and the page's openings timed
// from the click until the page shows the device's values.
namespace DevicePages {

constexpr int Device = 0;
constexpr int ShowTimeoutMs = 20000;
constexpr int LightingModule = 0;
constexpr int RemapModule = 2;
constexpr int DpiModule = 20;
constexpr int ParameterModule = 23;
constexpr int Breathing = 101;

using Values = bool (*)(const BenchWindow& window);

// What the user set on the device once, which its pages show: a named
// configuration (a page opens on a named one only) and, on a keyboard, a
// light mode.
bool setOnce(BenchWindow& window, StallProbe& probe, int lightMode = Breathing);
// Opens the page of the device on a module, unmeasured, and waits until it
// shows its values and the reads behind them ran out.
bool openOn(BenchWindow& window, int module, Values values, StallProbe& probe, int lightMode = Breathing);
// The device page opened from the home page's Settings button in the started
// window: the first time in the program, and again after going home.
bool pageOpen(Bench& bench, BenchWindow& window, const QString& kind, Values values, int lightMode = Breathing);
// A module of the open page opened from its bar, the first time in the
// program: its page is made then.
bool moduleOpen(Bench& bench, BenchWindow& window, const QString& name, int module, Values values);

} // namespace DevicePages
