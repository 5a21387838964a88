#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "NearLinkPackage.h"
#include "ProbeChipMouse.h"
#include "SimNearLinkMouse.h"
#include "TestMain.h"
#include "ThreadEnd.h"

#include "core/DeviceFactory.h"
#include "protocol/CommandId.h"
#include "upgrade/nearlink/BurnCtrlHidDfu.h"
#include "upgrade/nearlink/FirmwareUpgradeForNearLink.h"
#include "upgrade/nearlink/NearLinkTiming.h"

#include <QElapsedTimer>

#include <memory>

namespace {

const QString Wireless = QStringLiteral("wireless");

QByteArray imageOf(int length, char seed)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// The package of the acceptance run: a loader, an image of 3000 bytes
// (burned at 0x2000) and a key-value image (at 0x3000).
QByteArray threeImagePackage()
{
    return NearLinkPackage()
        .add("loader", 0, imageOf(64, 'L'))
        .add("app", 1, imageOf(3000, 'A'))
        .add("kv", 2, imageOf(16, 'K'))
        .bytes();
}

QVariantMap deviceInfoOf(const QString& model)
{
    const std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(model, Wireless));
    return device->getDeviceInfo();
}

// What one run of an upgrader reported.
struct Outcome
{
    QList<int> progress;
    int finished = 0;
    QList<QPair<int, QString>> errors;
    qint64 elapsedMs = 0;
};

std::unique_ptr<FirmwareUpgradeForNearLink> makeUpgrader(const QString& model, const QString& folder,
                                                         bool* init = nullptr)
{
    auto made = std::make_unique<FirmwareUpgradeForNearLink>(deviceInfoOf(model), Wireless);
    made->imagePaths.insert(QStringLiteral("binPath"), folder);
    LogCapture quiet(LogCapture::Quiet);
    const bool initialised = made->initFirmwareUpgrade();
    if (init)
        *init = initialised;
    return made;
}

Outcome runUpgrader(FirmwareUpgradeForNearLink& upgrader)
{
    LogCapture quiet(LogCapture::Quiet);
    Outcome outcome;
    // Received on this thread, as the device receives them, in the order sent.
    QObject::connect(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress, &upgrader,
                     [&outcome](int percent) { outcome.progress.append(percent); });
    QObject::connect(&upgrader, &FirmwareUpgrade::emitUpdateFinished, &upgrader, [&outcome] { ++outcome.finished; });
    QObject::connect(&upgrader, &FirmwareUpgrade::updateError, &upgrader,
                     [&outcome](int code, const QString& text) { outcome.errors.append({code, text}); });
    ThreadEnd end(upgrader);
    QElapsedTimer clock;
    clock.start();
    upgrader.running = true;
    upgrader.start();
    if (!end.wait(60000))
        qFatal("The upgrader did not end");
    outcome.elapsedMs = clock.elapsed();
    QCoreApplication::processEvents();
    return outcome;
}

// A NearLink mouse plugged in over its receiver, with its HID-DFU loader
// behind it unless told otherwise, and a package folder.
struct Bench
{
    explicit Bench(const QString& model = QStringLiteral("Nimbra NL1"), int flashSize = 0x10000,
                   bool withLoader = true)
        : mouse(backend, model, Wireless)
        , model(model)
    {
        if (withLoader)
            mouse.useDfuLoader(flashSize);
    }

    std::unique_ptr<FirmwareUpgradeForNearLink> upgrader(bool* init = nullptr)
    {
        return makeUpgrader(model, folder.path(QString()), init);
    }

    Outcome runPackage(const QByteArray& package)
    {
        folder.write(QStringLiteral("A.FwPkG"), package);
        const auto made = upgrader();
        return runUpgrader(*made);
    }

    SimBootTarget& target() { return mouse.useDfuLoader(); }
    SimHidDfuLoader& loader() { return mouse.dfuLoader(); }
    bool mouseListed() const { return mouse.device->isPlugged(); }

    SimHidBackend backend;
    SimNearLinkMouse mouse;
    QString model;
    FirmwareFolder folder;
};

QList<quint8> commandsOf(const QList<QByteArray>& frames)
{
    QList<quint8> commands;
    for (const QByteArray& frame : frames)
        commands.append(quint8(frame.at(6)));
    return commands;
}

