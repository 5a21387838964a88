#include "TestMain.h"

#include "AreaMoves.h"
#include "DeviceTakenElsewhere.h"
#include "DeviceTestAccess.h"
#include "EngineUnderTest.h"
#include "GuiExchangeCheck.h"
#include "LogCapture.h"
#include "MacroMaps.h"
#include "OpenedKeyboard.h"
#include "RequestsAnswered.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadEntry.h"
#include "dataengine/TaskEffects.h"
#include "dataengine/TaskType.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>
#include <optional>
#include <thread>

namespace {

// The word of a keyboard profile's settings page that holds its sleep time.
constexpr quint32 SleepWord = 0x30;

using Request = void (*)(ReadDataHandler&);

// What the pages ask for in these tests, by a short name: the task type,
// and the layer of a key list.
const QHash<QString, Request>& requests()
{
    static const QHash<QString, Request> byName {
        {"keys/1", [](ReadDataHandler& e) { e.setReadKeyInfoList({}, 1); }},
        {"keys/2", [](ReadDataHandler& e) { e.setReadKeyInfoList({}, 2); }},
        {"keys/3", [](ReadDataHandler& e) { e.setReadKeyInfoList({}, 3); }},
        {"dpiKeys/3", [](ReadDataHandler& e) { e.setReadDPIKeyList({}, 3); }},
        {"2", [](ReadDataHandler& e) { e.setDynamicLightList(); }},
        {"3", [](ReadDataHandler& e) { e.setFixedLightList(); }},
        {"6", [](ReadDataHandler& e) { e.setReadTypeAsGetMacros({1}); }},
        {"14", [](ReadDataHandler& e) { e.setReadConfigInfo(); }},
        {"15", [](ReadDataHandler& e) { e.setReadTypeAsGetRemapConfig(); }},
        {"16", [](ReadDataHandler& e) { e.setReadCurConfigInfo(); }},
        {"17", [](ReadDataHandler& e) { e.setWriteCurConfigInfo(2); }},
        {"18", [](ReadDataHandler& e) { e.setReadTypeToGetCurLightModel(); }},
        {"19", [](ReadDataHandler& e) { e.setReadTypeToGetFixedCustomLightNum(); }},
        {"20", [](ReadDataHandler& e) { e.setReadCurDPIListInfo(); }},
        {"31", [](ReadDataHandler& e) { e.setReadTypeAsGetDgCurLightModel(0); }},
        {"42", [](ReadDataHandler& e) { e.setReadMsCrossInfo(); }},
    };
    return byName;
}

// A device whose report decoders ask for a read.
class AskingDevice : public FakeDevice
{
public:
    using FakeDevice::requestRead;
};

const QString NoDevice = QStringLiteral("No device is connected.");
const QString Disconnected = QStringLiteral("The device was disconnected.");

} // namespace

// The request queue and its worker: which requests are served, which are
// displaced, what their readers emit, and how pausing, stopping and
// releasing the device treat what is queued.
class TestReadDataHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineUnderTest> m_fixture;

    FakeDevice& device() { return m_fixture->device; }
    ReadDataHandler& engine() { return m_fixture->engine; }
    SignalLog& log() { return m_fixture->log; }

    // The device calls the requests made, leaving out the identity reads.
    QStringList deviceCalls()
    {
        QStringList calls = device().calls();
        calls.removeAll(QStringLiteral("getDeviceInfo"));
        return calls;
    }

    // Holds the worker in a request for the current profile until the
    // test lets getCurConfig go.
    void occupyWorker()
    {
        device().hold("getCurConfig");
        engine().setReadCurConfigInfo();
        QVERIFY(device().waitUntilHeld("getCurConfig"));
    }

    void ask(const QStringList& names)
    {
        for (const QString& name : names)
            requests().value(name)(engine());
    }

