#include "TestMain.h"

#include "FirmwareFolder.h"
#include "ProbeDevice.h"
#include "SignalLog.h"
#include "SimBolutekDevice.h"
#include "UpgraderRun.h"
#include "core/ModelData.h"
#include "upgrade/FirmwareUpgradeForBolutek.h"
#include "upgrade/UpgradeTiming.h"

#include <QElapsedTimer>

namespace {

constexpr quint16 Pid = 0x5A03;

const QVariantMap Ids {{"Vid", ModelData::VendorId}, {"Pid", Pid}};

QByteArray imageOf(int size)
{
    QByteArray image(size, 0);
    for (int i = 0; i < size; ++i)
        image[i] = char(i * 13 + 1);
    return image;
}

// A data report as the boot interface takes it.
QByteArray dataReport(const QByteArray& piece)
{
    QByteArray report = char(0x41) + piece;
    report.append(64 - report.size(), '\0');
    return report;
}

void shortenPauses()
{
    UpgradeTiming timing;
    timing.bolutekAppRetryMs = timing.bolutekEnterPauseMs = timing.bolutekBootRetryMs = 20;
    timing.bolutekCloseDelayMs = 10;
    UpgradeTiming::setForTest(timing);
}

struct Bench
{
    Bench() { upgrader.imagePaths.insert("binPath", folder.path(QString())); }

    SimHidBackend backend;
    SimBolutekDevice device {backend, ModelData::VendorId, Pid};
    FirmwareFolder folder;
    FirmwareUpgradeForBolutek upgrader {Ids, "wired"};
};

enum class Fault { NoImage, TwoFiles, Refused, WriteRefused, Silent, Unplugged, NoDevice, NotOpenable };

} // namespace

Q_DECLARE_METATYPE(Fault)

