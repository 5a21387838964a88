#include "TestMain.h"

#include "FirmwareFolder.h"
#include "ProbeDevice.h"
#include "SignalLog.h"
#include "SimBootTarget.h"
#include "SimWchLoader.h"
#include "SimWchMouse.h"
#include "UpgraderRun.h"

#include "platform/HidBackend.h"
#include "protocol/CommandId.h"
#include "upgrade/FirmwareUpgradeWCH.h"

#include <functional>

namespace {

const QString Model = QStringLiteral("Zendra W1");
const QByteArray Factory("running firmware");

// A WCH mouse on the cable, its boot loader behind it, and an image folder.
struct Bench
{
    explicit Bench(const SimIdentity& loaderIds = SimWchLoader::identity())
    {
        target.useHidLoader(loaderIds, loader.protocol());
    }

    bool runUpgrade()
    {
        FirmwareUpgradeWCH upgrader(ProbeDevice(Model, QStringLiteral("wired")).getDeviceInfo(),
                                    QStringLiteral("wired"));
        run = std::make_unique<UpgraderRun>(upgrader, folder.path(QString()));
        return run->run();
    }
    bool runningListed() const
    {
        return !HidBackend::instance()->enumerate(ModelData::VendorId, mouse.device->identity().productId).isEmpty();
    }
    int bootCommands() const { return mouse.firmware.commands().count(CommandId::DeviceBootLoad); }

    SimHidBackend backend;
    SimWchMouse mouse {backend, Model, QStringLiteral("wired")};
    SimBootTarget target {backend, mouse};
    SimWchLoader loader;
    FirmwareFolder folder;
    std::unique_ptr<UpgraderRun> run;
};

using Step = std::function<void(Bench&)>;

// The upgrader driven member by member on an interface the test opened.
struct DrivenWch : FirmwareUpgradeWCH
{
    explicit DrivenWch(const QString& connection)
        : FirmwareUpgradeWCH(ProbeDevice(Model, connection).getDeviceInfo(), connection)
    {
    }
    using HidImageUpgrade::image;
    using HidImageUpgrade::open;
};

// The mouse sent into its loader by its own device object, as an upgrade
// that did not end leaves it.
void leaveInLoader(Bench& bench)
{
    ProbeDevice device(Model, QStringLiteral("wired"));
    QVERIFY(device.openAndWait(bench.mouse.path()));
    QVERIFY(device.protocol()->inFirmwareUpgrade(0));
    QVERIFY(bench.target.inLoader());
}

} // namespace

Q_DECLARE_METATYPE(SimIdentity)
Q_DECLARE_METATYPE(Step)

