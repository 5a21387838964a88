#include "TestMain.h"

#include "FirmwareFolder.h"
#include "SimHidBackend.h"
#include "SimScreenController.h"
#include "UpgraderRun.h"

#include "core/ModelData.h"
#include "upgrade/FirmwareUpgradeScreen.h"

#include <functional>

namespace {

constexpr quint16 StationPid = 0x7A01;

// A station's screen controller and an image folder.
struct Bench
{
    bool runUpgrade()
    {
        FirmwareUpgradeScreen upgrader({{"Vid", ModelData::VendorId}, {"Pid", StationPid}}, QStringLiteral("wired"));
        run = std::make_unique<UpgraderRun>(upgrader, folder.path(QString()));
        return run->run();
    }

    SimHidBackend backend;
    SimScreenController screen {backend, StationPid};
    FirmwareFolder folder;
    std::unique_ptr<UpgraderRun> run;
};

using Step = std::function<void(Bench&)>;

// The length field of each report written.
QList<int> lengthsOf(const SimDevice& device)
{
    QList<int> lengths;
    for (const QByteArray& report : device.writes())
        lengths.append(quint8(report.at(4)) | quint8(report.at(5)) << 8);
    return lengths;
}

} // namespace

Q_DECLARE_METATYPE(Step)

// The screen-controller upgrader against a simulated controller: the image
// goes as records of up to 256 bytes, each answered; faults stop it at the
// first failure.
class TestScreenUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UpgraderRun::shortenWaits(); }

    void oneByteRecord()
    {
        const QByteArray report = FirmwareUpgradeScreen::record(QByteArray(1, '\x01'));
        QCOMPARE(report.size(), 512);
        QCOMPARE(report.left(11), QByteArray::fromHex("0055103A03001201160D0A"));
        QCOMPARE(report.mid(11), QByteArray(512 - 11, '\0'));
    }

    void sendsRecords()
    {
        Bench bench;
        bench.folder.write("screen.bin", UpgraderRun::imageOf(600));
        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
        QCOMPARE(lengthsOf(*bench.screen.device), (QList<int> {258, 258, 90}));
        QCOMPARE(bench.run->progress(), (QList<int> {42, 85, 100}));
        QCOMPARE(bench.screen.image(), UpgraderRun::imageOf(600));
        QCOMPARE(bench.screen.device->openConnections(), 0);
    }

    // Each fault ends the upgrade with its one error and no end; a bad
    // package reaches no device. Without the fault the next run completes.
    void faults_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Step>("fault");
        QTest::addColumn<Step>("heal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");

        const Step nothing = [](Bench&) {};
        const Step good = [](Bench& bench) { bench.folder.write("screen.bin", UpgraderRun::imageOf(1000)); };
        QTest::newRow("no image") << QByteArray() << nothing << good << 1001 << "File error!" << 0;
        QTest::newRow("empty image") << QByteArray("") << nothing << good << 1001 << "File error!" << 0;
        QTest::newRow("unplugged after the third write")
            << UpgraderRun::imageOf(1000) << Step([](Bench& bench) { bench.screen.device->unplugAfter(3); })
            << Step([](Bench& bench) { bench.screen.device->replug(); }) << 150 << "Read Screen Data Fail!" << 3;
        QTest::newRow("refused write") << UpgraderRun::imageOf(1000)
                                       << Step([](Bench& bench) { bench.screen.device->failWrites(1); }) << nothing
                                       << 149 << "Write Screen Data Fail!" << 0;
        QTest::newRow("silent controller")
            << UpgraderRun::imageOf(1000) << Step([](Bench& bench) { bench.screen.setSilent(true); })
            << Step([](Bench& bench) { bench.screen.setSilent(false); }) << 150 << "Read Screen Data Fail!" << 0;
        QTest::newRow("no controller") << UpgraderRun::imageOf(1000)
                                       << Step([](Bench& bench) { bench.screen.device->unplug(); })
                                       << Step([](Bench& bench) { bench.screen.device->replug(); }) << 1002
                                       << "getDeviceList error!" << 0;
    }

    void faults()
    {
        QFETCH(QByteArray, image);
        QFETCH(Step, fault);
        QFETCH(Step, heal);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, records);
        Bench bench;
        if (!image.isNull())
            bench.folder.write("screen.bin", image);
        fault(bench);

        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->failedWith(code, message));
        QCOMPARE(bench.screen.records(), records);
        QCOMPARE(bench.screen.device->openConnections(), 0);

        heal(bench);
        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
        QVERIFY(bench.screen.image().endsWith(UpgraderRun::imageOf(1000)));
    }
};

TAVIX_TEST_MAIN(TestScreenUpgrade)
#include "tst_screenupgrade.moc"
