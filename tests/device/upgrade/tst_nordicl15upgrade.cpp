#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "OpenedModel.h"
#include "SecondBoundary.h"
#include "SimHidBackend.h"
#include "SimSmpServer.h"
#include "TestMain.h"
#include "ThreadEnd.h"

#include "upgrade/FirmwareUpgradeNordicL15.h"
#include "upgrade/UpgradeTiming.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr quint16 BridgeVid = 0x1A86;
constexpr quint16 BridgePid = 0xFE0C;
constexpr int TimeoutMs = 300;
const char* const NoAnswer = "SearialPort Recive Error Data!";

const QByteArray Slot0Image = SimSmpServer::image(QByteArray(400, 'a'), false);
const QByteArray Slot1Image = SimSmpServer::image(QByteArray(500, 'b'), true);

void shortenWaits()
{
    UpgradeTiming timing;
    timing.nordicL15SerialPauseMs = timing.nordicL15HidPauseMs = 10;
    timing.smpResponseTimeoutMs = TimeoutMs;
    UpgradeTiming::setForTest(timing);
}

struct Outcome
{
    QList<int> progress;
    int finishedCount = 0;
    QList<QPair<int, QString>> errors;
    // What the drive returned.
    bool returned = false;
};

using Drive = std::function<bool(FirmwareUpgradeNordicL15&)>;
const Drive Upgrade = [](FirmwareUpgradeNordicL15& upgrader) { return upgrader.updateFirmware(0x1A86, 0xFE0C); };

// What an upgrade reported, gathered on the test's thread.
struct Reports : QObject
{
    template<typename Source>
    void listen(Source* source, void (Source::*finished)())
    {
        connect(
            source, &Source::emitSendUpdateProgress, this, [this](int value) { outcome.progress.append(value); },
            Qt::QueuedConnection);
        connect(source, finished, this, [this] { ++outcome.finishedCount; }, Qt::QueuedConnection);
        connect(
            source, &Source::updateError, this,
            [this](int code, const QString& text) { outcome.errors.append({code, text}); }, Qt::QueuedConnection);
    }
    bool ended() const { return outcome.finishedCount + outcome.errors.size() > 0; }

    Outcome outcome;
};

// The device's SMP service on a serial port listed as the bridge, and a
// package of one image per slot.
struct SerialBench
{
    SerialBench()
    {
        plugPort();
        writePackage(Slot1Image);
    }

    void plugPort()
    {
        port = std::make_unique<SimBootloader>();
        port->setHandler(server.lineHandler());
        ports.add(port->portEntry(BridgeVid, BridgePid));
    }

    void unplugPort()
    {
        port->unplug();
        ports.remove(port->portName());
    }

    void writePackage(const QByteArray& slot1)
    {
        QFile::remove(folder.path("app_slot0_copy.bin"));
        folder.write("app_slot0.bin", Slot0Image);
        folder.write("app_slot1.bin", slot1);
    }

    // Faults gone and a fresh port, as for a user who tries again.
    void heal()
    {
        server.heal();
        unplugPort();
        plugPort();
        writePackage(Slot1Image);
    }

    QString binPath() const { return QFileInfo(folder.path("x")).path(); }

    // One upgrader, driven on the test's thread.
    Outcome run(const Drive& drive = Upgrade)
    {
        Reports reports;
        FirmwareUpgradeNordicL15 upgrader({{"Vid", 0x7D1A}, {"Pid", 0x1234}}, "wired");
        upgrader.imagePaths.insert("binPath", binPath());
        upgrader.setUpdateMethod(false);
        reports.listen(static_cast<FirmwareUpgrade*>(&upgrader), &FirmwareUpgrade::emitUpdateFinished);
        const bool returned = drive(upgrader);
        QCoreApplication::processEvents();
        reports.outcome.returned = returned;
        return reports.outcome;
    }

    SimSmpServer server;
    SimSerialPorts ports;
    std::unique_ptr<SimBootloader> port;
    FirmwareFolder folder;
};

