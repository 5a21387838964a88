#include "DevicePages.h"

#include "Bench.h"

#include "core/BaseDevice.h"
#include "devices/DeviceInfo.h"

#include <QQuickItem>

namespace {

constexpr int KeyboardType = 0;
const QString Configuration = QStringLiteral("Office");

// The home page with the device selected (shown anew, it selects the device
// whose page was left) and the window at rest.
bool home(BenchWindow& window, StallProbe& probe)
{
    return probe.until([&] { return window.visible(QStringLiteral("enterDevice")); }, DevicePages::ShowTimeoutMs)
        && window.select(DevicePages::Device, probe) && window.quiet(probe);
}

// The entry of a module in the device page's bar; null when it offers none.
QQuickItem* moduleEntry(const BenchWindow& window, int module)
{
    for (int i = 0; QQuickItem* entry = window.shown(QStringLiteral("module%1").arg(i)); ++i) {
        if (entry->property("module").toInt() == module && entry->isVisible())
            return entry;
    }
    return nullptr;
}

} // namespace

bool DevicePages::setOnce(BenchWindow& window, StallProbe& probe, int lightMode)
{
    if (!window.listed(probe) || !window.nameConfiguration(Device, Configuration))
        return false;
    const DeviceInfo* record = window.record(Device);
    return record->getDeviceDataInfo().deviceType != KeyboardType
        || window.object(Device)->changeCurLightModel(lightMode);
}

bool DevicePages::openOn(BenchWindow& window, int module, Values values, StallProbe& probe, int lightMode)
{
    return setOnce(window, probe, lightMode) && window.openPage(module)
        && probe.until([&] { return values(window); }, ShowTimeoutMs) && window.quiet(probe);
}

bool DevicePages::pageOpen(Bench& bench, BenchWindow& window, const QString& kind, Values values, int lightMode)
{
    StallProbe& probe = bench.probe();
    if (!setOnce(window, probe, lightMode) || !home(window, probe))
        return false;
    bench.countGuiExchanges(window);
    const QQuickItem* switcher = window.shown(QStringLiteral("switchView"));
    for (const bool first : {true, false}) {
        Action action;
        action.name = QStringLiteral("page %1 %2").arg(first ? QStringLiteral("open") : QStringLiteral("reopen"), kind);
        action.timed = true;
        action.firstOnly = first;
        // The page switch's own fade, which the page waits for by design.
        action.switchMs = switcher ? switcher->property("fadeMs").toInt() : 0;
        action.prepare = [&window, &probe] { return home(window, probe); };
        action.act = [&window] { window.click(window.shown(QStringLiteral("enterDevice"))); };
        action.shown = [&window, values] { return values(window); };
        // Back home through the title bar.
        action.after = [&window, &probe] {
            window.click(window.shown(QStringLiteral("homeButton")));
            return home(window, probe);
        };
        bench.measure(action);
    }
    return true;
}

bool DevicePages::moduleOpen(Bench& bench, BenchWindow& window, const QString& name, int module, Values values)
{
    QQuickItem* entry = moduleEntry(window, module);
    if (!entry)
        return false;
    bench.countGuiExchanges(window);
    Action action;
    action.name = name;
    action.timed = true;
    action.firstOnly = true;
    action.act = [&window, entry] { window.click(entry); };
    action.shown = [&window, values] { return values(window); };
    bench.measure(action);
    return true;
}
