#include "TestMain.h"

#include "FakeDevice.h"
#include "LogCapture.h"
#include "RequestsAnswered.h"
#include "SignalLog.h"
#include "SimDiscovery.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DevicePairManager.h"
#include "devices/PairingThreadFactory.h"
#include "pairing/DevicePairingForTelinkMouse.h"

#include <QElapsedTimer>
#include <QSemaphore>

#include <memory>
#include <optional>

namespace {

constexpr int ScanTimeoutMs = SimDiscovery::ScanTimeoutMs;

// What the manager started, as it stood right before it ran.
struct StartedThread
{
    QString className;
    int currentPid = 0;
    int targetPid = 0;
    int deviceSlot = -1;
    bool discoveryPaused = false;
};

} // namespace

// Pairing from the user's side over the simulated discovery: cables and
// receivers are plugged in and out as a user does while the page follows.
class tst_DevicePairManager : public QObject
{
    Q_OBJECT

    struct Pairing
    {
        Pairing()
            : manager(d.handler.get())
        {
            manager.setThreadObserver([this](const DevicePairing& thread) {
                StartedThread seen {thread.metaObject()->className(), thread.m_currentPid, thread.m_pid};
                if (auto* mouse = qobject_cast<const DevicePairingForTelinkMouse*>(&thread))
                    seen.deviceSlot = mouse->deviceSlot();
                seen.discoveryPaused = !d.handler->isFindingDevices();
                started.append(seen);
            });
            log.watch(&manager, &DevicePairManager::pairStateChanged, "state");
            log.watch(&manager, &DevicePairManager::pairingResultChanged, "result");
            log.watch(&manager, &DevicePairManager::pairManyDongle, "many");
            log.watch(&manager, &DevicePairManager::pairOneDongle, "one");
            log.watch(&manager, &DevicePairManager::sigPairStatus, "status");
            manager.init();
        }

        // The page's "continue" on the cabled device's row.
        void choose(const QString& name)
        {
            QTRY_VERIFY_WITH_TIMEOUT(d.recordNames().contains(name), ScanTimeoutMs);
            manager.init();
            const DeviceModel* rows = manager.deviceModel();
            for (int row = 0; row < rows->count(); ++row) {
                if (rows->get(row).value("deviceName") == name) {
                    manager.setFirstPair(true);
                    manager.devicePairing(rows->get(row));
                    return;
                }
            }
            QFAIL(qPrintable(name + " is not offered for pairing"));
        }

        SimDiscovery d;
        DevicePairManager manager;
        SignalLog log;
        QList<StartedThread> started;
    };

    // A keyboard whose profile is being written, paired through its
    // receiver: the pairing is chosen while the write runs.
    struct PairingDuringAWrite
    {
        PairingDuringAWrite()
        {
            engine.start();
            p.manager.setEngine(&engine);
        }
        ~PairingDuringAWrite()
        {
            proceed.release();
            if (wireless) {
                QTRY_VERIFY_WITH_TIMEOUT(!engine.busy(), ScanTimeoutMs);
                engine.releaseDevice(wireless);
            }
        }

        // Up to the unplugged cable, the pairing taking its devices over.
        void unplugDuringTheWrite()
        {
            SimModel& cable = p.d.plug("K680diy 61", "wired", "/dev/hidraw-sim0");
            p.choose("K680diy 61");
            p.d.plugReceiver("K680diy 61", 0, "/dev/hidraw-sim1");
            QTRY_COMPARE_WITH_TIMEOUT(p.manager.pairState(), 2, ScanTimeoutMs);
            for (DeviceInfo* record : p.d.records()) {
                if (record->getDeviceDataInfo().connectType == QLatin1String("wireless"))
                    wireless = record->getDevice();
            }
            QVERIFY(wireless);
            engine.setDevice(wireless);
            const auto writing = std::make_shared<QSemaphore>();
            const auto yes = [] { return true; };
            engine.taskRunner().addWriteTask(0, QStringLiteral("held part"), yes, yes, [writing, this] {
                writing->release();
                proceed.acquire();
                return true;
            });
            engine.setWriteCloudConfig({{"SleepTime", 10}});
            QVERIFY(writing->tryAcquire(1, 5000));
            cable.device->unplug();
            QTRY_COMPARE_WITH_TIMEOUT(p.manager.pairState(), int(DevicePairManager::PlainPairing), ScanTimeoutMs);
        }

