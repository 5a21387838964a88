#include "TestMain.h"

#include "FakeDevice.h"
#include "LogCapture.h"
#include "SignalLog.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <thread>

namespace {

using Request = std::function<void(ReadDataHandler&)>;

// What a page asks for, by task type.
Request requestOf(int taskType)
{
    switch (taskType) {
    case TaskType::ConfigInfo:
        return [](ReadDataHandler& engine) { engine.setReadConfigInfo(); };
    case TaskType::RemapConfig:
        return [](ReadDataHandler& engine) { engine.setReadTypeAsGetRemapConfig(); };
    case TaskType::CurConfigInfo:
        return [](ReadDataHandler& engine) { engine.setReadCurConfigInfo(); };
    case TaskType::SetCurConfig:
        return [](ReadDataHandler& engine) { engine.setWriteCurConfigInfo(2); };
    }
    return {};
}

const QString NoDevice = QStringLiteral("No device is connected.");
const QString Settled = QStringLiteral("The device has no settings to read.");

} // namespace

// The request queue and its worker: which requests are served, which are
// displaced, what their readers emit, and how pausing, stopping and
// releasing the device treat what is queued.
class TestReadDataHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> m_device;
    std::unique_ptr<ReadDataHandler> m_engine;
    std::unique_ptr<SignalLog> m_log;

    // The device calls the requests made, leaving out the identity reads.
    QStringList deviceCalls() const
    {
        QStringList calls = m_device->calls();
        calls.removeAll(QStringLiteral("getDeviceInfo"));
        return calls;
    }

    // Holds the worker in a request of type 16 until release().
    void occupyWorker()
    {
        m_device->hold("getCurConfig");
        m_engine->setReadCurConfigInfo();
        QVERIFY(m_device->waitUntilHeld("getCurConfig"));
    }

    // Returns once everything queued so far has been served: a profile read
    // of a device that has nothing to read is queued last, is never
    // displaced, and answers with an error of its own (as do the profile
    // reads already waiting).
    void settle(int profileReadsWaiting = 0)
    {
        const int before = m_log->count("readDataError");
        m_engine->getDeviceData("settle");
        QTRY_COMPARE(m_log->count("readDataError"), before + profileReadsWaiting + 1);
        QCOMPARE(m_log->arguments("readDataError").last().at(0).toString(), Settled);
    }

    QStringList pageSignals() const
    {
        QStringList names = m_log->names();
        names.removeAll(QStringLiteral("readDataError"));
        return names;
    }

