// The program's memory at rest, and again after the user visited every page
// of a keyboard and a mouse and went back home: pages not shown are not kept.

#include "Bench.h"
#include "BenchWindow.h"
#include "Scenes.h"

#include <QFile>
#include <QQuickItem>

namespace {

constexpr int ShowTimeoutMs = 20000;
// Long enough for the window's housekeeping to trim its caches and heap
// after the last drawing.
constexpr int RestMs = 3500;
// Loader.Ready.
constexpr int LoaderReady = 1;


// The process's own memory, in kB, by the keys of /proc/self/smaps_rollup.
qint64 memoryKb(const QStringList& keys)
{
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 sum = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && keys.contains(QString::fromLatin1(fields.at(0).chopped(1))))
            sum += fields.at(1).toLongLong();
    }
    return sum;
}

void reportMemory(Bench& bench, const QString& name, StallProbe& probe)
{
    if (!bench.wanted(name))
        return;
    probe.pass(RestMs);
    // Private memory counts the library pages no other process maps, so it
    // moves with what else runs; resident memory and what the process wrote
    // do not.
    Bench::report(name, "resident kB", memoryKb({QStringLiteral("Rss")}));
    Bench::report(name, "private kB", memoryKb({QStringLiteral("Private_Clean"), QStringLiteral("Private_Dirty")}));
    Bench::report(name, "private written kB", memoryKb({QStringLiteral("Private_Dirty")}));
}

bool home(BenchWindow& window, int device, StallProbe& probe)
{
    return probe.until([&] { return window.visible(QStringLiteral("enterDevice")); }, ShowTimeoutMs)
        && window.select(device, probe) && window.quiet(probe);
}

// Opens the device's page from the home page, shows each of its modules in
// turn until its page is made and read, and goes home again.
bool visit(BenchWindow& window, int device, StallProbe& probe)
{
    if (!home(window, device, probe))
        return false;
    window.click(window.shown(QStringLiteral("enterDevice")));
    for (int index = 0;; ++index) {
        const QString entry = QStringLiteral("module%1").arg(index);
        if (!probe.until([&] { return window.visible(QStringLiteral("module0")); }, ShowTimeoutMs))
            return false;
        if (!window.visible(entry))
            break;
        window.click(window.shown(entry));
        const QString page = QStringLiteral("modulePage%1").arg(index);
        const auto made = [&] {
            const QQuickItem* loader = window.shown(page);
            return loader && loader->property("status").toInt() == LoaderReady;
        };
        if (!probe.until(made, ShowTimeoutMs) || !window.quiet(probe))
            return false;
    }
    window.click(window.shown(QStringLiteral("homeButton")));
    return home(window, device, probe);
}

} // namespace

bool pageVisitScene(Bench& bench)
{
    BenchWindow window({BenchWindow::wiredKeyboard(), BenchWindow::wirelessMouse()});
    StallProbe& probe = bench.probe();
    if (!window.start() || !window.listed(probe))
        return false;
    // A page opens on a named configuration only.
    for (int device = 0; device < window.devices(); ++device) {
        if (!window.nameConfiguration(device, QStringLiteral("Office")))
            return false;
    }
    if (!home(window, 0, probe))
        return false;
    reportMemory(bench, QStringLiteral("memory at rest"), probe);
    for (int device = 0; device < window.devices(); ++device) {
        if (!visit(window, device, probe))
            return false;
    }
    reportMemory(bench, QStringLiteral("memory after page visits"), probe);
    return true;
}