private slots:
    void init() { m_fixture = std::make_unique<EngineUnderTest>(); }
    void cleanup() { m_fixture.reset(); }

    // Requests queued while the worker is busy, then served: which reach the
    // device and which answer.
    void newestRequestWins_data()
    {
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("emitted");

        QTest::newRow("of three kinds the last") << QStringList {"2", "18", "20"} << QStringList {"getDPIListInfo"}
                                                 << QStringList {"emitCurDPIListInfoChanged"};
        QTest::newRow("the same read twice: read once")
            << QStringList {"20", "20"} << QStringList {"getDPIListInfo"} << QStringList {"emitCurDPIListInfoChanged"};
        QTest::newRow("key lists: the newer layer")
            << QStringList {"keys/1", "keys/2"} << QStringList {"getKeyInfoList"}
            << QStringList {"emitKeyInfoListChanged"};
        QTest::newRow("key list, then DPI key list of the same layer")
            << QStringList {"keys/3", "dpiKeys/3"} << QStringList {"getDPIKeyInfoList"}
            << QStringList {"emitDPIKeyInfoListChanged"};
        QTest::newRow("a profile selection displaces a waiting read and is served")
            << QStringList {"14", "17"} << QStringList {"setCurConfig"} << QStringList();
        QTest::newRow("fixed lighting is served even when displaced")
            << QStringList {"2", "3", "20"} << QStringList {"getCustomLightModelInfo", "getDPIListInfo"}
            << QStringList {"emitFixedLightListChanged", "emitCurDPIListInfoChanged"};
        QTest::newRow("a kind that marks nothing displaces nothing")
            << QStringList {"14", "16"} << QStringList {"getConfigInfo", "getCurConfig"}
            << QStringList {"emitConfigInfoChanged", "emitCurConfigInfoChanged"};
        QTest::newRow("the mark stays with the last kind that set it")
            << QStringList {"15", "16", "14", "16"} << QStringList {"getConfigInfo", "getCurConfig"}
            << QStringList {"emitConfigInfoChanged", "emitCurConfigInfoChanged"};
    }

    void newestRequestWins()
    {
        QFETCH(QStringList, queued);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, emitted);

        occupyWorker();
        ask(queued);
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());

        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"} + calls);
        QCOMPARE(log().names(), QStringList {"emitCurConfigInfoChanged"} + emitted);
    }

    // A request queued while a reader talks to the device: the reader keeps
    // a result that is no longer wanted.
    void newerRequestDuringTheCall_data()
    {
        QTest::addColumn<QString>("inService");
        QTest::addColumn<QString>("heldCall");
        QTest::addColumn<QString>("queued");
        QTest::addColumn<QStringList>("emitted");

        QTest::newRow("another kind") << "14"
                                      << "getConfigInfo"
                                      << "15" << QStringList {"emitRemapConfigChanged"};
        QTest::newRow("the same kind again") << "14"
                                             << "getConfigInfo"
                                             << "14" << QStringList {"emitConfigInfoChanged", "emitConfigInfoChanged"};
        QTest::newRow("another layer") << "keys/1"
                                       << "getKeyInfoList"
                                       << "keys/2" << QStringList {"emitKeyInfoListChanged"};
    }

    void newerRequestDuringTheCall()
    {
        QFETCH(QString, inService);
        QFETCH(QString, heldCall);
        QFETCH(QString, queued);
        QFETCH(QStringList, emitted);

        device().hold(heldCall);
        ask({inService});
        QVERIFY(device().waitUntilHeld(heldCall));
        ask({queued});
        device().release(heldCall);
        QVERIFY(m_fixture->settle());

        QCOMPARE(log().names(), emitted);
        if (heldCall == "getKeyInfoList")
            QCOMPARE(device().callsOf(heldCall).at(1).arguments, (QVariantList {QVariantList(), 2}));
    }

    void resultsArriveOnTheGuiThread()
    {
        QThread* receivedOn = nullptr;
        connect(&engine(), &ReadDataHandler::emitConfigInfoChanged, this,
                [&] { receivedOn = QThread::currentThread(); });
        engine().setReadConfigInfo();
        QTRY_VERIFY(receivedOn);
        QCOMPARE(receivedOn, QThread::currentThread());
    }

    // A second request for the receiver's cross-device information while
    // one waits, or is in service, is refused without touching the marks:
    // the request queued in between stays the newest and is served.
    void crossInfoIsQueuedOnce()
    {
        LogCapture capture;
        occupyWorker();
        engine().setReadMsCrossInfo();
        engine().setReadConfigInfo();
        engine().setReadMsCrossInfo();
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());
        QCOMPARE(log().names(), (QStringList {"emitCurConfigInfoChanged", "emitConfigInfoChanged"}));

        device().hold("getDeviceRFBuffer");
        engine().setReadMsCrossInfo();
        QVERIFY(device().waitUntilHeld("getDeviceRFBuffer"));
        engine().setReadMsCrossInfo();
        device().release("getDeviceRFBuffer");
        QVERIFY(m_fixture->settle());
        QCOMPARE(log().count("emitGetMsCrossInfoChanged"), 1);
        QCOMPARE(capture.texts(QtDebugMsg).count("ReadDataHandler::setReadMsCrossInfo ignored, task already queued"),
                 2);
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
        engine().setReadConfigInfo();
        engine().setWriteTask({{"sleepTime", QVariantMap()}}, writeType);
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());

        QCOMPARE(log().count("writeDataError"), queued ? 1 : 0);
        QCOMPARE(log().count("emitConfigInfoChanged"), queued ? 0 : 1);
    }

    // Paused, the worker finishes the request in service and serves nothing
    // more while requests keep coming. Resuming forgets the page reads that
    // waited; the profile selection and the profile write asked for
    // meanwhile are still served.
    void pauseAndResume()
    {
        occupyWorker();
        engine().setStopTask(true);
        engine().setReadConfigInfo();
        engine().setWriteCurConfigInfo(3);
        engine().setWriteLocalConfig({{"sleepTime", QVariantMap()}});
        engine().setReadCurConfigInfo();
        device().release("getCurConfig");
        QTRY_COMPARE(log().count("emitCurConfigInfoChanged"), 1);
        QTest::qWait(100);
        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"});

        engine().setStopTask(false);
        QVERIFY(m_fixture->settle());
        QCOMPARE(deviceCalls(), (QStringList {"getCurConfig", "setCurConfig"}));
        QCOMPARE(device().callsOf("setCurConfig").at(0).arguments, QVariantList {3});
        // The profile write was served too: this device has nothing to take.
        QCOMPARE(log().names(), (QStringList {"emitCurConfigInfoChanged", "writeDataError", "profileWriteEnded"}));

        // Resuming while not paused forgets the waiting reads all the same.
        occupyWorker();
        engine().setReadConfigInfo();
        engine().setStopTask(false);
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());
        QCOMPARE(log().count("emitConfigInfoChanged"), 0);
    }

    void stopServiceEndsAfterTheRequestInService()
    {
        occupyWorker();
        engine().setReadConfigInfo();
        engine().stopService();
        device().release("getCurConfig");
        QVERIFY(engine().wait(2000));
        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"});
        QTRY_COMPARE(log().names(), QStringList {"emitCurConfigInfoChanged"});
    }

    // A paused or idle worker sleeps until it is woken: deleting it ends it at once.
    void deletingAPausedEngineEndsAtOnce()
    {
        auto engine = std::make_unique<ReadDataHandler>();
        engine->start();
        engine->setStopTask(true);
        QTest::qWait(50);
        QElapsedTimer timer;
        timer.start();
        engine.reset();
        QVERIFY2(timer.elapsed() <= 100, qPrintable(QString::number(timer.elapsed())));
    }

    // At the real pause: served requests are 5 ms apart; displaced ones cost
    // nothing, so a burst of them clears at once.
    void pauseBetweenRequests()
    {
        occupyWorker();
        engine().setReadCurConfigInfo();
        engine().setWASDShake(1);
        engine().setWASDShake(2);
        for (int i = 0; i < 100; ++i)
            engine().setReadConfigInfo();
        engine().setReadTypeAsGetRemapConfig();
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());

        QList<qint64> served;
        for (const FakeDevice::Call& call : device().callLog()) {
            if (call.operation != "getDeviceInfo")
                served.append(call.atMs);
        }
        QCOMPARE(served.size(), 5); // the first, a read of type 16, two writes, then 15
        for (int i = 1; i < 4; ++i)
            QVERIFY(served.at(i) - served.at(i - 1) >= DataEngineTiming::DefaultRequestPauseMs);
        QVERIFY2(served.at(4) - served.at(3) < 100 * DataEngineTiming::DefaultRequestPauseMs / 2,
                 qPrintable(QString::number(served.at(4) - served.at(3))));
    }

    // Before any device: every request is taken and dropped without a device
    // call; a profile read or write says there is no device.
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
    // release returns at once, the device is told free once the call in
    // progress is over, nothing queued reaches the device, and those waiting
    // for a write or a profile hear of it.
    // Afterwards requests meet no device. (Run under AddressSanitizer: any
    // later call would touch the deleted object.)
    void releasingTheDevice()
    {
        auto released = std::make_unique<FakeDevice>();
        released->setInfo({{"DeviceType", 2}});
        engine().setDevice(released.get());
        released->hold("getConfigInfo");
        engine().setReadConfigInfo();
        QVERIFY(released->waitUntilHeld("getConfigInfo"));
        engine().setReadCurConfigInfo();
        engine().setWriteCurConfigInfo(1);
        engine().getDeviceData("export");
        engine().setWriteLocalConfig({{"sleepTime", QVariantMap()}});

        QList<BaseDevice*> freed;
        connect(&engine(), &ReadDataHandler::deviceFreed, this, [&freed](BaseDevice* device) { freed << device; });
        QElapsedTimer timer;
        timer.start();
        engine().setDevice(nullptr);
        QVERIFY2(timer.elapsed() < 50, qPrintable(QString::number(timer.elapsed())));
        released->release("getConfigInfo");
        QTRY_COMPARE(freed, QList<BaseDevice*> {released.get()});
        QStringList calls = released->calls();
        calls.removeAll("getDeviceInfo");
        QCOMPARE(calls, QStringList {"getConfigInfo"});
        released.reset();

        QCOMPARE(log().arguments("readDataError"), QList<QVariantList> {{Disconnected}});
        QCOMPARE(log().arguments("writeDataError"), QList<QVariantList> {{Disconnected}});
        QCOMPARE(log().arguments("forwardedWriteError"), QList<QVariantList> {{Disconnected}});
        QVERIFY(!engine().getDevice());

        log().clear();
        engine().setReadConfigInfo();
        engine().setReadCurConfigInfo();
        engine().setWriteCurConfigInfo(1);
        engine().getDeviceData("later");
        QTRY_COMPARE(log().names(), QStringList {"readDataError"});
        QCOMPARE(log().arguments("readDataError").at(0).at(0).toString(), NoDevice);
    }

    // Requests belong to the device they were made for: after a switch the
    // new device receives none of them, and the write is reported failed.
    void requestsBelongToTheirDevice()
    {
        FakeDevice other;
        other.setInfo({{"DeviceType", 1}});
        occupyWorker();
        engine().setWriteCurConfigInfo(2);
        engine().setReadConfigInfo();
        engine().setDevice(&other);
        device().release("getCurConfig");
        QTRY_COMPARE(log().arguments("forwardedWriteError").size(), 1);
        QTest::qWait(50);
        QStringList calls = other.calls();
        calls.removeAll("getDeviceInfo");
        QCOMPARE(calls, QStringList());
        QCOMPARE(deviceCalls(), QStringList {"getCurConfig"});
        engine().setDevice(&device());
    }

    // A device that is no longer the current one but still in use by the
    // request in service: releasing it returns at once, saying so, and the
    // engine tells when that request is done with it. The current device
    // and its queue are left alone.
    void releasingADeviceStillInService()
    {
        FakeDevice next;
        next.setInfo({{"DeviceType", 2}});
        device().hold("getConfigInfo");
        engine().setReadConfigInfo();
        QVERIFY(device().waitUntilHeld("getConfigInfo"));
        engine().setDevice(&next);
        engine().setReadCurConfigInfo();

        QList<BaseDevice*> freed;
        connect(&engine(), &ReadDataHandler::deviceFreed, this, [&freed](BaseDevice* device) { freed << device; });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!engine().releaseDevice(&device()));
        QVERIFY(clock.elapsed() < 50);
        QTest::qWait(50);
        QVERIFY(freed.isEmpty());
        device().release("getConfigInfo");
        QTRY_COMPARE(freed, QList<BaseDevice*> {&device()});
        QVERIFY(engine().releaseDevice(&device()));
        QCOMPARE(engine().getDevice(), &next);
        QTRY_COMPARE(next.callCount("getCurConfig"), 1);
        QCOMPARE(deviceCalls(), QStringList {"getConfigInfo"});
        engine().setDevice(nullptr);
    }

    // A read a device's report decoder asks for runs on the worker; its
    // answer goes out on the device's own thread.
    void devicesOwnReadsRunOnTheWorker()
    {
        AskingDevice asking;
        engine().setDevice(&asking);
        QThread* ranOn = nullptr;
        QSignalSpy names(&asking, &BaseDevice::emitConfigChange);
        asking.requestRead(
            [&ranOn] {
                ranOn = QThread::currentThread();
                return QVariantMap {{"ConfigName", "Second"}};
            },
            &BaseDevice::emitConfigChange, RequestEffect::readDevice());
        QTRY_COMPARE(names.count(), 1);
        QCOMPARE(ranOn, static_cast<QThread*>(&engine()));
        QCOMPARE(names.first().first().toMap().value("ConfigName").toString(), QString("Second"));
        engine().releaseDevice(&asking);
    }

    // The overview's read is served in turn: a newer page read does not
    // displace it, and it displaces none. Made for a device that is not the
    // current one, it reads nothing and answers that it failed.
    void overviewReadIsServedInTurn()
    {
        OverviewReadPlan plan;
        plan.requestId = 7;
        plan.dpi = true;
        occupyWorker();
        ask({"14"});
        engine().setReadOverviewInfo(&device(), plan);
        ask({"18"});
        engine().setReadOverviewInfo(&device(), plan);
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());
        QCOMPARE(deviceCalls(), (QStringList {"getCurConfig", "getDPIListInfo", "getCurLightModel", "getDPIListInfo"}));
        QCOMPARE(log().names(),
                 (QStringList {"emitCurConfigInfoChanged", "emitOverviewInfoChanged", "emitCurLightModelChanged",
                               "emitOverviewInfoChanged"}));
        const QVariantMap answer = log().arguments("emitOverviewInfoChanged").at(0).at(0).toMap();
        QCOMPARE(answer.value("code").toString(), QString("1"));
        QCOMPARE(OverviewReads::requestId(answer), 7);
        QCOMPARE(answer.value("DataMap").toMap().keys(), QStringList {"getDPIListInfo"});

        FakeDevice other;
        log().clear();
        device().clearCalls();
        engine().setReadOverviewInfo(&other, plan);
        QTRY_COMPARE(log().names(), QStringList {"emitOverviewInfoChanged"});
        QCOMPARE(log().arguments("emitOverviewInfoChanged").at(0).at(0).toMap().value("code").toString(), QString("0"));
        QCOMPARE(other.callCount("getDPIListInfo"), 0);
        QCOMPARE(deviceCalls(), QStringList());
    }

    // A listed device that is not the page's, or no longer is, has its own
    // requests served on the worker, on itself; the page's requests for it
    // are still dropped when the page moves on. Releasing it drops what it
    // still has queued.
    void ownRequestsOfEveryServedDevice_data()
    {
        QTest::addColumn<bool>("wasPageDevice");
        QTest::newRow("never the page's device") << false;
        QTest::newRow("the page's device before") << true;
    }
    void ownRequestsOfEveryServedDevice()
    {
        QFETCH(bool, wasPageDevice);
        AskingDevice listed;
        listed.setInfo({{"DeviceType", 1}});
        engine().serveDevice(&listed);
        if (wasPageDevice) {
            engine().setDevice(&listed);
            engine().setDevice(&device());
        }
        QList<QThread*> ranOn;
        QSignalSpy names(&listed, &BaseDevice::emitConfigChange);
        const auto askName = [&listed, &ranOn] {
            listed.requestRead(
                [&listed, &ranOn] {
                    ranOn.append(QThread::currentThread());
                    return QVariantMap {{"ConfigName", listed.getConfigName(2)}};
                },
                &BaseDevice::emitConfigChange, RequestEffect::readDevice());
        };
        askName();
        QTRY_COMPARE(names.count(), 1);
        QCOMPARE(ranOn, QList<QThread*> {&engine()});
        QCOMPARE(listed.callCount("getConfigName"), 1);
        QCOMPARE(engine().getDevice(), static_cast<BaseDevice*>(&device()));

        // Released while the worker is busy: what it asked for goes unread.
        occupyWorker();
        askName();
        engine().releaseDevice(&listed);
        device().release("getCurConfig");
        QVERIFY(m_fixture->settle());
        QCOMPARE(listed.callCount("getConfigName"), 1);
        QCOMPARE(names.count(), 1);
    }

    // A keyboard's switch asked for by the GUI thread: the call returns at
    // once; the switch and its pause run on the worker, and the answer comes
    // back after them.
    void asynchronousSwitchRunsOnTheWorker()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        SimDevice& sim = keyboard.simDevice();
        engine().serveDevice(&keyboard.device());
        sim.clearWrites();
        QElapsedTimer clock;
        clock.start();
        std::optional<qint64> doneAfter;
        keyboard.device().setCurConfigAsync(2, [&doneAfter, &clock](bool switched) {
            if (switched)
                doneAfter = clock.elapsed();
        });
        QVERIFY2(clock.elapsed() < KeyboardTiming::DefaultProfileSwitchMs / 2,
                 qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(doneAfter.has_value(), 2000);
        QVERIFY(*doneAfter >= KeyboardTiming::DefaultProfileSwitchMs);
        QCOMPARE(keyboard.device().getCurConfigRecord(), 2);
        QVERIFY(!sim.writeThreads().isEmpty());
        QCOMPARE(sim.writesOn(QThread::currentThreadId()), 0);
        engine().releaseDevice(&keyboard.device());
    }

    // What the user asks while the worker reads a list record by record, or
    // a whole profile part by part, is served between two records or parts:
    // a write and a page's read answer before the long read, which then ends
    // as it would have; a list shows what the write left in a record it had
    // read already.
    void userRequestsGoBetweenLongReads_data()
    {
        QTest::addColumn<bool>("wholeProfile");
        QTest::newRow("macro list read") << false;
        QTest::newRow("whole-profile read") << true;
    }
    void userRequestsGoBetweenLongReads()
    {
        QFETCH(bool, wholeProfile);
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        if (!wholeProfile) {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            QVERIFY(keyboard.device().setMacroName(0, QStringLiteral("Before")));
        }
        SimDevice& sim = keyboard.simDevice();
        sim.setExchangeMs(4);
        ReadDataHandler engine;
        engine.setDevice(&keyboard.device());
        engine.start();
        QStringList order;
        QVariantMap macros;
        connect(&engine, &ReadDataHandler::emitReadDeviceData, this, [&order] { order << "profile"; });
        connect(&engine, &ReadDataHandler::emitMacroInfoListChanged, this, [&](const QVariantMap& read) {
            order << "macro list";
            macros = read;
        });
        connect(&engine, &ReadDataHandler::emitCurConfigInfoChanged, this, [&order] { order << "profile number"; });

        const int before = sim.writes().size();
        if (wholeProfile)
            engine.getDeviceData(QString());
        else
            engine.setReadTypeToMacroInfo();
        QTRY_VERIFY(sim.writes().size() > before + 5);
        keyboard.device().askWrite(
            this,
            [wholeProfile](BaseDevice& device) {
                return device.setSleepTime(7) && (wholeProfile || device.setMacroName(0, QStringLiteral("After")));
            },
            [&order](bool written) { order << (written ? "written" : "refused"); },
            RequestEffect::change({"sleepTime", "macro"}));
        engine.setReadCurConfigInfo();
        QTRY_VERIFY2_WITH_TIMEOUT(order.size() == 3, qPrintable(order.join(", ")), 20000);
        QCOMPARE(order, (QStringList {"written", "profile number", wholeProfile ? "profile" : "macro list"}));
        if (!wholeProfile)
            QVERIFY(QJsonDocument::fromVariant(macros).toJson().contains("After"));
        engine.releaseDevice(&keyboard.device());
    }

    // The firmware versions are read after the device has settled a while;
    // the user's write asked meanwhile is served at once, not after the wait.
    void userWriteGoesBeforeTheFirmwareVersionWait()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        ReadDataHandler engine;
        engine.setDevice(&keyboard.device());
        engine.start();
        QStringList order;
        connect(&engine, &ReadDataHandler::emitFwVersionChanged, this, [&order] { order << "versions"; });
        QElapsedTimer clock;
        clock.start();
        engine.setReadTypeToFwVersion();
        QTest::qWait(50);
        std::optional<qint64> writtenAfter;
        keyboard.device().askWrite(
            this, [](BaseDevice& device) { return device.setSleepTime(7); },
            [&](bool written) {
                order << (written ? "written" : "refused");
                writtenAfter = clock.elapsed();
            },
            RequestEffect::change({"sleepTime"}));
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 5000);
        QCOMPARE(order, (QStringList {"written", "versions"}));
        // Well before the wait ends, with room for a checking build's pace.
        QVERIFY2(*writtenAfter < DataEngineTiming::DefaultFwVersionDelayMs * 3 / 4,
                 qPrintable(QString::number(*writtenAfter)));
        QVERIFY(clock.elapsed() >= DataEngineTiming::DefaultFwVersionDelayMs);
        engine.releaseDevice(&keyboard.device());
    }

    // A read served before the user's write but answered after it would put
    // the old value back on the page: it is asked again and answers with the
    // value written.
    void readAskedBeforeAWriteAnswersAfterIt()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        ReadDataHandler engine;
        engine.setDevice(&keyboard.device());
        engine.start();
        {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            QVERIFY(keyboard.device().setSleepTime(5));
        }
        QSignalSpy answers(&engine, &ReadDataHandler::emitKBSetInfoListChanged);

        engine.setReadKBSetInfo();
        QVERIFY(servedUnanswered(engine));
        // The user's change, asked while the read is served.
        bool written = false;
        keyboard.device().askWrite(
            &engine, [](BaseDevice& device) { return device.setSleepTime(10); },
            [&written](bool taken) { written = taken; }, RequestEffect::change({"sleepTime"}));
        QVERIFY(answers.wait(3000));
        QVERIFY(written);
        QVERIFY(requestsAnswered(keyboard.device()));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.at(0).at(0).toMap().value("SleepTime").toInt(), 10);
        engine.releaseDevice(&keyboard.device());
    }

    // The keyboard's own switch sent while the settings read waits on it,
    // its report still undecoded as the answer comes back (another thread
    // took the keyboard as the read let go): the answer is judged after the
    // switch, and only profile 1's sleep time is shown.
    void aReadsAnswerWaitsForTheSwitchSentBeforeIt()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        keyboard.firmware().seedKeyboardProfiles(0, {{SleepWord, QByteArray("\x05\x00\x00\x00", 4)}});
        keyboard.firmware().writeMemory(SimFirmware::keyboardProfilePage(1) + SleepWord, QByteArray("\x2d\x00\x00\x00", 4));
        {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            keyboard.device().getCurConfig();
            QCOMPARE(keyboard.device().getCurConfigRecord(), 0);
        }
        ReadDataHandler engine;
        engine.setDevice(&keyboard.device());
        engine.start();
        QSignalSpy answers(&engine, &ReadDataHandler::emitKBSetInfoListChanged);
        keyboard.holdFromReadOf(SimFirmware::keyboardProfilePage(0) + SleepWord);
        engine.setReadKBSetInfo();
        QTRY_VERIFY(keyboard.simDevice().requestsWaiting() > 0);
        keyboard.pressProfileButton(1);
        QTRY_VERIFY(DeviceTestAccess::reportsWaiting(keyboard.device()));

        keyboard.simDevice().holdRequests(false);
        QVERIFY(servedUnanswered(engine));
        {
            const DeviceTakenElsewhere taken(keyboard.device());
            QCoreApplication::processEvents();
            QVERIFY2(answers.isEmpty(), "the answer was taken before the switch sent before it was decoded");
        }

        QTRY_COMPARE(answers.count(), 1);
        QVERIFY(requestsAnswered(keyboard.device()));
        QCOMPARE(keyboard.device().getCurConfigRecord(), 1);
        QCOMPARE(answers.at(0).at(0).toMap().value("SleepTime").toInt(), 45);
        QCOMPARE(answers.count(), 1);
        engine.releaseDevice(&keyboard.device());
    }

    // What moves the device object while a page's read is served, its
    // answer not yet taken, leaves the answer stale: the read is asked again
    // where the object is, and only that answer is shown.
    void aReadTheDeviceMovedUnderIsReadAgain_data() { AreaMoves::addRows(); }
    void aReadTheDeviceMovedUnderIsReadAgain()
    {
        QFETCH(int, move);
        AreaMoves mouse;
        QVERIFY(mouse.open());
        ReadDataHandler engine;
        engine.setDevice(&mouse.device());
        engine.start();
        QSignalSpy answers(&engine, &ReadDataHandler::emitCurDPIListInfoChanged);

        engine.setReadCurDPIListInfo();
        QVERIFY(servedUnanswered(engine));
        mouse.apply(move);
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(AreaMoves::levelsOf(answers.at(0).at(0).toMap()), AreaMoves::levelsAfter(move));
        QVERIFY(requestsAnswered(mouse.device()));
        QCOMPARE(answers.count(), 1);
        engine.releaseDevice(&mouse.device());
    }

    // The read a move makes stale is asked again, and the page reloads on
    // the move's announcement: the two are one read, whichever comes
    // first, while the other waits or is served where the device is.
    void aReadAskedAgainAndAReloadAreOneRead_data()
    {
        QTest::addColumn<bool>("reloadServed");
        QTest::addColumn<bool>("reloadFirst");
        QTest::newRow("the reload served as the answer asks again") << true << true;
        QTest::newRow("the reload waiting as the answer asks again") << false << true;
        QTest::newRow("the reload asked while the read asked again waits") << false << false;
    }
    void aReadAskedAgainAndAReloadAreOneRead()
    {
        QFETCH(bool, reloadServed);
        QFETCH(bool, reloadFirst);
        device().setAnswer("getDPIListInfo", FakeDevice::success({{"DPIListX", QVariantList {400}}}));
        device().setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 1}}));
        QSignalSpy answers(&engine(), &ReadDataHandler::emitCurDPIListInfoChanged);
        engine().setReadCurDPIListInfo();
        QVERIFY(servedUnanswered(engine()));
        {
            const GuiExchangeCheck::TestOwnExchanges moving;
            device().getCurConfig();
        }

        // The worker kept inside the reload, or inside a read before it.
        const QString keptIn = reloadServed ? "getDPIListInfo" : "getCurConfig";
        device().hold(keptIn);
        if (!reloadServed)
            engine().setReadCurConfigInfo();
        if (reloadFirst)
            engine().setReadCurDPIListInfo();
        QVERIFY(device().waitUntilHeld(keptIn));
        QTest::qWait(50);
        if (!reloadFirst)
            engine().setReadCurDPIListInfo();
        device().release(keptIn);
        QTRY_COMPARE(answers.count(), 1);
        QTest::qWait(100);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(device().callCount("getDPIListInfo"), 2);
    }

    // The same for a write asked of the engine: the preset read served
    // before the user chose a preset is not shown over the choice; the
    // write's notice, on which the page reads the preset back, still comes.
    void readAskedBeforeAnEngineWriteIsNotShownAfterIt()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        ReadDataHandler engine;
        engine.setDevice(&keyboard.device());
        engine.start();
        QSignalSpy presets(&engine, &ReadDataHandler::emitGetGlobalRTConfigID);
        QSignalSpy written(&engine, &ReadDataHandler::emitSetGlobalRTConfigID);

        engine.setReadTypeAsGetGlobalRTConfigID();
        QVERIFY(servedUnanswered(engine));
        engine.setReadTypeAsSetGlobalRTConfigID(1);
        QVERIFY(written.wait(3000));
        QVERIFY(requestsAnswered(keyboard.device()));
        QCOMPARE(presets.count(), 0);
        QCOMPARE(written.count(), 1);
        engine.releaseDevice(&keyboard.device());
    }

    // Every reader whose value the user can write: served before the user's
    // write, it answers with the value written, once. A read displaced
    // meanwhile is dropped, unless its kind is served whatever is newer;
    // the macro read shows its progress once and ends it either way.
    void readsAskedBeforeAWriteAnswerWhatWasWritten_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<bool>("displaced");
        QTest::addColumn<QStringList>("emitted");
        // Where the answer carries the value (empty: it is the whole answer).
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("shown");

        const QVariantMap oldModes = FakeDevice::successList({QVariantMap {{"ID", 8}}});
        const QVariantMap newModes = FakeDevice::successList({QVariantMap {{"ID", 8}}, QVariantMap {{"ID", 9}}});
        const QVariantMap oldMacro {{"code", 1}, {"Name", "Old"}};
        const QVariantMap newMacro {{"code", 1}, {"Name", "New"}};
        const QStringList progress {"readProgressChanged", "readProgressChanged", "readProgressChanged"};
        const QVariantMap oldMode = FakeDevice::success({{"Mode", 1}});
        const QVariantMap newMode = FakeDevice::success({{"Mode", 2}});

        QTest::newRow("custom light count") << "19"
                                            << "getFixedCustomLightNum" << QVariant(4) << QVariant(6) << false
                                            << QStringList {"emitFixedCustomLightNum"} << QString() << QVariant(6);
        QTest::newRow("fixed light list")
            << "3"
            << "getCustomLightModelInfo" << QVariant(oldModes) << QVariant(newModes) << false
            << QStringList {"emitFixedLightListChanged"} << QString() << QVariant(newModes);
        QTest::newRow("fixed light list, displaced")
            << "3"
            << "getCustomLightModelInfo" << QVariant(oldModes) << QVariant(newModes) << true
            << QStringList {"emitConfigInfoChanged", "emitFixedLightListChanged"} << QString() << QVariant(newModes);
        QTest::newRow("macros") << "6"
                                << "getMacro" << QVariant(oldMacro) << QVariant(newMacro) << false
                                << progress + QStringList {"emitGetMacros"} << "DataList"
                                << QVariant(QVariantList {newMacro});
        QTest::newRow("macros, displaced")
            << "6"
            << "getMacro" << QVariant(oldMacro) << QVariant(newMacro) << true
            << progress + QStringList {"emitConfigInfoChanged"} << QString() << QVariant();
        QTest::newRow("receiver cross information")
            << "42"
            << "getDeviceArray" << QVariant::fromValue(QVector<int> {1, 2}) << QVariant::fromValue(QVector<int> {2, 1})
            << false << QStringList {"emitGetMsCrossInfoChanged"} << "deviceArray" << QVariant(QVariantList {2, 1});
        QTest::newRow("station light mode") << "31"
                                            << "getDgCurLightModel" << QVariant(oldMode) << QVariant(newMode) << false
                                            << QStringList {"emitGetDgCurLightModel"} << QString() << QVariant(newMode);
    }

    void readsAskedBeforeAWriteAnswerWhatWasWritten()
    {
        QFETCH(QString, request);
        QFETCH(QString, operation);
        QFETCH(QVariant, before);
        QFETCH(QVariant, after);
        QFETCH(bool, displaced);
        QFETCH(QStringList, emitted);
        QFETCH(QString, key);
        QFETCH(QVariant, shown);

        device().setAnswer(operation, before);
        ask({request});
        QVERIFY(servedUnanswered(engine()));
        // What a write of the user's on this thread counts.
        device().setAnswer(operation, after);
        device().noteUserWrite();
        if (displaced)
            ask({"14"});
        QCoreApplication::processEvents();
        QVERIFY(m_fixture->settle());

        QCOMPARE(log().names(), emitted);
        const QString signal = emitted.last();
        if (shown.isValid()) {
            QVariant answer = log().arguments(signal).at(0).at(0);
            // A list a page builds its changes from also says where it was read.
            if (answer.toMap().contains(ReadEntry::Key)) {
                QVariantMap read = answer.toMap();
                read.remove(ReadEntry::Key);
                answer = read;
            }
            QCOMPARE(key.isEmpty() ? answer : answer.toMap().value(key), shown);
        }
        const QList<QVariantList> percents = log().arguments("readProgressChanged");
        if (!percents.isEmpty())
            QCOMPARE(percents.last().at(0).toInt(), 100);
    }

    // The same on a keyboard, where the user's macro edit is a write on the
    // GUI thread: the export saves the macro as edited, and its progress is
    // shown once.
    void macroExportAskedBeforeAnEditSavesTheEdit()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        KeyBoard& device = keyboard.device();
        const auto tap = [](int code) { return QVariantList {MacroMaps::key(code, 1), MacroMaps::key(code, 0)}; };
        {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            QVERIFY(device.setMacro(MacroMaps::macro(1, tap(0x04))));
        }
        ReadDataHandler engine;
        engine.setDevice(&device);
        engine.start();
        QSignalSpy progress(&engine, &ReadDataHandler::readProgressChanged);
        QSignalSpy macros(&engine, &ReadDataHandler::emitGetMacros);

        engine.setReadTypeAsGetMacros({1});
        QVERIFY(servedUnanswered(engine));
        bool written = false;
        device.askWrite(
            &engine, [tap](BaseDevice& edited) { return edited.setMacro(MacroMaps::macro(1, tap(0x05))); },
            [&written](bool taken) { written = taken; }, RequestEffect::change({"macro"}));
        QVERIFY(macros.wait(3000));
        QVERIFY(written);
        QVERIFY(requestsAnswered(device));
        QCOMPARE(macros.count(), 1);
        const QVariantList exported = macros.at(0).at(0).toMap().value("DataList").toList();
        QCOMPARE(exported.size(), 1);
        QCOMPARE(exported.at(0).toMap().value("InfoList").toList().at(0).toMap().value("KeyCode").toInt(), 0x05);
        QList<int> percents;
        for (const QList<QVariant>& arguments : qAsConst(progress))
            percents.append(arguments.at(0).toInt());
        QCOMPARE(percents, (QList<int> {0, 100, 100}));
        engine.releaseDevice(&device);
    }

    // The configuration translator's profile read goes through the queue
    // beside the pages' reads and displaces none of them.
    void translatorReadLeavesPageReadsAlone()
    {
        occupyWorker();
        engine().setReadConfigInfo();
        engine().getDeviceData("export");
        device().release("getCurConfig");
        // The export answers just as the settling read does: wait for it first.
        QTRY_COMPARE(log().count("readDataError"), 1);
        QVERIFY(m_fixture->settle());
        QCOMPARE(log().names(), (QStringList {"emitCurConfigInfoChanged", "emitConfigInfoChanged", "readDataError"}));
    }
    // One row says what each task does: a task that writes states a change
    // or a switch, every other one a read, and the run rules see what the
    // row says.
    void everyTaskStatesItsEffect()
    {
        using TaskType::Kind;
        for (int type = 0; type < TaskType::Count; ++type) {
            const TaskType::Rule& rule = TaskType::Rules[type];
            const RequestEffect effect = TaskEffects::of(type);
            const bool profileWrite = type == TaskType::WriteCloudConfig || type == TaskType::WriteLocalConfig;
            const bool writes = rule.kind == Kind::Write || profileWrite;
            QVERIFY2(effect.isRead() != writes, qPrintable(QString::number(type)));
            if (profileWrite)
                QVERIFY(effect.touches(QStringLiteral("any part")));
            if (type == TaskType::SetCurConfig)
                QCOMPARE(effect.kind(), RequestEffect::Kind::Switch);
        }
        const RequestEffect preset = TaskEffects::of(TaskType::SetGlobalRTConfigID);
        QCOMPARE(preset.parts(), (QStringList {QStringLiteral("globalRTConfigID"), QStringLiteral("triggerInfoList")}));
    }
};

TAVIX_TEST_MAIN(TestReadDataHandler)
#include "tst_readdatahandler.moc"
