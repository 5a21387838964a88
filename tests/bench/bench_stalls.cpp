// The GUI-thread stalls a user meets, measured in the real main window over
// simulated devices at their real pace. scripts/bench-stalls runs it, one
// scene per process, and gathers its lines into a table.
//
//     bench_stalls --list
//     bench_stalls --scene NAME [--runs N] [--filter REGEX]

#include "Bench.h"
#include "Scenes.h"
#include "TestMain.h"
#include "shell/HeapAtRest.h"

#include <QCommandLineParser>
#include <QTextStream>

const QList<Scene>& scenes()
{
    static const QList<Scene> all {
        {"overview",
         false,
         {"home page at rest", "overview keyboard idle", "overview keyboard during profile read",
          "overview keyboard during macro list read", "overview mouse idle", "overview mouse during profile read",
          "overview mouse during macro list read"},
         &overviewScene},
        {"sign-in",
         false,
         {"sign-in one internet-bar keyboard", "sign-in two internet-bar keyboards",
          "unplug keyboard during sign-in restore"},
         &signInScene},
        {"switching sign-in",
         false,
         {"sign-in one switching keyboard", "sign-out one switching keyboard", "sign-in two switching keyboards",
          "sign-out two switching keyboards"},
         &switchingSignInScene},
        {"keyboard page",
         false,
         {"lighting mode during macro list read", "create macro", "delete macro"},
         &keyboardPageScene},
        {"mouse page", false, {"DPI level during macro list read", "DPI level during profile read"}, &mousePageScene},
        {"profile read", false, {"profile read keyboard", "profile read mouse"}, &profileReadScene},
        {"pairing", false, {"pairing report deleting a configuration during profile read"}, &pairingScene},
        {"keyboard page open", true, {"page open keyboard", "page reopen keyboard"}, &keyboardPageOpenScene},
        {"keyboard home", false, {"back home from a keyboard's page"}, &keyboardHomeScene},
        {"mouse page open", true, {"page open mouse", "page reopen mouse"}, &mousePageOpenScene},
        {"page visits", true, {"memory at rest", "memory after page visits"}, &pageVisitScene},
        {"keyboard custom mode page open",
         true,
         {"page open keyboard custom mode", "page reopen keyboard custom mode"},
         &customModePageOpenScene},
        {"keyboard custom mode", false, {"pick custom light mode", "paint every key of custom mode"}, &customModeScene},
        {"keyboard side lights", false, {"side-light tab"}, &sideLightScene},
        {"keyboard remap page", true, {"keyboard remap page"}, &keyboardRemapPageScene},
        {"mouse parameter page", true, {"mouse parameter page"}, &mouseParameterPageScene},
        {"configurations",
         false,
         {"configurations open", "configurations add", "configurations rename"},
         &configurationsScene},
    };
    return all;
}

int main(int argc, char** argv)
{
    // The heaps as the program sets them, for its memory figures.
    HeapAtRest::limitThreadHeaps();
    prepareTestProcess();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the longest GUI stall of what a user does."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Lists each scene and its actions."));
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("The scene to run."),
                                   QStringLiteral("name"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs of each action (3)."),
                                  QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption filter(QStringLiteral("filter"), QStringLiteral("Only the actions it matches."),
                                    QStringLiteral("regex"), QStringLiteral("."));
    parser.addOptions({list, scene, runs, filter});
    parser.process(app);

    QTextStream out(stdout);
    if (parser.isSet(list)) {
        for (const Scene& each : scenes()) {
            for (const QString& action : each.actions)
                out << each.name << '\t' << (each.processPerRun ? "process per run" : "one process") << '\t' << action
                    << '\n';
        }
        return 0;
    }
    for (const Scene& each : scenes()) {
        if (parser.value(scene) != QLatin1String(each.name))
            continue;
        Bench bench(qMax(1, parser.value(runs).toInt()), QRegularExpression(parser.value(filter)), each.actions);
        if (!each.run(bench)) {
            bench.fail(QLatin1String(each.name), QStringLiteral("the scene could not be set up"));
            return 1;
        }
        return 0;
    }
    QTextStream(stderr) << "bench_stalls: no scene " << parser.value(scene) << " (--list lists them)\n";
    return 2;
}
