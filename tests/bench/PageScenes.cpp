// A device page: opened from the home page, changed by the user while the
// data engine's worker reads the device, and its remap and parameter pages
// opened from its bar.

#include "BackgroundReads.h"
#include "Bench.h"
#include "BenchWindow.h"
#include "Bytes.h"
#include "DevicePages.h"
#include "PageValues.h"
#include "Scenes.h"
#include "SimNordic54Mouse.h"

#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/MacroManager.h"
#include "mouse/MSDpiManager.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <memory>

namespace {

using namespace DevicePages;

// How long after going home the window's housekeeping has surely found it
// at rest and tidied up behind the page (its beat is a second).
constexpr int HomeRestMs = 3500;


// How often the device received memory writes: a setter's outcome, which
// a list read does not make.
int writes(const BenchWindow& window)
{
    return window.sim(Device).firmware.commands().count(CommandId::WriteDeviceMemory);
}

using Background = bool (*)(BenchWindow& window, int device, StallProbe& probe);

// A setter of a page, called while the worker reads the device in the
// background (the macro list, the whole profile): of two values it sets the
// one the device does not have. Timed from the call until the page shows it
// and the device took it.
Action setterDuring(Background background, BenchWindow& window, const QString& name,
                    const std::function<int()>& current, const std::function<void(int)>& set, int first,
                    StallProbe& probe)
{
    auto target = std::make_shared<int>(first);
    auto written = std::make_shared<int>(0);
    Action action;
    action.name = name;
    action.timed = true;
    action.prepare = [background, &window, current, first, target, written, &probe] {
        *target = current() == first ? first + 1 : first;
        *written = writes(window);
        return window.quiet(probe) && background(window, Device, probe);
    };
    action.act = [set, target] { set(*target); };
    action.shown = [&window, current, target, written] { return current() == *target && writes(window) > *written; };
    action.after = [&window, &probe] { return window.quiet(probe); };
    return action;
}

} // namespace

bool keyboardPageScene(Bench& bench)
{
    BenchWindow window({BenchWindow::wiredKeyboard()});
    StallProbe& probe = bench.probe();
    if (!window.start() || !openOn(window, LightingModule, &PageValues::keyboardLighting, probe))
        return false;
    bench.countGuiExchanges(window);
    DeviceManager* page = window.page();
    const auto lighting = [page] { return page->pageManager<KBLightingManager>(DeviceManager::KBLighting); };
    // Rows 1 and 2 of the grid, two built-in modes (row 0 adds a mode).
    bench.measure(setterDuring(
        &BackgroundReads::macroList, window, QStringLiteral("lighting mode during macro list read"),
        [lighting] { return lighting()->index(); }, [lighting](int row) { lighting()->setCurrentLightMode(row); }, 1,
        probe));

    const QStringList macroActions {QStringLiteral("create macro"), QStringLiteral("delete macro")};
    if (!bench.wanted(macroActions.at(0)) && !bench.wanted(macroActions.at(1)))
        return true;
    if (!window.openPage(RemapModule) || !window.quiet(probe))
        return false;
    const auto macros = [page] {
        const auto* remap = page->pageManager<KBRemapManager>(DeviceManager::KBRemap);
        return remap ? remap->macroManager() : nullptr;
    };
    const auto count = [macros] { return macros() ? macros()->macroInfoModel()->rowCount() : -1; };
    auto before = std::make_shared<int>(0);
    // The macros created are deleted again, last first.
    for (const bool create : {true, false}) {
        Action action;
        action.name = macroActions.at(create ? 0 : 1);
        action.prepare = [&window, count, before, create, &probe] {
            *before = count();
            return window.quiet(probe) && *before >= (create ? 0 : 1);
        };
        action.act = [macros, before, create] {
            if (create)
                macros()->createMacro();
            else
                macros()->deleteMacroInfoAtIndex(*before - 1);
        };
        action.shown = [count, before, create] { return count() == *before + (create ? 1 : -1); };
        action.after = [&window, &probe] { return window.quiet(probe); };
        bench.measure(action);
    }
    return true;
}

