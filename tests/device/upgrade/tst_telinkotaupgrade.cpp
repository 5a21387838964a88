#include "TestMain.h"

#include "FirmwareFolder.h"
#include "SimTelinkOta.h"
#include "TestPaths.h"
#include "UpgraderRun.h"
#include "core/ModelData.h"
#include "upgrade/FirmwareUpgradeTelink.h"
#include "upgrade/UpgradeTiming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

namespace {

constexpr quint16 Pid = 0x5A02;

// An image file whose length field at offset 24 states length; the file
// holds at least the field.
QByteArray imageFile(int length, int fileSize = -1)
{
    QByteArray file(std::max({fileSize, length, 28}), 0);
    for (int i = 0; i < file.size(); ++i)
        file[i] = char(0x30 + i % 61);
    qToLittleEndian<quint32>(quint32(length), file.data() + 24);
    return file;
}

void shortenPauses()
{
    UpgradeTiming timing;
    timing.telinkOpenPauseMs = timing.telinkEndPauseMs = timing.telinkFinishPauseMs = 10;
    UpgradeTiming::setForTest(timing);
}

// The OTA interface, the application folder with the shipped configuration
// files in lib/bin, a package folder and an upgrader aimed at the device.
struct Bench
{
    Bench()
        : ota(backend, ModelData::VendorId, Pid)
        , upgrader(QVariantMap {{"Vid", ModelData::VendorId}, {"Pid", Pid}}, "wired")
    {
        for (const char* name : {"code_2M.bin", "param_128K.bin"}) {
            QFile shipped(TestPaths::source(QStringLiteral("resource/upgrade/") + name));
            if (shipped.open(QIODevice::ReadOnly))
                application.write(QStringLiteral("lib/bin/") + name, shipped.readAll());
        }
        upgrader.imagePaths = {{"configPath", application.path(QString())}, {"binPath", package.path(QString())}};
    }

    SimHidBackend backend;
    SimTelinkOta ota;
    FirmwareFolder application;
    FirmwareFolder package;
    FirmwareUpgradeTelink upgrader;
};

// The upgrader of a device that takes one packet a report in the
// boot-loader framing.
struct BootloadTelink : FirmwareUpgradeTelink
{
    using FirmwareUpgradeTelink::FirmwareUpgradeTelink;
    void writeNext() override { ota_write_bootload(); }
};

enum class Fault { NoPackage, LengthBeyondFile, LengthBeyondArea, NoConfiguration, Unplugged, Silent, Status5 };

} // namespace

Q_DECLARE_METATYPE(Fault)