        Pairing p;
        ReadDataHandler engine;
        QSemaphore proceed;
        BaseDevice* wireless = nullptr;
    };

private slots:
    void initTestCase()
    {
        DevicePairManager::Timing::setForTest({0});
        SimReceiver::shortenWaits();
    }

    // A cabled keyboard and its receiver: states 1, 2 and 3, the receiver's
    // chip thread pairs them, and its result puts discovery back as it was.
    void plainFlowPairsThroughTheOneReceiver()
    {
        LogCapture quiet(LogCapture::Quiet);
        Pairing p;
        SimModel& cable = p.d.plug("K680diy 61", "wired", "/dev/hidraw-sim0");
        p.choose("K680diy 61");
        QCOMPARE(p.manager.pairState(), 1);
        QCOMPARE(p.manager.deviceType(), 0);
        QCOMPARE(p.manager.chipType(), 2);
        // Discovery lists the receiver beside its cable once the keyboard's
        // receiver slots are read.
        QTRY_VERIFY(!p.d.handler->isFilterDevices());

        const SimReceiver& receiver = p.d.plugReceiver("K680diy 61", 0, "/dev/hidraw-sim1");
        QTRY_COMPARE_WITH_TIMEOUT(p.manager.pairState(), 2, ScanTimeoutMs);
        QCOMPARE(p.log.count("one"), 1);
        QVERIFY(p.started.isEmpty());

        p.log.clear();
        cable.device->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(p.log.count("result"), 1, ScanTimeoutMs);
        QCOMPARE(p.started.size(), 1);
        const StartedThread thread = p.started.first();
        QCOMPARE(thread.className, QStringLiteral("DevicePairingForTelink"));
        QCOMPARE(thread.currentPid, 0x6083);
        QVERIFY(thread.discoveryPaused);
        QVERIFY(p.manager.pairingResult());
        // The receiver took its id again and restarted under it.
        QCOMPARE(receiver.productIds(), (QList<quint16> {0x6083, 0x6083}));
        QCOMPARE(p.log.names(), (QStringList {"state", "status", "result", "state", "status"}));
        QCOMPARE(p.log.arguments("status").first().first().toBool(), true);
        QCOMPARE(p.log.arguments("status").last().first().toBool(), false);
        QCOMPARE(p.manager.pairState(), 0);
        QVERIFY(!p.manager.firstPair());
        QVERIFY(p.d.handler->isFindingDevices());
        QVERIFY(p.d.handler->isFilterDevices());
    }

    // The pairing waits for the write to end before its thread starts, and
    // hands the keyboard back when it is over.
    void pairingWaitsForAProfileWriteBehindItsReceiver()
    {
        LogCapture quiet(LogCapture::Quiet);
        PairingDuringAWrite w;
        w.unplugDuringTheWrite();
        QVERIFY(w.p.started.isEmpty());
        QVERIFY(w.wireless->isTakenOver());
        w.proceed.release();
        QTRY_COMPARE_WITH_TIMEOUT(w.p.log.count("result"), 1, ScanTimeoutMs);
        QCOMPARE(w.p.started.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!w.engine.busy(), ScanTimeoutMs);
        QVERIFY(!w.wireless->isTakenOver());
    }

