// A keyboard's lighting page: a user's own light mode, whose per-key colours
// the page reads from the keyboard's colour table and writes into it, and
// the side-light tab.

#include "Bench.h"
#include "BenchWindow.h"
#include "Bytes.h"
#include "DevicePages.h"
#include "KeyboardLightingMemory.h"
#include "PageValues.h"
#include "Scenes.h"

#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBServiceManager.h"

#include <memory>

namespace {

using namespace DevicePages;
using Lighting = KeyboardLightingMemory;

const BenchWindow::Device CustomModeKeyboard {QStringLiteral("Korrin K104"), QStringLiteral("wired")};
const BenchWindow::Device SideLightKeyboard {QStringLiteral("Morvi HE87"), QStringLiteral("wired")};
// The user's own solid mode, in the slot after the keyboard's five built-in
// ones, each key in a colour of its own.
constexpr int CustomSlot = 5;
// The profile the keyboard leaves the factory on.
constexpr int Profile = 0;
// Side-light mode 1, on: another row than the main modes' current one
// (Breathing, row 2), which the tab marks until its values arrive.
constexpr int SideMode = 1;
// Colours painted in turn; no key of the table starts in either.
const QColor Paints[] = {QColor(255, 0, 0), QColor(0, 0, 255)};

KBLightingManager* lighting(const BenchWindow& window)
{
    return window.page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
}

int rowOf(const BenchWindow& window, int id)
{
    const LightModeModel* modes = lighting(window)->lightModeModel();
    for (int row = 0; row < modes->rowCount(); ++row) {
        if (modes->getLightModeInfo(row).id == id)
            return row;
    }
    return -1;
}

int heldMode(const BenchWindow& window)
{
    return quint8(window.sim(Device).firmware.memory(Lighting::currentMode(Profile), 1).at(0));
}

void seedCustomMode(SimFirmware& firmware)
{
    firmware.writeMemory(Lighting::header(CustomSlot),
                         Lighting::customHeader("Mine", Lighting::Solid, Bytes::of({0xFF, 0xFF, 1, 0xFF, 0xFF, 0xFF})));
    for (int key = 0; key < Lighting::TableKeys; ++key)
        Lighting::writeKeyColour(firmware, CustomSlot, key, QColor(key, 0x60, 0xFF - key));
}

// The lighting page on the custom mode: the grid marks it and the keys show
// its colour table.
bool customModeShown(const BenchWindow& window)
{
    return PageValues::keyboardLighting(window) && lighting(window)->id() == CustomSlot
        && PageValues::keysShowColourTable(window, CustomSlot);
}

// From Breathing to the custom mode in the grid, until the keys show its
// table and the keyboard switched.
Action pickCustomMode(BenchWindow& window, StallProbe& probe)
{
    Action action;
    action.name = QStringLiteral("pick custom light mode");
    action.prepare = [&window, &probe] {
        lighting(window)->setCurrentLightMode(rowOf(window, Breathing));
        return probe.until([&window] { return heldMode(window) == Breathing; }, ShowTimeoutMs) && window.quiet(probe);
    };
    action.act = [&window] { lighting(window)->setCurrentLightMode(rowOf(window, CustomSlot)); };
    action.shown = [&window] { return heldMode(window) == CustomSlot && customModeShown(window); };
    action.after = [&window, &probe] { return window.quiet(probe); };
    return action;
}

// Every key chosen and given one colour, as the colour panel applies it,
// until the keys show it and the keyboard's table holds it for each.
Action paintEveryKey(BenchWindow& window, StallProbe& probe)
{
    auto colour = std::make_shared<QColor>();
    Action action;
    action.name = QStringLiteral("paint every key of custom mode");
    action.timed = true;
    action.timedFigure = "to device memory ms";
    action.prepare = [&window, &probe, colour] {
        *colour = PageValues::keysShowColourTable(window, CustomSlot, Paints[0]) ? Paints[1] : Paints[0];
        return lighting(window)->id() == CustomSlot && window.quiet(probe);
    };
    action.act = [&window, colour] {
        window.page()->pageManager<KBServiceManager>(DeviceManager::KBService)->selectAllKeys();
        lighting(window)->setLatestColor(colour->name());
        lighting(window)->setLightingMatrix();
    };
    action.shown = [&window, colour] { return PageValues::keysShowColourTable(window, CustomSlot, *colour); };
    action.after = [&window, &probe] { return window.quiet(probe); };
    return action;
}

} // namespace

bool customModePageOpenScene(Bench& bench)
{
    BenchWindow window({CustomModeKeyboard});
    return window.start([&window] { seedCustomMode(window.sim(Device).firmware); })
        && pageOpen(bench, window, QStringLiteral("keyboard custom mode"), &customModeShown, CustomSlot);
}

bool customModeScene(Bench& bench)
{
    BenchWindow window({CustomModeKeyboard});
    StallProbe& probe = bench.probe();
    if (!window.start([&window] { seedCustomMode(window.sim(Device).firmware); })
        || !openOn(window, LightingModule, &customModeShown, probe, CustomSlot))
        return false;
    bench.countGuiExchanges(window);
    bench.measure(pickCustomMode(window, probe));
    bench.measure(paintEveryKey(window, probe));
    return true;
}

bool sideLightScene(Bench& bench)
{
    BenchWindow window({SideLightKeyboard});
    StallProbe& probe = bench.probe();
    const auto sideMode = [&window] {
        window.sim(Device).firmware.writeMemory(
            SimFirmware::keyboardProfilePage(Profile) + Lighting::ChipEightOtherLights, Bytes::of({0, 0, SideMode, 1}));
    };
    if (!window.start(sideMode) || !openOn(window, LightingModule, &PageValues::keyboardLighting, probe))
        return false;
    bench.countGuiExchanges(window);
    Action action;
    action.name = QStringLiteral("side-light tab");
    action.timed = true;
    action.prepare = [&window, &probe] {
        return window.visible(QStringLiteral("lightingTab1")) && window.quiet(probe);
    };
    action.act = [&window] { window.click(window.shown(QStringLiteral("lightingTab1"))); };
    action.shown = [&window] { return PageValues::keyboardSideLights(window, SideMode); };
    // Back on the main modes' tab.
    action.after = [&window, &probe] {
        window.click(window.shown(QStringLiteral("lightingTab0")));
        return probe.until([&window] { return PageValues::keyboardLighting(window); }, ShowTimeoutMs)
            && window.quiet(probe);
    };
    bench.measure(action);
    return true;
}
