#include "TestMain.h"

#include "FirmwareFolder.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "SimCfuDevice.h"
#include "ThreadEnd.h"
#include "core/ModelData.h"
#include "upgrade/FirmwareUpgradeForRealtek.h"
#include "upgrade/RealtekTiming.h"

#include <QBuffer>

namespace {

const QString Model = QStringLiteral("Astrel A1");
constexpr quint16 ModelPid = 0x5001;
const QString OfferName = QStringLiteral("ImgPacketFile.offer.bin");
const QString PayloadName = QStringLiteral("ImgPacketFile.payload.bin");

using Errors = QList<QVariantList>;
using Records = QList<QPair<quint32, QByteArray>>;

QByteArray offerBytes()
{
    return QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
}

// One payload record: address, length, data.
QByteArray record(quint32 address, const QByteArray& data, int length = -1)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((address >> (8 * i)) & 0xFF));
    return bytes + char(length < 0 ? data.size() : length) + data;
}

QByteArray filled(int size, char first)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(first + i));
    return bytes;
}

// Records at 0x1000, 0x1034 and 0x1068, then the end record.
QByteArray threeRecords()
{
    return record(0x1000, filled(52, 'a')) + record(0x1034, filled(52, 'A')) + record(0x1068, filled(10, '0'))
        + record(0, {}, 0) + "ignored";
}

QByteArray dataOf(const QByteArray& payload)
{
    QByteArray data;
    for (int at = 0; at + 5 <= payload.size() && payload.at(at + 4) != 0; at += 5 + payload.at(at + 4))
        data += payload.mid(at + 5, payload.at(at + 4));
    return data;
}

void writePart(FirmwareFolder& folder, const QString& part, const QByteArray& payload,
               const QByteArray& offer = offerBytes())
{
    folder.write(part + '/' + OfferName, offer);
    folder.write(part + '/' + PayloadName, payload);
}

// The upgrader on its own thread, as the dispatch hands it over.
struct Upgrade
{
    explicit Upgrade(const FirmwareFolder& folder, const QStringList& parts = {"app"})
    {
        for (const QString& part : parts)
            upgrader.imagePaths.insert(part, folder.path(part));
        upgrader.imageCount = parts.size();
        log.watch<FirmwareUpgrade>(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress, "progress");
        log.watch<FirmwareUpgrade>(&upgrader, &FirmwareUpgrade::emitUpdateFinished, "finished");
        log.watch<FirmwareUpgrade>(&upgrader, &FirmwareUpgrade::updateError, "error");
        upgrader.start();
    }
    bool ended() { return end.wait(10000); }
    QList<int> progress() const
    {
        QList<int> values;
        for (const QVariantList& arguments : log.arguments("progress"))
            values.append(arguments.at(0).toInt());
        return values;
    }

    FirmwareUpgradeForRealtek upgrader {{{"Vid", ModelData::VendorId}, {"Pid", ModelPid}}, "wired"};
    ThreadEnd end {upgrader};
    SignalLog log;
};

} // namespace

Q_DECLARE_METATYPE(Cfu::RecordRead)

