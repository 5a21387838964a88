// Writes a picture of every page and tab of the window, for each kind of
// simulated device, in the light and the dark theme (chosen on the Theme
// page, as a user does), under the software renderer: a change to a page
// can be looked at before it lands.
//
//     scripts/screens [folder] [--scale 0.8] [--only keyboard,station] [--language ja_JP]

#include "DeviceKindWindow.h"
#include "LocalAdvertisements.h"
#include "LocalUpdateLog.h"
#include "LogCapture.h"
#include "PageTour.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/ViewHandler.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The skin modes of the Theme page.
constexpr int LightMode = 0;
constexpr int DarkMode = 1;

struct Options
{
    QString folder;
    float scale = 1.0f;
    QStringList only;
    // The code of the language chosen first; none keeps the one started in.
    QString language;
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
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The language chosen first, by its code (ja_JP)."),
                                      QStringLiteral("code"));
    parser.addOptions({scale, only, language});
    parser.process(app);
    Options options;
    options.folder = parser.positionalArguments().value(0, QStringLiteral("screens"));
    options.scale = parser.value(scale).toFloat();
    if (parser.isSet(only))
        options.only = parser.value(only).split(QLatin1Char(','));
    options.language = parser.value(language);
    return options;
}

// The row of the Language page that offers a language; -1 when none does.
int languageRow(const ViewHandler* view, const QString& code)
{
    const QVector<LanguageModel::LanguageInfo>& rows = view->languageManager()->langModel()->rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).locale.name() == code)
            return row;
    }
    return -1;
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
    // The shipped translations, which the program finds beside it: each
    // window starts in the language the program would start in (English
    // unless the system's is Chinese), with the texts a user sees.
    LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
    LocalAdvertisements ads;
    const LocalUpdateLog updateLog(ads.server());
    LogCapture log(LogCapture::Quiet);
    QElapsedTimer clock;
    clock.start();
    QStringList failures;
    int written = 0;
    bool settingsTaken = false;
    for (const DeviceKind& kind : deviceKinds()) {
        if (!options.only.isEmpty() && !options.only.contains(kind.name))
            continue;
        for (const int skinMode : {LightMode, DarkMode}) {
            const QString prefix =
                kind.name + (skinMode == LightMode ? QStringLiteral("-light") : QStringLiteral("-dark"));
            DeviceKindWindow window(kind);
            if (!window.start()) {
                failures.append(prefix + QStringLiteral(": the window did not show"));
                continue;
            }
            ViewHandler* view = window.view();
            window.zoom(options.scale);
            view->deviceListManager()->deviceManager()->firmwareVersionCheck()->setFirmwareServer(
                ads.server().baseUrl());
            int taken = 0;
            PageTour tour(window, [&](const QString& stop) {
                const QString path = QDir(options.folder).filePath(QStringLiteral("%1-%2.png").arg(prefix, stop));
                if (window.picture().save(path))
                    ++taken;
                else
                    failures.append(QStringLiteral("could not write ") + path);
            });
            if (skinMode == DarkMode)
                tour.chooseTheme(DarkMode);
            if (!options.language.isEmpty()) {
                const int row = languageRow(view, options.language);
                if (row < 0)
                    failures.append(QStringLiteral("no language ") + options.language);
                else
                    tour.chooseLanguage(row);
            }
            if (tour.home()) {
                tour.overview();
                tour.devicePages();
                // The software settings and the main window's dialogs look
                // the same over every device.
                if (!settingsTaken) {
                    tour.settings();
                    tour.dialogs();
                }
            }
            window.stop();
            print(QStringLiteral("%1: %2 pictures").arg(prefix).arg(taken));
            written += taken;
            for (const QString& failure : tour.failures())
                failures.append(prefix + QStringLiteral(": ") + failure);
        }
        settingsTaken = true;
    }
    const QStringList warnings = log.qmlWarnings();
    print(QStringLiteral("%1 pictures in %2 in %3 s").arg(written).arg(options.folder).arg(clock.elapsed() / 1000));
    for (const QString& line : failures + warnings)
        print(line);
    return failures.isEmpty() && warnings.isEmpty() ? 0 : 1;
}