// The device's vendor interface and its tunnel interface.
struct HidBench
{
    HidBench()
    {
        SimIdentity identity;
        identity.productId = 0x1234;
        identity.interfaceNumber = 2;
        identity.usage = 0x0E;
        identity.serialNumber = "L15";
        vendor = backend.plug(identity);
        identity.interfaceNumber = 1;
        identity.usage = 0x01;
        identity.path = "/dev/hidraw-sim1";
        identity.serialNumber = "L15-tunnel";
        tunnel = backend.plug(identity);
        server.attachTunnel(tunnel);
        folder.write("app_slot0.bin", Slot0Image);
        folder.write("app_slot1.bin", Slot1Image);
    }

    Outcome run()
    {
        Reports reports;
        FirmwareUpgradeNordicL15 upgrader({{"Vid", 0x7D1A}, {"Pid", 0x1234}}, "wired");
        upgrader.imagePaths.insert("binPath", QFileInfo(folder.path("x")).path());
        upgrader.setUpdateMethod(true);
        reports.listen(static_cast<FirmwareUpgrade*>(&upgrader), &FirmwareUpgrade::emitUpdateFinished);
        ThreadEnd end(upgrader);
        upgrader.start();
        upgrader.Test();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(reports.ended(), 20000); }();
        upgrader.running = false;
        [&] { QVERIFY(end.wait(5000)); }();
        QCoreApplication::processEvents();
        return reports.outcome;
    }

    SimHidBackend backend;
    std::shared_ptr<SimDevice> vendor;
    std::shared_ptr<SimDevice> tunnel;
    SimSmpServer server;
    FirmwareFolder folder;
};

QStringList keys(const QCborMap& map)
{
    QStringList names;
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        names.append(entry.key().toString());
    return names;
}

