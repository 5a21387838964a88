// The configurations overlay over the home page: opened from the title bar,
// and a configuration added and renamed through the name dialog.

#include "Bench.h"
#include "BenchWindow.h"
#include "Scenes.h"

#include "devices/DeviceListManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/ConfigureModel.h"

#include <QQuickItem>

#include <memory>

namespace {

constexpr int Device = 0;
constexpr int ShowTimeoutMs = 20000;
// Rows of the list: the add tile, the configuration the mouse always keeps,
// then those the user added.
constexpr int FirstAdded = 2;


ConfigureManager* configurations(const BenchWindow& window)
{
    return window.view()->deviceListManager()->configureManager();
}

QQuickItem* tile(const BenchWindow& window, int row)
{
    return window.shown(QStringLiteral("configurationTile%1").arg(row));
}

QString tileName(const BenchWindow& window, int row)
{
    const QQuickItem* name = MainViewHarness::visualChild(tile(window, row), QStringLiteral("configurationName"));
    return name && name->isVisible() ? name->property("text").toString() : QString();
}

// The title bar names the current configuration.
bool titleNamed(const BenchWindow& window)
{
    const QString current = configurations(window)->curConfigName();
    const QQuickItem* title = window.shown(QStringLiteral("profileButton"));
    return !current.isEmpty() && title && title->property("text").toString().endsWith(current);
}

// The overlay lists the device's configurations, the current one chosen.
bool listShown(const BenchWindow& window)
{
    const ConfigureManager* manager = configurations(window);
    const QQuickItem* grid = window.shown(QStringLiteral("configurationGrid"));
    return window.visible(QStringLiteral("userConfigure")) && grid && grid->isVisible()
        && manager->configModel()->rowCount() >= FirstAdded
        && grid->property("count").toInt() == manager->configModel()->rowCount()
        && tileName(window, manager->selectedIndex()) == manager->curConfigName() && titleNamed(window);
}

bool open(BenchWindow& window, StallProbe& probe)
{
    if (!window.visible(QStringLiteral("userConfigure")))
        window.click(window.shown(QStringLiteral("profileButton")));
    return probe.until([&window] { return listShown(window); }, ShowTimeoutMs) && window.quiet(probe);
}

// Closed by a click beside it, which binds the home page's device anew.
bool close(BenchWindow& window, StallProbe& probe)
{
    window.click(window.shown(QStringLiteral("profileMask")), 0.02);
    return probe.until([&window] { return !window.visible(QStringLiteral("userConfigure")) && titleNamed(window); },
                       ShowTimeoutMs)
        && window.quiet(probe);
}

// The name dialog a click opens; false when it did not open.
bool nameDialog(BenchWindow& window, QQuickItem* button, StallProbe& probe)
{
    if (!button)
        return false;
    window.click(button);
    return probe.until([&window] { return window.visible(QStringLiteral("nameEntry")); }, ShowTimeoutMs);
}

void enterName(BenchWindow& window, const QString& name)
{
    QQuickItem* dialog = window.shown(QStringLiteral("nameEntry"));
    MainViewHarness::visualChild(dialog, QStringLiteral("nameField"))->setProperty("text", name);
    window.click(MainViewHarness::visualChild(dialog, QStringLiteral("confirmButton")));
}

bool added(const BenchWindow& window, const QString& name)
{
    return configurations(window)->curConfigName() == name && listShown(window);
}

// Whether a configuration the user added is current, as a rename needs.
bool addedCurrent(const BenchWindow& window)
{
    return configurations(window)->selectedIndex() >= FirstAdded;
}

// The device keeps one added configuration at most, so that any count of
// runs finds room for another.
bool dropAdded(BenchWindow& window, StallProbe& probe)
{
    ConfigureManager* manager = configurations(window);
    const int rows = manager->configModel()->rowCount();
    if (rows <= FirstAdded)
        return true;
    manager->deleteDeviceConfigInfo(rows - 1);
    return probe.until([&] { return manager->configModel()->rowCount() == rows - 1; }, ShowTimeoutMs)
        && window.quiet(probe);
}

bool addDialog(BenchWindow& window, StallProbe& probe)
{
    return dropAdded(window, probe) && nameDialog(window, window.shown(QStringLiteral("addConfigurationTile")), probe);
}

bool addUnmeasured(BenchWindow& window, const QString& name, StallProbe& probe)
{
    if (!addDialog(window, probe))
        return false;
    enterName(window, name);
    return probe.until([&] { return added(window, name); }, ShowTimeoutMs) && window.quiet(probe);
}

} // namespace

bool configurationsScene(Bench& bench)
{
    BenchWindow window({BenchWindow::wirelessMouse()});
    StallProbe& probe = bench.probe();
    const auto home = [&window, &probe] {
        return probe.until([&window] { return window.visible(QStringLiteral("enterDevice")) && titleNamed(window); },
                           ShowTimeoutMs)
            && window.quiet(probe);
    };
    if (!window.start() || !window.listed(probe) || !window.select(Device, probe) || !home())
        return false;
    bench.countGuiExchanges(window);

    Action opening;
    opening.name = QStringLiteral("configurations open");
    opening.timed = true;
    opening.act = [&window] { window.click(window.shown(QStringLiteral("profileButton"))); };
    opening.shown = [&window] { return listShown(window); };
    opening.after = [&window, &probe] { return close(window, probe); };
    bench.measure(opening);

    // Each name a new one, so that the outcome cannot show before.
    auto name = std::make_shared<QString>();
    auto names = std::make_shared<int>(0);
    Action add;
    add.name = QStringLiteral("configurations add");
    add.prepare = [&window, &probe, name, names] {
        *name = QStringLiteral("Added %1").arg(++*names);
        return open(window, probe) && addDialog(window, probe);
    };
    add.act = [&window, name] { enterName(window, *name); };
    add.shown = [&window, name] { return added(window, *name); };
    add.after = [&window, &probe] { return window.quiet(probe); };
    bench.measure(add);

    Action rename;
    rename.name = QStringLiteral("configurations rename");
    rename.prepare = [&window, &probe, name, names] {
        *name = QStringLiteral("Renamed %1").arg(++*names);
        if (!open(window, probe) || (!addedCurrent(window) && !addUnmeasured(window, *name + " added", probe)))
            return false;
        QQuickItem* current = tile(window, configurations(window)->selectedIndex());
        return nameDialog(window, MainViewHarness::visualChild(current, QStringLiteral("renameConfiguration")), probe);
    };
    rename.act = [&window, name] { enterName(window, *name); };
    rename.shown = [&window, name] { return tileName(window, configurations(window)->selectedIndex()) == *name; };
    rename.after = [&window, &probe] { return window.quiet(probe); };
    bench.measure(rename);
    return true;
}
