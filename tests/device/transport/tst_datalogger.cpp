#include "TestMain.h"

#include "SimHidBackend.h"
#include "transport/DataLogger.h"
#include "transport/ThreadHandOff.h"
#include "transport/UHid.h"
#include "transport/WorkerThread.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QTemporaryDir>

#include <thread>

class TestDataLogger : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray read(const QString& filePath)
    {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void appendsOneLinePerDatumOnTheNextTurn()
    {
        const QString file = path("turn.log");
        QFile seed(file);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write("old\n");
        seed.close();
        DataLogger logger(file);

        logger.appendData("a");
        logger.appendData(QString::fromUtf8("\xC3\xA4 b"));
        QCOMPARE(read(file), QByteArray("old\n"));

        QCoreApplication::processEvents();
        QCOMPARE(read(file), QByteArray("old\na\n\xC3\xA4 b\n"));
    }

    // The transport's debug switch: the reports it writes land in the log
    // folder, one file per transport.
    void transportLogsItsTraffic()
    {
        SimHidBackend backend;
        auto device = backend.plug();
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/Log");
        qputenv("TAVIX_HID_DATA_LOG", "1");
        {
            UHid hid(nullptr, nullptr, nullptr);
            QVERIFY(hid.openSingleDevice(device->identity().path));
            unsigned char report[3] = {0xBA, 0xFF, 0xA4};
            QCOMPARE(hid.writeDevice(report, sizeof report), 0);
        }
        qunsetenv("TAVIX_HID_DATA_LOG");
        const QStringList files = folder.entryList({"tavix_*.log"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(read(folder.filePath(files.first())), QByteArray("W ba ff a4\n"));
        QVERIFY(QFile::remove(folder.filePath(files.first())));
    }

    void unwritablePathKeepsTheBuffer()
    {
        DataLogger logger(path("missing/folder/x.log"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error opening file: .+"));
        logger.appendData("kept");
        QCoreApplication::processEvents();

        logger.setFileFath(path("later.log"));
        logger.flushBufferToFile();
        QCOMPARE(read(path("later.log")), QByteArray("kept\n"));
    }

    void linesFromManyThreadsAreAllWritten()
    {
        const QString file = path("threads.log");
        DataLogger logger(file);
        constexpr int PerThread = 300;
        auto writer = [&logger](char tag) {
            for (int i = 0; i < PerThread; ++i)
                logger.appendData(QStringLiteral("%1%2").arg(tag).arg(i));
        };
        std::thread first(writer, 'a');
        std::thread second(writer, 'b');
        first.join();
        second.join();
        QCoreApplication::processEvents();

        const QList<QByteArray> lines = read(file).split('\n');
        QCOMPARE(lines.size(), 2 * PerThread + 1);
        QCOMPARE(lines.count("a299"), 1);
        QCOMPARE(lines.count("b0"), 1);
    }

    void workerThreadRunsAnEventLoopUntilAskedToQuit()
    {
        DataLogger logger(path("worker.log"));
        WorkerThread thread(&logger);
        QCOMPARE(thread.logger(), &logger);
        thread.start();

        QObject inThread;
        inThread.moveToThread(&thread);
        QAtomicInt ran = 0;
        // Posted as the transports post their work, so that the checking
        // build sees the post order the counter's set-up before the call.
        invokeOrdered(
            &inThread, [&ran] { ran = 1; }, Qt::QueuedConnection);
        QTRY_COMPARE(ran.loadRelaxed(), 1);

        thread.join();
        QVERIFY(thread.isFinished());
    }
};

TAVIX_TEST_MAIN(TestDataLogger)
#include "tst_datalogger.moc"
