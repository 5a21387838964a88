#include "TestMain.h"

#include "shell/SpawnedCommand.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// A program run without a shell: its output once it ends, a success when it
// exits with 0, and never longer than its time-out or its cancelling.
class tst_SpawnedCommand : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("output");

        const QString sh = QStringLiteral("sh");
        const QString c = QStringLiteral("-c");
        QTest::newRow("output") << sh << QStringList {c, QStringLiteral("printf '0.25\\n'")} << true << true
                                << QByteArray("0.25\n");
        QTest::newRow("arguments stay words") << sh << QStringList {c, QStringLiteral("printf '%s' \"$0\""), "a; b"}
                                              << true << true << QByteArray("a; b");
        QTest::newRow("error output dropped")
            << sh << QStringList {c, QStringLiteral("echo no >&2; printf yes")} << true << true << QByteArray("yes");
        QTest::newRow("exit code") << sh << QStringList {c, QStringLiteral("printf partial; exit 3")} << true << false
                                   << QByteArray("partial");
        QTest::newRow("killed") << sh << QStringList {c, QStringLiteral("kill -9 $$")} << true << false << QByteArray();
        QTest::newRow("no such program") << QStringLiteral("tavix-no-such-program") << QStringList() << false << false
                                         << QByteArray();
        // The shell lists the descriptors it holds: its own three only.
        QTest::newRow("descriptors") << sh << QStringList {c, QStringLiteral("ls /proc/$$/fd")} << true << true
                                     << QByteArray("0\n1\n2\n");
    }

    void outcomes()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, ended);
        QFETCH(bool, ok);
        QFETCH(QByteArray, output);
        // One this program holds without close-on-exec, as a device or a
        // socket may be.
        const int inheritable = ::open("/dev/null", O_RDONLY);
        QVERIFY(inheritable > STDERR_FILENO);
        const SpawnedCommand::Outcome outcome = SpawnedCommand::run(program, arguments, 5000);
        ::close(inheritable);
        QCOMPARE(outcome.ended, ended);
        QCOMPARE(outcome.ok, ok);
        QCOMPARE(outcome.output, output);
    }

    // A negative time limit would be no limit at all: nothing starts.
    void negativeTimeLimitIsRefused()
    {
        QTemporaryDir folder;
        const QString marker = folder.filePath(QStringLiteral("ran"));
        const SpawnedCommand::Outcome outcome = SpawnedCommand::run(QStringLiteral("touch"), {marker}, -1);
        QVERIFY(!outcome.ended);
        QVERIFY(!QFile::exists(marker));
    }

    // A program that keeps its output open, or closes it and goes on, is
    // killed at the time-out.
    void hangingProgramsEndAtTheirTimeOut_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("output open") << QStringLiteral("printf x; sleep 30");
        QTest::newRow("output closed") << QStringLiteral("exec >&-; sleep 30");
    }

    void hangingProgramsEndAtTheirTimeOut()
    {
        QFETCH(QString, script);
        QElapsedTimer clock;
        clock.start();
        const SpawnedCommand::Outcome outcome =
            SpawnedCommand::run(QStringLiteral("sh"), {QStringLiteral("-c"), script}, 300);
        QVERIFY(!outcome.ended);
        QVERIFY(outcome.output.isEmpty());
        QVERIFY2(clock.elapsed() >= 300 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    }

    void cancellingEndsARunningProgram()
    {
        std::atomic<bool> cancelled {false};
        std::thread canceller([&cancelled] {
            QThread::msleep(200);
            cancelled = true;
        });
        QElapsedTimer clock;
        clock.start();
        const SpawnedCommand::Outcome outcome =
            SpawnedCommand::run(QStringLiteral("sleep"), {QStringLiteral("30")}, 30000, &cancelled);
        canceller.join();
        QVERIFY(!outcome.ended);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    }
};

TAVIX_TEST_MAIN(tst_SpawnedCommand)
#include "tst_spawnedcommand.moc"