    // Given up while it waits (the settings closed, their tab changed), the
    // pairing starts no thread when the write ends and holds nothing.
    void pairingGivenUpWhileWaitingStartsNothing()
    {
        LogCapture quiet(LogCapture::Quiet);
        PairingDuringAWrite w;
        w.unplugDuringTheWrite();
        w.p.manager.cancelPairing();
        QCOMPARE(w.p.manager.pairState(), int(DevicePairManager::Idle));
        QVERIFY(!w.wireless->isTakenOver());
        QVERIFY(w.p.d.handler->isFindingDevices());
        w.proceed.release();
        QTRY_VERIFY_WITH_TIMEOUT(!w.engine.busy(), ScanTimeoutMs);
        // Whatever the end of the wait posted has arrived by now.
        QVERIFY(requestsAnswered(*w.wireless));
        QVERIFY(w.p.started.isEmpty());
        QCOMPARE(w.p.log.count("status"), 0);
        QVERIFY(!w.wireless->isTakenOver());
    }

    // Two receivers that would both do: the page asks for one; unplugging
    // the other moves on.
    void secondReceiverHoldsTheFlow()
    {
        LogCapture quiet(LogCapture::Quiet);
        Pairing p;
        p.d.plug("K680diy 61", "wired", "/dev/hidraw-sim0");
        p.choose("K680diy 61");
        // Receivers are listed once the keyboard's receiver slots are read.
        QTRY_VERIFY(!p.d.handler->isFilterDevices());
        // Both are found by one scan: set up at hand, they arrive together,
        // whatever scan is under way.
        SimModel& first =
            p.d.sims.emplace_back(p.d.hid, "K680diy 61", "wireless", "/dev/hidraw-sim1", SimModel::AtHand);
        SimModel& other =
            p.d.sims.emplace_back(p.d.hid, "K680diy 68", "wireless", "/dev/hidraw-sim2", SimModel::AtHand);
        p.d.handler->setIsFindingDevices(false);
        first.plugIn();
        other.plugIn();
        p.d.handler->setIsFindingDevices(true);

        QTRY_VERIFY_WITH_TIMEOUT(p.log.count("many") >= 1, ScanTimeoutMs);
        QCOMPARE(p.manager.pairState(), 1);
        other.device->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(p.manager.pairState(), 2, ScanTimeoutMs);
        QCOMPARE(p.log.count("one"), 1);
        QVERIFY(p.started.isEmpty());
    }

    // An office mouse: the receiver is found, the page chooses device id 3,
    // and unplugging the mouse starts the multi-device thread with it.
    void multiDeviceFlowPairsUnderTheChosenId()
    {
        LogCapture quiet(LogCapture::Quiet);
        Pairing p;
        SimModel& cable = p.d.plug("Pellix P1", "wired", "/dev/hidraw-sim0");
        QTRY_COMPARE_WITH_TIMEOUT(p.d.records().size(), 1, ScanTimeoutMs);
        const QVariantList idSlots {true, false, false, false, false, false, false, false};
        p.d.deviceOf(0)->setAnswer("getDevicePairlistID", idSlots);
        p.choose("Pellix P1");
        QTRY_COMPARE(p.manager.deviceIdList(), idSlots);

        p.d.plug("Pellix P1", "wireless", "/dev/hidraw-sim1");
        QTRY_COMPARE_WITH_TIMEOUT(p.manager.pairState(), 2, ScanTimeoutMs);
        p.manager.setDeviceId(3);
        p.manager.setPairState(3);

        cable.device->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(p.log.count("result"), 1, ScanTimeoutMs);
        QCOMPARE(p.started.size(), 1);
        QCOMPARE(p.started.first().className, QStringLiteral("DevicePairingForTelinkMouse"));
        QCOMPARE(p.started.first().deviceSlot, 3);
        QVERIFY(p.log.names().contains("status"));
        QCOMPARE(p.manager.pairState(), 0);
    }