private slots:
    void init()
    {
        m_device = std::make_unique<FakeDevice>();
        // A headset: no profile task list, so a profile read has nothing to do.
        m_device->setInfo({{"DeviceType", 2}});
        m_device->setAnswer("getConfigInfo", FakeDevice::successList({QVariantMap {{"ID", 0}, {"Name", "A"}}}));
        m_device->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 1}}));
        m_device->setAnswer("setCurConfig", true);
        m_engine = std::make_unique<ReadDataHandler>();
        m_engine->setDevice(m_device.get());
        m_engine->start();
        m_log = std::make_unique<SignalLog>();
        m_log->watch(m_engine.get(), &ReadDataHandler::emitConfigInfoChanged, "config");
        m_log->watch(m_engine.get(), &ReadDataHandler::emitRemapConfigChanged, "remap");
        m_log->watch(m_engine.get(), &ReadDataHandler::emitCurConfigInfoChanged, "current");
        m_log->watch(m_engine.get(), &ReadDataHandler::readDataError, "readDataError");
        m_log->watch(m_engine.get(), &ReadDataHandler::writeDataError, "writeDataError");
    }

    void cleanup()
    {
        m_device->release("getCurConfig");
        m_device->release("getConfigInfo");
        m_engine.reset();
        m_log.reset();
        m_device.reset();
    }

    // Requests queued while the worker is busy, then served: which reach the
    // device and which answer.
    void newestRequestWins_data()
    {
        QTest::addColumn<QList<int>>("queued");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("emitted");

        QTest::newRow("a newer kind displaces a waiting one")
            << QList<int> {14, 15} << QStringList {"getConfigInfo"} << QStringList {"remap"};
        QTest::newRow("the same kind twice: both served")
            << QList<int> {14, 14} << QStringList {"getConfigInfo", "getConfigInfo"}
            << QStringList {"config", "config"};
        QTest::newRow("a profile selection displaces a waiting read and is served")
            << QList<int> {14, 17} << QStringList {"setCurConfig"} << QStringList {};
        QTest::newRow("a kind that marks nothing displaces nothing")
            << QList<int> {14, 16} << QStringList {"getConfigInfo", "getCurConfig"}
            << QStringList {"config", "current"};
        QTest::newRow("a kind served regardless survives a newer mark")
            << QList<int> {16, 14} << QStringList {"getCurConfig", "getConfigInfo"}
            << QStringList {"current", "config"};
        QTest::newRow("the mark stays with the last kind that set it")
            << QList<int> {15, 16, 14, 16} << QStringList {"getCurConfig", "getConfigInfo", "getCurConfig"}
            << QStringList {"current", "config", "current"};
    }

    void newestRequestWins()
    {
        QFETCH(QList<int>, queued);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, emitted);

        occupyWorker();
        for (int taskType : queued)
            requestOf(taskType)(*m_engine);
        m_device->release("getCurConfig");
        settle();

        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"} + calls);
        QCOMPARE(pageSignals(), QStringList {"current"} + emitted);
    }

    // A request queued while a reader talks to the device: the reader keeps
    // a result that is no longer wanted, unless its kind always answers.
    void newerRequestDuringTheCall_data()
    {
        QTest::addColumn<int>("inService");
        QTest::addColumn<QString>("heldCall");
        QTest::addColumn<int>("queued");
        QTest::addColumn<QStringList>("emitted");

        QTest::newRow("superseded") << 14 << "getConfigInfo" << 15 << QStringList {"remap"};
        QTest::newRow("the same kind again") << 14 << "getConfigInfo" << 14 << QStringList {"config", "config"};
        QTest::newRow("a kind that always answers") << 16 << "getCurConfig" << 14 << QStringList {"current", "config"};
    }

    void newerRequestDuringTheCall()
    {
        QFETCH(int, inService);
        QFETCH(QString, heldCall);
        QFETCH(int, queued);
        QFETCH(QStringList, emitted);

        m_device->hold(heldCall);
        requestOf(inService)(*m_engine);
        QVERIFY(m_device->waitUntilHeld(heldCall));
        requestOf(queued)(*m_engine);
        m_device->release(heldCall);
        settle();

        QCOMPARE(pageSignals(), emitted);
    }

    void resultsArriveOnTheGuiThread()
    {
        QThread* receivedOn = nullptr;
        QVariantMap received;
        connect(m_engine.get(), &ReadDataHandler::emitConfigInfoChanged, this, [&](const QVariantMap& retMap) {
            receivedOn = QThread::currentThread();
            received = retMap;
        });
        m_engine->setReadConfigInfo();
        QTRY_VERIFY(receivedOn);
        QCOMPARE(receivedOn, QThread::currentThread());
        QCOMPARE(received, FakeDevice::successList({QVariantMap {{"ID", 0}, {"Name", "A"}}}));
    }

    // A second request for the receiver's cross-device information while
    // one waits is refused without touching the marks: the profile read
    // queued in between stays the newest and is served.
    void crossInfoIsQueuedOnce()
    {
        LogCapture capture;
        occupyWorker();
        m_engine->setReadMsCrossInfo();
        m_engine->setReadConfigInfo();
        m_engine->setReadMsCrossInfo();
        m_device->release("getCurConfig");
        settle();

        QCOMPARE(capture.texts(QtDebugMsg).count("ReadDataHandler::setReadMsCrossInfo ignored, task already queued"),
                 1);
        QCOMPARE(pageSignals(), (QStringList {"current", "config"}));
    }

    void writeTaskByWriteType_data()
    {
        QTest::addColumn<int>("writeType");
        QTest::addColumn<bool>("queued");
        QTest::newRow("cloud") << 0 << true;
        QTest::newRow("local file") << 1 << true;
        QTest::newRow("unknown") << 2 << false;
    }

    // A queued profile write marks the newest kind and is served: a device
    // with nothing to write says so. An unknown write type queues nothing.
    void writeTaskByWriteType()
    {
        QFETCH(int, writeType);
        QFETCH(bool, queued);

        occupyWorker();
        m_engine->setReadConfigInfo();
        m_engine->setWriteTask({{"sleepTime", QVariantMap()}}, writeType);
        m_device->release("getCurConfig");
        settle();

        QCOMPARE(m_log->count("writeDataError"), queued ? 1 : 0);
        QCOMPARE(m_log->count("config"), queued ? 0 : 1);
    }

    // Paused, the worker finishes the request in service and serves nothing
    // more while requests keep coming. Resuming forgets the page reads that
    // waited; the profile selection and the profile write asked for
    // meanwhile are still served.
    void pauseAndResume()
    {
        occupyWorker();
        m_engine->setStopTask(true);
        m_engine->setReadConfigInfo();
        m_engine->setWriteCurConfigInfo(3);
        m_engine->setWriteLocalConfig({{"sleepTime", QVariantMap()}});
        m_engine->setReadCurConfigInfo();
        m_device->release("getCurConfig");
        QTRY_COMPARE(m_log->count("current"), 1);
        QTest::qWait(100);
        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"});

        m_engine->setStopTask(false);
        settle();
        QCOMPARE(deviceCalls(), (QStringList {"getCurConfig", "setCurConfig"}));
        QCOMPARE(m_device->callsOf("setCurConfig").at(0).arguments, QVariantList {3});
        // The profile write was served too: this device has nothing to take.
        QCOMPARE(pageSignals(), (QStringList {"current", "writeDataError"}));

        // Resuming while not paused forgets the waiting reads all the same.
        occupyWorker();
        m_engine->setReadConfigInfo();
        m_engine->setStopTask(false);
        m_device->release("getCurConfig");
        settle();
        QCOMPARE(m_log->count("config"), 0);
    }

    void stopServiceEndsAfterTheRequestInService()
    {
        occupyWorker();
        m_engine->setReadConfigInfo();
        m_engine->stopService();
        m_device->release("getCurConfig");
        QVERIFY(m_engine->wait(2000));
        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"});
        QTRY_COMPARE(pageSignals(), QStringList {"current"});
    }

    // At the real pause step: the worker ends when its current step is over.
    void deletingAPausedEngineWaitsOneStepAtMost()
    {
        m_engine->setStopTask(true);
        QTest::qWait(50);
        QElapsedTimer timer;
        timer.start();
        m_engine.reset();
        QVERIFY2(timer.elapsed() <= DataEngineTiming::DefaultPausedStepMs + 100,
                 qPrintable(QString::number(timer.elapsed())));
    }

    // At the real pause: served requests are 5 ms apart; displaced ones cost
    // nothing, so a burst of them clears at once.
    void pauseBetweenRequests()
    {
        occupyWorker();
        for (int i = 0; i < 3; ++i)
            m_engine->setReadCurConfigInfo();
        for (int i = 0; i < 100; ++i)
            m_engine->setReadConfigInfo();
        m_engine->setReadTypeAsGetRemapConfig();
        m_device->release("getCurConfig");
        settle();

        const QList<FakeDevice::Call> log = m_device->callLog();
        QList<qint64> served;
        for (const FakeDevice::Call& call : log) {
            if (call.operation != "getDeviceInfo")
                served.append(call.atMs);
        }
        QCOMPARE(served.size(), 5); // the first, three more of type 16, then 15
        for (int i = 1; i < 4; ++i)
            QVERIFY(served.at(i) - served.at(i - 1) >= DataEngineTiming::DefaultRequestPauseMs);
        QVERIFY2(served.at(4) - served.at(3) < 100 * DataEngineTiming::DefaultRequestPauseMs / 2,
                 qPrintable(QString::number(served.at(4) - served.at(3))));
    }

    // Before any device: every request is taken and dropped without a device
    // call; a profile read says there is no device.
    void requestsWithoutADevice()
    {
        ReadDataHandler engine;
        SignalLog log;
        log.watch(&engine, &ReadDataHandler::emitConfigInfoChanged, "config");
        log.watch(&engine, &ReadDataHandler::emitCurConfigInfoChanged, "current");
        log.watch(&engine, &ReadDataHandler::readDataError, "readDataError");
        log.watch(&engine, &ReadDataHandler::writeDataError, "writeDataError");
        engine.start();
        engine.setReadConfigInfo();
        engine.setReadCurConfigInfo();
        engine.setWriteCurConfigInfo(1);
        engine.setWriteLocalConfig({{"sleepTime", QVariantMap()}});
        engine.getDeviceData("file");
        QTRY_COMPARE(log.names(), (QStringList {"writeDataError", "readDataError"}));
        QCOMPARE(log.arguments("readDataError").at(0).at(0).toString(), NoDevice);
        QCOMPARE(log.arguments("writeDataError").at(0).at(0).toString(), NoDevice);
        QVERIFY(!engine.getDevice());
    }

    // The device goes away while a request is in service and more wait: the
    // release returns once the call in progress is over, nothing queued
    // reaches the device, and those waiting for a profile hear of it.
    // Afterwards requests meet no device. (Run under AddressSanitizer: any
    // later call would touch the deleted object.)
    void releasingTheDevice()
    {
        m_device->hold("getConfigInfo");
        m_engine->setReadConfigInfo();
        QVERIFY(m_device->waitUntilHeld("getConfigInfo"));
        m_engine->setReadCurConfigInfo();
        m_engine->setWriteCurConfigInfo(1);
        m_engine->getDeviceData("export");
        m_engine->setWriteLocalConfig({{"sleepTime", QVariantMap()}});

        std::thread finishCall([this] {
            QThread::msleep(100);
            m_device->release("getConfigInfo");
        });
        QElapsedTimer timer;
        timer.start();
        m_engine->setDevice(nullptr);
        const qint64 waited = timer.elapsed();
        finishCall.join();
        QVERIFY2(waited >= 90, qPrintable(QString::number(waited)));
        QCOMPARE(deviceCalls(), QStringList {"getConfigInfo"});
        m_device.reset();

        QCOMPARE(m_log->arguments("readDataError"), QList<QVariantList> {{"The device was disconnected."}});
        QCOMPARE(m_log->arguments("writeDataError"), QList<QVariantList> {{"The device was disconnected."}});
        QVERIFY(!m_engine->getDevice());

        m_engine->setReadConfigInfo();
        m_engine->setReadCurConfigInfo();
        m_engine->setWriteCurConfigInfo(1);
        m_engine->getDeviceData("later");
        QTRY_COMPARE(m_log->count("readDataError"), 2);
        QCOMPARE(m_log->arguments("readDataError").last().at(0).toString(), NoDevice);
        QCOMPARE(pageSignals(), QStringList {"writeDataError"});
        m_device = std::make_unique<FakeDevice>(); // for cleanup
    }

    // A device that is no longer the current one but still in use by the
    // request in service: releasing it waits for that request, and leaves
    // the current device and its queue alone.
    void releasingADeviceStillInService()
    {
        FakeDevice next;
        next.setInfo({{"DeviceType", 2}});
        m_device->hold("getConfigInfo");
        m_engine->setReadConfigInfo();
        QVERIFY(m_device->waitUntilHeld("getConfigInfo"));
        m_engine->setDevice(&next);
        m_engine->setReadCurConfigInfo();

        std::thread finishCall([this] {
            QThread::msleep(100);
            m_device->release("getConfigInfo");
        });
        m_engine->releaseDevice(m_device.get());
        finishCall.join();
        QCOMPARE(m_engine->getDevice(), &next);
        QTRY_COMPARE(next.callCount("getCurConfig"), 1);
        QCOMPARE(deviceCalls(), QStringList {"getConfigInfo"});
        m_engine->setDevice(nullptr);
    }

    // The configuration translator's profile read goes through the queue
    // beside the pages' reads and displaces none of them.
    void translatorReadLeavesPageReadsAlone()
    {
        occupyWorker();
        m_engine->setReadConfigInfo();
        m_engine->getDeviceData("export");
        m_device->release("getCurConfig");
        settle(1);
        QCOMPARE(pageSignals(), (QStringList {"current", "config"}));
    }
};

TAVIX_TEST_MAIN(TestReadDataHandler)
#include "tst_readdatahandler.moc"
