// The whole-profile read of a keyboard and of a mouse listed side by side,
// timed against what it cannot do without: its exchanges, each at the cost
// one takes on that device, and the pause the task runner makes after each
// part.

#include "Bench.h"
#include "BenchWindow.h"
#include "Scenes.h"

#include "core/BaseDevice.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <atomic>
#include <memory>

namespace {

enum Listed { Keyboard, Mouse };
const char* const DeviceNames[] = {"keyboard", "mouse"};
// Reads timed one after another for the cost of one exchange.
constexpr int CalibrationReads = 20;
constexpr int CalibrationTimeoutMs = 10000;

// The time one exchange of the device takes on the worker, framing delays
// included: a run of version reads, divided by the exchanges they made.
double exchangeMs(BenchWindow& window, int device, StallProbe& probe)
{
    ReadDataHandler* engine = window.page()->dataHandler();
    BaseDevice* object = window.object(device);
    if (!engine || !object || !window.quiet(probe))
        return 0;
    auto elapsedUs = std::make_shared<std::atomic<qint64>>(-1);
    const int before = window.workerExchanges(device);
    engine->runForDevice(
        object,
        [object, elapsedUs] {
            QElapsedTimer clock;
            clock.start();
            for (int read = 0; read < CalibrationReads; ++read)
                object->getFWVersion();
            *elapsedUs = clock.nsecsElapsed() / 1000;
        },
        RequestEffect::readDevice());
    if (!probe.until([&] { return elapsedUs->load() >= 0; }, CalibrationTimeoutMs))
        return 0;
    const int exchanges = window.workerExchanges(device) - before;
    return exchanges > 0 ? double(elapsedUs->load()) / 1000.0 / exchanges : 0;
}

class ProfileReadScene
{
public:
    ProfileReadScene()
        : m_window({BenchWindow::wiredKeyboard(), BenchWindow::wirelessMouse()})
    {
    }

    bool run(Bench& bench)
    {
        StallProbe& probe = bench.probe();
        if (!m_window.start() || !m_window.listed(probe))
            return false;
        bench.countGuiExchanges(m_window);
        for (const int device : {Keyboard, Mouse}) {
            const QString name = QStringLiteral("profile read %1").arg(QLatin1String(DeviceNames[device]));
            if (!bench.wanted(name))
                continue;
            const double costMs = m_window.select(device, probe) ? exchangeMs(m_window, device, probe) : 0;
            if (costMs <= 0) {
                bench.fail(name, QStringLiteral("the cost of an exchange could not be measured"));
                continue;
            }
            bench.measure(action(name, device, costMs, probe));
        }
        return true;
    }

private:
    Action action(const QString& name, int device, double costMs, StallProbe& probe)
    {
        struct Run
        {
            int exchangesBefore = 0;
            std::unique_ptr<QSignalSpy> read;
            std::unique_ptr<QSignalSpy> parts;
        };
        auto run = std::make_shared<Run>();
        Action action;
        action.name = name;
        action.timed = true;
        action.prepare = [this, device, run, &probe] {
            ReadDataHandler* engine = m_window.page()->dataHandler();
            if (!engine || !m_window.select(device, probe) || !m_window.quiet(probe))
                return false;
            run->read = std::make_unique<QSignalSpy>(engine, &ReadDataHandler::emitReadDeviceData);
            run->parts = std::make_unique<QSignalSpy>(engine, &ReadDataHandler::readProgressChanged);
            run->exchangesBefore = m_window.workerExchanges(device);
            return true;
        };
        action.act = [] {
            if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
                translator->readDeviceData(QString());
        };
        action.shown = [run] { return !run->read->isEmpty(); };
        action.figures = [this, name, device, costMs, run](qint64 shownMs) {
            const int exchanges = m_window.workerExchanges(device) - run->exchangesBefore;
            const qint64 waitsMs = qint64(run->parts->count()) * DataEngineTiming::current().readTaskPauseMs;
            const qint64 ownMs = qint64(exchanges * costMs) + waitsMs;
            Bench::report(name, "exchanges", exchanges);
            Bench::report(name, "exchanges and waits ms", ownMs);
            Bench::report(name, "per mille of exchanges and waits", ownMs > 0 ? shownMs * 1000 / ownMs : 0);
        };
        action.after = [this, &probe] { return m_window.quiet(probe); };
        return action;
    }

    BenchWindow m_window;
};

} // namespace

bool profileReadScene(Bench& bench)
{
    ProfileReadScene scene;
    return scene.run(bench);
}