    // Starting with no receiver left ends in a failed result, never in a
    // popup waiting for ever; discovery was never paused.
    void noReceiverEndsInAFailure()
    {
        LogCapture log(LogCapture::Quiet);
        Pairing p;
        SimModel& cable = p.d.plug("Pellix P1", "wired", "/dev/hidraw-sim0");
        p.choose("Pellix P1");
        p.manager.setDeviceId(2);
        p.manager.setPairState(3);

        cable.device->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(p.log.count("result"), 1, ScanTimeoutMs);
        QVERIFY(!p.manager.pairingResult());
        QVERIFY(p.started.isEmpty());
        QCOMPARE(p.log.count("status"), 0);
        QCOMPARE(p.manager.pairState(), 0);
        QVERIFY(p.d.handler->isFindingDevices());
        QVERIFY(p.d.handler->isFilterDevices());
        QCOMPARE(log.texts(QtCriticalMsg).filter("no receiver to pair Pellix P1").size(), 1);

        // The same when the page starts the plain flow's last step itself.
        p.log.clear();
        p.manager.setPairState(3);
        p.manager.setFirstPair(true);
        p.manager.startPairing(0);
        QCOMPARE(p.log.names(), (QStringList {"state", "result", "state"}));
    }

    // Choosing a cable on the page takes the wireless keyboard off the list
    // while it stays plugged in: it is closed where its requests run, as the
    // program runs them, leaving calibration there; the window exchanges
    // nothing with it, and its record goes once the engine let go of it.
    void removedWirelessKeyboardLeavesCalibration()
    {
        LogCapture quiet(LogCapture::Quiet);
        SimDiscovery d(1, SimDiscovery::Library);
        d.pagesHoldDevices = false;
        ReadDataHandler engine;
        engine.start();
        connect(d.handler.get(), &DeviceHandler::emitDeviceListChanged, &engine, [&] {
            for (DeviceInfo* record : d.records())
                engine.serveDevice(record->getDevice());
        });
        // A page holds the dropped keyboard until the test has looked at it.
        bool pageHolds = true;
        d.handler->setReleaseCheck(
            [&engine, &pageHolds](BaseDevice* device) { return !pageHolds && engine.releaseDevice(device); });
        connect(&engine, &ReadDataHandler::deviceFreed, d.handler.get(), &DeviceHandler::freeDroppedRecords);
        DevicePairManager manager(d.handler.get());
        SimModel& keyboard = d.plug("Morvi HE87", "wireless", "/dev/hidraw-sim1");
        d.plug("K680diy 68", "wired", "/dev/hidraw-sim0");
        QTRY_COMPARE_WITH_TIMEOUT(d.records().size(), 2, ScanTimeoutMs);
        DeviceInfo* wireless = d.records().at(d.recordNames().indexOf("Morvi HE87"));
        QTRY_VERIFY(wireless->getDeviceDataInfo().isOpen);
        const QPointer<BaseDevice> device = wireless->getDevice();
        std::optional<bool> calibrating;
        device->askWrite(
            this, [](BaseDevice& held) { return held.inCalibration(0, false, false); },
            [&calibrating](bool entered) { calibrating = entered; }, RequestEffect::change({}));
        QTRY_VERIFY(calibrating.has_value());
        QVERIFY(*calibrating && device->inHeldMode());

        manager.init();
        const DeviceModel* rows = manager.deviceModel();
        QCOMPARE(rows->count(), 1);
        const int sentBefore = keyboard.firmware.received().size();
        manager.devicePairing(rows->get(0));
        // Its one request on the way out is the exit, sent on the worker.
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.firmware.received().size(), sentBefore + 1, ScanTimeoutMs);
        QTRY_VERIFY(!device->inHeldMode());
        // Nothing else was asked of it: what was asked has run.
        QVERIFY(requestsAnswered(*device));
        QTRY_VERIFY(!engine.busy());
        QCOMPARE(keyboard.firmware.received().size(), sentBefore + 1);
        // Freed once the page lets go: listed again beside its cable, it is
        // a new object.
        pageHolds = false;
        d.handler->freeDroppedRecords();
        QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), ScanTimeoutMs);
    }

    void startNeedsConsentAndTheLastStep_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("consent");
        QTest::newRow("receiver found, not yet unplugged") << 2 << true;
        QTest::newRow("pairing step without consent") << 3 << false;
        QTest::newRow("multi-device step outside that flow") << 4 << true;
    }

    void startNeedsConsentAndTheLastStep()
    {
        QFETCH(int, state);
        QFETCH(bool, consent);
        Pairing p;
        p.d.plug("K680diy 61", "wireless", "/dev/hidraw-sim1");
        QTRY_COMPARE_WITH_TIMEOUT(p.d.records().size(), 1, ScanTimeoutMs);
        p.manager.setPairState(state);
        p.manager.setFirstPair(consent);
        p.log.clear();

        p.manager.startPairing(0);
        QCOMPARE(p.log.names(), QStringList {});
        QCOMPARE(p.manager.firstPair(), consent);
        QVERIFY(p.started.isEmpty());
    }

    // At the real wait: the result, then the page at rest, then discovery
    // and the filter resume after 500 ms, and the engine hears last.
    void resultResumesDiscoveryAfterTheWait()
    {
        DevicePairManager::Timing::setForTest({});
        Pairing p;
        p.d.handler->setIsFilterDevices(false);
        p.d.handler->setIsFindingDevices(false);
        bool resumedBeforeLastSignal = false;
        connect(&p.manager, &DevicePairManager::sigPairStatus, this,
                [&] { resumedBeforeLastSignal = p.d.handler->isFindingDevices() && p.d.handler->isFilterDevices(); });

        QElapsedTimer clock;
        clock.start();
        p.manager.slotPairingStateChanged(true);
        // The window goes on meanwhile; discovery is still paused.
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!p.d.handler->isFindingDevices());
        QCOMPARE(p.log.names(), (QStringList {"result", "state"}));
        QTRY_COMPARE(p.log.count("status"), 1);
        QVERIFY(clock.elapsed() >= DevicePairManager::Timing::DefaultResumeDelayMs);
        DevicePairManager::Timing::setForTest({0});

        QVERIFY(p.manager.pairingResult());
        QCOMPARE(p.log.names(), (QStringList {"result", "state", "status"}));
        QCOMPARE(p.manager.pairState(), 0);
        QVERIFY(resumedBeforeLastSignal);
    }

    // Cabled keyboards, mice and headsets, and the office models however
    // connected, each once.
    void initOffersPairableDevicesOnce()
    {
        Pairing p;
        p.d.plug("Lumo Office M1", "wired", "/dev/hidraw-sim0");
        p.d.plug("Lumo Office M2", "wireless", "/dev/hidraw-sim1");
        p.d.plug("Astrel A1", "wired", "/dev/hidraw-sim2");
        p.d.plug("Astrel A2", "wireless", "/dev/hidraw-sim3");
        p.d.plug("Caldo Dock D1", "wired", "/dev/hidraw-sim4");
        p.d.plug("Korrin K87", "wired", "/dev/hidraw-sim5");
        QTRY_COMPARE_WITH_TIMEOUT(p.d.records().size(), 6, ScanTimeoutMs);
        // A cable that stands for a paired device is not offered.
        p.d.deviceOf(p.d.recordNames().indexOf("Korrin K87"))->setInfo({{"OldDeviceType", 0}});

        p.manager.init();
        p.manager.init();
        QStringList offered;
        for (const DeviceDataInfo& row : p.manager.deviceModel()->dataList())
            offered.append(row.deviceName);
        offered.sort();
        QCOMPARE(offered, (QStringList {"Astrel A1", "Lumo Office M1", "Lumo Office M2"}));

        // Followed once however often the page prepares.
        QSignalSpy modelChanged(&p.manager, &DevicePairManager::deviceModelChanged);
        p.d.plug("Astrel A3", "wired", "/dev/hidraw-sim6");
        QTRY_COMPARE_WITH_TIMEOUT(modelChanged.count(), 1, ScanTimeoutMs);
    }

    void threadByReceiverChip_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("receiverName");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("oldDeviceType");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("keepsPid");
        QTest::addColumn<int>("deviceSlot");

        // clang-format off
        QTest::newRow("Telink") << "wireless" << "R" << 1 << 2 << -1 << "DevicePairingForTelink" << false << -1;
        QTest::newRow("nRF54L15") << "wireless" << "R" << 1 << 17 << -1 << "DevicePairingForNordicL15" << false << -1;
        QTest::newRow("nRF54L15 standing for a station") << "wireless" << "R" << 1 << 3 << 5 << "DevicePairingForNordicL15" << true << -1;
        QTest::newRow("station on a cable") << "wired" << "R" << 5 << 6 << -1 << "DevicePairingForNordicL15" << true << -1;
        QTest::newRow("screen station on a cable") << "wired" << "R" << 6 << 11 << -1 << "DevicePairingForNordicL15" << true << -1;
        QTest::newRow("nRF52 station keeps nothing") << "wired" << "R" << 5 << 8 << -1 << "DevicePairingForNordicL15" << false << -1;
        QTest::newRow("NearLink") << "wireless" << "R" << 1 << 4 << -1 << "DevicePairingNearLink" << false << -1;
        QTest::newRow("Telink office mouse") << "wireless" << "R" << 1 << 7 << -1 << "DevicePairingForTelinkMouse" << false << 3;
        QTest::newRow("NearLink office mouse") << "wireless" << "R" << 1 << 10 << -1 << "DevicePairingForTelinkMouse" << false << 3;
        QTest::newRow("Telink 8373") << "wireless" << "R" << 1 << 13 << -1 << "DevicePairingForTelink83Mouse" << false << -1;
        QTest::newRow("the mouse's own 4K receiver") << "wireless" << "Rivel R1-4K" << 1 << 9 << -1 << "DevicePairing" << true << -1;
        QTest::newRow("another nRF52 receiver") << "wireless" << "Rivel R2-4K" << 1 << 9 << -1 << "DevicePairing" << false << -1;
        QTest::newRow("any other chip") << "wireless" << "R" << 1 << 0 << -1 << "DevicePairing" << false << -1;
        // clang-format on
    }

    void threadByReceiverChip()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, receiverName);
        QFETCH(int, deviceType);
        QFETCH(int, chipType);
        QFETCH(int, oldDeviceType);
        QFETCH(QString, className);
        QFETCH(bool, keepsPid);
        QFETCH(int, deviceSlot);
        const ListedDevice receiver {connectType, receiverName, "4660", deviceType, chipType, oldDeviceType, {}};

        const std::unique_ptr<DevicePairing> thread = PairingThreadFactory::create("Rivel R1", receiver, 3);
        QCOMPARE(QString::fromLatin1(thread->metaObject()->className()), className);
        QVERIFY(!thread->parent());
        QCOMPARE(thread->connectType(), connectType);
        QCOMPARE(thread->m_currentPid, 4660);
        // Otherwise the receiver takes the mouse's product id from the catalogue.
        QCOMPARE(thread->m_pid, keepsPid ? 4660 : 0x6062);
        const auto* mouse = qobject_cast<const DevicePairingForTelinkMouse*>(thread.get());
        QCOMPARE(mouse ? mouse->deviceSlot() : -1, deviceSlot);
    }

    void pairingThreadReadsTheCatalogue()
    {
        const DevicePairing known("Pellix P1", "wired");
        QCOMPARE(known.m_pid, 0x606D);
        QCOMPARE(known.deviceInfo().value("Vid").toInt(), int(ModelData::VendorId));
        QCOMPARE(known.deviceInfo().value("DeviceType").toInt(), 1);
        QCOMPARE(known.deviceInfo().value("ChipTypes").toInt(), 7);
        QVERIFY(known.m_running);

        const DevicePairing unknown("No Such Mouse", "wired");
        QCOMPARE(unknown.m_pid, 0);
        QCOMPARE(unknown.deviceInfo().value("Vid").toInt(), 0);
    }
};

TAVIX_TEST_MAIN(tst_DevicePairManager)
#include "tst_devicepairmanager.moc"
