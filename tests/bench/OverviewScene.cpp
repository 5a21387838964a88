// The home page's overview of a keyboard and of a mouse listed side by side,
// opened idle and while the data engine's worker reads the device.

#include "BackgroundReads.h"
#include "Bench.h"
#include "BenchWindow.h"
#include "Scenes.h"

#include "devices/DeviceManager.h"
#include "overview/OverviewManager.h"
#include "shell/models/OverviewModel.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

enum Listed { Keyboard, Mouse };
const char* const DeviceNames[] = {"keyboard", "mouse"};

// A read the overview opens beside.
struct Background
{
    const char* name;
    bool (*start)(BenchWindow& window, int device, StallProbe& probe);
};
const Background Backgrounds[] = {
    {"idle", nullptr},
    {"during profile read", &BackgroundReads::profile},
    {"during macro list read", &BackgroundReads::macroList},
};

// No row count changed for this long: the overview has shown all it shows.
constexpr int SteadyMs = 1000;
constexpr int SteadyTimeoutMs = 30000;
constexpr int PopupTimeoutMs = 5000;
constexpr int RestMs = 1000;

// The overview's panels as the popup shows them: the rows each holds, and
// whether any changed since the last look. The rows the overview opened idle
// fills are what it shows once done, whenever its values arrive: what
// reaches them first (a busy state, an empty or cleared panel) differs.
class Panels
{
public:
    explicit Panels(OverviewManager* overview)
        : m_overview(overview)
        , m_models({overview->basicModel(), overview->underSwitchLightModel(), overview->sideLightModel(),
                    overview->decorativeLightModel(), overview->chargingLightModel(), overview->remapModel(),
                    overview->oledSettingsModel(), overview->dpiModel(), overview->parameterModel(),
                    overview->softwareSettingsModel()})
    {
        for (OverviewModel* model : m_models) {
            const auto changed = [this] { m_changed = true; };
            QObject::connect(model, &QAbstractItemModel::modelReset, &m_watch, changed);
            QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_watch, changed);
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_watch, changed);
            QObject::connect(model, &QAbstractItemModel::dataChanged, &m_watch, changed);
        }
    }

    std::vector<int> rows() const
    {
        std::vector<int> counts;
        for (const OverviewModel* model : m_models)
            counts.push_back(model->rowCount());
        return counts;
    }
    bool empty() const
    {
        const std::vector<int> counts = rows();
        return std::all_of(counts.cbegin(), counts.cend(), [](int count) { return count == 0; });
    }
    void forget() { m_changed = false; }
    bool changed() const { return m_changed; }
    // Whether the overview says it still reads, where it says so.
    bool busy() const { return m_overview->property("busy").toBool(); }

private:
    OverviewManager* const m_overview;
    const std::vector<OverviewModel*> m_models;
    bool m_changed = false;
    // Its connections end with it.
    QObject m_watch;
};

class OverviewScene
{
public:
    OverviewScene()
        : m_window({BenchWindow::wiredKeyboard(), BenchWindow::wirelessMouse()})
    {
    }

    bool run(Bench& bench)
    {
        StallProbe& probe = bench.probe();
        if (!m_window.start() || !m_window.listed(probe))
            return false;
        bench.countGuiExchanges(m_window);
        bench.measure(atRest(probe));
        Panels panels(m_window.page()->overviewManager());
        for (const int device : {Keyboard, Mouse}) {
            const QString prefix = QStringLiteral("overview %1 ").arg(QLatin1String(DeviceNames[device]));
            const bool wanted = std::any_of(std::cbegin(Backgrounds), std::cend(Backgrounds),
                                            [&](const Background& read) { return bench.wanted(prefix + read.name); });
            if (!wanted)
                continue;
            std::vector<int> full;
            if (!m_window.select(device, probe) || !learn(panels, probe, &full)) {
                bench.fail(prefix.trimmed(), QStringLiteral("the overview did not open idle"));
                continue;
            }
            // The idle opening is what the overview's own exchanges take;
            // an opening beside a read is told against the last one.
            auto idleMs = std::make_shared<qint64>(-1);
            for (const Background& read : Backgrounds)
                bench.measure(action(prefix + read.name, device, read, panels, full, idleMs, probe));
        }
        return true;
    }

private:
    // The home page while nothing happens: what the machine's load alone
    // stalls, beside which the other figures read.
    Action atRest(StallProbe& probe)
    {
        auto clock = std::make_shared<QElapsedTimer>();
        Action action;
        action.name = QStringLiteral("home page at rest");
        action.prepare = [this, &probe] { return m_window.quiet(probe); };
        action.act = [clock] { clock->start(); };
        action.shown = [clock] { return clock->elapsed() >= RestMs; };
        return action;
    }

