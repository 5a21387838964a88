#include "TestMain.h"

#include "FirmwareFolder.h"
#include "OpenedNordic54Mouse.h"
#include "SignalLog.h"
#include "SimSuitLoader.h"
#include "UpgraderRun.h"
#include "core/ModelData.h"
#include "upgrade/FirmwareUpgradeNordic.h"
#include "upgrade/UpgradeTiming.h"

#include <QtEndian>

namespace {

constexpr quint16 Pid = 0x5A01;

QByteArray imageOf(int size)
{
    QByteArray image(size, 0);
    for (int i = 0; i < size; ++i)
        image[i] = char(i * 7 + i / 251);
    return image;
}

QString frameText(int command, int option, int length)
{
    return QStringLiteral("%1/%2 %3").arg(command).arg(option).arg(length);
}

QStringList texts(const QList<SimSuitLoader::Frame>& frames)
{
    QStringList list;
    for (const SimSuitLoader::Frame& frame : frames)
        list.append(frameText(frame.command, frame.option, frame.length));
    return list;
}

QStringList bootEntry()
{
    QStringList frames {frameText(3, 0, 0), frameText(2, 0, 0), frameText(1, 0, 0)};
    for (int i = 0; i < 10; ++i)
        frames.append(frameText(7, 0, 0));
    return frames << frameText(7, 6, 0) << frameText(4, 0, 0);
}

const QString Status = frameText(7, 3, 0);

// The device's pauses shortened; the busy waits around each frame kept.
void shortenPauses()
{
    UpgradeTiming timing;
    timing.nordicBlockPauseMs = timing.nordicSmallBlockPauseMs = timing.nordicRestartPauseMs = 10;
    timing.nordicBootEntryPauseMs = 10;
    UpgradeTiming::setForTest(timing);
}

// A plain nRF54 update interface of the given chip, its loader, and an
// upgrader aimed at it with one image file in its folder.
struct Bench
{
    Bench(int chipType, int reportLength, unsigned short usage, int blockSize)
        : device(backend.plug(identity(usage)))
        , loader(device, blockSize, reportLength)
        , upgrader(QVariantMap {{"Vid", ModelData::VendorId}, {"Pid", Pid}, {"ChipType", chipType}}, "wired")
    {
        upgrader.imagePaths.insert("binPath", folder.path(QString()));
    }
    static SimIdentity identity(unsigned short usage)
    {
        SimIdentity id;
        id.productId = Pid;
        id.usagePage = 0xFF00;
        id.usage = usage;
        id.path = QStringLiteral("/dev/hidraw-sim-nrf54");
        return id;
    }

    SimHidBackend backend;
    std::shared_ptr<SimDevice> device;
    SimSuitLoader loader;
    FirmwareFolder folder;
    FirmwareUpgradeNordic upgrader;
};

enum class Fault { NoImage, WrongSuffix, EmptyImage, BlockSizeZero, Unplugged, Silent, NoDevice };

} // namespace

Q_DECLARE_METATYPE(Fault)

