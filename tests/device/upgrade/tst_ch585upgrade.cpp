#include "TestMain.h"

#include "FirmwareFolder.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "SimBootTarget.h"
#include "SimCh585Loader.h"
#include "SimWchMouse.h"
#include "UpgraderRun.h"

#include "mouse/wch/MouseForWCH.h"
#include "platform/HidBackend.h"
#include "protocol/CommandId.h"
#include "upgrade/FirmwareUpgradeWCH585.h"

#include <functional>

namespace {

const QString Model = QStringLiteral("Zendra W1");
constexpr quint16 WiredPid = 0x506A;
constexpr quint16 WirelessPid = 0x606A;
const QString Started = QStringLiteral("Successfully entered firmware upgrade mode.");
// Two data records and the end of file: the image 01 02 03.
const QByteArray ThreeByteHex(":020000000102FB\n:0100020003FA\n:00000001FF\n");

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray block(int address)
{
    return QByteArray(1, char(address & 0xFF)) + char(address >> 8);
}

// The write (or verify) frames' block addresses.
QList<int> blocksOf(const SimCh585Loader& loader, int command)
{
    QList<int> blocks;
    for (const QByteArray& frame : loader.frames()) {
        if (quint8(frame.at(0)) == command)
            blocks.append(quint8(frame.at(2)) | quint8(frame.at(3)) << 8);
    }
    return blocks;
}

// A CH585 mouse through its receiver: double bank, its upgrade interface
// beside the running one.
struct DoubleBank
{
    DoubleBank()
    {
        interface = backend.plug(SimCh585Loader::identity(WirelessPid));
        interface->setHandler([this](const QByteArray& request) { return loader.answer(request); });
    }

    bool runUpgrade()
    {
        FirmwareUpgradeWCH585 upgrader(ProbeDevice(Model, QStringLiteral("wireless")).getDeviceInfo(),
                                       QStringLiteral("wireless"));
        run = std::make_unique<UpgraderRun>(upgrader, folder.path(QString()));
        upgrader.judgmentWCHUpdateType();
        upgrader.initFirmwareUpgrade();
        return run->run();
    }

    SimHidBackend backend;
    SimWchMouse mouse {backend, Model, QStringLiteral("wireless")};
    SimFlash flash {0x10000};
    SimCh585Loader loader {backend, flash, WirelessPid, false};
    std::shared_ptr<SimDevice> interface;
    FirmwareFolder folder;
    std::unique_ptr<UpgraderRun> run;
};

using Step = std::function<void(DoubleBank&)>;

// The upgrader driven member by member on the interface the test opened.
struct DrivenCh585 : FirmwareUpgradeWCH585
{
    explicit DrivenCh585(DoubleBank& bench)
        : FirmwareUpgradeWCH585(ProbeDevice(Model, QStringLiteral("wireless")).getDeviceInfo(),
                                QStringLiteral("wireless"))
    {
        imagePaths.insert(QStringLiteral("binPath"), bench.folder.path(QString()));
        log.watch(static_cast<FirmwareUpgrade*>(this), &FirmwareUpgrade::updateError, "error");
        log.watch(static_cast<FirmwareUpgrade*>(this), &FirmwareUpgrade::emitSendUpdateProgress, "progress");
    }
    using HidImageUpgrade::open;

    // The second bank programmed with the unframed commands, after the
    // framed start, select and erase when selectFirst; the name of the
    // first step refused, empty when every one went through.
    QString programUnframed(unsigned statedLength, bool selectFirst)
    {
        const QList<QPair<QString, std::function<bool()>>> steps {
            {"select",
             [&] { return !selectFirst || (startDeviceUpdate() && updateFirmwareIndex(1) && updateDeviceBySingle()); }},
            {"erase", [this] { return eraseDeviceFlashSingle(); }},
            {"write", [this] { return writeDeviceFlashDataSingle(); }},
            {"length", [&] { return endWriteDeviceFlashData(statedLength); }},
            {"verify", [this] { return checkDeviceFlashDataSingle(); }},
            {"end", [this] { return endDeviceUpdateSingle(); }},
        };
        for (const auto& step : steps) {
            if (!step.second())
                return step.first;
        }
        return QString();
    }

    SignalLog log;
};

} // namespace

Q_DECLARE_METATYPE(Step)

