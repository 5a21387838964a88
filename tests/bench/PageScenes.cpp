// A device page: opened from the home page, and changed by the user while
// the data engine's worker reads the device.

#include "BackgroundReads.h"
#include "Bench.h"
#include "BenchWindow.h"
#include "PageValues.h"
#include "Scenes.h"

#include "core/BaseDevice.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/MacroManager.h"
#include "mouse/MSDpiManager.h"
#include "protocol/CommandId.h"

#include <QQuickItem>

#include <memory>

namespace {

constexpr int LightingModule = 0;
constexpr int RemapModule = 2;
constexpr int DpiModule = 20;
constexpr int ShowTimeoutMs = 20000;
constexpr int Device = 0;
constexpr int KeyboardType = 0;
const QString Configuration = QStringLiteral("Office");

using Values = bool (*)(const BenchWindow& window);

const BenchWindow::Device Keyboard {QStringLiteral("K680diy 61"), QStringLiteral("wired")};
const BenchWindow::Device Mouse {QStringLiteral("Oskel X1"), QStringLiteral("wireless"),
                                 BenchWindow::Kind::Nordic54Mouse};

// What the user set on the device once, which its pages show: a named
// configuration (a page opens on a named one only) and, on a keyboard, a
// built-in light mode.
bool setOnce(BenchWindow& window, StallProbe& probe)
{
    constexpr int Breathing = 101;
    if (!window.listed(probe) || !window.nameConfiguration(Device, Configuration))
        return false;
    const DeviceInfo* record = window.record(Device);
    return record->getDeviceDataInfo().deviceType != KeyboardType
        || window.object(Device)->changeCurLightModel(Breathing);
}

// Opens the page of the scene's device on a module, unmeasured, and waits
// until it shows its values and the reads behind them ran out.
bool openOn(BenchWindow& window, int module, Values values, StallProbe& probe)
{
    return setOnce(window, probe) && window.openPage(module)
        && probe.until([&] { return values(window); }, ShowTimeoutMs) && window.quiet(probe);
}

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

// The device page opened from the home page's Settings button, timed from
// the click until the page shows the device's values: the first time in the
// program, and again after going home.
bool pageOpen(Bench& bench, const BenchWindow::Device& device, const QString& kind, Values values)
{
    BenchWindow window({device});
    StallProbe& probe = bench.probe();
    // The home page with the device selected (shown anew, it selects the
    // device whose page was left) and the window at rest.
    const auto home = [&window, &probe] {
        return probe.until([&] { return window.visible(QStringLiteral("enterDevice")); }, ShowTimeoutMs)
            && window.select(Device, probe) && window.quiet(probe);
    };
    if (!window.start() || !setOnce(window, probe) || !home())
        return false;
    bench.countGuiExchanges([&window] { return window.guiExchanges(); });
    const QQuickItem* switcher = window.shown(QStringLiteral("switchView"));
    for (const bool first : {true, false}) {
        Action action;
        action.name = QStringLiteral("page %1 %2").arg(first ? QStringLiteral("open") : QStringLiteral("reopen"), kind);
        action.timed = true;
        action.firstOnly = first;
        // The page switch's own fade, which the page waits for by design.
        action.switchMs = switcher ? switcher->property("fadeMs").toInt() : 0;
        action.prepare = home;
        action.act = [&window] { window.click(window.shown(QStringLiteral("enterDevice"))); };
        action.shown = [&window, values] { return values(window); };
        // Back home through the title bar.
        action.after = [&window, home] {
            window.click(window.shown(QStringLiteral("homeButton")));
            return home();
        };
        bench.measure(action);
    }
    return true;
}

} // namespace

bool keyboardPageScene(Bench& bench)
{
    BenchWindow window({Keyboard});
    StallProbe& probe = bench.probe();
    if (!window.start() || !openOn(window, LightingModule, &PageValues::keyboardLighting, probe))
        return false;
    bench.countGuiExchanges([&window] { return window.guiExchanges(); });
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
    BenchWindow window({Mouse});
    StallProbe& probe = bench.probe();
    if (!window.start() || !openOn(window, DpiModule, &PageValues::mouseDpi, probe))
        return false;
    bench.countGuiExchanges([&window] { return window.guiExchanges(); });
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
    return pageOpen(bench, Keyboard, QStringLiteral("keyboard"), &PageValues::keyboardLighting);
}

bool mousePageOpenScene(Bench& bench)
{
    return pageOpen(bench, Mouse, QStringLiteral("mouse"), &PageValues::mouseDpi);
}
