#include "TestMain.h"

#include "CheckingBuild.h"
#include "FakeDevice.h"
#include "LogCapture.h"
#include "SignalLog.h"
#include "SimBleBackend.h"
#include "SimDiscovery.h"
#include "core/BaseDevice.h"
#include "core/DeviceInfoManager.h"
#include "core/ModelData.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DiscoveryTiming.h"
#include "transport/ThreadHandOff.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QtEndian>

#include <atomic>
#include <memory>

namespace {

constexpr int PollIntervalMs = DiscoveryTiming::DefaultPollIntervalMs;
constexpr int SettleMs = DiscoveryTiming::DefaultSettleMs;
constexpr int PausedStepMs = DiscoveryTiming::DefaultPausedStepMs;
// Destroying never waits out a step. The checking build stops the whole
// process now and then, for a second or more, so its limit is scaled.
constexpr int DestroyLimitMs = PausedStepMs / 2 * kCheckingBuildSlowdown;

constexpr int ScanTimeoutMs = SimDiscovery::ScanTimeoutMs;

QVariantMap entry(const QString& name, const QString& connectType, const QString& path = QString())
{
    return {{"name", name}, {"connectType", connectType}, {"path", path.isEmpty() ? name : path}};
}

QStringList described(const QVariantList& list)
{
    QStringList lines;
    for (const QVariant& item : list) {
        const QVariantMap map = item.toMap();
        lines.append(map.value("name").toString() + " " + map.value("connectType").toString() + " "
                     + map.value("path").toString());
    }
    return lines;
}

// A connected Bluetooth LE peripheral that reports the ids of a model.
std::shared_ptr<SimBlePeripheral> addPeripheral(SimBleBackend& ble, const QString& identifier, const QString& name,
                                                const QString& model)
{
    QByteArray pnpId(7, 0);
    pnpId[0] = 0x02;
    qToLittleEndian<quint16>(ModelData::VendorId, pnpId.data() + 1);
    qToLittleEndian<quint16>(DeviceInfoManager::getDevices(0).at(model)[RowField::BlePid], pnpId.data() + 3);
    const auto peripheral = ble.add(identifier, name);
    peripheral->addService(SimBlePeripheral::commandService());
    peripheral->addService(SimBlePeripheral::deviceInformation(pnpId));
    return peripheral;
}

// Destroys the discovery; answers how long its thread took to end. Deleting
// the records afterwards waits for nothing.
qint64 msUntilThreadEnded(std::unique_ptr<DeviceHandler>& handler)
{
    std::atomic<qint64> endedAt {0};
    // Announced again after this slot ran, so the join the destructor
    // announces covers the slot object it frees.
    QObject::connect(
        handler.get(), &QThread::finished, handler.get(),
        [&endedAt, thread = handler.get()] {
            endedAt = SignalLog::nowMs();
            announceReleased(thread);
        },
        Qt::DirectConnection);
    const qint64 destroying = SignalLog::nowMs();
    handler.reset();
    return endedAt - destroying;
}

} // namespace

// The discovery over the simulated USB and Bluetooth LE backends: devices
// are plugged in and out while its thread polls, the library lists them,
// and the records follow.
class tst_DeviceHandler : public QObject
{
    Q_OBJECT

private slots:
    void plugThenUnplug()
    {
        SimDiscovery d;
        d.settle();
        QElapsedTimer sincePlug;
        sincePlug.start();
        SimModel& mouse = d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");

        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 1, ScanTimeoutMs);
        QVERIFY(sincePlug.elapsed() >= SettleMs);
        QCOMPARE(d.recordNames(), QStringList {"Astrel A1"});
        const DeviceDataInfo row = d.records().first()->getDeviceDataInfo();
        QCOMPARE(row.devicePath, QStringLiteral("/dev/hidraw-sim0"));
        QCOMPARE(row.connectType, QStringLiteral("wired"));
        QCOMPARE(row.deviceType, 1);
        QTRY_VERIFY(d.records().first()->getDeviceDataInfo().isOpen);
        QPointer<FakeDevice> device = d.deviceOf(0);
        QTRY_COMPARE(device->callCount("loadDevice"), 1);
        QCOMPARE(mouse.device->openConnections(), 1);