// The Telink OTA upgrade: start, 16-byte packets with index and CRC three to
// a report, end, and the device's result.
class TestTelinkOtaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init() { shortenPauses(); }
    void cleanup() { UpgradeTiming::setForTest({}); }

    // The shipped configuration files load as they are.
    void shippedConfigurationLoads()
    {
        Bench bench;
        bench.package.write("fw.bin", imageFile(40));
        QVERIFY(bench.upgrader.initFirmwareUpgrade());
    }

    void seventeenBytes()
    {
        Bench bench;
        const QByteArray file = imageFile(17);
        bench.package.write("fw.bin", file);
        QVERIFY(bench.upgrader.initFirmwareUpgrade());
        UpgraderRun run(bench.upgrader);
        QVERIFY(run.run());

        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QCOMPARE(run.progress(), QList<int> {100});
        const QList<QByteArray> reports = bench.ota.device->writes();
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports.at(0).left(6), QByteArray::fromHex("05020200" "01FF"));
        QCOMPARE(reports.at(1).mid(2, 2), QByteArray::fromHex("2800"));
        QCOMPARE(reports.at(1).mid(24, 18), QByteArray::fromHex("0100") + file.at(16) + QByteArray(15, char(0xFF)));
        QCOMPARE(reports.at(1).mid(44), QByteArray(20, char(0xFF)));
        QCOMPARE(reports.at(2).mid(2, 8), QByteArray::fromHex("0600" "02FF0100FFFF"));
        QVERIFY(bench.ota.flash().holds(0, file.left(17)));
    }

    // The boot-loader framing: 07 09, the payload length, the payload from
    // byte 14, one packet a report.
    void bootloadFraming()
    {
        Bench bench;
        const QByteArray file = imageFile(40);
        bench.package.write("fw.bin", file);
        BootloadTelink upgrader(QVariantMap {{"Vid", ModelData::VendorId}, {"Pid", Pid}}, "wired");
        upgrader.imagePaths = bench.upgrader.imagePaths;
        QVERIFY(upgrader.initFirmwareUpgrade());
        UpgraderRun run(upgrader);
        QVERIFY(run.run());

        QVERIFY(run.completed());
        QCOMPARE(run.progress(), (QList<int> {40, 80, 100}));
        const QList<QByteArray> reports = bench.ota.device->writes();
        QCOMPARE(reports.size(), 5);
        const QByteArray filler(10, char(0xFF));
        QCOMPARE(reports.at(0).left(16), QByteArray::fromHex("07090200") + filler + QByteArray::fromHex("01FF"));
        QCOMPARE(reports.at(2).left(34),
                 QByteArray::fromHex("07091400") + filler + QByteArray::fromHex("0100") + file.mid(16, 16)
                     + reports.at(2).mid(32, 2));
        QCOMPARE(reports.at(2).mid(34), QByteArray(30, char(0xFF)));
        QCOMPARE(reports.at(4).left(20),
                 QByteArray::fromHex("07090600") + filler + QByteArray::fromHex("02FF0200FEFF"));
        QVERIFY(bench.ota.flash().holds(0, file.left(40)));
    }

    // The pause before every write and every read.
    void exchangeDelay()
    {
        Bench bench;
        bench.package.write("fw.bin", imageFile(17));
        QVERIFY(bench.upgrader.initFirmwareUpgrade());
        bench.upgrader.exchangeDelayMs = 50;
        UpgraderRun run(bench.upgrader);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(run.run());
        QVERIFY(run.completed());
        // Three reports, each with two pauses.
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    }

    // Three packets a report; the progress reaches 100 with the last data
    // report; a device that restarts without answering the end still ends
    // the upgrade well.
    void wholeImage_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("silentAtEnd");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("seven packets") << 100 << false << QList<int> {48, 96, 100};
        QTest::newRow("whole reports") << 96 << false << QList<int> {50, 100};
        QTest::newRow("no answer to the end") << 100 << true << QList<int> {48, 96, 100};
    }

    void wholeImage()
    {
        QFETCH(int, length);
        QFETCH(bool, silentAtEnd);
        QFETCH(QList<int>, progress);
        Bench bench;
        const QByteArray file = imageFile(length, 300);
        bench.package.write("fw.BIN", file);
        if (silentAtEnd)
            bench.ota.silentAtEnd();
        QVERIFY(bench.upgrader.initFirmwareUpgrade());
        UpgraderRun run(bench.upgrader);
        QVERIFY(run.run());
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QCOMPARE(run.progress(), progress);
        QVERIFY(bench.ota.flash().holds(0, file.left(length)));
    }

    // One error, no end; without the fault the next run puts the image in
    // the flash.
    void faults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("anyReport");
        QTest::newRow("no package") << Fault::NoPackage << "1001 File error!" << false;
        QTest::newRow("length beyond the file") << Fault::LengthBeyondFile << "1001 File error!" << false;
        QTest::newRow("length beyond the device's area") << Fault::LengthBeyondArea << "1001 File error!" << false;
        QTest::newRow("no configuration files") << Fault::NoConfiguration << "1001 File error!" << false;
        QTest::newRow("unplugged mid-transfer") << Fault::Unplugged << "1301 SendCmd error." << true;
        QTest::newRow("silent device") << Fault::Silent << "1301 SendCmd error." << true;
        QTest::newRow("result status 5") << Fault::Status5 << "1301 OTA fail:5" << true;
    }

    void faults()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, error);
        QFETCH(bool, anyReport);
        Bench bench;
        const QByteArray file = imageFile(100);
        QByteArray package = file;
        switch (fault) {
        case Fault::NoPackage:
            package.clear();
            break;
        case Fault::LengthBeyondFile:
            package = file.left(60);
            break;
        case Fault::LengthBeyondArea:
            package = imageFile(FirmwareUpgradeTelink::MaxImageSize + 1);
            break;
        case Fault::NoConfiguration:
            QVERIFY(QFile::remove(bench.application.path("lib/bin/param_128K.bin")));
            break;
        case Fault::Unplugged:
            bench.ota.device->unplugAfter(3);
            break;
        case Fault::Silent:
            bench.ota.setSilent(true);
            break;
        case Fault::Status5:
            bench.ota.failWithStatus(5);
            break;
        }
        if (!package.isEmpty())
            bench.package.write("fw.bin", package);
        QCOMPARE(bench.upgrader.initFirmwareUpgrade(), fault > Fault::NoConfiguration);
        {
            UpgraderRun run(bench.upgrader);
            QVERIFY(run.run());
            QCOMPARE(run.errors(), QStringList {error});
            QCOMPARE(run.finished(), 0);
            QCOMPARE(!bench.ota.device->writes().isEmpty(), anyReport);
        }

        // Mended, a new upgrade goes through.
        bench.application.write("lib/bin/param_128K.bin", "parameters");
        bench.package.write("fw.bin", file);
        bench.ota.device->replug();
        bench.ota.setSilent(false);
        bench.ota.failWithStatus(-1);
        FirmwareUpgradeTelink again({{"Vid", ModelData::VendorId}, {"Pid", Pid}}, "wired");
        again.imagePaths = bench.upgrader.imagePaths;
        QVERIFY(again.initFirmwareUpgrade());
        UpgraderRun run(again);
        QVERIFY(run.run());
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QVERIFY(bench.ota.flash().holds(0, file.left(100)));
    }
};

TAVIX_TEST_MAIN(TestTelinkOtaUpgrade)
#include "tst_telinkotaupgrade.moc"
