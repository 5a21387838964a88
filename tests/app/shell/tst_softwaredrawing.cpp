#include "ChildProcess.h"
#include "MappedFiles.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "VirtualDisplay.h"

#include "shell/QtSingleApplication.h"
#include "shell/SoftwareDrawing.h"
#include "shell/StartUp.h"
#include "shell/ViewHandler.h"

#include <QFile>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

// The libraries of an OpenGL driver. (libGL.so.1 itself is the dispatcher
// that Qt GUI links against; it stays and loads nothing by itself.)
const QStringList GlDriverNames {QStringLiteral("libGLX_mesa"), QStringLiteral("libEGL_mesa"),
                                 QStringLiteral("libLLVM"),     QStringLiteral("swrast"),
                                 QStringLiteral("_dri.so"),     QStringLiteral("libgallium")};

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Child role "window <arguments...>": the program's start as main makes it,
// the main window shown and drawn, then the GL driver libraries it maps.
int childMain(int argc, char** argv)
{
    const bool software = SoftwareDrawing::choose(argc - 2, argv + 2);
    QtSingleApplication app(QtSingleApplication::WindowStart, QStringLiteral("software-drawing"), argc, argv);
    TestAppEnvironment env;
    env.writeDefaultConfig({{"StartUpAuto", "false"}});
    std::unique_ptr<ViewHandler> view = StartUp::openMainWindow(app, false);
    if (!QTest::qWaitForWindowExposed(view.get()))
        return 2;
    // A window made after the variables were taken back.
    QQuickView later;
    later.show();
    if (!QTest::qWaitForWindowExposed(&later))
        return 2;
    view->grabWindow();
    QStringList loaded;
    for (const QString& name : GlDriverNames) {
        if (MappedFiles::any(name))
            loaded.append(name);
    }
    say(QStringLiteral("software=%1 backend=%2 loaded=[%3]")
            .arg(software)
            .arg(QQuickWindow::sceneGraphBackend(), loaded.join(QLatin1Char(','))));
    return 0;
}

} // namespace

// Where the window draws in software, and that it then loads no OpenGL
// driver, on the platforms the program runs on.
class tst_SoftwareDrawing : public QObject
{
    Q_OBJECT

private slots:
    void wanted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("quickBackend");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("renderNode");
        QTest::addColumn<bool>("software");

        QTest::newRow("a GPU keeps OpenGL") << QStringList() << QByteArray() << QByteArray("xcb") << true << false;
        QTest::newRow("no GPU") << QStringList() << QByteArray() << QByteArray("xcb") << false << true;
        QTest::newRow("the switch") << QStringList {"-mini", "--software"} << QByteArray() << QByteArray("xcb") << true
                                    << true;
        QTest::newRow("Qt's variable") << QStringList() << QByteArray("software") << QByteArray() << true << true;
        QTest::newRow("another backend named")
            << QStringList() << QByteArray("openvg") << QByteArray("xcb") << false << false;
        QTest::newRow("offscreen") << QStringList() << QByteArray() << QByteArray("offscreen") << true << true;
        QTest::newRow("minimal") << QStringList() << QByteArray() << QByteArray("minimal") << true << true;
    }
    void wanted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, quickBackend);
        QFETCH(QByteArray, platform);
        QFETCH(bool, renderNode);
        QFETCH(bool, software);
        QCOMPARE(SoftwareDrawing::wanted(arguments, quickBackend, platform, renderNode), software);
    }

    void renderNodesAreFound()
    {
        QTemporaryDir folder;
        QVERIFY(!SoftwareDrawing::hasRenderNode(folder.path()));
        QFile card(folder.filePath(QStringLiteral("card0")));
        QVERIFY(card.open(QIODevice::WriteOnly));
        QVERIFY(!SoftwareDrawing::hasRenderNode(folder.path()));
        QFile node(folder.filePath(QStringLiteral("renderD128")));
        QVERIFY(node.open(QIODevice::WriteOnly));
        QVERIFY(SoftwareDrawing::hasRenderNode(folder.path()));
        QVERIFY(!SoftwareDrawing::hasRenderNode(folder.filePath(QStringLiteral("none"))));
    }

    // Once the platform read them, programs started later do not inherit
    // them; what the user set stays.
    void variablesAreTakenBack()
    {
        qunsetenv("QT_XCB_GL_INTEGRATION");
        qputenv("QT_QPA_OFFSCREEN_NO_GLX", "0");
        char program[] = "TavixDriver";
        char software[] = "--software";
        char* argv[] = {program, software};
        QVERIFY(SoftwareDrawing::choose(2, argv));
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
        SoftwareDrawing::releaseEnvironment();
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
        QCOMPARE(qgetenv("QT_QPA_OFFSCREEN_NO_GLX"), QByteArray("0"));
        qunsetenv("QT_QPA_OFFSCREEN_NO_GLX");
    }

    // With a display at hand the offscreen platform would load GLX as well.
    void noGlDriverIsLoaded_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << QStringList();
        QTest::newRow("xcb, the switch") << QStringLiteral("xcb") << QStringList {"--software"};
    }
    void noGlDriverIsLoaded()
    {
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        VirtualDisplay display;
        if (display.name().isEmpty())
            QSKIP("Xvfb is not installed");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        ChildProcess child;
        child.process().setProcessEnvironment(environment);
        child.start(QStringLiteral("window"), arguments);
        QVERIFY2(child.waitForLine(QStringLiteral("loaded="), 60000), qPrintable(child.output()));
        QVERIFY2(child.output().contains(QStringLiteral("software=1 backend=software loaded=[]")),
                 qPrintable(child.output()));
        QCOMPARE(child.waitForExit(), 0);
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(tst_SoftwareDrawing, childMain)
#include "tst_softwaredrawing.moc"
