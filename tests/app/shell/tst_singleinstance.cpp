#include "CheckingBuild.h"
#include "ChildProcess.h"
#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "shell/BuildConstants.h"
#include "shell/QtLocalPeer.h"
#include "shell/QtSingleApplication.h"
#include "shell/StartUp.h"
#include "shell/SystemTrayIcon.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QString kMessage = QStringLiteral("Show first window.");

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Child roles:
//   second <id> <message>          a later start: reports isRunning and the send
//   first <id>                     a first start that stays until killed
//   activate <id> <true|false>     a first start with a hidden activation window
//   program <id> <arguments...>    the program's own start, reporting its window
//   reopen <id> <arguments...>     the same, whose icon is then clicked
int childMain(int argc, char** argv)
{
    const QString role = QString::fromUtf8(argv[2]);
    const QString id = QString::fromUtf8(argv[3]);
    QtSingleApplication app(QtSingleApplication::WindowStart, id, argc, argv);
    if (role == QLatin1String("program") || role == QLatin1String("reopen")) {
        if (app.isRunning())
            return 2;
        TestAppEnvironment env;
        env.writeDefaultConfig({{"StartUpAuto", "false"}});
        std::unique_ptr<ViewHandler> view = StartUp::openMainWindow(app, StartUp::startHidden(argc - 3, argv + 3));
        say(QStringLiteral("started visible=%1").arg(view->isVisible()));
        if (role == QLatin1String("reopen")) {
            StartUp::handleReopen(true);
            say(QStringLiteral("other window visible: visible=%1").arg(view->isVisible()));
            StartUp::handleReopen(false);
            say(QStringLiteral("none visible: visible=%1").arg(view->isVisible()));
            // The tray icon's click is the same click.
            view->hideWindow();
            view->trayIcon()->onActivated(QSystemTrayIcon::Trigger);
            say(QStringLiteral("tray click: visible=%1").arg(view->isVisible()));
            view.reset();
            say(QStringLiteral("gone: handled=%1").arg(StartUp::handleReopen(false)));
            return 0;
        }
        QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&] {
            say(QStringLiteral("after message visible=%1 active=%2")
                    .arg(view->isVisible())
                    .arg(view->windowStates() == Qt::WindowNoState));
            app.quit();
        });
        return app.exec();
    }
    if (role == QLatin1String("second")) {
        say(QStringLiteral("running=%1").arg(app.isRunning()));
        say(QStringLiteral("sent=%1").arg(app.sendMessage(QString::fromUtf8(argv[4]), 5000)));
        return 0;
    }
    if (app.isRunning())
        return 2;
    QWindow window;
    if (role == QLatin1String("activate")) {
        app.setActivationWindow(&window, qstrcmp(argv[4], "true") == 0);
        QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&] {
            QTimer::singleShot(0, &app, [&] {
                say(QStringLiteral("visible=%1").arg(window.isVisible()));
                app.quit();
            });
        });
    }
    say(QStringLiteral("listening"));
    return app.exec();
}

