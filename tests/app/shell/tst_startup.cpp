#include "ChildProcess.h"
#include "MappedFiles.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "shell/QtSingleApplication.h"
#include "shell/StartUp.h"
#include "shell/ViewHandler.h"

namespace {

// Child role "window": the program's start as main makes it, the main
// window shown and drawn, then the font files outside the program it maps.
int childMain(int argc, char** argv)
{
    QtSingleApplication app(QtSingleApplication::WindowStart, QStringLiteral("start-up"), argc, argv);
    TestAppEnvironment env;
    env.writeDefaultConfig({{"StartUpAuto", "false"}});
    std::unique_ptr<ViewHandler> view = StartUp::openMainWindow(app, false);
    if (!QTest::qWaitForWindowExposed(view.get()))
        return 2;
    view->grabWindow();
    QStringList fonts;
    for (const QString& path : MappedFiles::paths()) {
        if (path.endsWith(QLatin1String(".ttf")) || path.endsWith(QLatin1String(".otf")))
            fonts.append(path);
    }
    std::printf("system fonts=[%s]\n", qPrintable(fonts.join(QLatin1Char(','))));
    std::fflush(stdout);
    return 0;
}

} // namespace

class tst_StartUp : public QObject
{
    Q_OBJECT

private slots:
    // Every text of the first window, also one laid out before the font list
    // loads, is drawn in the program's own faces: no system font is read.
    void firstWindowReadsNoSystemFont()
    {
        ChildProcess child;
        child.start(QStringLiteral("window"), {});
        QVERIFY2(child.waitForLine(QStringLiteral("system fonts="), 60000), qPrintable(child.output()));
        QVERIFY2(child.output().contains(QStringLiteral("system fonts=[]")), qPrintable(child.output()));
        QCOMPARE(child.waitForExit(), 0);
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(tst_StartUp, childMain)
#include "tst_startup.moc"
