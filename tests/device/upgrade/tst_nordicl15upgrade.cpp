#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "OpenedModel.h"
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
};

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

    Outcome run()
    {
        Reports reports;
        FirmwareUpgradeNordicL15 upgrader({{"Vid", 0x7D1A}, {"Pid", 0x1234}}, "wired");
        upgrader.imagePaths.insert("binPath", binPath());
        upgrader.setUpdateMethod(false);
        reports.listen(static_cast<FirmwareUpgrade*>(&upgrader), &FirmwareUpgrade::emitUpdateFinished);
        upgrader.updateFirmware(BridgeVid, BridgePid);
        QCoreApplication::processEvents();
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