QByteArray lengthPrefix(quint32 length)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    int counter = 0;
    QString uniqueId() { return QStringLiteral("Tavix single test %1 %2").arg(::getpid()).arg(++counter); }

    // The GUI thread keeps its pace while the peer deals with a connection.
    static void verifyEventLoopStaysResponsive()
    {
        QElapsedTimer timer;
        timer.start();
        bool fired = false;
        QTimer::singleShot(50, [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
        QVERIFY(timer.elapsed() < 400);
    }

private slots:
    void socketNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("product") << "Orvel"
                                 << "Orvel";
        QTest::newRow("edition, cut to six letters") << "Orvel Office"
                                                     << "OrvelO";
        QTest::newRow("no letters") << "1234 5678"
                                    << "";
    }

    void socketNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, prefix);
        const QString name = QtLocalPeer::socketNameFor(id);
        const QRegularExpression form(QStringLiteral("^qtsingleapp-%1-[0-9a-f]{1,4}-%2$")
                                          .arg(QRegularExpression::escape(prefix), QString::number(::getuid(), 16)));
        QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
        QVERIFY(QtLocalPeer::socketNameFor(id + "x") != name);

        QtLocalPeer peer(nullptr, id);
        QCOMPARE(peer.socketName(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/" + name);
    }

    void secondStartDeliversItsMessage()
    {
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QVERIFY(!first.isClient());
        QVERIFY(!first.isClient());
        QVERIFY(!first.sendMessage(kMessage, 1000));
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);

        ChildProcess second;
        second.start("second", {id, kMessage});
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), kMessage);
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(second.output().contains("running=1"));
        QVERIFY(second.output().contains("sent=1"));
    }

    void killedFirstInstanceLeavesNoLock()
    {
        const QString id = uniqueId();
        {
            ChildProcess crashed;
            crashed.start("first", {id});
            QVERIFY(crashed.waitForLine("listening"));
            crashed.kill();
        }
        QtLocalPeer next(nullptr, id);
        QVERIFY(QFile::exists(next.socketName()));
        QVERIFY(!next.isClient());

        QSignalSpy received(&next, &QtLocalPeer::messageReceived);
        ChildProcess second;
        second.start("second", {id, "again"});
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("again"));
        QCOMPARE(second.waitForExit(), 0);
    }

    // Neither kind of failure may stop the program: both are logged at a
    // level the log file keeps, and the instance goes on as the first one.
    void startsDespiteItsFiles_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<bool>("listens");
        QTest::newRow("lock file") << "-lockfile"
                                   << "cannot open the lock file" << true;
        QTest::newRow("socket") << ""
                                << "listen on local socket failed" << false;
    }

    void startsDespiteItsFiles()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, logged);
        QFETCH(bool, listens);
        const QString id = uniqueId();
        const QString path = QtLocalPeer::socketPathFor(id) + blocked;
        // A folder where the file belongs: neither opened nor removed.
        QVERIFY(QDir().mkpath(path + "/in-the-way"));

        LogCapture log(LogCapture::Quiet);
        QtLocalPeer peer(nullptr, id);
        QVERIFY(!peer.isClient());
        QVERIFY(!peer.isClient());
        const QStringList critical = log.texts(QtCriticalMsg).filter(logged);
        QCOMPARE(critical.size(), 1);
        QCOMPARE(log.texts(QtWarningMsg), QStringList());

        QLocalSocket probe;
        probe.connectToServer(peer.socketName());
        QCOMPARE(probe.waitForConnected(1000), listens);
        QDir(path).removeRecursively();
    }

    // A socket address holds 108 bytes: a runtime folder too deep for the
    // socket's name moves it, with its lock file, to the temporary folder;
    // where that is too deep as well, the failure says why.
    void socketPathTooLong_data()
    {
        QTest::addColumn<bool>("temporaryFits");
        QTest::newRow("runtime folder") << true;
        QTest::newRow("temporary folder as well") << false;
    }

    void socketPathTooLong()
    {
        QFETCH(bool, temporaryFits);
        QTemporaryDir base;
        const QString deep = base.path() + "/" + QString(100, 'd');
        const QString runtime = deep + "/run";
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray savedTemp = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
            if (hadTemp)
                qputenv("TMPDIR", savedTemp);
            else
                qunsetenv("TMPDIR");
        });
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        if (!temporaryFits)
            qputenv("TMPDIR", QFile::encodeName(deep));

        const QString id = uniqueId();
        LogCapture log(LogCapture::Quiet);
        QtLocalPeer peer(nullptr, id);
        QVERIFY(!peer.isClient());
        QCOMPARE(peer.socketName(), QtLocalPeer::socketPathFor(id));
        QCOMPARE(peer.socketName(), QDir(QDir::tempPath()).absolutePath() + "/" + QtLocalPeer::socketNameFor(id));
        QCOMPARE(QFile::exists(peer.socketName() + "-lockfile"), true);
        const QStringList critical = log.texts(QtCriticalMsg);
        QCOMPARE(critical.filter("socket path too long").size(), temporaryFits ? 0 : 1);
        QCOMPARE(critical.filter("listen on local socket failed").size(), temporaryFits ? 0 : 1);

        QLocalSocket probe;
        probe.connectToServer(peer.socketName());
        QCOMPARE(probe.waitForConnected(1000), temporaryFits);
        QFile::remove(peer.socketName() + "-lockfile");
    }

    // A test started from a desktop session inherits the desktop's runtime
    // folder; the program running there must never hear of the test.
    void desktopProgramIsNeverReached()
    {
        QTemporaryDir desktopHome;
        const QString desktopRuntime = desktopHome.path() + "/run";
        QVERIFY(QDir().mkpath(desktopRuntime));
        const QString id = productDisplayName();

        ChildProcess desktopProgram;
        QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
        desktop.insert("HOME", desktopHome.path());
        desktop.insert("XDG_RUNTIME_DIR", desktopRuntime);
        desktopProgram.process().setProcessEnvironment(desktop);
        desktopProgram.start("first", {id});
        QVERIFY(desktopProgram.waitForLine("listening"));
        QVERIFY(QFile::exists(desktopRuntime + "/" + QtLocalPeer::socketNameFor(id)));

        ChildProcess test;
        QProcessEnvironment fromDesktop = QProcessEnvironment::systemEnvironment();
        fromDesktop.insert("XDG_RUNTIME_DIR", desktopRuntime);
        test.process().setProcessEnvironment(fromDesktop);
        test.start("second", {id, kMessage});
        QCOMPARE(test.waitForExit(), 0);
        QVERIFY2(test.output().contains("running=0"), qPrintable(test.output()));
        QVERIFY(!QtLocalPeer::socketPathFor(id).startsWith(desktopRuntime));
    }

    void hostilePeersAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("huge announced length") << lengthPrefix(0x7FFFFFFF) + QByteArray("abc");
        QTest::newRow("over the cap") << lengthPrefix(QtLocalPeer::MaxMessageBytes + 1) + QByteArray(64, 'x');
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("stops early") << lengthPrefix(100) + QByteArray("only part");
    }

    void hostilePeersAreDropped()
    {
        QFETCH(QByteArray, bytes);
        const int savedTimeout = QtLocalPeer::receiveTimeoutMs;
        QtLocalPeer::receiveTimeoutMs = 300;
        QtLocalPeer first(nullptr, uniqueId());
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);

        QLocalSocket peer;
        QSignalSpy dropped(&peer, &QLocalSocket::disconnected);
        peer.connectToServer(first.socketName());
        QVERIFY(peer.waitForConnected(2000));
        peer.write(bytes);
        peer.flush();

        verifyEventLoopStaysResponsive();
        QVERIFY(dropped.count() == 1 || dropped.wait(2000));
        QCOMPARE(received.count(), 0);
        QtLocalPeer::receiveTimeoutMs = savedTimeout;
    }

    void messageEndsAtFirstZeroByte()
    {
        QtLocalPeer first(nullptr, uniqueId());
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QLocalSocket peer;
        peer.connectToServer(first.socketName());
        QVERIFY(peer.waitForConnected(2000));
        peer.write(lengthPrefix(7) + QByteArray("abc\0def", 7));
        QByteArray answer;
        connect(&peer, &QLocalSocket::readyRead, this, [&] { answer += peer.readAll(); });
        QVERIFY(received.wait(2000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("abc"));
        QTRY_COMPARE(answer, QByteArray("ack"));
    }

    void activationWindowFollowsItsFlag_data()
    {
        QTest::addColumn<QString>("activate");
        QTest::addColumn<QString>("visible");
        QTest::newRow("activate on message") << "true"
                                             << "visible=1";
        QTest::newRow("message only") << "false"
                                      << "visible=0";
    }

    void activationWindowFollowsItsFlag()
    {
        QFETCH(QString, activate);
        QFETCH(QString, visible);
        const QString id = uniqueId();
        ChildProcess first;
        first.start("activate", {id, activate});
        QVERIFY(first.waitForLine("listening"));

        QtLocalPeer second(nullptr, id);
        QVERIFY(second.isClient());
        QVERIFY(second.sendMessage(kMessage, 5000));
        QVERIFY(first.waitForLine(visible));
        QCOMPARE(first.waitForExit(), 0);
    }

    void hiddenStartArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("none") << QStringList {"/opt/app/TavixDriver"} << false;
        QTest::newRow("the word") << QStringList {"/opt/app/TavixDriver", "-mini"} << true;
        QTest::newRow("inside a longer option") << QStringList {"/opt/app/TavixDriver", "--start-minimised"} << true;
        QTest::newRow("without its dash") << QStringList {"/opt/app/TavixDriver", "mini"} << false;
        QTest::newRow("another case") << QStringList {"/opt/app/TavixDriver", "-MINI"} << false;
        QTest::newRow("only in the program path") << QStringList {"/opt/app-mini/TavixDriver", "--verbose"} << false;
    }

    void hiddenStartArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, hidden);
        QList<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& argument : arguments)
            bytes << argument.toUtf8();
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        QCOMPARE(StartUp::startHidden(int(argv.size()), argv.data()), hidden);
    }

    void secondStartBringsBackTheHiddenWindow_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        QTest::newRow("the program's message") << kMessage << "after message visible=1 active=1";
        QTest::newRow("any other message") << "Show all windows."
                                           << "after message visible=0";
    }

    void secondStartBringsBackTheHiddenWindow()
    {
        QFETCH(QString, message);
        QFETCH(QString, after);
        const QString id = uniqueId();
        ChildProcess first;
        first.start("program", {id, "--start-mini"});
        QVERIFY(first.waitForLine("started visible=0"));

        ChildProcess second;
        second.start("second", {id, message});
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY2(first.waitForLine(after), qPrintable(first.output()));
        QCOMPARE(first.waitForExit(), 0);
    }

    void iconClickBringsBackTheHiddenWindow()
    {
        ChildProcess first;
        first.start("reopen", {uniqueId(), "-mini"});
        QCOMPARE(first.waitForExit(), 0);
        const QString output = first.output();
        QVERIFY2(output.contains("other window visible: visible=0"), qPrintable(output));
        QVERIFY2(output.contains("none visible: visible=1"), qPrintable(output));
        QVERIFY2(output.contains("tray click: visible=1"), qPrintable(output));
        QVERIFY2(output.contains("gone: handled=1"), qPrintable(output));
    }

    void programSecondStartExitsAtOnce()
    {
        QProcess first;
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(TestPaths::bin(QStringLiteral("TavixDriver")), QStringList());
        QVERIFY(first.waitForStarted());
        // The first instance is up once its peer listens.
        const QString socket = QtLocalPeer::socketPathFor("Orvel");
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QLocalSocket probe;
                probe.connectToServer(socket);
                return probe.waitForConnected(100);
            }(),
            10000 * kCheckingBuildSlowdown);

        QElapsedTimer timer;
        timer.start();
        QProcess second;
        second.start(TestPaths::bin(QStringLiteral("TavixDriver")), QStringList());
        const int exitLimitMs = 6000 * kCheckingBuildSlowdown;
        QVERIFY(second.waitForFinished(exitLimitMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(timer.elapsed() < exitLimitMs);

        QVERIFY(first.state() == QProcess::Running);
        first.kill();
        first.waitForFinished();
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(TestSingleInstance, childMain)
#include "tst_singleinstance.moc"