using Fault = std::function<void(SerialBench&)>;
using Errors = QList<QPair<int, QString>>;

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestNordicL15Upgrade : public QObject
{
    Q_OBJECT

private slots:
    void init() { shortenWaits(); }

    // Active slot 0: the slot-1 file goes up in chunks, is confirmed by its
    // hash, and the forced reset boots it.
    void serialThroughTheDispatch()
    {
        SerialBench bench;
        OpenedModel plugged("Oskel X1", "wired");
        QVERIFY(plugged.open());
        FirmwareFolder package;
        package.write("transparent/app_slot0.bin", Slot0Image);
        package.write("transparent/app_slot1.bin", Slot1Image);
        Reports reports;
        reports.listen(static_cast<BaseDevice*>(&plugged.device), &BaseDevice::emitUpdateDfuFinished);
        plugged.device.setNordicL15UpdateMethod(false);
        const QVariantMap answer = plugged.device.firmwareUpgrade(QFileInfo(package.path("x")).path(), -1, {});
        QCOMPARE(answer.value("code").toInt(), 1);
        QTRY_VERIFY(reports.ended());
        const Outcome& outcome = reports.outcome;
        QCOMPARE(outcome.errors, (QList<QPair<int, QString>> {}));
        QCOMPARE(outcome.finishedCount, 1);
        QCOMPARE(outcome.progress.last(), 100);
        QVERIFY(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
        QCOMPARE(bench.server.activeSlot(), 1);
        QCOMPARE(bench.server.slotImage(1), Slot1Image);

        const QList<SimSmpServer::Request> requests = bench.server.requests();
        QVERIFY(requests.size() >= 5);
        QCOMPARE(requests.first().group, quint16(1));
        QCOMPARE(requests.first().op, quint8(0));
        const SimSmpServer::Request& first = requests[1];
        QCOMPARE(keys(first.body), (QStringList {"len", "sha", "off", "data"}));
        QCOMPARE(first.body.value(QStringLiteral("len")).toInteger(), qint64(Slot1Image.size()));
        QCOMPARE(first.body.value(QStringLiteral("sha")).toByteArray(),
                 QCryptographicHash::hash(Slot1Image, QCryptographicHash::Sha256));
        qint64 offset = 0;
        int index = 1;
        for (; requests[index].group == 1 && requests[index].command == 1; ++index) {
            QCOMPARE(requests[index].body.value(QStringLiteral("off")).toInteger(), offset);
            if (index > 1)
                QCOMPARE(keys(requests[index].body), (QStringList {"off", "data"}));
            offset += requests[index].body.value(QStringLiteral("data")).toByteArray().size();
        }
        QCOMPARE(offset, qint64(Slot1Image.size()));
        QCOMPARE(requests.size(), index + 2);
        const SimSmpServer::Request& set = requests[index];
        QCOMPARE(set.op, quint8(2));
        QCOMPARE(keys(set.body), (QStringList {"hash", "confirm"}));
        QCOMPARE(set.body.value(QStringLiteral("confirm")), QCborValue(true));
        QCOMPARE(set.body.value(QStringLiteral("hash")).toByteArray().size(), 32);
        const SimSmpServer::Request& reset = requests.last();
        QCOMPARE(reset.group, quint16(0));
        QCOMPARE(reset.command, quint8(5));
        QCOMPARE(reset.body.value(QStringLiteral("force")), QCborValue(true));
        for (int i = 1; i < requests.size(); ++i)
            QCOMPARE(requests[i].sequence, quint8(requests[i - 1].sequence + 1));
    }

    // Four sends a time-out apart, the first message trying the other SMP
    // version on each resend, then the error.
    void silentServer()
    {
        SerialBench bench;
        bench.server.silence();
        const Outcome reports = bench.run();
        QCOMPARE(reports.errors, (QList<QPair<int, QString>> {{2003, NoAnswer}}));
        QCOMPARE(reports.finishedCount, 0);
        const QList<SimSmpServer::Request> requests = bench.server.requests();
        QCOMPARE(requests.size(), 4);
        QList<int> versions;
        for (const SimSmpServer::Request& request : requests) {
            versions.append(request.version);
            QCOMPARE(request.sequence, requests.first().sequence);
        }
        QCOMPARE(versions, (QList<int> {1, 0, 1, 0}));
        // Arrival times jitter on a loaded machine; the span does not add it up.
        for (int i = 1; i < requests.size(); ++i)
            QVERIFY2(requests[i].atMs - requests[i - 1].atMs >= TimeoutMs / 2,
                     qPrintable(QString::number(requests[i].atMs - requests[i - 1].atMs)));
        QVERIFY(requests.last().atMs - requests.first().atMs >= 3 * TimeoutMs - 100);
    }

    // An answer to another request is logged and left: the request goes
    // again until its retries end.
    void staleAnswers()
    {
        LogCapture log(LogCapture::Quiet);
        SerialBench bench;
        bench.server.skewSequences();
        const Outcome reports = bench.run();
        QCOMPARE(reports.errors, (QList<QPair<int, QString>> {{2003, NoAnswer}}));
        const quint8 sent = bench.server.requests().first().sequence;
        QVERIFY(log.texts(QtDebugMsg, QStringLiteral("tavix.device"))
                    .contains(QStringLiteral("Invalid sequence, expected %1 got %2").arg(sent).arg(sent + 1)));
    }

    // The serial entry waits its whole pause before it looks for the port,
    // and answers 0 however the upgrade ends: the signals carry that.
    void serialEntryAtItsRealPause()
    {
        UpgradeTiming timing = UpgradeTiming::current();
        timing.nordicL15SerialPauseMs = UpgradeTiming::DefaultNordicL15SerialPauseMs;
        UpgradeTiming::setForTest(timing);
        SerialBench bench;
        qint64 calledAt = 0;
        SecondBoundary::waitJustPast();
        const Outcome outcome = bench.run([&](FirmwareUpgradeNordicL15& upgrader) {
            calledAt = bench.server.elapsedMs();
            return upgrader.updateFirmware(BridgeVid, BridgePid);
        });
        QCOMPARE(outcome.finishedCount, 1);
        QVERIFY(!outcome.returned);
        const qint64 pause = bench.server.requests().first().atMs - calledAt;
        QVERIFY2(pause >= UpgradeTiming::DefaultNordicL15SerialPauseMs, qPrintable(QString::number(pause)));
    }

    void noPort()
    {
        SerialBench bench;
        bench.unplugPort();
        const Outcome reports = bench.run();
        QCOMPARE(reports.errors, (QList<QPair<int, QString>> {{2002, "Open Bootloader SearialPort Fail!"}}));
        QVERIFY(bench.server.requests().isEmpty());
    }

    void faults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("rc error to an upload")
            << Fault([](SerialBench& bench) { bench.server.failUploads(6); }) << 2059
            << "Device answered with an error: Current state disallows command";
        QTest::newRow("two SHA-256 entries")
            << Fault([](SerialBench& bench) { bench.writePackage(SimSmpServer::image("two", true, 2)); }) << 2058
            << "The firmware file is no valid image!";
        QTest::newRow("no magic")
            << Fault([](SerialBench& bench) { bench.writePackage("not an image"); }) << 2058
            << "The firmware file is no valid image!";
        QTest::newRow("no file for the other slot")
            << Fault([](SerialBench& bench) {
                   QFile::remove(bench.folder.path("app_slot1.bin"));
                   bench.folder.write("app_slot0_copy.bin", Slot1Image);
               })
            << 2057 << "The firmware package does not hold one image per slot!";
        QTest::newRow("one file") << Fault([](SerialBench& bench) { QFile::remove(bench.folder.path("app_slot1.bin")); })
                                  << 2057 << "The firmware package does not hold one image per slot!";
        QTest::newRow("a state of several images")
            << Fault([](SerialBench& bench) { bench.server.reportTwoImages(); }) << 2060
            << "The device does not hold exactly one image!";
        QTest::newRow("port unplugged mid-upload") << Fault([](SerialBench& bench) {
            bench.server.onUploadChunk([&bench](int chunks) {
                if (chunks == 2)
                    bench.port->unplug();
            });
        }) << 2003 << NoAnswer;
        QTest::newRow("answers that make no progress")
            << Fault([](SerialBench& bench) { bench.server.stallUploads(); }) << 2061
            << "The device takes no more of the image!";
        // The device is still reset, and runs its old image.
        QTest::newRow("image set refused")
            << Fault([](SerialBench& bench) { bench.server.failImageSet(6); }) << 2059
            << "Device answered with an error: Current state disallows command";
    }

    // One error and no end; the old slot runs on, and a second run completes.
    void faults()
    {
        QFETCH(Fault, fault);
        QFETCH(int, code);
        QFETCH(QString, text);
        LogCapture log(LogCapture::Quiet);
        SerialBench bench;
        fault(bench);
        const Outcome failed = bench.run();
        QCOMPARE(failed.errors, (QList<QPair<int, QString>> {{code, text}}));
        QCOMPARE(failed.finishedCount, 0);
        QCOMPARE(bench.server.activeSlot(), 0);
        if (QByteArray(QTest::currentDataTag()) == "image set refused")
            QCOMPARE(bench.server.requests().last().command, quint8(5));

        bench.heal();
        const Outcome again = bench.run();
        QCOMPARE(again.errors, (QList<QPair<int, QString>> {}));
        QCOMPARE(again.finishedCount, 1);
        QCOMPARE(bench.server.activeSlot(), 1);
    }

    // The first chunk names the image and asks for an upgrade when told to;
    // the device takes only a newer version of its one image.
    void uploadTarget_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<int>("major");
        QTest::addColumn<QStringList>("firstKeys");
        QTest::addColumn<Errors>("errors");
        QTest::newRow("upgrade to a newer version")
            << 0 << true << 1 << QStringList {"len", "sha", "upgrade", "off", "data"} << Errors {};
        QTest::newRow("upgrade to the same version")
            << 0 << true << 0 << QStringList {"len", "sha", "upgrade", "off", "data"}
            << Errors {{2059, "Device answered with an error: Current state disallows command"}};
        QTest::newRow("second image") << 1 << false << 1 << QStringList {"image", "len", "sha", "off", "data"}
                                      << Errors {{2059, "Device answered with an error: Error in input value"}};
    }

    void uploadTarget()
    {
        QFETCH(int, image);
        QFETCH(bool, upgrade);
        QFETCH(int, major);
        QFETCH(QStringList, firstKeys);
        QFETCH(Errors, errors);
        LogCapture log(LogCapture::Quiet);
        SerialBench bench;
        const QByteArray uploaded = SimSmpServer::image(QByteArray(300, 'n'), true, 1, quint8(major));
        bench.writePackage(uploaded);
        const Outcome outcome = bench.run([&](FirmwareUpgradeNordicL15& upgrader) {
            upgrader.setUploadTarget(quint8(image), upgrade);
            return Upgrade(upgrader);
        });
        QCOMPARE(outcome.errors, errors);
        QCOMPARE(outcome.finishedCount, errors.isEmpty() ? 1 : 0);
        QCOMPARE(bench.server.activeSlot(), errors.isEmpty() ? 1 : 0);
        const QList<SimSmpServer::Request> requests = bench.server.requests();
        QCOMPARE(keys(requests[1].body), firstKeys);
        QCOMPARE(requests[1].body.value(QStringLiteral("image")).toInteger(0), qint64(image));
        // Later chunks carry the offset and data alone.
        if (errors.isEmpty())
            QCOMPARE(keys(requests[2].body), (QStringList {"off", "data"}));
    }

    // The slots' sizes, with the upload id on the slot not running.
    void slotInformation()
    {
        SerialBench bench;
        QList<slot_info_t> table;
        const Outcome outcome = bench.run([&](FirmwareUpgradeNordicL15& upgrader) {
            const bool read = upgrader.deviceReadSlotInfo();
            table = upgrader.slotInfoTable();
            return read;
        });
        QVERIFY(outcome.returned);
        QCOMPARE(outcome.errors, Errors {});
        QCOMPARE(outcome.finishedCount, 0);
        QCOMPARE(table.size(), 1);
        QCOMPARE(table[0].image, 0u);
        QVERIFY(table[0].maxImageSizePresent);
        QCOMPARE(table[0].maxImageSize, quint64(SimSmpServer::MaxImageSize));
        QCOMPARE(table[0].slotList.size(), 2);
        for (int slot = 0; slot < 2; ++slot) {
            QCOMPARE(table[0].slotList[slot].slot, quint32(slot));
            QCOMPARE(table[0].slotList[slot].size, quint64(SimSmpServer::SlotSize));
        }
        QCOMPARE(table[0].slotList[0].uploadImageId, qint64(-1));
        QCOMPARE(table[0].slotList[1].uploadImageId, qint64(0));
        const QList<SimSmpServer::Request> requests = bench.server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].op, quint8(0));
        QCOMPARE(requests[0].command, quint8(6));
    }

    void erase_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<Errors>("errors");
        QTest::newRow("slot not running") << 1 << Errors {};
        QTest::newRow("running slot")
            << 0 << Errors {{2059, "Device answered with an error: Current state disallows command"}};
    }

    // The slot not running is emptied; the running one is refused and kept.
    void erase()
    {
        QFETCH(int, slot);
        QFETCH(Errors, errors);
        LogCapture log(LogCapture::Quiet);
        SerialBench bench;
        bench.server.placeImage(1, Slot1Image);
        const QByteArray before = bench.server.slotImage(slot);
        const Outcome outcome
            = bench.run([slot](FirmwareUpgradeNordicL15& upgrader) { return upgrader.deviceEraseSlot(quint32(slot)); });
        QCOMPARE(outcome.returned, errors.isEmpty());
        QCOMPARE(outcome.errors, errors);
        QCOMPARE(outcome.finishedCount, 0);
        QCOMPARE(bench.server.slotImage(slot).isEmpty(), errors.isEmpty());
        if (!errors.isEmpty())
            QCOMPARE(bench.server.slotImage(slot), before);
        QCOMPARE(bench.server.requests().last().body, (QCborMap {{QStringLiteral("slot"), slot}}));
        QCOMPARE(bench.server.activeSlot(), 0);
    }

    // A confirmation refused during the upgrade can be asked again; with
    // nothing uploaded there is nothing to confirm.
    void confirmUploadedImage()
    {
        LogCapture log(LogCapture::Quiet);
        SerialBench bench;
        const Outcome nothing
            = bench.run([](FirmwareUpgradeNordicL15& upgrader) { return upgrader.deviceSetImage(); });
        QVERIFY(!nothing.returned);
        QCOMPARE(nothing.errors, (Errors {{2063, "No uploaded image to confirm!"}}));
        QVERIFY(bench.server.requests().isEmpty());

        bench.server.failImageSet(6);
        const Outcome outcome = bench.run([&bench](FirmwareUpgradeNordicL15& upgrader) {
            Upgrade(upgrader);
            bench.server.heal();
            return upgrader.deviceSetImage();
        });
        QVERIFY(outcome.returned);
        QCOMPARE(outcome.errors, (Errors {{2059, "Device answered with an error: Current state disallows command"}}));
        QCOMPARE(outcome.finishedCount, 1);
        QCOMPARE(bench.server.activeSlot(), 1);
        const QList<SimSmpServer::Request> requests = bench.server.requests();
        const SimSmpServer::Request& set = requests[requests.size() - 2];
        QCOMPARE(set.body.value(QStringLiteral("hash")).toByteArray().size(), 32);
        QCOMPARE(requests.last().command, quint8(5));
    }

    // A forced reset alone ends like an upgrade's: progress 100, one end.
    void resetToUsb()
    {
        SerialBench bench;
        const Outcome outcome
            = bench.run([](FirmwareUpgradeNordicL15& upgrader) { return upgrader.deviceResetToUsb(); });
        QVERIFY(outcome.returned);
        QCOMPARE(outcome.errors, Errors {});
        QCOMPARE(outcome.finishedCount, 1);
        QCOMPARE(outcome.progress, QList<int> {100});
        const QList<SimSmpServer::Request> requests = bench.server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].group, quint16(0));
        QCOMPARE(requests[0].body, (QCborMap {{QStringLiteral("force"), true}}));
    }

    // While a run holds the port, an operation of its own is refused and
    // the run goes on undisturbed.
    void operationsWaitForTheRun()
    {
        SerialBench bench;
        QList<bool> refused;
        const Outcome outcome = bench.run([&refused](FirmwareUpgradeNordicL15& upgrader) {
            QObject::connect(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress, &upgrader,
                             [&] { refused.append(upgrader.deviceReadSlotInfo()); });
            return Upgrade(upgrader);
        });
        QCOMPARE(outcome.errors, Errors {});
        QCOMPARE(outcome.finishedCount, 1);
        QVERIFY(!refused.isEmpty());
        QVERIFY(!refused.contains(true));
        for (const SimSmpServer::Request& request : bench.server.requests())
            QVERIFY(request.command != 6);
    }

    // Lines go out in 33-byte feature reports; answers come back as input
    // reports on the upgrader's own thread.
    void hidTunnel()
    {
        HidBench bench;
        const Outcome reports = bench.run();
        QCOMPARE(reports.errors, (QList<QPair<int, QString>> {}));
        QCOMPARE(reports.finishedCount, 1);
        QCOMPARE(reports.progress.last(), 100);
        QCOMPARE(bench.server.activeSlot(), 1);
        QCOMPARE(bench.server.slotImage(1), Slot1Image);
        const QList<QByteArray> sent = bench.server.tunnelReports();
        for (int i = 0; i < sent.size(); ++i) {
            const QByteArray& report = sent[i];
            QCOMPARE(report.size(), 33);
            QCOMPARE(report.at(0), char(0x09));
            const int length = quint8(report.at(1)) - 1;
            QVERIFY(length >= 1 && length <= 30);
            QCOMPARE(quint8(report.at(2)), quint8(i % 255));
            QCOMPARE(report.mid(3 + length), QByteArray(30 - length, '\0'));
        }
    }

    // A piece never acknowledged is tried five times, then the run fails.
    void silentTunnel()
    {
        LogCapture log(LogCapture::Quiet);
        HidBench bench;
        bench.server.silenceTunnel();
        const Outcome failed = bench.run();
        QCOMPARE(failed.errors, (QList<QPair<int, QString>> {{2003, NoAnswer}}));
        QCOMPARE(failed.finishedCount, 0);
        QCOMPARE(bench.server.tunnelReports().size(), 5);
        QVERIFY(bench.server.requests().isEmpty());

        bench.server.heal();
        const Outcome again = bench.run();
        QCOMPARE(again.finishedCount, 1);
        QCOMPARE(bench.server.activeSlot(), 1);
    }

    // Over the tunnel too an unanswered request goes out four times.
    void silentServerOverTheTunnel()
    {
        LogCapture log(LogCapture::Quiet);
        HidBench bench;
        bench.server.silence();
        const Outcome failed = bench.run();
        QCOMPARE(failed.errors, (QList<QPair<int, QString>> {{2003, NoAnswer}}));
        QCOMPARE(failed.finishedCount, 0);
        QCOMPARE(bench.server.requests().size(), 4);
    }

    // Operations over the tunnel run on the upgrader's thread while it
    // pumps; cleanDevice ends the pump and releases the handles.
    void hidOperations()
    {
        HidBench bench;
        bench.server.placeImage(1, Slot1Image);
        Reports reports;
        FirmwareUpgradeNordicL15 upgrader({{"Vid", 0x7D1A}, {"Pid", 0x1234}}, "wired");
        upgrader.setUpdateMethod(true);
        reports.listen(static_cast<FirmwareUpgrade*>(&upgrader), &FirmwareUpgrade::emitUpdateFinished);
        ThreadEnd end(upgrader);
        upgrader.start();
        QVERIFY(upgrader.deviceReadSlotInfo());
        QTRY_COMPARE_WITH_TIMEOUT(upgrader.slotInfoTable().size(), 1, 10000);
        QCOMPARE(upgrader.slotInfoTable()[0].slotList.size(), 2);
        QVERIFY(upgrader.deviceEraseSlot(1));
        QTRY_VERIFY_WITH_TIMEOUT(bench.server.slotImage(1).isEmpty(), 10000);
        QVERIFY(bench.tunnel->openConnections() > 0);

        upgrader.cleanDevice();
        QVERIFY(end.wait(5000));
        QCOMPARE(bench.tunnel->openConnections(), 0);
        QCOMPARE(bench.vendor->openConnections(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(reports.outcome.errors, Errors {});
        QCOMPARE(reports.outcome.finishedCount, 0);
        QCOMPARE(bench.server.activeSlot(), 0);
    }

    // The vendor interface cannot be opened: the run stops there.
    void hidOpenFails()
    {
        LogCapture log(LogCapture::Quiet);
        HidBench bench;
        bench.vendor->setOpenable(false);
        const Outcome failed = bench.run();
        QCOMPARE(failed.errors, (QList<QPair<int, QString>> {{2004, "Open WCH Device FAil!"}}));
        QVERIFY(bench.server.tunnelReports().isEmpty());
    }
};

TAVIX_TEST_MAIN(TestNordicL15Upgrade)
#include "tst_nordicl15upgrade.moc"
