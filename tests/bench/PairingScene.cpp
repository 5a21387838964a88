// A receiver reports that another mouse paired with it: the stored file of
// the configuration the listed mouse used goes, while the data engine's
// worker reads that mouse's whole profile.

#include "BackgroundReads.h"
#include "Bench.h"
#include "BenchWindow.h"
#include "Scenes.h"
#include "SimNordic54Mouse.h"
#include "TestAppEnvironment.h"

#include "core/BaseDevice.h"
#include "core/NameField.h"
#include "shell/DeviceConfigEngine.h"

#include <QFile>

namespace {

const QString Model = QStringLiteral("Oskel X1");
const QString Configuration = QStringLiteral("Office");
constexpr int Mouse = 0;
// An internet-bar receiver's code for "another mouse paired".
constexpr int PairedCode = 0xB1;

// The report as an internet-bar mouse's decoder announces it. This edition
// lists no internet-bar mouse, so the listed mouse announces it in its place:
// what follows the announcement is the same. The mouse that paired is of the
// same model, so the list keeps showing the model for the next run.
QVariantMap pairingReport(int mousePid)
{
    return {{QStringLiteral("code"), PairedCode},  {QStringLiteral("Electricity"), QStringLiteral("80")},
            {QStringLiteral("BatStatus"), 1},      {QStringLiteral("DpiCurrentLevel"), 1},
            {QStringLiteral("DpiTotalCount"), 5},  {QStringLiteral("MousePid"), mousePid},
            {QStringLiteral("DeviceName"), Model}, {QStringLiteral("OldName"), QString()},
            {QStringLiteral("OldDeviceType"), -1}};
}

} // namespace

bool pairingScene(Bench& bench)
{
    BenchWindow window({{Model, QStringLiteral("wireless"), BenchWindow::Kind::Nordic54Mouse}});
    StallProbe& probe = bench.probe();
    // The configuration in use has its name before the mouse is listed, so
    // that its card, and the record the report resolves it from, hold it.
    const auto named = [&window] {
        window.sim(Mouse).firmware.writeMemory(SimNordic54Mouse::FirstArea + SimNordic54Mouse::ConfigName,
                                               Configuration.toLatin1().leftJustified(NameField::Length, '\0'));
    };
    if (!window.start(named) || !window.listed(probe) || !window.select(Mouse, probe) || !window.quiet(probe))
        return false;
    bench.countGuiExchanges(window);
    // <configurations folder>/<model>/<configuration>.json
    const QString file = DeviceConfigEngine::configurationsFolder() + QLatin1Char('/') + Model + QLatin1Char('/')
        + Configuration + QStringLiteral(".json");
    Action action;
    action.name = QStringLiteral("pairing report deleting a configuration during profile read");
    action.prepare = [&window, file, &probe] {
        TestAppEnvironment::writeFile(file, "{}");
        return window.quiet(probe) && BackgroundReads::profile(window, Mouse, probe);
    };
    action.act = [&window] {
        emit window.object(Mouse)->emitInternetChange(pairingReport(window.sim(Mouse).device->identity().productId));
    };
    action.shown = [file] { return !QFile::exists(file); };
    action.after = [&window, &probe] { return window.quiet(probe); };
    bench.measure(action);
    return true;
}