bool mousePageScene(Bench& bench)
{
    BenchWindow window({BenchWindow::wirelessMouse()});
    StallProbe& probe = bench.probe();
    if (!window.start() || !openOn(window, DpiModule, &PageValues::mouseDpi, probe))
        return false;
    bench.countGuiExchanges(window);
    DeviceManager* page = window.page();
    const auto dpi = [page] { return page->pageManager<MSDpiManager>(DeviceManager::MSDpi); };
    // Levels 2 and 3 of the five the mouse holds.
    const auto level = [dpi] { return dpi()->gridViewIndex(); };
    const auto setLevel = [dpi](int level) { dpi()->setCurrentDpiLevel(level); };
    bench.measure(setterDuring(&BackgroundReads::macroList, window, QStringLiteral("DPI level during macro list read"),
                               level, setLevel, 2, probe));
    bench.measure(setterDuring(&BackgroundReads::profile, window, QStringLiteral("DPI level during profile read"),
                               level, setLevel, 2, probe));
    return true;
}

bool keyboardPageOpenScene(Bench& bench)
{
    BenchWindow window({BenchWindow::wiredKeyboard()});
    return window.start() && pageOpen(bench, window, QStringLiteral("keyboard"), &PageValues::keyboardLighting);
}

bool mousePageOpenScene(Bench& bench)
{
    BenchWindow window({BenchWindow::wirelessMouse()});
    return window.start() && pageOpen(bench, window, QStringLiteral("mouse"), &PageValues::mouseDpi);
}

bool keyboardRemapPageScene(Bench& bench)
{
    // A keyboard of the system-mode models set to Mac: the page offers the
    // Mac layers once it read that.
    BenchWindow window({{QStringLiteral("Quenta Q75"), QStringLiteral("wired")}});
    const auto mac = [&window] {
        window.sim(Device).firmware.writeMemory(SimFirmware::KeyboardSystemMode, Bytes::of({1, 0, 0, 0}));
    };
    return window.start(mac) && openOn(window, LightingModule, &PageValues::keyboardLighting, bench.probe())
        && moduleOpen(bench, window, QStringLiteral("keyboard remap page"), RemapModule, &PageValues::keyboardRemap);
}

bool mouseParameterPageScene(Bench& bench)
{
    // Of the nRF54 mice, one whose page also reads the report rate with
    // the parameters, with button delays of the user's own: the press delay
    // 5 ms and the lift delay 12 ms.
    BenchWindow window({{QStringLiteral("Vantri V2"), QStringLiteral("wireless"), BenchWindow::Kind::Nordic54Mouse}});
    const auto delays = [&window] {
        auto& mouse = static_cast<SimNordic54Mouse&>(window.sim(Device));
        mouse.firmware.writeMemory(mouse.area(0) + SimNordic54Mouse::PressDelay, Bytes::of({5, 12}));
    };
    return window.start(delays) && openOn(window, DpiModule, &PageValues::mouseDpi, bench.probe())
        && moduleOpen(bench, window, QStringLiteral("mouse parameter page"), ParameterModule,
                      &PageValues::mouseParameters);
}

// Home from a keyboard's lighting page through the title bar, timed until
// the window tidied up behind the page: what it does a while after the
// switch also stalls the home page the user looks at.
bool keyboardHomeScene(Bench& bench)
{
    BenchWindow window({{QStringLiteral("Korrin K104"), QStringLiteral("wired")}});
    StallProbe& probe = bench.probe();
    if (!window.start() || !openOn(window, LightingModule, &PageValues::keyboardLighting, probe))
        return false;
    bench.countGuiExchanges(window);
    auto clock = std::make_shared<QElapsedTimer>();
    Action action;
    action.name = QStringLiteral("back home from a keyboard's page");
    action.prepare = [&window, &probe] {
        if (!window.visible(QStringLiteral("homeButton")) || !window.visible(QStringLiteral("module0"))) {
            window.click(window.shown(QStringLiteral("enterDevice")));
            if (!probe.until([&window] { return PageValues::keyboardLighting(window); }, ShowTimeoutMs))
                return false;
        }
        return window.quiet(probe);
    };
    action.act = [&window, clock] {
        clock->start();
        window.click(window.shown(QStringLiteral("homeButton")));
    };
    action.shown = [&window, clock] {
        return clock->elapsed() >= HomeRestMs && window.visible(QStringLiteral("enterDevice"));
    };
    bench.measure(action);
    return true;
}