        // A hub plugged in changes the count but lists no other device.
        d.registry.setOtherEntries(1);
        QTest::qWait(SettleMs + 4 * PollIntervalMs);
        QCOMPARE(d.log.count("list"), 1);

        mouse.device->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 2, ScanTimeoutMs);
        QVERIFY(d.records().isEmpty());
        // Unloaded and closed once, where its requests run; a page may
        // still hold it.
        QVERIFY(device);
        QTRY_COMPARE(device->callCount("unloadDeviceData"), 1);
        QTest::qWait(SettleMs + 4 * PollIntervalMs);
        QCOMPARE(d.log.count("list"), 2);
        QCOMPARE(device->callCount("unloadDeviceData"), 1);
    }

    // Where the system announces changes, discovery reads nothing at rest;
    // an announcement lists the devices after the settle, even when the
    // counts did not change (one device replaced by another).
    void announcedChangesReplacePolling()
    {
        SimDiscovery d;
        d.registry.setAnnouncing(true);
        d.settle();
        const int reads = d.registry.countReads();
        QTest::qWait(10 * PollIntervalMs);
        QCOMPARE(d.registry.countReads(), reads);

        d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        QTest::qWait(SettleMs + 4 * PollIntervalMs);
        QCOMPARE(d.log.count("list"), 0);
        QElapsedTimer sinceNotice;
        sinceNotice.start();
        d.registry.announce();
        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 1, ScanTimeoutMs);
        QVERIFY(sinceNotice.elapsed() >= SettleMs);
        QCOMPARE(d.recordNames(), QStringList {"Astrel A1"});
        QCOMPARE(d.registry.takenAnnouncements(), 1);

        d.sims.front().device->unplug();
        d.plug("Korrin K87", "wired", "/dev/hidraw-sim1");
        d.registry.announce();
        QTRY_COMPARE_WITH_TIMEOUT(d.recordNames(), QStringList {"Korrin K87"}, ScanTimeoutMs);

        // Waiting for an announcement does not hold up the end.
        const qint64 endedMs = msUntilThreadEnded(d.handler);
        QVERIFY2(endedMs < DestroyLimitMs, qPrintable(QString::number(endedMs)));
    }

    // Moved to another port while discovery was paused (as during a
    // firmware upgrade): one pass drops the old record and opens a new one.
    void portChangeReplacesTheRecordInOnePass()
    {
        SimDiscovery d;
        SimModel& before = d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 1, ScanTimeoutMs);
        QPointer<FakeDevice> old = d.deviceOf(0);

        d.handler->setIsFindingDevices(false);
        before.device->unplug();
        SimModel& after = d.plug("Astrel A1", "wired", "/dev/hidraw-sim3");
        d.handler->setIsFindingDevices(true);

        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 2, ScanTimeoutMs);
        QCOMPARE(d.records().size(), 1);
        QCOMPARE(d.records().first()->getDeviceDataInfo().devicePath, QStringLiteral("/dev/hidraw-sim3"));
        QVERIFY(d.deviceOf(0) != old);
        QTRY_COMPARE(old->callCount("unloadDeviceData"), 1);
        QTRY_COMPARE(after.device->openConnections(), 1);
        QTRY_VERIFY(d.records().first()->getDeviceDataInfo().isOpen);
    }

    // Internet-bar listing with the library's factory: an excluded model
    // sorted first and a model without a device class get no record, and
    // take nothing from the devices beside them.
    void onlyDrivenModelsGetRecords()
    {
        LogCapture log(LogCapture::Quiet);
        SimDiscovery d(2, SimDiscovery::Library);
        d.plug("Ludex Link L1", "wired", "/dev/hidraw-sim0");
        d.plug("Ludex N1", "wired", "/dev/hidraw-sim1");
        d.plug("Ludex Screen V1", "wired", "/dev/hidraw-sim2");

        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 1, ScanTimeoutMs);
        QCOMPARE(d.handler->deviceList().size(), 3);
        QCOMPARE(d.recordNames(), QStringList {"Ludex N1"});
        QVERIFY(d.records().first()->getDevice());
        QVERIFY(log.texts(QtCriticalMsg).filter("Ludex Screen V1").size() == 1);
    }

    // Bluetooth LE devices are known by address, USB devices by path; a
    // peripheral swapped for another at the same count is noticed.
    void bluetoothAndUsbTogether()
    {
        SimDiscovery d;
        d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        const QString mouse = ModelData::bluetoothMouseNameText();
        const auto first = addPeripheral(d.ble, "C0:FF:EE:00:00:01", mouse + " M2", "Lumo Office M2");
        // Offers the service but is none of the maker's mice.
        addPeripheral(d.ble, "C0:FF:EE:00:00:09", "Headphones", "Lumo Office M2");

        QTRY_COMPARE_WITH_TIMEOUT(d.records().size(), 2, ScanTimeoutMs);
        QCOMPARE(d.recordNames(), (QStringList {"Astrel A1", "Lumo Office M2"}));
        const DeviceDataInfo ble = d.records().at(1)->getDeviceDataInfo();
        QCOMPARE(ble.connectType, QStringLiteral("ble"));
        QCOMPARE(ble.address, QStringLiteral("C0:FF:EE:00:00:01"));
        QPointer<FakeDevice> usb = d.deviceOf(0);
        QPointer<FakeDevice> firstBle = d.deviceOf(1);
        const int changes = d.log.count("list");

        d.handler->setIsFindingDevices(false);
        first->setListedConnected(false);
        addPeripheral(d.ble, "C0:FF:EE:00:00:02", mouse + " M3", "Lumo Office M3");
        d.handler->setIsFindingDevices(true);

        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), changes + 1, ScanTimeoutMs);
        QCOMPARE(d.recordNames(), (QStringList {"Astrel A1", "Lumo Office M3"}));
        QCOMPARE(d.records().at(1)->getDeviceDataInfo().address, QStringLiteral("C0:FF:EE:00:00:02"));
        QCOMPARE(d.deviceOf(0), usb.data());
        QCOMPARE(usb->callCount("unloadDeviceData"), 0);
        QTRY_COMPARE(firstBle->callCount("unloadDeviceData"), 1);
    }

    // What a list-changed slot may do: read the list, drop a device. The
    // lock is not held while the signal goes out.
    void slotsMayCallBackIn()
    {
        SimDiscovery d;
        // Both plugged before a scan, so that the first list holds both.
        d.handler->setIsFindingDevices(false);
        d.plug("Astrel A1", "wireless", "/dev/hidraw-sim0");
        d.plug("Korrin K87", "wired", "/dev/hidraw-sim1");
        int listed = -1;
        QObject::connect(d.handler.get(), &DeviceHandler::emitDeviceListChanged, this, [&] {
            if (listed >= 0)
                return;
            listed = d.handler->deviceList().size();
            d.handler->removeWirelessDevice();
        });
        d.handler->setIsFindingDevices(true);

        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 2, ScanTimeoutMs);
        QCOMPARE(listed, 2);
        QCOMPARE(d.recordNames(), QStringList {"Korrin K87"});
        QCOMPARE(d.handler->deviceList().size(), 1);
    }

    void reGetDropsEveryRecordAndFindsThemAgain()
    {
        SimDiscovery d;
        d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        d.plug("Korrin K87", "wired", "/dev/hidraw-sim1");
        QTRY_COMPARE_WITH_TIMEOUT(d.records().size(), 2, ScanTimeoutMs);
        const QList<QPointer<FakeDevice>> before {d.deviceOf(0), d.deviceOf(1)};

        d.handler->reGetDevicesInfoList();

        QTRY_COMPARE(d.log.count("list"), 2);
        QVERIFY(d.records().isEmpty());
        for (const QPointer<FakeDevice>& device : before)
            QTRY_COMPARE(device->callCount("unloadDeviceData"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 3, ScanTimeoutMs);
        QCOMPARE(d.recordNames(), (QStringList {"Astrel A1", "Korrin K87"}));
        // The old objects were closed: only the new ones hold the devices.
        for (const SimModel& sim : d.sims)
            QTRY_COMPARE(sim.device->openConnections(), 1);
    }

    // Plugged in and out again and again, a mouse leaves no record and no
    // device object behind once no page holds them.
    void unpluggedRecordsAreFreed()
    {
        // Short discovery waits, so that a cycle costs little.
        DiscoveryTiming quick;
        quick.pollIntervalMs = 2;
        quick.settleMs = 2;
        DiscoveryTiming::setForTest(quick);
        const auto restore = qScopeGuard([] { DiscoveryTiming::setForTest({}); });
        SimDiscovery d(1, SimDiscovery::Library);
        d.pagesHoldDevices = false;
        d.settle();
        const int before = d.records().size();
        QList<QPointer<DeviceInfo>> seen;
        constexpr int Cycles = 200;
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            // qWaitFor looks every few milliseconds; QTRY_* every 50.
            SimModel& mouse = d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
            QVERIFY(QTest::qWaitFor([&] { return d.records().size() == before + 1; }, ScanTimeoutMs));
            seen.append(d.records().last());
            mouse.device->unplug();
            QVERIFY(QTest::qWaitFor([&] { return d.records().size() == before; }, ScanTimeoutMs));
            d.sims.pop_back();
        }
        QCOMPARE(d.devices.size(), Cycles);
        // Each goes once its close, on the worker, is answered.
        QTRY_VERIFY(seen.last().isNull());
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            QVERIFY(seen[cycle].isNull());
            QVERIFY(d.devices[cycle].isNull());
        }
    }

    // A device no engine serves (discovery without the window's device list
    // leaves it so) closes off the window's thread as its record goes.
    void unservedDeviceClosesOffTheWindowsThread()
    {
        const LogCapture log(LogCapture::Quiet);
        SimDiscovery d(1, SimDiscovery::UnservedLibrary);
        d.pagesHoldDevices = false;
        SimModel& mouse = d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        QTRY_VERIFY_WITH_TIMEOUT(d.records().size() == 1 && d.records().first()->getDeviceDataInfo().isOpen,
                                 ScanTimeoutMs);
        const QPointer<DeviceInfo> record = d.records().first();
        const QPointer<BaseDevice> device = record->getDevice();

        mouse.device->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(record.isNull(), ScanTimeoutMs);
        QVERIFY(device.isNull());
        QCOMPARE(mouse.device->openConnections(), 0);
    }

    // The device a page holds outlives its record's removal; the scan after
    // the page let go of it frees it.
    void heldDeviceGoesOnceReleased()
    {
        SimDiscovery d;
        SimModel& mouse = d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        QTRY_COMPARE_WITH_TIMEOUT(d.records().size(), 1, ScanTimeoutMs);
        QPointer<FakeDevice> held = d.deviceOf(0);
        mouse.device->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(d.records().isEmpty(), ScanTimeoutMs);
        QVERIFY(held);

        d.pagesHoldDevices = false;
        d.plug("Korrin K87", "wired", "/dev/hidraw-sim1");
        QTRY_VERIFY_WITH_TIMEOUT(held.isNull(), ScanTimeoutMs);
    }

    void pausedDiscoveryListsNothingUntilResumed()
    {
        SimDiscovery d;
        d.settle();
        d.handler->setIsFindingDevices(false);
        QVERIFY(!d.handler->isFindingDevices());
        d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        QTest::qWait(PausedStepMs + SettleMs);
        QCOMPARE(d.log.count("list"), 0);

        QElapsedTimer sinceResume;
        sinceResume.start();
        d.handler->setIsFindingDevices(true);
        QTRY_COMPARE_WITH_TIMEOUT(d.log.count("list"), 1, ScanTimeoutMs);
        // At once, not after the paused step.
        QVERIFY2(sinceResume.elapsed() < PausedStepMs, qPrintable(QString::number(sinceResume.elapsed())));
    }

    void destroyingWhilePausedIsPromptAndDeletesTheDevices()
    {
        SimDiscovery d;
        d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
        QTRY_COMPARE_WITH_TIMEOUT(d.records().size(), 1, ScanTimeoutMs);
        QPointer<DeviceInfo> record = d.records().first();
        QPointer<FakeDevice> device = d.deviceOf(0);
        d.handler->setIsFindingDevices(false);
        QTest::qWait(2 * PollIntervalMs);

        const qint64 endedMs = msUntilThreadEnded(d.handler);
        QVERIFY2(endedMs < DestroyLimitMs, qPrintable(QString::number(endedMs)));
        QVERIFY(record.isNull());
        QVERIFY(device.isNull());
    }

    void filterDevices_data()
    {
        QTest::addColumn<QVariantList>("scan");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("cable wins over its receiver")
            << QVariantList {entry("A", "wireless", "r"), entry("A", "wired", "c")} << QStringList {"A wired c"};
        QTest::newRow("receiver after cable is dropped")
            << QVariantList {entry("A", "wired", "c"), entry("A", "wireless", "r")} << QStringList {"A wired c"};
        QTest::newRow("last cable of a name wins")
            << QVariantList {entry("A", "wired", "1"), entry("A", "wired", "2")} << QStringList {"A wired 2"};
        QTest::newRow("4K receiver under its mouse's name")
            << QVariantList {entry("Rivel R1-4K", "wireless", "r")} << QStringList {"Rivel R1 wireless r"};
        QTest::newRow("4K receiver replaces the plain receiver")
            << QVariantList {entry("Rivel R1", "wireless", "p"), entry("Rivel R1-4K", "wireless", "r")}
            << QStringList {"Rivel R1 wireless r"};
        QTest::newRow("4K receiver yields to the cable")
            << QVariantList {entry("Rivel R1", "wired", "c"), entry("Rivel R1-4K", "wireless", "r")}
            << QStringList {"Rivel R1 wired c"};
        QTest::newRow("other -4K names keep their name")
            << QVariantList {entry("Astrel A1-4K", "wireless", "r")} << QStringList {"Astrel A1-4K wireless r"};
        QTest::newRow("other connection types dropped")
            << QVariantList {entry("A", "serial"), entry("B", ""), entry("C", "ble", "x")} << QStringList {"C ble x"};
        QTest::newRow("sorted by name") << QVariantList {entry("b", "wired"), entry("B", "wireless"), entry("A", "ble")}
                                        << QStringList {"A ble A", "B wireless B", "b wired b"};
        QTest::newRow("empty") << QVariantList() << QStringList();
    }

    void filterDevices()
    {
        QFETCH(QVariantList, scan);
        QFETCH(QStringList, expected);
        QCOMPARE(described(DeviceHandler::filterDevices(scan)), expected);
    }

    void fourKReceiversNameCatalogueMice()
    {
        const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
        QCOMPARE(ModelData::fourKReceiverModels().size(), 4);
        for (QString name : ModelData::fourKReceiverModels()) {
            QVERIFY(name.endsWith("-4K"));
            name.chop(3);
            QVERIFY2(catalogue.count(name) == 1, qPrintable(name));
            QCOMPARE(int(catalogue.at(name)[RowField::DeviceType]), 1);
        }
        QCOMPARE(ModelData::excludedModels().size(), 6);
    }
};

TAVIX_TEST_MAIN(tst_DeviceHandler)
#include "tst_devicehandler.moc"