// The Bolutek upgrade: the enter-update command on the application
// interface, then the image in 63-byte pieces to the boot interface that
// shows beside it, paced by timers and the device's busy flag.
class TestBolutekUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init() { shortenPauses(); }
    void cleanup() { UpgradeTiming::setForTest({}); }

    // Chip type 12 given by the page; the device's headset flag travels in
    // the enter-update command.
    void throughTheDevice()
    {
        SimHidBackend backend;
        SimBolutekDevice headset(backend, ModelData::VendorId, Pid);
        FirmwareFolder folder;
        const QByteArray image = imageOf(127);
        folder.write("headset.bin", image);
        ProbeDevice device;
        SignalLog log;
        const BaseDevice* reporter = &device;
        log.watch(reporter, &BaseDevice::emitSendUpdateProgress, "progress");
        log.watch(reporter, &BaseDevice::emitUpdateDfuFinished, "finished");
        log.watch(reporter, &BaseDevice::updateError, "error");
        device.updateDeviceIsHeadPhone(true);

        QCOMPARE(device.firmwareUpgrade(folder.path(QString()), 12, Ids).value("code").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("finished"), 1, 20000);

        QCOMPARE(headset.headsetFlag(), 1);
        QCOMPARE(headset.boot()->writes(),
                 (QList<QByteArray> {dataReport(image.mid(0, 63)), dataReport(image.mid(63, 63)),
                                     dataReport(image.mid(126))}));
        QCOMPARE(log.arguments("progress"), (QList<QVariantList> {{49}, {99}, {100}}));
        QCOMPARE(log.count("error"), 0);
        QVERIFY(headset.flash().holds(0, image));
    }

    void headsetFlagClear()
    {
        Bench bench;
        bench.folder.write("fw.BIN", imageOf(10));
        UpgraderRun run(bench.upgrader);
        QVERIFY(run.run());
        QCOMPARE(run.finished(), 1);
        QCOMPARE(bench.device.headsetFlag(), 0);
    }

    // Its errors, no end; without the fault a new upgrade puts the image in
    // the flash. A failed enter-update exchange ends in the refusal too.
    void faults_data()
    {
        const QString refused = QStringLiteral("2027 Failed to enter update mode");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("no image") << Fault::NoImage << QStringList {"2028 Failed to read firmware file"};
        QTest::newRow("two files") << Fault::TwoFiles << QStringList {"2028 Failed to read firmware file"};
        QTest::newRow("update mode refused") << Fault::Refused << QStringList {refused};
        QTest::newRow("command not written")
            << Fault::WriteRefused << QStringList {"2025 Write Update Data Fail!", refused};
        QTest::newRow("silent device") << Fault::Silent << QStringList {"2026 Get Update Return Data Fail!", refused};
        QTest::newRow("unplugged mid-transfer") << Fault::Unplugged << QStringList {"2025 Write Update Data Fail!"};
        QTest::newRow("no device") << Fault::NoDevice << QStringList {"1002 getDeviceList error!"};
        QTest::newRow("application interface never opens")
            << Fault::NotOpenable << QStringList {"2004 Open Bolutek Device Fail!"};
    }

    void faults()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, errors);
        Bench bench;
        const QByteArray image = imageOf(300);
        switch (fault) {
        case Fault::NoImage:
            break;
        case Fault::TwoFiles:
            bench.folder.write("notes.txt", "read me");
            break;
        case Fault::Refused:
            bench.device.refuseUpdate();
            break;
        case Fault::WriteRefused:
            bench.device.app->failWrites(1);
            break;
        case Fault::Silent:
            bench.device.silence();
            break;
        case Fault::Unplugged:
            bench.device.unplugBootAfter(2);
            break;
        case Fault::NoDevice:
            bench.device.app->unplug();
            break;
        case Fault::NotOpenable:
            bench.device.app->setOpenable(false);
            break;
        }
        if (fault != Fault::NoImage)
            bench.folder.write("fw.bin", image);
        {
            UpgraderRun run(bench.upgrader);
            QVERIFY(run.run());
            QCOMPARE(run.errors(), errors);
            QCOMPARE(run.finished(), 0);
            QVERIFY(!bench.device.flash().holds(0, image));
        }

        QFile::remove(bench.folder.path("notes.txt"));
        bench.folder.write("fw.bin", image);
        bench.device.refuseUpdate(false);
        bench.device.silence(false);
        bench.device.app->setOpenable(true);
        bench.device.app->replug();
        if (const std::shared_ptr<SimDevice> boot = bench.device.boot()) {
            boot->unplugAfter(-1);
            boot->replug();
        }
        FirmwareUpgradeForBolutek again(Ids, "wired");
        again.imagePaths = bench.upgrader.imagePaths;
        UpgraderRun run(again);
        QVERIFY(run.run());
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QVERIFY(bench.device.flash().holds(0, image));
    }

    // A device left in its boot loader takes the image without the
    // enter-update command.
    void goesOnFromTheBootInterface()
    {
        Bench bench;
        const QByteArray image = imageOf(200);
        bench.folder.write("fw.bin", image);
        bench.device.startInBootLoader();
        UpgraderRun run(bench.upgrader);
        QVERIFY(run.run());
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QCOMPARE(bench.device.headsetFlag(), -1);
        QVERIFY(bench.device.flash().holds(0, image));
    }

    // While the device reports busy nothing is sent; the transfer goes on
    // once it is ready.
    void waitsWhileBusy()
    {
        Bench bench;
        // Long enough that the poll sees the flag before the end.
        const QByteArray image = imageOf(63 * 200);
        bench.folder.write("fw.bin", image);
        bench.device.busyAfter(4, 600);
        QElapsedTimer clock;
        clock.start();
        UpgraderRun run(bench.upgrader);
        QVERIFY(run.run());
        QCOMPARE(run.finished(), 1);
        QVERIFY(clock.elapsed() >= 550);
        QCOMPARE(bench.device.reportsTakenWhileBusy(), 0);
        QVERIFY(bench.device.flash().holds(0, image));
    }

    // Cleared running (the device ended the upgrade) stops the transfer at
    // its next step, without a report.
    void stopsWhenAsked()
    {
        Bench bench;
        bench.folder.write("fw.bin", imageOf(0x8000));
        UpgraderRun run(bench.upgrader);
        bench.upgrader.start();
        QTRY_VERIFY_WITH_TIMEOUT(bench.device.boot() && bench.device.boot()->writes().size() > 10, 10000);
        bench.upgrader.running = false;
        QVERIFY(bench.upgrader.wait(10000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 0);
        QVERIFY(bench.device.boot()->writes().size() < 0x8000 / 63);
    }
};

TAVIX_TEST_MAIN(TestBolutekUpgrade)
#include "tst_bolutekupgrade.moc"
