#include "TestMain.h"

#include "EngineUnderTest.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/TaskInitializer.h"

#include <QElapsedTimer>
#include <QSemaphore>

#include <atomic>
#include <memory>
#include <thread>

// The engine's part of the program's end (finishBy): nothing is read for
// nobody, what changes a device is served, and the whole end keeps to one
// deadline, a profile write stopped after its part near it.
class TestEngineEnd : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineUnderTest> m_fixture;

    ReadDataHandler& engine() { return m_fixture->engine; }
    TaskInitializer& runner() { return engine().taskRunner(); }

    // A cloud profile write of parts, each taking partMs; returns once the
    // first part is being written.
    bool startWrite(int parts, int partMs)
    {
        const auto writing = std::make_shared<QSemaphore>();
        for (int part = 0; part < parts; ++part)
            runner().addWriteTask(0, QStringLiteral("part %1").arg(part), [] { return true; }, [] { return true; },
                                  [writing, partMs] {
                                      writing->release();
                                      QThread::msleep(partMs);
                                      return true;
                                  });
        engine().setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        return writing->tryAcquire(1, 5000);
    }

private slots:
    void init() { m_fixture = std::make_unique<EngineUnderTest>(QVariantMap {{"ChipType", 7}}, "Fake Keyboard"); }

    void cleanup()
    {
        m_fixture.reset();
        DataEngineTiming::setForTest({});
    }

    // Behind a profile write: a page read and a profile read are dropped
    // unserved, whoever waits for the profile told why; the write ends
    // whole and the close asked after it is served.
    void readsAreDroppedAtOnce()
    {
        QVERIFY(startWrite(2, 150));
        engine().setReadConfigInfo();
        engine().getDeviceData(QStringLiteral("export.json"));
        std::atomic<bool> closed {false};
        engine().runForDevice(
            &m_fixture->device, [&closed] { closed = true; }, RequestEffect::close());

        QVERIFY(!engine().finishBy(QDeadlineTimer(5000)));
        QVERIFY(closed);
        QCOMPARE(m_fixture->device.callCount("getConfigInfo"), 0);
        QTRY_COMPARE(m_fixture->log.arguments("readDataError"),
                     (QList<QVariantList> {{QStringLiteral("The program is closing.")}}));
        QTRY_COMPARE(m_fixture->log.arguments("profileWriteEnded"),
                 (QList<QVariantList> {{QStringLiteral("Fake Keyboard"), 2, 2}}));
        QVERIFY(m_fixture->log.arguments("writeDataError").isEmpty());
    }

    // A write far longer than the bound: it stops after its part before
    // the deadline, and the worker's end comes within the same bound; what
    // reached the device is returned to be recorded.
    void oneDeadlineForTheWholeEnd()
    {
        DataEngineTiming timing;
        timing.finishLimitMs = 2000;
        timing.finishStopMarginMs = 800;
        DataEngineTiming::setForTest(timing);
        constexpr int Parts = 8;
        QVERIFY(startWrite(Parts, 600));

        QElapsedTimer ending;
        ending.start();
        const auto cut = engine().finishBy(QDeadlineTimer(timing.finishLimitMs));
        QTRY_VERIFY(!m_fixture->log.arguments("writeDataError").isEmpty());
        const QString told = m_fixture->log.arguments("writeDataError").first().first().toString();
        m_fixture.reset();
        QVERIFY2(ending.elapsed() < timing.finishLimitMs, qPrintable(QString::number(ending.elapsed())));

        QVERIFY(cut);
        QCOMPARE(cut->deviceName, QStringLiteral("Fake Keyboard"));
        QCOMPARE(cut->total, Parts);
        QVERIFY2(cut->written >= 1 && cut->written < Parts, qPrintable(QString::number(cut->written)));
        QVERIFY2(told.contains(QStringLiteral("%1 of %2 parts written").arg(cut->written).arg(Parts)), qPrintable(told));
    }
};

TAVIX_TEST_MAIN(TestEngineEnd)
#include "tst_engineend.moc"