// The WCH upgrader against a simulated mouse whose boot loader is a HID
// device of its own: the image is erased, written, verified and ended in
// 512-byte commands; faults stop it at the first failure with its code.
class TestWchUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UpgraderRun::shortenWaits(); }

    void commandReport()
    {
        const QByteArray report = FirmwareUpgradeWCH::command(0x80, 3, 0x1234, "abc");
        QCOMPARE(report.size(), 512);
        QCOMPARE(report.left(9), QByteArray::fromHex("0080033412") + "abc" + '\0');
        QCOMPARE(report.mid(8), QByteArray(512 - 8, '\0'));
    }

    void programsTheImage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<SimIdentity>("loaderIds");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<int>>("progress");

        QTest::newRow("64 bytes, maker's loader")
            << 64 << SimWchLoader::identity() << QList<int> {0, 32} << QList<int> {25, 50, 75, 100, 100};
        QTest::newRow("33 bytes, WCH's loader ids")
            << 33 << SimWchLoader::identity(0x1A86, 0xFE07) << QList<int> {0, 32} << QList<int> {48, 50, 98, 100, 100};
    }

    void programsTheImage()
    {
        QFETCH(int, size);
        QFETCH(SimIdentity, loaderIds);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, progress);
        Bench bench(loaderIds);
        const QByteArray image = UpgraderRun::imageOf(size);
        bench.folder.write("fw.bin", image);

        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
        QCOMPARE(bench.bootCommands(), 1);
        const int chunks = (size + 31) / 32;
        QCOMPARE(bench.loader.commands().size(), 2 + 2 * chunks);
        QCOMPARE(bench.loader.commands().first(), 0x81);
        QCOMPARE(bench.loader.commands().last(), 0x83);
        QCOMPARE(bench.loader.offsets(0x80), offsets);
        QCOMPARE(bench.loader.offsets(0x82), offsets);
        QCOMPARE(bench.run->progress(), progress);
        QCOMPARE(bench.target.flash().image(), image);
        QVERIFY(bench.target.flash().isValid());
        QVERIFY(bench.runningListed());
    }

    // A mouse left in its loader by an upgrade that did not end is upgraded
    // from there, without a boot-loader command.
    void recoversAMouseLeftInItsLoader()
    {
        Bench bench;
        leaveInLoader(bench);
        QVERIFY(!bench.runningListed());
        bench.folder.write("fw.bin", UpgraderRun::imageOf(40));

        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
        QCOMPARE(bench.bootCommands(), 1);
        QCOMPARE(bench.target.flash().image(), UpgraderRun::imageOf(40));
        QVERIFY(bench.runningListed());
    }

    // Each fault ends the upgrade with its one error and no end command; a
    // bad package reaches no device at all. Once the fault is gone the next
    // run completes, from the loader where the mouse was left.
    void faults_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Step>("fault");
        QTest::addColumn<Step>("heal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("badPackage");

        const auto nothing = [](Bench&) {};
        const auto good = [](Bench& bench) { bench.folder.write("fw.bin", UpgraderRun::imageOf(64)); };
        QTest::newRow("no image") << QByteArray() << Step(nothing) << Step(good) << 1001 << "File error!" << true;
        QTest::newRow("empty image") << QByteArray("") << Step(nothing) << Step(good) << 1001 << "File error!" << true;
        QTest::newRow("image over 64 KiB")
            << UpgraderRun::imageOf(0x10001) << Step(nothing) << Step(good) << 1001 << "File error!" << true;
        QTest::newRow("unplugged after the third write") << UpgraderRun::imageOf(64) << Step([](Bench& bench) {
            bench.target.unplugLoaderAfter(3);
        }) << Step([](Bench& bench) {
            bench.target.unplugLoaderAfter(-1);
            bench.target.hidLoader()->replug();
        }) << 2026 << "Get Updata Return Data FAil!" << false;
        QTest::newRow("silent loader") << UpgraderRun::imageOf(64)
                                       << Step([](Bench& bench) { bench.loader.setSilent(true); })
                                       << Step([](Bench& bench) { bench.loader.setSilent(false); }) << 2026
                                       << "Get Updata Return Data FAil!" << false;
        QTest::newRow("mouse absent") << UpgraderRun::imageOf(64)
                                      << Step([](Bench& bench) { bench.mouse.device->unplug(); })
                                      << Step([](Bench& bench) { bench.mouse.device->replug(); }) << 1002
                                      << "getDeviceList error!" << false;
    }

    void faults()
    {
        QFETCH(QByteArray, image);
        QFETCH(Step, fault);
        QFETCH(Step, heal);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, badPackage);
        Bench bench;
        if (!image.isNull())
            bench.folder.write("fw.bin", image);
        fault(bench);

        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->failedWith(code, message));
        QVERIFY(!bench.loader.commands().contains(0x83));
        if (badPackage) {
            QCOMPARE(bench.bootCommands(), 0);
            QVERIFY(bench.loader.commands().isEmpty());
            QCOMPARE(bench.target.flash().image(), Factory);
        }

        heal(bench);
        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
        QCOMPARE(bench.target.flash().image(), UpgraderRun::imageOf(64));
        QVERIFY(bench.runningListed());
    }

    // The running device's own boot-loader report, 32 bytes, by connection;
    // a connection without one sends nothing, and a refused write is 2025.
    void bootLoaderReport_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("errors");
        const auto report = [](const char* bytes) { return QByteArray::fromHex(bytes).leftJustified(32, '\0'); };
        QTest::newRow("wired") << "wired" << false << report("06FFA8") << QStringList();
        QTest::newRow("wireless") << "wireless" << false << report("06B1") << QStringList();
        QTest::newRow("Bluetooth: none") << "ble" << false << QByteArray() << QStringList();
        QTest::newRow("write refused") << "wired" << true << QByteArray()
                                       << QStringList {"2025 Write Updata Data FAil!"};
    }

    void bootLoaderReport()
    {
        QFETCH(QString, connection);
        QFETCH(bool, refused);
        QFETCH(QByteArray, report);
        QFETCH(QStringList, errors);
        Bench bench;
        DrivenWch upgrader(connection);
        SignalLog log;
        log.watch(static_cast<FirmwareUpgrade*>(&upgrader), &FirmwareUpgrade::updateError, "error");
        QVERIFY(upgrader.open(bench.mouse.path()));
        bench.mouse.device->clearWrites();
        if (refused)
            bench.mouse.device->failWrites(1);

        QCOMPARE(upgrader.setDeviceBootLoader(), !report.isEmpty());
        QCOMPARE(bench.mouse.device->writes(), report.isEmpty() ? QList<QByteArray>() : QList<QByteArray> {report});
        QStringList reported;
        for (const QVariantList& arguments : log.arguments("error"))
            reported.append(arguments.at(0).toString() + ' ' + arguments.at(1).toString());
        QCOMPARE(reported, errors);
    }

    // End of write states the image length after the writes and puts
    // nothing in the flash; the loader answers it like a write.
    void endOfWriteStatesTheLength()
    {
        Bench bench;
        leaveInLoader(bench);
        DrivenWch upgrader(QStringLiteral("wired"));
        SignalLog log;
        log.watch(static_cast<FirmwareUpgrade*>(&upgrader), &FirmwareUpgrade::updateError, "error");
        QVERIFY(upgrader.open(bench.target.hidLoader()->identity().path));
        upgrader.image = UpgraderRun::imageOf(40);

        QVERIFY(upgrader.eraseDeviceFlash());
        QVERIFY(upgrader.writeDeviceFlashData());
        QVERIFY(upgrader.endWriteDeviceFlashData(40));
        QCOMPARE(bench.loader.writeEnds(), QList<int> {40});
        QCOMPARE(bench.target.flash().image(), upgrader.image);
        QCOMPARE(log.count("error"), 0);
    }

    // Finish lets a loader go without an image: the mouse runs what its
    // flash still holds.
    void finishLeavesTheLoader()
    {
        Bench bench;
        leaveInLoader(bench);
        DrivenWch upgrader(QStringLiteral("wired"));
        QVERIFY(upgrader.open(bench.target.hidLoader()->identity().path));

        QVERIFY(upgrader.finishFirmwareUpdate());
        QCOMPARE(bench.loader.commands(), QList<int> {0x84});
        QTRY_VERIFY(!bench.target.inLoader() && bench.runningListed());
        QCOMPARE(bench.target.flash().image(), Factory);
    }

    // Cleared running ends the upgrade between two commands, quietly.
    void stopsWhenRunningIsCleared()
    {
        Bench bench;
        bench.folder.write("fw.bin", UpgraderRun::imageOf(0x4000));
        FirmwareUpgradeWCH upgrader(ProbeDevice(Model, QStringLiteral("wired")).getDeviceInfo(),
                                    QStringLiteral("wired"));
        UpgraderRun run(upgrader, bench.folder.path(QString()));
        QObject::connect(
            &upgrader, &FirmwareUpgrade::emitSendUpdateProgress, &upgrader,
            [&upgrader](int value) { upgrader.running = value < 10; }, Qt::DirectConnection);
        QVERIFY(run.run());
        QCOMPARE(run.finished(), 0);
        QVERIFY(run.errors().isEmpty());
        QCOMPARE(run.progress().last(), 10);
        QVERIFY(!bench.loader.commands().contains(0x83));
        QCOMPARE(bench.target.hidLoader()->openConnections(), 0);
    }
};

TAVIX_TEST_MAIN(TestWchUpgrade)
#include "tst_wchupgrade.moc"
