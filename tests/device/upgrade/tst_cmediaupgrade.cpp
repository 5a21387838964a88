#include "TestMain.h"

#include "SimCmediaChip.h"
#include "SimHidBackend.h"
#include "ThreadEnd.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "upgrade/FirmwareUpgradeCmedia.h"
#include "upgrade/UpgradeTiming.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace {

using Block = SimCmediaChip::Block;

// A FOT file of the given size whose bytes differ from block to block, so a
// block sent from the wrong offset does not check out.
QByteArray fotFile(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 4096) & 0xFF);
    return bytes;
}

QString hex(const QByteArray& bytes)
{
    return bytesToHex(bytes);
}

// What an upgrader thread reported.
struct Reports
{
    explicit Reports(FirmwareUpgradeCmedia& upgrader)
        : progress(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress)
        , finished(&upgrader, &FirmwareUpgrade::emitUpdateFinished)
        , errors(&upgrader, &FirmwareUpgrade::updateError)
    {
    }

    QList<int> percents() const
    {
        QList<int> list;
        for (const QVariantList& report : progress)
            list.append(report.first().toInt());
        return list;
    }

    QSignalSpy progress;
    QSignalSpy finished;
    QSignalSpy errors;
};

// A chip with its file on the bus, a folder holding that file, and short
// waits.
struct Bench
{
    explicit Bench(int fileSize = 10000)
        : file(fotFile(fileSize))
        , chip(backend, file)
    {
        UpgradeTiming timing;
        timing.cmediaPauseMs = 0;
        timing.cmediaInfoWaitMs = 60;
        timing.cmediaGuidWaitMs = 400;
        timing.cmediaSilenceMs = 400;
        timing.cmediaTransferMs = 20000;
        UpgradeTiming::setForTest(timing);
        writeFile(QStringLiteral("fw.fot"), file);
    }
    ~Bench() { UpgradeTiming::setForTest(UpgradeTiming()); }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile out(folder.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    std::unique_ptr<FirmwareUpgradeCmedia> upgrader(const QVariantMap& info = {}, const QString& connectType = "wired")
    {
        auto made = std::make_unique<FirmwareUpgradeCmedia>(info, connectType);
        made->imagePaths.insert(QStringLiteral("binPath"), folder.path());
        return made;
    }

    // One whole run on the upgrader's thread.
    void run(FirmwareUpgradeCmedia& upgrader)
    {
        ThreadEnd end(upgrader);
        upgrader.start();
        QVERIFY(end.wait(30000));
    }

    SimHidBackend backend;
    QTemporaryDir folder;
    QByteArray file;
    SimCmediaChip chip;
};

// The OTA commands among a list of reports written, joined back.
QList<int> pieceLengths(const QList<QByteArray>& writes)
{
    QList<int> lengths;
    for (const QByteArray& report : writes)
        lengths.append(quint8(report.at(4)));
    return lengths;
}

} // namespace

Q_DECLARE_METATYPE(SimCmediaChip::Block)

char* toString(const SimCmediaChip::Block& block)
{
    return qstrdup(qPrintable(QStringLiteral("{%1, %2, seq %3}").arg(block.offset).arg(block.length).arg(block.sequence)));
}

class TestCmediaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    // Commands travel in 64-byte reports of at most 59 payload bytes; the
    // GUID enable carries the file's bytes 36-51.
    void reportsOnTheWire()
    {
        Bench bench;
        auto upgrader = bench.upgrader();
        QVERIFY(upgrader->initFirmwareUpgrade());
        QCOMPARE(upgrader->connectDevice().value("code").toString(), QStringLiteral("1"));
        const auto device = bench.chip.device();

        QVERIFY(upgrader->sendOtaWrappedPayload(QByteArray(100, 'x'), false));
        QCOMPARE(pieceLengths(device->writes()), QList<int>({59, 41}));
        for (const QByteArray& report : device->writes()) {
            QCOMPARE(report.size(), 64);
            QCOMPARE(report.left(4), QByteArray::fromHex("AB474D09"));
        }

        device->clearWrites();
        QVERIFY(upgrader->sendOtaIdentification());
        QCOMPARE(pieceLengths(device->writes()), QList<int>({7}));
        QCOMPARE(device->writes().first().mid(5, 7), ModelData::cmediaOtaIdentification());

        device->clearWrites();
        QVERIFY(upgrader->sendGuidEnableCommand());
        QCOMPARE(device->writes().first().left(21), QByteArray::fromHex("AB474D0B10") + bench.file.mid(36, 16));
    }

    // Sequence numbers: all-info 0, parameters 1, then one per command; the
    // resume asks for the version and the parameters again.
    void upgradeRuns_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pauseAfter");
        QTest::addColumn<QList<Block>>("blocks");
        QTest::addColumn<int>("firstProgress");
        QTest::newRow("whole file") << 0 << -1 << QList<Block> {{0, 4096, 2}, {4096, 4096, 20}, {8192, 1808, 38}} << 2;
        QTest::newRow("chip names 8192") << 8192 << -1 << QList<Block> {{8192, 1808, 2}} << 84;
        // Paused after the first block and resumed at once: the chip names
        // the next block in its new parameters.
        QTest::newRow("pause and resume")
            << 0 << 1 << QList<Block> {{0, 4096, 2}, {4096, 4096, 22}, {8192, 1808, 40}} << 2;
    }

    // The replies drive the transfer: parameters, one block per status, the
    // end status; what the chip runs changes only then.
    void upgradeRuns()
    {
        QFETCH(int, start);
        QFETCH(int, pauseAfter);
        QFETCH(QList<Block>, blocks);
        QFETCH(int, firstProgress);
        Bench bench;
        bench.chip.setParameters({start, 4096, 240, true});
        bench.chip.pauseAfterBlock(pauseAfter);
        auto upgrader = bench.upgrader();
        Reports reports(*upgrader);

        bench.run(*upgrader);

        QCOMPARE(reports.errors.count(), 0);
        QCOMPARE(reports.finished.count(), 1);
        QCOMPARE(bench.chip.blockStarts(), blocks);
        QCOMPARE(reports.percents().first(), firstProgress);
        QCOMPARE(reports.percents().last(), 100);
        QCOMPARE(bench.chip.firmware(), bench.file);
    }

    // A block is one start command of 10 + 230 bytes, then data commands of
    // 2 + 238 bytes up to the block's end.
    void blockCommands()
    {
        Bench bench;
        auto upgrader = bench.upgrader();
        bench.run(*upgrader);
        QList<int> firstBlock;
        for (const QByteArray& command : bench.chip.commands()) {
            if (quint8(command.at(0)) == 0xA0 && !firstBlock.isEmpty())
                break;
            if (quint8(command.at(0)) == 0xA0 || !firstBlock.isEmpty())
                firstBlock.append(command.size());
        }
        QList<int> expected;
        for (int i = 0; i < 17; ++i)
            expected.append(240);
        expected.append(60);
        QCOMPARE(firstBlock, expected);
    }

    // The first resend goes back to the block's start with its sequence
    // number; a second resend starts from where the sending stands.
    void resendTwice()
    {
        Bench bench;
        bench.chip.answerBlocksWith({0x40, 0x40});
        auto upgrader = bench.upgrader();
        Reports reports(*upgrader);
        bench.run(*upgrader);

        const QList<Block> blocks = bench.chip.blockStarts();
        QVERIFY(blocks.size() >= 4);
        QCOMPARE(blocks.at(1), (Block {0, 4096, blocks.at(0).sequence}));
        QCOMPARE(blocks.at(2).offset, 4096);
        QVERIFY(blocks.at(2).sequence != blocks.at(0).sequence);
        QCOMPARE(reports.finished.count(), 1);
        QCOMPARE(bench.chip.firmware(), bench.file);
    }

    void failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("GUID refused") << 0 << QStringLiteral("升级文件 GUID 有误，请重新读取文件");
        QTest::newRow("no GUID answer") << 1 << QStringLiteral("等待 GUID 使能返回超时");
        QTest::newRow("silent mid-transfer") << 2 << QStringLiteral("OTA 升级超时");
        QTest::newRow("CRC status") << 3 << QStringLiteral("CRC 校验错误");
        QTest::newRow("unplugged mid-block") << 4 << QStringLiteral("HID 数据发送失败");
        QTest::newRow("packet size 8") << 5 << QStringLiteral("设备返回的升级参数无效: start=0 block=4096 packet=8");
        QTest::newRow("start past the file") << 6 << QStringLiteral("设备返回的升级参数无效: start=10000 block=4096 packet=240");
        QTest::newRow("upgrade refused") << 7 << QStringLiteral("设备拒绝升级");
        QTest::newRow("unknown status") << 8 << QStringLiteral("设备返回未知状态: 0x2A");
    }

    // Each failure ends in one error with its text and leaves the chip's
    // firmware alone; once the fault is gone, the next run completes.
    void failures()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        Bench bench;
        SimCmediaChip& chip = bench.chip;
        const std::function<void()> faults[] = {
            [&] { chip.refuseGuid(); },
            [&] { chip.ignoreGuid(); },
            [&] { chip.goSilentAfterBlocks(1); },
            [&] { chip.answerBlocksWith({0x0B}); },
            [&] { chip.device()->unplugAfter(30); },
            [&] { chip.setParameters({0, 4096, 8, true}); },
            [&] { chip.setParameters({10000, 4096, 240, true}); },
            [&] { chip.setParameters({0, 4096, 240, false}); },
            [&] { chip.answerBlocksWith({0x2A}); },
        };
        faults[fault]();
        auto first = bench.upgrader();
        Reports failed(*first);
        bench.run(*first);
        QCOMPARE(failed.errors.count(), 1);
        QCOMPARE(failed.errors.first(), QVariantList({1301, message}));
        QCOMPARE(failed.finished.count(), 0);
        QVERIFY(chip.firmware().isEmpty());

        // The chip restarted without the fault: a second run completes.
        chip.device()->unplug();
        SimCmediaChip second(bench.backend, bench.file);
        auto retry = bench.upgrader();
        Reports completed(*retry);
        bench.run(*retry);
        QCOMPARE(completed.errors.count(), 0);
        QCOMPARE(completed.finished.count(), 1);
        QCOMPARE(second.firmware(), bench.file);
    }

    void fileChecks_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("error");
        QTest::newRow("fot beside a text file") << QStringList {"a.fot", "notes.txt"} << 52 << QString();
        QTest::newRow("two FOT files") << QStringList {"a.FOT", "b.fot"} << 100 << QStringLiteral("Invalid file.");
        QTest::newRow("no FOT file") << QStringList {"notes.txt"} << 100 << QStringLiteral("Invalid file.");
        QTest::newRow("51 bytes") << QStringList {"a.fot"} << 51 << QStringLiteral("OTA 文件长度不足，无法提取 GUID");
    }

    // The folder must hold exactly one FOT file of at least 52 bytes; a run
    // that cannot load it reports 1001 and touches no device.
    void fileChecks()
    {
        QFETCH(QStringList, names);
        QFETCH(int, size);
        QFETCH(QString, error);
        SimHidBackend backend;
        QTemporaryDir folder;
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fotFile(size));
        }
        FirmwareUpgradeCmedia upgrader({}, "wired");
        upgrader.imagePaths.insert("binPath", folder.path());
        QCOMPARE(upgrader.initFirmwareUpgrade(), error.isEmpty());
        QCOMPARE(upgrader.lastError(), error);
        if (error.isEmpty()) {
            const QVariantMap loaded = upgrader.loadOtaFile(folder.filePath(names.first()));
            QCOMPARE(loaded.value("data").toMap().value("GuidPayload").toString(),
                     "47 4D 0B 10 " + hex(fotFile(size).mid(36, 16)));
            return;
        }
        Reports reports(upgrader);
        ThreadEnd end(upgrader);
        upgrader.start();
        QVERIFY(end.wait(5000));
        QCOMPARE(reports.errors.count(), 1);
        QCOMPARE(reports.errors.first(), QVariantList({1001, QStringLiteral("File error!")}));
    }

    void interfaceSearch_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<quint16>("usagePage");
        QTest::addColumn<int>("interfaces");
        QTest::addColumn<QString>("path");
        QTest::newRow("OTA usage") << "wired" << quint16(0xFFAB) << 1 << "/dev/hidraw-cmedia";
        QTest::newRow("usage from the device information") << "wired" << quint16(0xFF42) << 1 << "/dev/hidraw-cmedia";
        QTest::newRow("first of several") << "wired" << quint16(0xFFAB) << 2 << "/dev/hidraw-cmedia";
        QTest::newRow("interface number") << "wired" << quint16(0xFF99) << 1 << "/dev/hidraw-cmedia";
        QTest::newRow("receiver keys") << "wireless" << quint16(0xFF43) << 1 << "/dev/hidraw-cmedia";
    }

    // The OTA usage first, then the usage the device information names for
    // the connection, then its interface number.
    void interfaceSearch()
    {
        QFETCH(QString, connectType);
        QFETCH(quint16, usagePage);
        QFETCH(int, interfaces);
        QFETCH(QString, path);
        SimHidBackend backend;
        const quint16 product = connectType == "wireless" ? ModelData::cmediaReceiverPid() : 0x0042;
        for (int i = 0; i < interfaces; ++i) {
            SimIdentity identity =
                SimCmediaChip::identity(product, i ? QStringLiteral("/dev/hidraw-cmedia1") : QStringLiteral("/dev/hidraw-cmedia"));
            identity.usagePage = usagePage;
            backend.plug(identity);
        }
        const QVariantMap info {{"Pid", 0x0042}, {"Usage", 0xFF42}, {"WirelessUsage", 0xFF43}};
        FirmwareUpgradeCmedia upgrader(info, connectType);
        const QVariantMap opened = upgrader.connectDevice();
        QCOMPARE(opened.value("code").toString(), QStringLiteral("1"));
        QCOMPARE(opened.value("data").toMap().value("path").toString(), path);
        QCOMPARE(opened.value("data").toMap().value("count").toInt(), interfaces);
        QCOMPARE(upgrader.disconnectDevice().value("msg").toString(), QStringLiteral("设备已断开"));
    }

    // The second product id is tried when the first finds nothing.
    void secondProductId()
    {
        SimHidBackend backend;
        backend.plug(SimCmediaChip::identity(0x0043));
        FirmwareUpgradeCmedia upgrader({}, "wired");
        QVERIFY(!upgrader.updateFirmware(ModelData::VendorId, 0x0042));
        QVERIFY(upgrader.updateFirmware(ModelData::VendorId, 0x0042, 0x0043));
        QCOMPARE(upgrader.connectDevice().value("msg").toString(), QStringLiteral("连接设备成功"));
    }

    // Information records: a negative version still asks for parameters
    // from its own reply; short or long parameter records change nothing; a
    // truncated list is read up to the entry before.
    void infoRecords()
    {
        Bench bench;
        auto upgrader = bench.upgrader();
        QVERIFY(upgrader->initFirmwareUpgrade());
        upgrader->connectDevice();
        const auto device = bench.chip.device();
        const auto frame = [](const QByteArray& payload) {
            return (QByteArray::fromHex("AB474D89") + char(payload.size()) + payload).leftJustified(64, '\0');
        };
        const auto sentUpdateRequest = [&] {
            for (const QByteArray& report : device->writes())
                if (report.mid(5, 1) == QByteArray::fromHex("91") && report.at(7) == 2)
                    return report.mid(8, 2);
            return QByteArray();
        };

        upgrader->resetUpgradeState();
        QVERIFY(upgrader->handleIncomingReport(frame(QByteArray::fromHex("9100012381"))));
        QCOMPARE(sentUpdateRequest(), QByteArray::fromHex("2381"));

        device->clearWrites();
        for (const char* record : {"910002000000000010000000F0", "910002000000000000100000F00001FF"})
            QVERIFY(upgrader->handleIncomingReport(frame(QByteArray::fromHex(record))));
        QCOMPARE(upgrader->lastError(), QStringLiteral("设备拒绝升级"));
        QVERIFY(device->writes().isEmpty());

        upgrader->resetUpgradeState();
        // Parameters (allowed), then an entry that runs past the end.
        QVERIFY(upgrader->handleIncomingReport(
            frame(QByteArray::fromHex("92000" "20B" "00000000" "00100000" "F000" "01" "0105FFFF"))));
        QCOMPARE(upgrader->canSendNow(), true);
        QVERIFY(upgrader->lastError().isEmpty());
        QVERIFY(device->writes().isEmpty());
    }

    // Unknown and malformed frames are dropped without an error.
    void framesDropped_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("report id first") << QByteArray::fromHex("AB474D8B0101") << QByteArray::fromHex("AB474D8B0101");
        QTest::newRow("report id dropped") << QByteArray::fromHex("474D8B0101") << QByteArray::fromHex("AB474D8B0101");
        QTest::newRow("leading byte") << QByteArray::fromHex("00AB474D8B0101") << QByteArray::fromHex("AB474D8B0101");
        QTest::newRow("not OTA") << QByteArray::fromHex("0102030405") << QByteArray();
    }

    void framesDropped()
    {
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, frame);
        QCOMPARE(FirmwareUpgradeCmedia::normalizedFrame(read), frame);

        FirmwareUpgradeCmedia upgrader({}, "wired");
        for (const char* dropped : {"AB474D", "AB4748890100", "AB474D890590", "AB474D77020000"})
            QVERIFY(!upgrader.handleIncomingReport(QByteArray::fromHex(dropped)));
        QVERIFY(upgrader.lastError().isEmpty());
        // Without a device nothing is read, and the pump answers at once.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!upgrader.pumpMessagesUntil([] { return false; }, 5000, 50));
        QVERIFY(clock.elapsed() < 1000);
    }

    // Through the dispatch: the headset hub's C-Media part is upgraded by
    // this class against the chip on its receiver's product id.
    void throughTheDispatch()
    {
        Bench bench(5000);
        SimHidBackend& backend = bench.backend;
        SimCmediaChip hubChip(backend, bench.file, quint16(ModelData::findModel("Caldo Hub H1")->row[RowField::WirelessPid]));
        bench.chip.device()->unplug();
        BaseDevice device(QStringLiteral("Caldo Hub H1"), QStringLiteral("wireless"));
        QSignalSpy finished(&device, &BaseDevice::emitUpdateDfuFinished);
        QSignalSpy failed(&device, &BaseDevice::updateError);
        QCOMPARE(device.firmwareUpgradeForCmedia(bench.folder.path(), {}).value("code").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, 20000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(hubChip.firmware(), bench.file);
    }
};

TAVIX_TEST_MAIN(TestCmediaUpgrade)
#include "tst_cmediaupgrade.moc"