void verifyCompleted(const Outcome& outcome)
{
    QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.value(0).second));
    QCOMPARE(outcome.finished, 1);
    QVERIFY(!outcome.progress.isEmpty());
    QCOMPARE(outcome.progress.last(), 100);
}

} // namespace

// The NearLink upgrader against a simulated mouse and its HID-DFU loader.
class TestNearLinkUpgrader : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { NearLinkTiming::setForTest(NearLinkTiming()); }

    void burnsThroughTheLoader_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<unsigned short>("loaderRequest");
        QTest::newRow("upgrade mode, chip 4") << "Nimbra NL1" << CommandId::ReceiverBootLoad;
        QTest::newRow("restart, chip 10") << "Nimbra NL2" << CommandId::ResetReceiver;
    }

    void burnsThroughTheLoader()
    {
        QFETCH(QString, model);
        QFETCH(unsigned short, loaderRequest);
        Bench bench(model);
        const Outcome outcome = bench.runPackage(threeImagePackage());

        verifyCompleted(outcome);
        QCOMPARE(bench.mouse.firmware.commands().last(), loaderRequest);
        const QList<quint8> frames {0xD2, 0x4B, 0x87};
        QCOMPARE(commandsOf(bench.loader().frames()), frames);
        QCOMPARE(bench.loader().frames().last().size(), 12);
        // Every report was 1025 bytes with its data padded with 0xFF.
        QCOMPARE(bench.loader().refused(), 0);
        QCOMPARE(bench.loader().chunkLengths(), (QList<int> {1024, 1024, 952, 16}));
        SimFlash& flash = bench.target().flash();
        QCOMPARE(flash.read(0x2000, 3000), imageOf(3000, 'A'));
        QCOMPARE(flash.read(0x3000, 16), imageOf(16, 'K'));
        QVERIFY(flash.read(0x1000, 64) != imageOf(64, 'L'));
        // The chip restarted into the new firmware.
        QVERIFY(flash.isValid());
        QVERIFY(!bench.target().inLoader());
        QVERIFY(bench.mouseListed());
    }

    // The page's way in: the device's upgrade entry picks this upgrader.
    void startsFromTheDevice()
    {
        SimHidBackend backend;
        SimNearLinkMouse mouse(backend, "Nimbra NL1", Wireless);
        mouse.useDfuLoader();
        ProbeNearLinkMouse device("Nimbra NL1", Wireless);
        QVERIFY(openAndWait(device, mouse.path()));
        FirmwareFolder folder;
        folder.write("fw.fwpkg", threeImagePackage());
        QSignalSpy finished(&device, &BaseDevice::emitUpdateDfuFinished);
        QSignalSpy failed(&device, &BaseDevice::updateError);
        LogCapture quiet(LogCapture::Quiet);

        QCOMPARE(device.firmwareUpgrade(folder.path(QString()), -1, QVariantMap()).value("code").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(mouse.dfuLoader().chunkLengths().size(), 4);
    }

    // A fault ends the run with one error and no end; the device stays in
    // its loader, and a run without the fault completes from there.
    void faultsThenRecovers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong CRC") << "crc" << 20018 << "CRC error!";
        // It leaves before answering the second chunk.
        QTest::newRow("unplugged after the second chunk") << "unplug" << 2026 << "Read Update Data Fail!";
        QTest::newRow("silent") << "silent" << 2026 << "Read Update Data Fail!";
    }

    void faultsThenRecovers()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        QFETCH(QString, message);
        Bench bench;
        if (fault == "crc")
            bench.loader().answerWrongCrc(true);
        if (fault == "unplug")
            bench.target().unplugLoaderAfter(3); // the image frame and two chunks
        if (fault == "silent") {
            bench.loader().setSilent(true);
            NearLinkTiming timing;
            timing.answerTimeoutMs = 200;
            NearLinkTiming::setForTest(timing);
        }
        const Outcome failed = bench.runPackage(threeImagePackage());
        QCOMPARE(failed.errors.size(), 1);
        QCOMPARE(failed.errors.first().first, code);
        QCOMPARE(failed.errors.first().second, message);
        QCOMPARE(failed.finished, 0);
        QVERIFY(bench.target().inLoader());
        if (fault == "crc") {
            // The image went three times, then the run gave up.
            QCOMPARE(commandsOf(bench.loader().frames()), (QList<quint8> {0xD2, 0xD2, 0xD2}));
        }

        bench.loader().answerWrongCrc(false);
        bench.loader().setSilent(false);
        bench.mouse.replugLoader();
        QVERIFY(!bench.mouseListed());
        const auto again = bench.upgrader();
        verifyCompleted(runUpgrader(*again));
        QCOMPARE(bench.target().flash().read(0x2000, 3000), imageOf(3000, 'A'));
        QVERIFY(bench.mouseListed());
    }

    void stopsWhenTold_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("chunks");
        QTest::newRow("running cleared") << "stop" << QList<int>() << 1;
        QTest::newRow("burner cancelled") << "cancel" << QList<int> {1005} << 1;
        // The device is not even asked into its loader.
        QTest::newRow("cancelled before the run") << "cancel first" << QList<int> {1005} << 0;
    }

    // The device ends an upgrade by clearing running: the burner stops at
    // the next report and nothing more is reported. A cancelled burner stops
    // there too, and the run ends as a failure.
    void stopsWhenTold()
    {
        QFETCH(QString, how);
        QFETCH(QList<int>, codes);
        QFETCH(int, chunks);
        const bool cancel = how.startsWith("cancel");
        Bench bench;
        bench.folder.write("fw.fwpkg", threeImagePackage());
        const auto upgrader = bench.upgrader();
        FirmwareUpgradeForNearLink* worker = upgrader.get();
        QObject::connect(
            upgrader->burnerForTest(), &BurnCtrlHidDfu::SignalSetProgressValue, worker,
            [worker, cancel](int value) {
                if (value > 0 && cancel)
                    worker->burnerForTest()->SetIsCancel(true);
                else if (value > 0)
                    worker->running = false;
            },
            Qt::DirectConnection);
        if (how == "cancel first")
            upgrader->burnerForTest()->SetIsCancel(true);
        const Outcome outcome = runUpgrader(*upgrader);
        QCOMPARE(outcome.finished, 0);
        QList<int> reported;
        for (const auto& error : outcome.errors)
            reported.append(error.first);
        QCOMPARE(reported, codes);
        if (cancel)
            QCOMPARE(outcome.errors.first().second, QStringLiteral("Burn cancelled!"));
        QCOMPARE(bench.loader().chunkLengths().size(), chunks);
        QCOMPARE(bench.target().inLoader(), chunks > 0);
    }

    void eraseModesOnTheFlash_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<char>("betweenImages");
        QTest::addColumn<char>("elsewhere");
        QTest::newRow("each image's area") << 0 << '\xFF' << '\x5A';
        QTest::newRow("everything, once") << 1 << '\xFF' << '\xFF';
        QTest::newRow("nothing") << 2 << '\x5A' << '\x5A';
    }

    // The erase mode set after the package was read reaches the list through
    // UpdateModelData; the loader erases what the frames name. Once the
    // burner has been at the loader the list stays as it ran.
    void eraseModesOnTheFlash()
    {
        QFETCH(int, mode);
        QFETCH(char, betweenImages);
        QFETCH(char, elsewhere);
        Bench bench;
        SimFlash& flash = bench.target().flash();
        flash.write(0, QByteArray(flash.size(), '\x5A'));
        bench.folder.write("fw.fwpkg", threeImagePackage());
        const auto upgrader = bench.upgrader();
        BurnCtrlHidDfu* burner = upgrader->burnerForTest();
        burner->SetEraseMode(mode);
        upgrader->UpdateModelData();

        verifyCompleted(runUpgrader(*upgrader));
        QCOMPARE(flash.read(0x2000, 3000), imageOf(3000, 'A'));
        QCOMPARE(flash.read(0x3000, 16), imageOf(16, 'K'));
        // The application's area runs on past its 3000 bytes to 0x4000.
        QCOMPARE(flash.read(0x2000 + 3000, 1).at(0), betweenImages);
        QCOMPARE(flash.read(0x8000, 1).at(0), elsewhere);

        const QStringList ran = burner->commands();
        burner->SetEraseMode(mode == 0 ? 2 : 0);
        upgrader->UpdateModelData();
        QCOMPARE(burner->commands(), ran);
    }

    void deviceOrLoaderMissing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("device absent") << "Nimbra NL1"
                                       << "device" << 1002 << "getDeviceList error!";
        QTest::newRow("loader never appears, chip 10") << "Nimbra NL2"
                                                       << "loader" << 1002 << "getDfuDeviceList error!";
        QTest::newRow("loader request refused") << "Nimbra NL1"
                                                << "refused" << 1004 << "inFirmwareUpgrade error!";
    }

    void deviceOrLoaderMissing()
    {
        QFETCH(QString, model);
        QFETCH(QString, missing);
        QFETCH(int, code);
        QFETCH(QString, message);
        Bench bench(model, 0x10000, missing != "loader");
        if (missing == "device")
            bench.mouse.device->unplug();
        if (missing == "refused")
            bench.target().refuseEntry();
        bool init = false;
        bench.folder.write("fw.fwpkg", threeImagePackage());
        const auto upgrader = bench.upgrader(&init);
        QVERIFY(init);
        const Outcome outcome = runUpgrader(*upgrader);
        QCOMPARE(outcome.errors, (QList<QPair<int, QString>> {{code, message}}));
        QCOMPARE(outcome.finished, 0);
        // Five rounds 50 ms apart; the loader is looked for 100 times.
        QVERIFY(outcome.elapsedMs >= (missing == "device" ? 200 : 400));
    }

    // Nothing reaches the device before the package is known good.
    void refusesUnusablePackages_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("package");
        const QByteArray good = threeImagePackage();
        QByteArray damaged = good;
        damaged[20] = char(damaged[20] ^ 0x01);
        QTest::newRow("no folder") << QStringList() << good;
        QTest::newRow("two files") << QStringList {"a.fwpkg", "notes.txt"} << good;
        QTest::newRow("other suffix") << QStringList {"a.bin"} << good;
        QTest::newRow("table CRC wrong") << QStringList {"a.fwpkg"} << damaged;
        QTest::newRow("empty table") << QStringList {"a.fwpkg"} << NearLinkPackage().bytes();
        QTest::newRow("only skipped images")
            << QStringList {"a.fwpkg"} << NearLinkPackage().add("loader", 0).add("log", 13).add("x", 17).bytes();
        QTest::newRow("encrypted") << QStringList {"a.fwpkg", ".a.produce.ciphertext"} << QByteArray(600, '\x5C');
    }

    void refusesUnusablePackages()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, package);
        Bench bench;
        for (const QString& name : qAsConst(names))
            bench.folder.write(name, package);
        bool init = true;
        const auto upgrader = makeUpgrader(bench.model, bench.folder.path(names.isEmpty() ? "none" : ""), &init);
        QVERIFY(!init);
        const Outcome outcome = runUpgrader(*upgrader);
        QCOMPARE(outcome.errors, (QList<QPair<int, QString>> {{1001, "File error!"}}));
        QCOMPARE(outcome.finished, 0);
        QVERIFY(bench.mouse.firmware.commands().isEmpty());
        QVERIFY(bench.mouseListed());
    }

    void progressInPercent_data()
    {
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<unsigned int>("value");
        QTest::addColumn<int>("percent");
        QTest::newRow("before a range, end") << false << 32767u << 100;
        QTest::newRow("before a range, half") << false << 16384u << 50;
        QTest::newRow("start") << true << 0u << 0;
        QTest::newRow("a little") << true << 100u << 0;
        QTest::newRow("half") << true << 16384u << 50;
        QTest::newRow("end") << true << 32767u << 100;
    }

    void progressInPercent()
    {
        QFETCH(bool, ranged);
        QFETCH(unsigned int, value);
        QFETCH(int, percent);
        FirmwareUpgradeForNearLink upgrader(deviceInfoOf("Nimbra NL1"), Wireless);
        QSignalSpy progress(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress);
        if (ranged)
            upgrader.SlotSetProgressRange(0, BurnCtrlHidDfu::ProgressMaximum);
        upgrader.SlotSetProgressValue(value);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().first().toInt(), percent);
    }

    // Not a timed test: the time goes to the log for the record.
    void benchmarkHalfMegabyte()
    {
        Bench bench(QStringLiteral("Nimbra NL1"), 0x90000);
        const QByteArray image = imageOf(512 * 1024, 'B');
        const Outcome outcome = bench.runPackage(NearLinkPackage().add("app", 1, image).bytes());
        verifyCompleted(outcome);
        QCOMPARE(bench.target().flash().read(0x1000, image.size()), image);
        qInfo("512 KiB package burned in %lld ms", outcome.elapsedMs);
    }
};

TAVIX_TEST_MAIN(TestNearLinkUpgrader)
#include "tst_nearlinkupgrader.moc"