// The Realtek upgrader against a simulated CFU interface: one offer and a
// content command per payload record, answered on the input stream; a stack
// part first, a restart, then the app part.
class TestRealtekUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        RealtekTiming timing;
        timing.replyMs = 400;
        timing.partPauseMs = timing.enumerationPauseMs = timing.openRetryPauseMs = timing.openedPauseMs = 10;
        timing.passPauseMs = 10;
        timing.restartPauseMs = 50;
        RealtekTiming::setForTest(timing);
    }
    void cleanup() { RealtekTiming::setForTest({}); }

    void contentCommands_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<int>>("addresses");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("three records") << threeRecords() << QList<int> {0x80, 0x00, 0x40}
                                       << QList<int> {0, 0x34, 0x68} << QList<int> {33, 66, 100};
        QTest::newRow("one record") << record(0x2000, "only") << QList<int> {0x40} << QList<int> {0}
                                    << QList<int> {100};
    }

    // Offer: 2D, the offer with byte 1 ORed with C0. Content: 2A, flags,
    // length, sequence, relative address, data padded to 52 bytes.
    void contentCommands()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, flags);
        QFETCH(QList<int>, addresses);
        QFETCH(QList<int>, progress);
        SimHidBackend backend;
        SimCfuDevice cfu(backend, ModelData::VendorId, ModelPid);
        FirmwareFolder folder;
        writePart(folder, "app", payload);
        Upgrade upgrade(folder);
        QVERIFY(upgrade.ended());
        QTRY_COMPARE(upgrade.log.count("finished"), 1);
        QCOMPARE(upgrade.log.count("error"), 0);
        QCOMPARE(upgrade.progress(), progress);

        const QList<QByteArray> commands = cfu.commands();
        QCOMPARE(commands.size(), 1 + flags.size());
        QByteArray offer = char(0x2D) + offerBytes();
        offer[2] = char(0x02 | 0xC0);
        QCOMPARE(commands.first(), offer);
        QByteArray data;
        for (int i = 0; i < flags.size(); ++i) {
            const QByteArray content = commands.at(1 + i);
            QCOMPARE(content.size(), 61);
            QCOMPARE(int(quint8(content.at(0))), 0x2A);
            QCOMPARE(int(quint8(content.at(1))), flags.at(i));
            QCOMPARE(content.mid(3, 2), QByteArray::fromHex(QByteArray::number(i, 16).rightJustified(2, '0') + "00"));
            QCOMPARE(content.mid(5, 4), QByteArray(1, char(addresses.at(i))) + QByteArray(3, '\0'));
            const int length = quint8(content.at(2));
            QCOMPARE(content.mid(9 + length), QByteArray(52 - length, '\0'));
            data += content.mid(9, length);
        }
        QCOMPARE(data, dataOf(payload));
        QCOMPARE(cfu.images(), QList<QByteArray> {dataOf(payload)});
        QCOMPARE(cfu.device->openConnections(), 0);
    }

    // Through the dispatch: stack 0-50, the device restarts, app 50-100,
    // one end.
    void stackThenApp()
    {
        OpenedModel mouse(Model, "wired");
        SimCfuDevice cfu(mouse.backend, ModelData::VendorId, ModelPid);
        QVERIFY(mouse.open());
        FirmwareFolder folder;
        const QByteArray stack = record(0, filled(52, 's')) + record(52, filled(20, 'S'));
        const QByteArray app = threeRecords();
        writePart(folder, "stack", stack);
        writePart(folder, "app", app);
        SignalLog log;
        log.watch<BaseDevice>(&mouse.device, &BaseDevice::emitSendUpdateProgress, "progress");
        log.watch<BaseDevice>(&mouse.device, &BaseDevice::emitUpdateDfuFinished, "finished");
        log.watch<BaseDevice>(&mouse.device, &BaseDevice::updateError, "error");

        QCOMPARE(mouse.device.firmwareUpgrade(folder.path(QString()), -1, {}).value("code").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("finished"), 1, 10000);
        QCOMPARE(log.count("error"), 0);
        QList<int> progress;
        for (const QVariantList& arguments : log.arguments("progress"))
            progress.append(arguments.at(0).toInt());
        QCOMPARE(progress, (QList<int> {25, 50, 66, 83, 100}));
        // Each offer asks for an immediate reset.
        QTRY_COMPARE(cfu.restarts(), 2);
        QCOMPARE(cfu.images(), (QList<QByteArray> {dataOf(stack), dataOf(app)}));
    }

    void deviceAnswers_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("offerStatus");
        QTest::addColumn<int>("contentStatus");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<Errors>("errors");
        const QVariantList appFailed {1001, "App fileTransfer error!"};
        QTest::newRow("offer status 4 accepted") << QStringList {"app"} << 4 << 0 << false << Errors {};
        QTest::newRow("offer refused") << QStringList {"app"} << 2 << 0 << false
                                       << Errors {{1203, "OfferResponseReport status:2"}, appFailed};
        QTest::newRow("content refused") << QStringList {"app"} << 1 << 5 << false
                                         << Errors {{1202, "ContentResponseReport status:5"}, appFailed};
        QTest::newRow("silent device") << QStringList {"app"} << 1 << 0 << true
                                       << Errors {{1201, "set offerData MG_ERROR_TIMEOUT"}, appFailed};
        QTest::newRow("stack refused") << QStringList {"stack", "app"} << 2 << 0 << false
                                       << Errors {{1203, "OfferResponseReport status:2"},
                                                  {1001, "Stack fileTransfer error!"}};
    }

    // A refusal or silence ends the upgrade with its error and the part's,
    // and the interface is closed.
    void deviceAnswers()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, offerStatus);
        QFETCH(int, contentStatus);
        QFETCH(bool, silent);
        QFETCH(Errors, errors);
        SimHidBackend backend;
        SimCfuDevice cfu(backend, ModelData::VendorId, ModelPid);
        cfu.setOfferStatus(offerStatus);
        cfu.setContentStatus(contentStatus);
        if (silent)
            cfu.silence();
        FirmwareFolder folder;
        for (const QString& part : parts)
            writePart(folder, part, threeRecords());
        Upgrade upgrade(folder, parts);
        QVERIFY(upgrade.ended());
        QTRY_COMPARE(upgrade.log.count("finished") + upgrade.log.count("error"), qMax(1, errors.size()));
        QCOMPARE(upgrade.log.arguments("error"), errors);
        QCOMPARE(upgrade.log.count("finished"), errors.isEmpty() ? 1 : 0);
        QCOMPARE(cfu.device->openConnections(), 0);
    }

    void malformedPackage_data()
    {
        QTest::addColumn<QString>("offerName");
        QTest::addColumn<QByteArray>("offer");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("parts");
        const QStringList app {"app"};
        QTest::newRow("record of 60 bytes") << OfferName << offerBytes() << record(0, filled(60, 'x')) << app;
        QTest::newRow("record past the end") << OfferName << offerBytes() << record(0, "short", 9) << app;
        QTest::newRow("header past the end") << OfferName << offerBytes() << record(0, "ok") + "\x01\x02" << app;
        QTest::newRow("no record") << OfferName << offerBytes() << record(0, {}, 0) << app;
        QTest::newRow("offer of 10 bytes") << OfferName << offerBytes().left(10) << threeRecords() << app;
        QTest::newRow("empty offer") << OfferName << QByteArray() << threeRecords() << app;
        QTest::newRow("offer name in another case") << "imgpacketfile.offer.bin" << offerBytes() << threeRecords()
                                                    << QStringList {"stack", "app"};
    }

    // "File error!" before the device hears anything.
    void malformedPackage()
    {
        QFETCH(QString, offerName);
        QFETCH(QByteArray, offer);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, parts);
        SimHidBackend backend;
        SimCfuDevice cfu(backend, ModelData::VendorId, ModelPid);
        FirmwareFolder folder;
        writePart(folder, "app", threeRecords());
        folder.write(parts.first() + '/' + offerName, offer);
        folder.write(parts.first() + '/' + PayloadName, payload);
        Upgrade upgrade(folder, parts);
        QVERIFY(upgrade.ended());
        QTRY_COMPARE(upgrade.log.arguments("error"), (Errors {{1001, "File error!"}}));
        QVERIFY(cfu.commands().isEmpty());
    }

    void payloadRecords_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<Records>("records");
        // Bytes taken by the records read, and how reading ended.
        QTest::addColumn<int>("taken");
        QTest::addColumn<Cfu::RecordRead>("end");
        const QByteArray three = threeRecords();
        QTest::newRow("end record, rest not read")
            << three << Records {{0x1000, filled(52, 'a')}, {0x1034, filled(52, 'A')}, {0x1068, filled(10, '0')}}
            << 3 * 5 + 52 + 52 + 10 << Cfu::RecordRead::End;
        QTest::newRow("end of file") << record(0x10, "ab") << Records {{0x10, "ab"}} << 7 << Cfu::RecordRead::End;
        QTest::newRow("empty") << QByteArray() << Records {} << 0 << Cfu::RecordRead::End;
        QTest::newRow("53 bytes") << record(0x10, "ab") + record(0, filled(53, 'x')) << Records {{0x10, "ab"}} << 7
                                  << Cfu::RecordRead::Malformed;
        QTest::newRow("data past the end") << record(0, "short", 9) << Records {} << 0 << Cfu::RecordRead::Malformed;
        QTest::newRow("header past the end")
            << record(0xA0B0C0D0, "ok") + "\x01\x02" << Records {{0xA0B0C0D0, "ok"}} << 7 << Cfu::RecordRead::Malformed;
    }

    // From the part's bytes and from a stream alike: length, address and
    // data of each record, bounded by 52 bytes and by the file.
    void payloadRecords()
    {
        QFETCH(QByteArray, payload);
        QFETCH(Records, records);
        QFETCH(int, taken);
        QFETCH(Cfu::RecordRead, end);
        FirmwareUpgradeForRealtek upgrader({}, "wired");
        QBuffer stream(&payload);
        QVERIFY(stream.open(QIODevice::ReadOnly));
        quint32 offset = 0;
        Records fromBytes;
        Records fromStream;
        Cfu::ContentData content;
        Cfu::RecordRead read;
        while ((read = Cfu::readRecord(payload, offset, content)) == Cfu::RecordRead::Record) {
            QCOMPARE(int(content.length()), content.data().size());
            fromBytes.append({content.address(), content.data()});
        }
        while (upgrader.ProcessSrecBin(stream, content))
            fromStream.append({content.address(), content.data()});
        QCOMPARE(fromBytes, records);
        QCOMPARE(fromStream, records);
        QCOMPARE(read, end);
        QCOMPARE(int(offset), taken);
        if (end == Cfu::RecordRead::End && taken < payload.size())
            QCOMPARE(stream.pos(), qint64(taken + 5));
    }

    // The interface opened by its ids and serial number in a thread of its
    // own, which then listens to it until it leaves.
    void opensBySerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("opens");
        QTest::newRow("its serial number") << "CFU-0042" << true;
        QTest::newRow("another serial number") << "CFU-0043" << false;
    }

    void opensBySerial()
    {
        QFETCH(QString, serial);
        QFETCH(bool, opens);
        SimHidBackend backend;
        SimCfuDevice cfu(backend, ModelData::VendorId, ModelPid, "/dev/hidraw-sim-cfu", "CFU-0042");
        FirmwareUpgradeForRealtek upgrader({}, "wired");
        SignalLog log;
        log.watch(&upgrader, &FirmwareUpgradeForRealtek::emitOpenDeviceSucceed, "opened");
        log.watch(&upgrader, &FirmwareUpgradeForRealtek::emitOpenDeviceFail, "failed");
        log.watch(&upgrader, &FirmwareUpgradeForRealtek::emitDisconnect, "gone");
        QVERIFY(upgrader.openDeviceBySerial(ModelData::VendorId, ModelPid, serial));
        QTRY_COMPARE(log.names(), QStringList {opens ? "opened" : "failed"});
        QCOMPARE(cfu.device->openConnections(), opens ? 1 : 0);
        cfu.device->unplug();
        if (opens)
            QTRY_COMPARE(log.arguments("gone"), (Errors {{"/dev/hidraw-sim-cfu"}}));
        QVERIFY(upgrader.closeDevice());
        QCOMPARE(cfu.device->openConnections(), 0);
        QTest::qWait(20);
        QCOMPARE(log.count("gone"), opens ? 1 : 0);
    }

    void deviceMissing_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<Errors>("errors");
        QTest::newRow("not listed") << false << Errors {{1002, "getDeviceList error!"}};
        QTest::newRow("refuses to open") << true << Errors {{1003, "openDevice error!"}};
    }

    void deviceMissing()
    {
        QFETCH(bool, listed);
        QFETCH(Errors, errors);
        SimHidBackend backend;
        std::unique_ptr<SimCfuDevice> cfu;
        if (listed) {
            cfu = std::make_unique<SimCfuDevice>(backend, ModelData::VendorId, ModelPid);
            cfu->device->setOpenable(false);
        }
        FirmwareFolder folder;
        writePart(folder, "app", threeRecords());
        Upgrade upgrade(folder);
        QVERIFY(upgrade.ended());
        QTRY_COMPARE(upgrade.log.arguments("error"), errors);
    }
};

TAVIX_TEST_MAIN(TestRealtekUpgrade)
#include "tst_realtekupgrade.moc"