    // Opens the overview once, unmeasured, and keeps the rows it fills.
    bool learn(Panels& panels, StallProbe& probe, std::vector<int>* full)
    {
        if (!m_window.quiet(probe) || !open(probe))
            return false;
        std::vector<int> seen = panels.rows();
        QElapsedTimer steady;
        steady.start();
        const bool settled = probe.until(
            [&] {
                const std::vector<int> now = panels.rows();
                if (now != seen) {
                    seen = now;
                    steady.restart();
                }
                return !panels.empty() && !panels.busy() && steady.elapsed() >= SteadyMs;
            },
            SteadyTimeoutMs);
        *full = seen;
        return settled && close(probe);
    }

    Action action(const QString& name, int device, const Background& read, Panels& panels, const std::vector<int>& full,
                  const std::shared_ptr<qint64>& idleMs, StallProbe& probe)
    {
        Action action;
        action.name = name;
        action.timed = true;
        action.figures = [name, read, idleMs](qint64 shownMs) {
            if (!read.start)
                *idleMs = shownMs;
            else if (*idleMs >= 0)
                Bench::report(name, "beyond idle ms", shownMs - *idleMs);
        };
        action.prepare = [this, device, read, &panels, &probe] {
            if (!m_window.quiet(probe) || !button(probe))
                return false;
            panels.forget();
            return !read.start || read.start(m_window, device, probe);
        };
        action.act = [this] { call("openOverview"); };
        action.shown = [&panels, full] { return panels.changed() && !panels.busy() && panels.rows() == full; };
        action.explain = [this, &panels, full] {
            return QStringLiteral("(rows %1 of %2%3)")
                .arg(text(panels.rows()), text(full),
                     m_window.visible(QStringLiteral("overviewFailure")) ? QStringLiteral(", failure shown")
                                                                         : QString());
        };
        // What was read beside it runs out first.
        action.after = [this, &probe] { return close(probe) && m_window.quiet(probe); };
        return action;
    }

    static QString text(const std::vector<int>& rows)
    {
        QStringList counts;
        for (const int count : rows)
            counts.append(QString::number(count));
        return counts.join(QLatin1Char(' '));
    }

    bool button(StallProbe& probe)
    {
        return probe.until([this] { return m_window.visible(QStringLiteral("overviewButton")); }, PopupTimeoutMs);
    }

    // What the Overview button and the popup's close button call. During a
    // profile read the progress dialog covers both, so the benchmark calls
    // them as the buttons do, not through a click.
    void call(const char* function)
    {
        QQuickItem* loader = m_window.shown(QStringLiteral("pageLoader"));
        QObject* home = loader ? loader->property("item").value<QObject*>() : nullptr;
        if (home)
            QMetaObject::invokeMethod(home, function);
    }

    bool open(StallProbe& probe)
    {
        if (!button(probe))
            return false;
        call("openOverview");
        return m_window.visible(QStringLiteral("overviewPopup"));
    }

    bool close(StallProbe& probe)
    {
        call("closeOverview");
        return probe.until([this] { return !m_window.visible(QStringLiteral("overviewPopup")); }, PopupTimeoutMs);
    }

    BenchWindow m_window;
};

} // namespace

bool overviewScene(Bench& bench)
{
    OverviewScene scene;
    return scene.run(bench);
}
