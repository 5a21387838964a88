#include "TestMain.h"

#include "FakeDevice.h"
#include "SignalLog.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "dataengine/TaskInitializer.h"

#include <QSemaphore>

#include <memory>
#include <thread>

namespace {

bool yes()
{
    return true;
}

bool no()
{
    return false;
}

QVariantMap part(int value)
{
    return FakeDevice::success({{"v", value}});
}

} // namespace

// Whole-profile reads and writes through the engine: progress, the
// collected profile, failures, the pause per device kind, and runs that
// meet. The tasks are added to the runner before the run is asked for; the
// run takes them up with those of its device kind (a headset has none).
class TestProfileRuns : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> m_device;
    std::unique_ptr<ReadDataHandler> m_engine;
    std::unique_ptr<SignalLog> m_log;

    TaskInitializer& runner() { return TaskInitializer::instance(); }

    void useDeviceType(int deviceType)
    {
        m_device->setInfo({{"DeviceType", deviceType}});
        m_engine->setDevice(m_device.get());
    }

private slots:
    void init()
    {
        m_device = std::make_unique<FakeDevice>("Fake Keyboard", "wireless");
        m_device->setInfo({{"DeviceType", 2}, {"ChipType", 7}});
        m_engine = std::make_unique<ReadDataHandler>();
        m_engine->setDevice(m_device.get());
        m_engine->start();
        m_log = std::make_unique<SignalLog>();
        m_log->watch(m_engine.get(), &ReadDataHandler::readProgressChanged, "readProgress");
        m_log->watch(m_engine.get(), &ReadDataHandler::readDataError, "readError");
        m_log->watch(m_engine.get(), &ReadDataHandler::emitReadDeviceData, "profile");
        m_log->watch(m_engine.get(), &ReadDataHandler::writeProgressChanged, "writeProgress");
        m_log->watch(m_engine.get(), &ReadDataHandler::writeDataError, "writeError");
    }

    void cleanup()
    {
        m_device->release("getConfigInfo");
        m_engine.reset();
        m_log.reset();
        m_device.reset();
    }

    // Three supported parts report 33, 66 and 100, then the profile with the
    // device's identity; the reads run on the engine's worker, not on the
    // thread that asked.
    void readRun()
    {
        QThread* readOn = nullptr;
        runner().addReadTask("a", "A", yes, [&readOn] {
            readOn = QThread::currentThread();
            return part(1);
        });
        runner().addReadTask("skipped", "S", no, [] { return part(0); });
        runner().addReadTask("b", "B", yes, [] { return part(2); });
        runner().addReadTask("macro", "M", yes, [] { return QVariantMap(); });
        m_engine->getDeviceData("keyboard.json");

        QTRY_COMPARE(m_log->count("profile"), 1);
        QCOMPARE(m_log->arguments("readProgress"), (QList<QVariantList> {{33, "A"}, {66, "B"}, {100, "M"}}));
        const QVariantMap expected {
            {"deviceType", 2}, {"deviceName", "Fake Keyboard"}, {"chipType", 7}, {"a", part(1)}, {"b", part(2)}};
        QCOMPARE(m_log->arguments("profile"), (QList<QVariantList> {{expected, "keyboard.json"}}));
        QCOMPARE(m_log->names().last(), QStringLiteral("profile"));
        QVERIFY(readOn && readOn != QThread::currentThread());
    }

    // The device's message, and nothing more for that run.
    void readRunFails()
    {
        runner().addReadTask("a", "A", yes, [] { return part(1); });
        runner().addReadTask("b", "B", yes, [] { return FakeDevice::failed("X"); });
        runner().addReadTask("c", "C", yes, [] { return part(3); });
        m_engine->getDeviceData("keyboard.json");

        QTRY_COMPARE(m_log->count("readError"), 1);
        QTest::qWait(100);
        QCOMPARE(m_log->names(), (QStringList {"readProgress", "readError"}));
        QCOMPARE(m_log->arguments("readError"), QList<QVariantList> {{"X"}});
    }

    // A failed part stops the write: "Write failed", the parts after it are
    // not written, and progress never reaches 100.
    void writeRunFails()
    {
        QStringList written;
        auto writing = [&written](const QString& name, bool outcome) {
            return [&written, name, outcome] {
                written.append(name);
                return outcome;
            };
        };
        runner().addWriteTask(1, "W1", yes, yes, writing("W1", true));
        runner().addWriteTask(1, "W2", yes, yes, writing("W2", false));
        runner().addWriteTask(1, "W3", yes, yes, writing("W3", true));
        m_engine->setWriteTask({{"sleepTime", QVariantMap()}}, 1);

        QTRY_COMPARE(m_log->count("writeError"), 1);
        QTest::qWait(100);
        QCOMPARE(written, (QStringList {"W1", "W2"}));
        QCOMPARE(m_log->arguments("writeProgress"), (QList<QVariantList> {{33, "W1", 1}}));
        QCOMPARE(m_log->arguments("writeError"), QList<QVariantList> {{"Write failed"}});
    }

    void pauseByKindOfRun_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("read") << 2 << false << DataEngineTiming::DefaultReadTaskPauseMs;
        QTest::newRow("keyboard write") << 0 << true << DataEngineTiming::DefaultKeyboardWriteTaskPauseMs;
        QTest::newRow("mouse write") << 1 << true << DataEngineTiming::DefaultMouseWriteTaskPauseMs;
    }

    // At the real values: the pause between the parts of a run.
    void pauseByKindOfRun()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, write);
        QFETCH(int, pauseMs);

        useDeviceType(deviceType);
        QList<qint64> at;
        for (int i = 0; i < 3; ++i) {
            if (write) {
                runner().addWriteTask(1, "W", yes, yes, [&at] {
                    at.append(SignalLog::nowMs());
                    return true;
                });
            } else {
                runner().addReadTask(QString::number(i), "R", yes, [&at] {
                    at.append(SignalLog::nowMs());
                    return part(0);
                });
            }
        }
        if (write)
            m_engine->setWriteLocalConfig({{"sleepTime", QVariantMap()}});
        else
            m_engine->getDeviceData("f");
        QTRY_COMPARE(m_log->count(write ? "writeProgress" : "profile"), write ? 3 : 1);
        QCOMPARE(at.size(), 3);
        for (int i = 1; i < 3; ++i) {
            const qint64 gap = at.at(i) - at.at(i - 1);
            QVERIFY2(gap >= pauseMs && gap < pauseMs + 45, qPrintable(QString::number(gap)));
        }
    }

    // A profile read asked for while a profile is being written waits for
    // the write: the write's parts and signals stay its own, then the read
    // runs with its own parts.
    void readAskedDuringAWrite()
    {
        QSemaphore writing;
        QSemaphore proceed;
        runner().addWriteTask(0, "W1", yes, yes, [&] {
            writing.release();
            proceed.acquire();
            return true;
        });
        runner().addWriteTask(0, "W2", yes, yes, yes);
        m_engine->setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        QVERIFY(writing.tryAcquire(1, 5000));

        runner().addReadTask("a", "A", yes, [] { return part(1); });
        m_engine->getDeviceData("export.json");
        proceed.release();

        QTRY_COMPARE(m_log->count("profile"), 1);
        QCOMPARE(m_log->names(), (QStringList {"writeProgress", "writeProgress", "readProgress", "profile"}));
        QCOMPARE(m_log->arguments("writeProgress"), (QList<QVariantList> {{50, "W1", 0}, {100, "W2", 0}}));
        QCOMPARE(m_log->arguments("profile").at(0).at(0).toMap().value("a"), QVariant(part(1)));
    }

    // A run that someone else started holds the runner: the engine's read
    // is refused with an error and leaves that run's tasks and signals alone.
    void runnerHeldElsewhere()
    {
        SignalLog direct;
        direct.watch(&runner(), &TaskInitializer::readTaskFinished, "finished");
        QSemaphore entered;
        QSemaphore proceed;
        runner().addReadTask("slow", "慢", yes, [&] {
            entered.release();
            proceed.acquire();
            return part(1);
        });
        runner().addReadTask("next", "后", yes, [] { return part(2); });
        runner().setPause(1);
        std::thread other([this] { runner().start(); });
        QVERIFY(entered.tryAcquire(1, 5000));

        m_engine->getDeviceData("export.json");
        QTRY_COMPARE(m_log->count("readError"), 1);
        QCOMPARE(m_log->arguments("readError"), QList<QVariantList> {{"Another profile transfer is in progress."}});
        proceed.release();
        other.join();
        QTRY_COMPARE(direct.count("finished"), 2);
        QCOMPARE(m_log->names(), QStringList {"readError"});
    }
};

TAVIX_TEST_MAIN(TestProfileRuns)
#include "tst_profileruns.moc"