// The nRF54 upgrade by feature reports: boot entry, an image announced by
// length and CRC and streamed in frames cut at the device's block
// boundaries, and a restart into the new image.
class TestNordicSuitUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init() { shortenPauses(); }
    void cleanup() { UpgradeTiming::setForTest({}); }

    // As a user starts it: the mouse object hands its own map to the
    // upgrader of chip type 3.
    void throughTheDevice()
    {
        OpenedNordic54Mouse mouse("Vantri V2", "wired");
        QVERIFY(mouse.open());
        SimSuitLoader loader(mouse.plugged.device, 1024);
        FirmwareFolder folder;
        const QByteArray image = imageOf(2500);
        folder.write("update.suit", image);
        SignalLog log;
        const BaseDevice* device = &mouse.device;
        log.watch(device, &BaseDevice::emitSendUpdateProgress, "progress");
        log.watch(device, &BaseDevice::emitUpdateDfuFinished, "finished");
        log.watch(device, &BaseDevice::updateError, "error");

        QCOMPARE(mouse.device.firmwareUpgrade(folder.path(QString()), 3, {}).value("code").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("finished"), 1, 30000);

        QStringList expected = bootEntry();
        expected << frameText(7, 5, 0) << Status << frameText(6, 1, 12) << Status;
        for (int block = 0; block < 2; ++block) {
            for (int frame = 0; frame < 4; ++frame)
                expected << frameText(6, 2, 244);
            expected << frameText(6, 2, 48) << Status << Status;
        }
        expected << frameText(6, 2, 244) << frameText(6, 2, 208) << Status << Status << frameText(7, 4, 0);
        const QList<SimSuitLoader::Frame> frames = loader.frames();
        QCOMPARE(texts(frames), expected);

        QByteArray header(12, 0);
        qToLittleEndian<quint32>(2500, header.data());
        qToLittleEndian<quint32>(FirmwareUpgradeNordic::Crc32(image), header.data() + 4);
        QCOMPARE(frames.at(17).payload, header);

        QList<int> progress;
        for (const QVariantList& arguments : log.arguments("progress"))
            progress.append(arguments.at(0).toInt());
        QCOMPARE(progress, (QList<int> {0, 9, 19, 29, 39, 40, 50, 60, 70, 80, 81, 91, 100}));
        QCOMPARE(log.count("error"), 0);
        QVERIFY(loader.flash().holds(0, image));
        QVERIFY(loader.flash().isValid());
        QCOMPARE(loader.restarts(), 1);
    }

    // Frame sizes per chip, and the cuts: a block smaller than a frame cuts
    // every frame; a frame ending on a boundary is followed by an empty one.
    void variants_data()
    {
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("reportLength");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QStringList>("data");
        QTest::newRow("64-byte chip") << 17 << 64 << 0x10 << "image.BIN" << 4096 << 130
                                      << QStringList {"6/2 59", "6/2 59", "6/2 12"};
        // The last, short frame is never cut.
        QTest::newRow("block smaller than a frame") << 1 << 249 << 0x0E << "a.suit" << 100 << 250
                                                    << QStringList {"6/2 100", "7/3 0", "7/3 0", "6/2 150"};
        QTest::newRow("frame ends on a boundary") << 3 << 249 << 0x0E << "a.SUIT" << 244 << 600
                                                  << QStringList {"6/2 244", "6/2 0", "7/3 0", "7/3 0", "6/2 244",
                                                                  "6/2 112"};
    }

    void variants()
    {
        QFETCH(int, chipType);
        QFETCH(int, reportLength);
        QFETCH(int, usage);
        QFETCH(QString, file);
        QFETCH(int, blockSize);
        QFETCH(int, imageSize);
        QFETCH(QStringList, data);
        Bench bench(chipType, reportLength, quint16(usage), blockSize);
        const QByteArray image = imageOf(imageSize);
        bench.folder.write(file, image);
        UpgraderRun run(bench.upgrader);
        QVERIFY(run.run());

        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QCOMPARE(run.progress().last(), 100);
        const QStringList frames = texts(bench.loader.frames());
        const int firstData = bootEntry().size() + 4;
        QCOMPARE(frames.mid(firstData, data.size()), data);
        QVERIFY(bench.loader.flash().holds(0, image));
        QVERIFY(bench.loader.flash().isValid());
    }

    // Each fault ends the upgrade with one error and no end; without it, a
    // new run puts the image in the flash.
    void faults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("anyFrame");
        QTest::newRow("no image") << Fault::NoImage << "2008 Open Update Bin File Fail!" << false;
        QTest::newRow("image of another chip") << Fault::WrongSuffix << "2008 Open Update Bin File Fail!" << false;
        QTest::newRow("empty image") << Fault::EmptyImage << "2008 Open Update Bin File Fail!" << false;
        QTest::newRow("block size 0") << Fault::BlockSizeZero << "2026 Get Updata Return Data FAil!" << true;
        QTest::newRow("unplugged mid-transfer") << Fault::Unplugged << "2026 Get Updata Return Data FAil!" << true;
        QTest::newRow("silent device") << Fault::Silent << "2026 Get Updata Return Data FAil!" << true;
        QTest::newRow("no device") << Fault::NoDevice << "1002 getDeviceList error!" << false;
    }

    void faults()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, error);
        QFETCH(bool, anyFrame);
        Bench bench(3, 249, 0x0E, 1024);
        const QByteArray image = imageOf(1500);
        QString imageName = "update.suit";
        switch (fault) {
        case Fault::NoImage:
            imageName.clear();
            break;
        case Fault::WrongSuffix:
            imageName = "update.bin";
            break;
        case Fault::EmptyImage:
            bench.folder.write(imageName, {});
            imageName.clear();
            break;
        case Fault::BlockSizeZero:
            bench.loader.setBlockSize(0);
            break;
        case Fault::Unplugged:
            bench.device->unplugAfter(25);
            break;
        case Fault::Silent:
            bench.loader.silenceAfter(20);
            break;
        case Fault::NoDevice:
            bench.device->unplug();
            break;
        }
        if (!imageName.isEmpty())
            bench.folder.write(imageName, image);
        {
            UpgraderRun run(bench.upgrader);
            QVERIFY(run.run());
            QCOMPARE(run.errors(), QStringList {error});
            QCOMPARE(run.finished(), 0);
            QCOMPARE(!bench.loader.frames().isEmpty(), anyFrame);
            QCOMPARE(bench.loader.restarts(), 0);
            QVERIFY(!bench.loader.flash().holds(0, image));
        }

        // Mended, the next upgrade goes through.
        QFile::remove(bench.folder.path("update.suit"));
        QFile::remove(bench.folder.path("update.bin"));
        bench.folder.write("update.suit", image);
        bench.loader.setBlockSize(1024);
        bench.loader.silenceAfter(-1);
        bench.device->replug();
        FirmwareUpgradeNordic again({{"Vid", ModelData::VendorId}, {"Pid", Pid}, {"ChipType", 3}}, "wired");
        again.imagePaths = bench.upgrader.imagePaths;
        UpgraderRun run(again);
        QVERIFY(run.run());
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 1);
        QVERIFY(bench.loader.flash().holds(0, image));
        QVERIFY(bench.loader.flash().isValid());
    }

    // Cleared running (the device ended the upgrade) stops it between frames,
    // without a report.
    void stopsWhenAsked()
    {
        Bench bench(3, 249, 0x0E, 1024);
        bench.folder.write("update.suit", imageOf(4000));
        UpgradeTiming timing = UpgradeTiming::current();
        timing.nordicBlockPauseMs = 3000;
        UpgradeTiming::setForTest(timing);
        UpgraderRun run(bench.upgrader);
        bench.upgrader.start();
        QTRY_VERIFY_WITH_TIMEOUT(bench.loader.frames().size() > 25, 10000);
        bench.upgrader.running = false;
        QVERIFY(bench.upgrader.wait(10000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.errors(), QStringList());
        QCOMPARE(run.finished(), 0);
        QVERIFY(bench.loader.frames().size() < 35);
    }
};

TAVIX_TEST_MAIN(TestNordicSuitUpgrade)
#include "tst_nordicsuitupgrade.moc"
