// Writes a picture of every page and tab of the window, for each kind of
// simulated device, in the light and the dark theme, under the software
// renderer: a change to a page can be looked at before it lands.
//
//     scripts/screens [folder] [--scale 0.8] [--only keyboard,station]

#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "ScreenDevices.h"
#include "ScreenWalk.h"
#include "ScreenWindow.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

struct Options
{
    QString folder;
    float scale = 1.0f;
    QStringList only;
};

Options parse(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a picture of every page of the window."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the pictures go."));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("The window's scale."),
                                   QStringLiteral("factor"), QStringLiteral("1.0"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("These kinds of device only."),
                                  QStringLiteral("names"));
    parser.addOptions({scale, only});
    parser.process(app);
    Options options;
    options.folder = parser.positionalArguments().value(0, QStringLiteral("screens"));
    options.scale = parser.value(scale).toFloat();
    if (parser.isSet(only))
        options.only = parser.value(only).split(QLatin1Char(','));
    return options;
}

void print(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    prepareTestProcess();
    QApplication app(argc, argv);
    const Options options = parse(app);
    if (!QDir().mkpath(options.folder)) {
        print(QStringLiteral("Cannot make the folder ") + options.folder);
        return 1;
    }
    LocalAdvertisements ads;
    LogCapture log(LogCapture::Quiet);
    QElapsedTimer clock;
    clock.start();
    QStringList failures;
    int written = 0;
    bool settingsTaken = false;
    for (const ScreenDevice& kind : screenDevices()) {
        if (!options.only.isEmpty() && !options.only.contains(kind.name))
            continue;
        for (const QString& theme : {ThemeManager::LightTheme, ThemeManager::DarkTheme}) {
            const QString prefix =
                kind.name + (theme == ThemeManager::LightTheme ? QStringLiteral("-light") : QStringLiteral("-dark"));
            ScreenWindow window(kind);
            if (!window.start(kind.model, kind.connectType)) {
                failures.append(prefix + QStringLiteral(": the window did not show"));
                continue;
            }
            ViewHandler* view = window.view();
            view->themeManager()->setCurrentTheme(theme);
            window.zoom(options.scale);
            view->deviceListManager()->deviceManager()->firmwareVersionCheck()->setFirmwareServer(
                ads.server().baseUrl());
            ScreenWalk walk(window, options.folder, prefix);
            if (walk.home()) {
                walk.overview();
                walk.devicePages();
                // The software settings look the same over every device.
                if (!settingsTaken)
                    walk.settings();
            }
            window.stop();
            print(QStringLiteral("%1: %2 pictures").arg(prefix).arg(walk.written()));
            written += walk.written();
            failures += walk.failures();
        }
        settingsTaken = true;
    }
    const QStringList warnings = log.qmlWarnings();
    print(QStringLiteral("%1 pictures in %2 in %3 s").arg(written).arg(options.folder).arg(clock.elapsed() / 1000));
    for (const QString& line : failures + warnings)
        print(line);
    return failures.isEmpty() && warnings.isEmpty() ? 0 : 1;
}