// The CH585 upgrader against the chip's simulated upgrade interface: single
// bank through the device object's boot-loader entry, double bank beside
// the running mouse; framed 64-byte commands, each answered and checked.
class TestCh585Upgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UpgraderRun::shortenWaits(); }

    void frames_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("update check for 0x1234") << 0x5A << hex("3412") << hex("5A023412A2");
        QTest::newRow("select image 1") << 0x84 << hex("01000000") << hex("84040100000089");
        QTest::newRow("end") << 0x83 << QByteArray() << hex("830083");
    }

    void frames()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, parameters);
        QFETCH(QByteArray, frame);
        QCOMPARE(FirmwareUpgradeWCH585::frame(quint8(command), parameters), frame);
    }

    void upgradeMethod_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<bool>("singleBank");
        QTest::newRow("listed cable id") << "wired" << true;
        QTest::newRow("receiver id not listed") << "wireless" << false;
        QTest::newRow("Bluetooth") << "ble" << false;
    }

    void upgradeMethod()
    {
        QFETCH(QString, connection);
        QFETCH(bool, singleBank);
        FirmwareUpgradeWCH585 upgrader(ProbeDevice(Model, connection).getDeviceInfo(), connection);
        QCOMPARE(upgrader.judgmentWCHUpdateType(), singleBank);
    }

    // Single bank: the device object sends the mouse into its loader, the
    // upgrader checks the product id, selects image 1, erases and
    // programs; the mouse comes back running the image.
    void singleBankThroughTheDevice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("100-byte BIN") << "fw.bin" << UpgraderRun::imageOf(100) << UpgraderRun::imageOf(100)
                                      << QList<int> {0x3000, 0x3003, 0x3006}
                                      << QList<int> {24, 48, 50, 74, 98, 100, 100};
        QTest::newRow("HEX of two records")
            << "fw.HEX" << ThreeByteHex << hex("010203") << QList<int> {0x3000} << QList<int> {50, 100, 100};
    }

    void singleBankThroughTheDevice()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, image);
        QFETCH(QList<int>, blocks);
        QFETCH(QList<int>, progress);
        OpenedDevice<MouseForWCH, SimWchMouse> mouse(Model, QStringLiteral("wired"));
        SimBootTarget target(mouse.backend, mouse.plugged);
        SimCh585Loader loader(mouse.backend, target.flash(), WiredPid, true);
        loader.onRestart([&target] { target.restart(); });
        target.useHidLoader(SimCh585Loader::identity(WiredPid), loader.protocol());
        FirmwareFolder folder;
        folder.write(file, content);
        QVERIFY(mouse.open());
        SignalLog log;
        log.watch(static_cast<BaseDevice*>(&mouse.device), &BaseDevice::emitSendUpdateProgress, "progress");
        log.watch(static_cast<BaseDevice*>(&mouse.device), &BaseDevice::emitUpdateDfuFinished, "end");
        log.watch(static_cast<BaseDevice*>(&mouse.device), &BaseDevice::updateError, "error");

        const QVariantMap answer = mouse.device.firmwareUpgrade(folder.path(QString()), -1, {});
        QCOMPARE(answer.value("msg").toString(), Started);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("end"), 1, 10000);
        QCOMPARE(log.count("error"), 0);
        QList<int> reported;
        for (const QVariantList& arguments : log.arguments("progress"))
            reported.append(arguments.at(0).toInt());
        QCOMPARE(reported, progress);

        const QList<QByteArray> frames = loader.frames();
        QCOMPARE(frames.at(0), hex("5A026A5016"));
        QCOMPARE(frames.at(1), hex("84040100000089"));
        QCOMPARE(frames.at(2), FirmwareUpgradeWCH585::frame(0x81, block(0x3000) + block(16)));
        QCOMPARE(blocksOf(loader, 0x80), blocks);
        QCOMPARE(blocksOf(loader, 0x82), blocks);
        QCOMPARE(quint8(frames.last().at(0)), quint8(0x83));
        QCOMPARE(target.flash().image(), image);
        QVERIFY(target.flash().isValid());
        QTRY_VERIFY(!HidBackend::instance()->enumerate(ModelData::VendorId, WiredPid).isEmpty() && !target.inLoader());
    }

    // A package the upgrader cannot use keeps the mouse out of its loader:
    // the upgrade ends with the file error before any device command.
    void badPackageKeepsTheMouseRunning()
    {
        OpenedDevice<MouseForWCH, SimWchMouse> mouse(Model, QStringLiteral("wired"));
        SimBootTarget target(mouse.backend, mouse.plugged);
        SimCh585Loader loader(mouse.backend, target.flash(), WiredPid, true);
        target.useHidLoader(SimCh585Loader::identity(WiredPid), loader.protocol());
        FirmwareFolder folder;
        folder.write("fw.hex", ":0200000001");
        QVERIFY(mouse.open());
        SignalLog log;
        log.watch(static_cast<BaseDevice*>(&mouse.device), &BaseDevice::updateError, "error");
        log.watch(static_cast<BaseDevice*>(&mouse.device), &BaseDevice::emitUpdateDfuFinished, "end");

        mouse.device.firmwareUpgrade(folder.path(QString()), -1, {});
        QTRY_COMPARE(log.count("error"), 1);
        QCOMPARE(log.arguments("error").at(0), (QVariantList {1001, "File error!"}));
        QVERIFY(!target.inLoader());
        QVERIFY(!mouse.firmware().commands().contains(CommandId::DeviceBootLoad));
        QVERIFY(loader.frames().isEmpty());
        QTest::qWait(50);
        QCOMPARE(log.count("end"), 0);
    }

    // Double bank: the start command carries the tag; the erase fields come
    // from the select answer's bank size and base.
    void doubleBankBesideTheMouse()
    {
        DoubleBank bench;
        bench.folder.write("fw.bin", UpgraderRun::imageOf(100));
        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
        const QList<QByteArray> frames = bench.loader.frames();
        QCOMPARE(frames.at(0), FirmwareUpgradeWCH585::frame(0x5A, FirmwareUpgradeWCH585::StartTag));
        QCOMPARE(frames.at(2), FirmwareUpgradeWCH585::frame(0x81, block(0x100) + block(16)));
        QCOMPARE(blocksOf(bench.loader, 0x80), (QList<int> {0x100, 0x103, 0x106}));
        QCOMPARE(bench.flash.image(), UpgraderRun::imageOf(100));
        QVERIFY(bench.flash.isValid());
    }

    // An end answered with a status of its own: the update failed, and the
    // chip was not restarted into the image.
    void refusedEnd()
    {
        DoubleBank bench;
        bench.folder.write("fw.bin", UpgraderRun::imageOf(100));
        bench.loader.setEndStatus(0x01);
        QVERIFY(bench.runUpgrade());
        QCOMPARE(bench.run->errors(), (QStringList {"2006 Device Update Fail!", "2005 Device Reset Fail!"}));
        QCOMPARE(bench.run->finished(), 0);
        QCOMPARE(bench.loader.commands().last(), 0x83);
        QVERIFY(!bench.flash.isValid());
        QCOMPARE(bench.interface->openConnections(), 0);
    }

    // The unframed reports: 65 bytes, the erase at the block the select
    // answer gave, 62-byte writes closed by one of length 0 and the stated
    // length, 56-byte verifies at that block plus their offset.
    void unframedCommandsProgramTheBank()
    {
        DoubleBank bench;
        const QByteArray image = UpgraderRun::imageOf(100);
        bench.folder.write("fw.bin", image);
        DrivenCh585 upgrader(bench);
        QVERIFY(upgrader.initFirmwareUpgrade());
        QVERIFY(upgrader.open(bench.interface->identity().path));

        QCOMPARE(upgrader.programUnframed(100, true), QString());
        QCOMPARE(upgrader.startBlock(), 0x100u);
        const QList<QByteArray> unframed = bench.interface->writes().mid(3);
        const QList<QByteArray> heads {hex("00810000010000"),
                                       hex("00803E") + image.left(62),
                                       hex("008026") + image.mid(62),
                                       hex("008000"),
                                       hex("00800464000000"),
                                       hex("00823800010000") + image.left(56),
                                       hex("00822C38010000") + image.mid(56),
                                       hex("008300")};
        QCOMPARE(unframed.size(), heads.size());
        for (int i = 0; i < heads.size(); ++i) {
            QCOMPARE(unframed.at(i).size(), 65);
            QCOMPARE(unframed.at(i), heads.at(i).leftJustified(65, '\0'));
        }
        QCOMPARE(upgrader.log.count("error"), 0);
        QList<int> progress;
        for (const QVariantList& arguments : upgrader.log.arguments("progress"))
            progress.append(arguments.at(0).toInt());
        QCOMPARE(progress, (QList<int> {31, 50, 78, 100}));
        QCOMPARE(bench.flash.image(), image);
        QVERIFY(bench.flash.isValid());
    }

    // The interface refuses what it cannot take; the first refusal is the
    // one error and nothing is sent after it.
    void unframedRefusals_data()
    {
        QTest::addColumn<unsigned>("statedLength");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<bool>("failVerify");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("lastCommand");
        QTest::newRow("no select answer: the first block is a guess") << 100u << false << false << "erase" << 0x81;
        QTest::newRow("stated length not what came") << 99u << true << false << "length" << 0x80;
        QTest::newRow("verify answered FF") << 100u << true << true << "verify" << 0x82;
    }

    void unframedRefusals()
    {
        QFETCH(unsigned, statedLength);
        QFETCH(bool, selectFirst);
        QFETCH(bool, failVerify);
        QFETCH(QString, refused);
        QFETCH(int, lastCommand);
        DoubleBank bench;
        bench.folder.write("fw.bin", UpgraderRun::imageOf(100));
        bench.loader.failVerify(failVerify);
        DrivenCh585 upgrader(bench);
        QVERIFY(upgrader.initFirmwareUpgrade());
        QVERIFY(upgrader.open(bench.interface->identity().path));

        QCOMPARE(upgrader.programUnframed(statedLength, selectFirst), refused);
        QCOMPARE(upgrader.log.arguments("error"), (QList<QVariantList> {{2027, "Updata Return Data FAil!"}}));
        QCOMPARE(bench.loader.commands().last(), lastCommand);
    }

    // Each fault stops the upgrade at once with its one error and sends no
    // end; once it is gone the next run completes.
    void faults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Step>("fault");
        QTest::addColumn<Step>("heal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("frames");

        const Step nothing = [](DoubleBank&) {};
        const Step good = [](DoubleBank& bench) {
            QFile::remove(bench.folder.path("fw.hex"));
            bench.folder.write("fw.bin", UpgraderRun::imageOf(100));
        };
        QTest::newRow("no image") << QByteArray() << nothing << good << 1001 << "File error!" << 0;
        QTest::newRow("HEX with a gap") << QByteArray(":0100000001FE\n:0100050002F8\n:00000001FF\n") << nothing << good
                                        << 1001 << "File error!" << 0;
        QTest::newRow("HEX with a bad checksum")
            << QByteArray(":0100000001FF\n:00000001FF\n") << nothing << good << 1001 << "File error!" << 0;
        QTest::newRow("unplugged after the third write")
            << UpgraderRun::imageOf(100) << Step([](DoubleBank& bench) { bench.interface->unplugAfter(3); })
            << Step([](DoubleBank& bench) { bench.interface->replug(); }) << 2026 << "Get Updata Return Data FAil!"
            << 3;
        QTest::newRow("silent interface")
            << UpgraderRun::imageOf(100) << Step([](DoubleBank& bench) { bench.loader.setSilent(true); })
            << Step([](DoubleBank& bench) { bench.loader.setSilent(false); }) << 2026 << "Get Updata Return Data FAil!"
            << 1;
        QTest::newRow("verify answered FF")
            << UpgraderRun::imageOf(100) << Step([](DoubleBank& bench) { bench.loader.failVerify(true); })
            << Step([](DoubleBank& bench) { bench.loader.failVerify(false); }) << 2027 << "Updata Return Data FAil!"
            << 7;
        QTest::newRow("erase divisor 0") << UpgraderRun::imageOf(100) << Step([](DoubleBank& bench) {
            bench.loader.setSelectFields(hex("00000100") + hex("0000000000000000"));
        }) << Step([](DoubleBank& bench) {
            bench.loader.setSelectFields(hex("00000100") + hex("0010") + hex("000000000000"));
        }) << 2027 << "Updata Return Data FAil!"
                                         << 2;
    }

    void faults()
    {
        QFETCH(QByteArray, content);
        QFETCH(Step, fault);
        QFETCH(Step, heal);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, frames);
        DoubleBank bench;
        if (!content.isNull())
            bench.folder.write(content.startsWith(':') ? "fw.hex" : "fw.bin", content);
        fault(bench);

        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->failedWith(code, message));
        QCOMPARE(bench.loader.frames().size(), frames);
        QVERIFY(!bench.loader.commands().contains(0x83));
        QCOMPARE(bench.interface->openConnections(), 0);

        heal(bench);
        QVERIFY(bench.runUpgrade());
        QVERIFY(bench.run->completed());
    }
};

TAVIX_TEST_MAIN(TestCh585Upgrade)
#include "tst_ch585upgrade.moc"
