#include "TestMain.h"

#include "Bytes.h"
#include "FactoryCatalogueRows.h"
#include "LogCapture.h"
#include "SimInternetMouse.h"
#include "SimModel.h"
#include "SimNearLinkMouse.h"
#include "SimReceiver.h"
#include "ThreadEnd.h"
#include "pairing/factory/DeviceTestModeFor54.h"
#include "pairing/factory/FactoryPairingFor54.h"
#include "pairing/factory/FactoryPairingFor54InternetBar.h"
#include "pairing/factory/FactoryPairingForCh584.h"
#include "pairing/factory/FactoryPairingForCh585.h"
#include "pairing/factory/FactoryPairingForNearLink.h"
#include "pairing/factory/FactoryPairingForRealtek.h"
#include "pairing/factory/FactoryPairingForTelink.h"
#include "pairing/factory/FactoryTiming.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace FactoryCatalogueRows;
using Bytes::le32;

namespace {

constexpr int RunTimeoutMs = 20000;
constexpr quint32 Rf = 0x44332211; // r0..r3 = 11 22 33 44
const QString RootModel = QStringLiteral("Korrin K104");
const QString Nordic54Model = QStringLiteral("LUN A2");
const QString Ch585Model = QStringLiteral("Zendra W1");
const QString ReceiverPath = QStringLiteral("/dev/hidraw-sim1");
const QString CafeMouse = QStringLiteral("Ludex N8 ACE");
const QString CafeReceiver = QStringLiteral("Ludex Station S8 MAX");
const QString NearLinkModel = QStringLiteral("Nimbra NL1");
using Memory = SimFirmware::Memory;

QVariantMap with(QVariantMap params, const char* key, const QVariant& value)
{
    params.insert(QLatin1String(key), value);
    return params;
}

// Spaces between the bytes are skipped.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Every request of one command, cut to the frame's length.
QList<QByteArray> frames(const SimFirmware& firmware, unsigned short commandId, int length)
{
    QList<QByteArray> cut;
    for (const QByteArray& payload : firmware.payloads(commandId))
        cut.append(payload.left(length));
    return cut;
}

void shortenWaits()
{
    SimReceiver::shortenWaits();
    FactoryTiming timing;
    timing.retryMs = timing.mouseRetryMs = timing.settleMs = timing.stepMs = 1;
    timing.receiverResetMs = timing.finishMs = 1;
    timing.nearLinkStepMs = timing.broadcastMs = timing.emptyScanMs = 1;
    FactoryTiming::setForTest(timing);
}

// The lines and outcome of a run, through the signals of the class that
// declares them nearest.
struct Run
{
    QStringList lines;
    QList<bool> outcomes;
};

template<class Pairing>
Run runToEnd(Pairing& pairing)
{
    QSignalSpy lines(&pairing, &Pairing::postMsg);
    QSignalSpy outcomes(&pairing, &Pairing::pairingFinish);
    ThreadEnd end(pairing);
    pairing.start();
    if (!end.wait(RunTimeoutMs))
        qCritical("The factory pairing thread did not end");
    Run run;
    for (const QList<QVariant>& line : lines)
        run.lines.append(line.first().toString());
    for (const QList<QVariant>& outcome : outcomes)
        run.outcomes.append(outcome.first().toBool());
    return run;
}

template<class Pairing>
QStringList postedBy(Pairing& pairing, const std::function<void()>& step)
{
    QSignalSpy lines(&pairing, &Pairing::postMsg);
    step();
    QStringList texts;
    for (const QList<QVariant>& line : lines)
        texts.append(line.first().toString());
    return texts;
}

// A Realtek station: the wired keyboard on its cable and its receiver.
struct RootBench
{
    explicit RootBench(quint16 receiverPid = 0)
        : receiver(backend, RootModel, 0, receiverPid, ReceiverPath)
    {
    }

    LogCapture log {LogCapture::Quiet};
    SimHidBackend backend;
    SimModel device {backend, RootModel, QStringLiteral("wired")};
    SimReceiver receiver;
};

// An nRF54 station: the mouse on its cable and its receiver (a second
// receiver when asked).
struct Nordic54Bench
{
    LogCapture log {LogCapture::Quiet};
    SimHidBackend backend;
    SimInternetMouse mouse {backend, Nordic54Model, QStringLiteral("wired")};
    SimInternetMouse receiver {backend, Nordic54Model, QStringLiteral("wireless"), ReceiverPath};
    FactoryPairingFor54 pairing;

    void setParameters(int index, int targetPid = 0)
    {
        QVariantMap device = deviceParams(Nordic54Model);
        device.insert(QStringLiteral("index"), index);
        QVariantMap receiverMap = receiverParams(Nordic54Model);
        if (targetPid)
            receiverMap.insert(QStringLiteral("tarPid"), targetPid);
        pairing.SetParameters(device, receiverMap, Rf);
    }
};

// An internet-bar station: the mouse on its cable, or the receiver, with
// the writer set up for it on 5 January 2026.
struct InternetBarBench
{
    explicit InternetBarBench(int pairType, bool receiverPlugged = true)
    {
        if (receiverPlugged)
            receiver = std::make_unique<SimInternetMouse>(backend, CafeReceiver, QStringLiteral("wired"), ReceiverPath);
        FactoryTiming timing = FactoryTiming::current();
        timing.date = QDate(2026, 1, 5);
        FactoryTiming::setForTest(timing);
        pairing.SetParameters(deviceParams(CafeMouse), deviceParams(CafeReceiver), Rf);
        pairing.setPairType(pairType);
    }

    LogCapture log {LogCapture::Quiet};
    SimHidBackend backend;
    SimInternetMouse mouse {backend, CafeMouse, QStringLiteral("wired")};
    std::unique_ptr<SimInternetMouse> receiver;
    FactoryPairingFor54InternetBar pairing;
};

// A NearLink station: the mouse on its cable (plugged first, so the
// catalogue's wired id 0 lists it first) and its receiver.
struct NearLinkBench
{
    explicit NearLinkBench(int pollsUntilPaired = 3, const QString& address = QStringLiteral("11:22:33:44:55:66"))
    {
        mouse.answerFactoryPairing();
        receiver.answerFactoryPairing(pollsUntilPaired);
        pairing.SetParameters(with(deviceParams(NearLinkModel), "rfAddress", address),
                              with(receiverParams(NearLinkModel), "rfAddress", address), 0);
    }

    LogCapture log {LogCapture::Quiet};
    SimHidBackend backend;
    SimNearLinkMouse mouse {backend, NearLinkModel, QStringLiteral("wired")};
    SimNearLinkMouse receiver {backend, NearLinkModel, QStringLiteral("wireless"), ReceiverPath};
    FactoryPairingForNearLink pairing;
};

// The test console on an nRF54 mouse on its cable, or its receiver, that
// answers it.
struct ConsoleBench
{
    explicit ConsoleBench(bool receiver = false)
        : unit(backend, Nordic54Model, receiver ? QStringLiteral("wireless") : QStringLiteral("wired"))
        , params(receiver ? receiverParams(Nordic54Model) : deviceParams(Nordic54Model))
    {
        unit.useTestConsole();
    }

    bool open() { return console.openDevice(params); }
    bool open(const QString& connectType) { return console.openDevice(with(params, "ConnectType", connectType)); }
    // What the operation posted and the one request it sent.
    QStringList operate(const std::function<void()>& operation)
    {
        sentBefore = unit.firmware.received().size();
        return postedBy(console, operation);
    }
    QList<QByteArray> sent() const
    {
        QList<QByteArray> requests;
        for (const SimFirmware::Received& request : unit.firmware.received().mid(sentBefore))
            requests.append(request.bytes);
        return requests;
    }
    QByteArray word(quint32 address) const { return unit.firmware.memory(address, 4); }

    LogCapture log {LogCapture::Quiet};
    SimHidBackend backend;
    SimInternetMouse unit;
    QVariantMap params;
    DeviceTestModeFor54 console;
    int sentBefore = 0;
};

QString start(const char* text)
{
    return QLatin1Char('\n') + QString::fromUtf8(text);
}

QString end(const char* text)
{
    return QString::fromUtf8(text) + QLatin1Char('\n');
}

} // namespace

// The production-line writers against a simulated device on its cable and a
// simulated receiver, as a station drives them.
class tst_FactoryPairing : public QObject
{
    Q_OBJECT

private slots:
    void init() { shortenWaits(); }
    void cleanupTestCase() { FactoryTiming::setForTest(FactoryTiming()); }

    // The device record and both receiver records, byte for byte, with or
    // without the receiver's product-id change first.
    void realtekWritesBothUnits_data()
    {
        QTest::addColumn<int>("receiverPid");
        QTest::newRow("receiver under its id") << 0;
        QTest::newRow("receiver under another id") << 0x1234;
    }

    void realtekWritesBothUnits()
    {
        QFETCH(int, receiverPid);
        RootBench b {quint16(receiverPid)};
        FactoryPairingForRealtek pairing;
        QVariantMap receiverMap = receiverParams(RootModel);
        if (receiverPid)
            receiverMap.insert(QStringLiteral("CurrentPid"), receiverPid);
        pairing.SetParameters(deviceParams(RootModel), receiverMap, Rf);

        const Run run = runToEnd(pairing);
        QCOMPARE(run.outcomes, QList<bool> {true});
        QCOMPARE(run.lines, (QStringList {QStringLiteral("[信息] 进入对码模式."), QStringLiteral("[信息] 对码成功!")}));
        QCOMPARE(frames(b.device.firmware, CommandId::WriteDeviceMemory, 29),
                 QList<QByteArray> {hex("1814000000 5a000000 11223344 5a000000 11223344 5a000000 11223344")});
        QCOMPARE(b.device.firmware.memory(0x14, 24), hex("5a000000112233445a000000112233445a00000011223344"));
        QCOMPARE(frames(b.receiver.firmware, CommandId::WriteReceiverMemory, 25).first(),
                 hex("1420000000 11223344 5a000000 11223344 5a000000 11223344"));
        QCOMPARE(frames(b.receiver.firmware, CommandId::WriteReceiverMemory, 9).last(), hex("0408000000 5a000000"));
        QCOMPARE(b.receiver.firmware.payloads(CommandId::ReceiverMode).last().left(1), hex("85"));
        QCOMPARE(b.receiver.firmware.commands().last(), CommandId::ResetReceiver);
        QCOMPARE(b.receiver.productIds().last(), quint16(receiverParams(RootModel).value("Pid").toInt()));
    }

    // receiverFailsAt: the receiver request (1 MTP mode, 2 the first
    // record) answered with an error.
    void realtekReportsFailures_data()
    {
        QTest::addColumn<bool>("withParameters");
        QTest::addColumn<bool>("devicePlugged");
        QTest::addColumn<int>("receiverFailsAt");
        QTest::addColumn<QStringList>("lastLines");
        QTest::addColumn<bool>("receiverReset");
        QTest::newRow("no parameters") << false << true << 0 << QStringList {QStringLiteral("[错误] 未设置对码参数.")}
                                       << false;
        QTest::newRow("no wired device") << true << false << 0
                                         << QStringList {QStringLiteral("[错误] 有线设备对码失败,枚举设备失败。"),
                                                         QStringLiteral("[错误] 有线设备对码失败.")}
                                         << false;
        QTest::newRow("MTP mode refused")
            << true << true << 1
            << QStringList {QStringLiteral("[信息] 进入对码模式."), QStringLiteral("[错误] 接收器对码失败.")} << false;
        QTest::newRow("receiver record refused")
            << true << true << 2
            << QStringList {QStringLiteral("[错误] Dongle对码失败，写入RF地址失败。"),
                            QStringLiteral("[错误] 接收器对码失败.")}
            << true;
    }

    void realtekReportsFailures()
    {
        QFETCH(bool, withParameters);
        QFETCH(bool, devicePlugged);
        QFETCH(int, receiverFailsAt);
        QFETCH(QStringList, lastLines);
        QFETCH(bool, receiverReset);
        LogCapture log {LogCapture::Quiet};
        SimHidBackend backend;
        std::unique_ptr<SimModel> device;
        if (devicePlugged)
            device = std::make_unique<SimModel>(backend, RootModel, QStringLiteral("wired"));
        SimReceiver receiver(backend, RootModel, 0, 0, ReceiverPath);
        if (receiverFailsAt)
            receiver.firmware.failRequest(receiverFailsAt, SimFirmware::StatusError);
        FactoryPairingForRealtek pairing;
        if (withParameters)
            pairing.SetParameters(deviceParams(RootModel), receiverParams(RootModel), Rf);

        const Run run = runToEnd(pairing);
        QCOMPARE(run.outcomes, QList<bool> {false});
        QCOMPARE(run.lines.mid(run.lines.size() - lastLines.size()), lastLines);
        QCOMPARE(receiver.firmware.commands().contains(CommandId::ResetReceiver), receiverReset);
        if (!withParameters)
            QVERIFY(device->firmware.received().isEmpty());
        if (receiverFailsAt == 1)
            QVERIFY(receiver.firmware.payloads(CommandId::WriteReceiverMemory).isEmpty());
    }

    void telinkCodes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("init");
        QTest::addColumn<int>("crc");
        QTest::newRow("four zero bytes") << QByteArray(4, '\0') << 0xFFFF << 0x0321;
        QTest::newRow("MCRF4XX check value") << QByteArray("123456789") << 0xFFFF << 0x6F91;
        QTest::newRow("no data keeps init") << QByteArray() << 0xBEEF << 0xBEEF;
    }

    void telinkCodes()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, init);
        QFETCH(int, crc);
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
        QCOMPARE(FactoryPairingForTelink::tsync_crc16(quint16(init), bytes, data.size()), quint16(crc));
        QCOMPARE(FactoryPairingForTelink::tsync_access_code_16to32(0), 0x33333333u);
        QCOMPARE(FactoryPairingForTelink::tsync_access_code_16to32(3), 0xF0000000u ^ 0x33333333u);
        QCOMPARE(FactoryPairingForTelink::tsync_access_code_16to32(0x8000), 0x0000000Au ^ 0x33333333u);
    }

    // The device gets the receiver's serial through the CRC and expansion
    // (no serial counts as 0); the receiver the device's serial with its
    // kind, three times in its kind's place and nowhere else.
    void telinkWritesTheSerialsCrosswise_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<quint32>("record");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("mouse") << 1 << 0x0001A000u << hex("01d4c3b2");
        QTest::newRow("keyboard") << 0 << 0x0001A00Cu << hex("02d4c3b2");
    }

    void telinkWritesTheSerialsCrosswise()
    {
        QFETCH(int, deviceType);
        QFETCH(quint32, record);
        QFETCH(QByteArray, value);
        RootBench b;
        FactoryPairingForTelink pairing;
        QVariantMap device = deviceParams(RootModel);
        device.insert(QStringLiteral("SN"), 0xA1B2C3D4u);
        device.insert(QStringLiteral("DeviceType"), deviceType);
        pairing.SetParameters(device, receiverParams(RootModel), Rf);
        const quint32 deviceRf = FactoryPairingForTelink::tsync_access_code_16to32(0x0321);
        QCOMPARE(pairing.deviceRfAddress(), deviceRf);

        QCOMPARE(runToEnd(pairing).outcomes, QList<bool> {true});
        QCOMPARE(b.device.firmware.memory(0x18, 4), le32(deviceRf));
        QCOMPARE(frames(b.receiver.firmware, CommandId::WriteReceiverMemory, 17),
                 QList<QByteArray> {hex("0c") + le32(record) + value.repeated(3)});
        QCOMPARE(b.receiver.firmware.memory(record, 12, Memory::Receiver), value.repeated(3));
    }

    // The whole run: the mouse's records, slot 1, types, product id and
    // restart; the receiver in MTP mode, its records, the new product id
    // three times and the raw reset. Lines go through the class's own signals.
    void nordicPairsMouseAndReceiver()
    {
        Nordic54Bench b;
        b.setParameters(1, 0x6999);
        QSignalSpy rootLines(&b.pairing, &FactoryPairingForRealtek::postMsg);

        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {true});
        QCOMPARE(run.lines.last(), QStringLiteral("<font color='#228B22'>[信息] 对码成功!</font>"));
        QVERIFY(run.lines.contains(QStringLiteral("[信息] 写入索引1位置的RF地址")));
        QVERIFY(run.lines.contains(QStringLiteral("[信息] 修改pid成功 6044->6999")));
        QCOMPARE(rootLines.count(), 0);

        const SimFirmware& mouse = b.mouse.firmware;
        QCOMPARE(mouse.memory(0x08, 4), le32(0x5A));
        QCOMPARE(mouse.memory(0x20, 4), le32(Rf));
        QCOMPARE(mouse.memory(0x24, 16), (le32(0x5A) + le32(Rf)).repeated(2));
        QCOMPARE(mouse.memory(0x4C, 12), hex("02010000").repeated(3));
        QCOMPARE(mouse.memory(0x8C, 12), le32(Rf).repeated(3));
        QCOMPARE(mouse.memory(0x80, 4), le32(0));
        QCOMPARE(mouse.memory(0x04, 4), le32(0x5044));
        QCOMPARE(mouse.commands().last(), CommandId::ResetDevice);

        const SimFirmware& receiver = b.receiver.firmware;
        QCOMPARE(receiver.received().at(0).bytes.left(3), hex("06a085"));
        QCOMPARE(receiver.memory(0x20, 4, Memory::Receiver), le32(Rf));
        QCOMPARE(receiver.memory(0x08, 4, Memory::Receiver), le32(0x5A));
        QCOMPARE(receiver.memory(0x24, 16, Memory::Receiver), (le32(0x5A) + le32(Rf)).repeated(2));
        for (quint32 copy : {0x04u, 0x14u, 0x18u})
            QCOMPARE(receiver.memory(copy, 4, Memory::Receiver), le32(0x6999));
        QCOMPARE(receiver.received().last().bytes, hex("06aca7"));
        QCOMPARE(b.receiver.receiverMode(), SimInternetMouse::NormalMode);
    }

    // The paired-receiver record and the one slot "index" names; beyond
    // the third no slot, and the step still succeeds.
    void nordicWritesTheIndexedSlot_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("slot"); // -1: none
        QTest::newRow("index 0") << 0 << 0x80;
        QTest::newRow("index 2") << 2 << 0x98;
        QTest::newRow("index 3") << 3 << -1;
    }

    void nordicWritesTheIndexedSlot()
    {
        QFETCH(int, index);
        QFETCH(int, slot);
        Nordic54Bench b;
        b.setParameters(index);
        QVERIFY(b.pairing.setDeviceRF(deviceParams(Nordic54Model)));

        const SimFirmware& mouse = b.mouse.firmware;
        QCOMPARE(mouse.memory(0x4C, 12),
                 (QByteArray(1, char(index + 1)) + char(index) + QByteArray(2, '\0')).repeated(3));
        for (quint32 address : {0x80u, 0x8Cu, 0x98u})
            QCOMPARE(mouse.memory(address, 12), int(address) == slot ? le32(Rf).repeated(3) : QByteArray(12, '\0'));
        QCOMPARE(mouse.commands().last(), CommandId::ResetDevice);
    }

    // Key and roller types by name token, the production line's own model
    // among them, or by chip type 3.
    void nordicSetsKeyAndRollerTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("rollerType");
        QTest::newRow("LUN A2") << QStringLiteral("LUN A2 Pro") << 6 << 0 << 1;
        QTest::newRow("the line's own model") << QStringLiteral("Thessa Q9 Lite") << 6 << 0 << 1;
        QTest::newRow("MAX") << QStringLiteral("Oskel MAX") << 6 << 0 << 0;
        QTest::newRow("neither") << QStringLiteral("Oskel X5") << 6 << 1 << 0;
        QTest::newRow("chip 3, whatever the name") << QStringLiteral("Oskel MAX") << 3 << 0 << 1;
        QTest::newRow("tokens are case-sensitive") << QStringLiteral("lun a2") << 6 << 1 << 0;
    }

    void nordicSetsKeyAndRollerTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, chipType);
        QFETCH(int, keyType);
        QFETCH(int, rollerType);
        Nordic54Bench b;
        b.mouse.firmware.writeMemory(0x58, QByteArray(8, '\xFF'));
        QVariantMap device = deviceParams(Nordic54Model);
        device.insert(QStringLiteral("DeviceName"), name);
        device.insert(QStringLiteral("ChipType"), chipType);
        b.pairing.SetParameters(device, receiverParams(Nordic54Model), Rf);

        QVERIFY(b.pairing.setDeviceRF(device));
        QCOMPARE(b.mouse.firmware.memory(0x58, 4), le32(quint32(keyType)));
        QCOMPARE(b.mouse.firmware.memory(0x5C, 4), le32(quint32(rollerType)));
    }

    // The product id goes three times only when it changes; the reset
    // follows in either case.
    void nordicReceiverProductId_data()
    {
        QTest::addColumn<int>("targetPid");
        QTest::addColumn<bool>("written");
        QTest::newRow("new id") << 0x6999 << true;
        QTest::newRow("same id") << 0x6044 << false;
    }

    void nordicReceiverProductId()
    {
        QFETCH(int, targetPid);
        QFETCH(bool, written);
        Nordic54Bench b;
        b.setParameters(0, targetPid);
        QVERIFY(b.pairing.setDongleRF(with(receiverParams(Nordic54Model), "tarPid", targetPid)));
        const QList<QByteArray> records = frames(b.receiver.firmware, CommandId::WriteReceiverMemory, 9);
        QCOMPARE(records.size(), written ? 6 : 3);
        if (written) {
            QCOMPARE(records.mid(3),
                     (QList<QByteArray> {hex("0404000000") + le32(0x6999), hex("0414000000") + le32(0x6999),
                                         hex("0418000000") + le32(0x6999)}));
        }
        QCOMPARE(b.receiver.firmware.received().last().bytes, hex("06aca7"));
    }

    // The receiver waits its full second before the reset.
    void nordicWaitsBeforeTheReceiverReset()
    {
        FactoryTiming timing = FactoryTiming::current();
        timing.receiverResetMs = FactoryTiming::DefaultReceiverResetMs;
        FactoryTiming::setForTest(timing);
        Nordic54Bench b;
        b.setParameters(0, 0x6999);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(b.pairing.setDongleRF(with(receiverParams(Nordic54Model), "tarPid", 0x6999)));
        QVERIFY(clock.elapsed() >= FactoryTiming::DefaultReceiverResetMs);
    }

    // Exactly one receiver: none or two fail before anything is written.
    void nordicNeedsExactlyOneReceiver_data()
    {
        QTest::addColumn<int>("extraReceivers");
        QTest::addColumn<QString>("line");
        QTest::newRow("two receivers") << 1 << QStringLiteral("[错误] 发现多个接收器, 请只连接一个!");
        QTest::newRow("none") << -1 << QStringLiteral("[错误] 未发现接收器!");
    }

    void nordicNeedsExactlyOneReceiver()
    {
        QFETCH(int, extraReceivers);
        QFETCH(QString, line);
        Nordic54Bench b;
        std::unique_ptr<SimInternetMouse> second;
        if (extraReceivers > 0)
            second = std::make_unique<SimInternetMouse>(b.backend, Nordic54Model, QStringLiteral("wireless"),
                                                        QStringLiteral("/dev/hidraw-sim2"));
        QVariantMap receiverMap = receiverParams(Nordic54Model);
        if (extraReceivers < 0)
            receiverMap.insert(QStringLiteral("WirelessPid"), 0x7777);
        b.pairing.SetParameters(deviceParams(Nordic54Model), receiverMap, Rf);

        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {false});
        QVERIFY(run.lines.contains(line));
        QCOMPARE(run.lines.last(), QStringLiteral("[错误] 接收器对码失败."));
        QVERIFY(b.receiver.firmware.received().isEmpty());
        if (second)
            QVERIFY(second->firmware.received().isEmpty());
    }

    // A frame larger than one report is refused with a line and never sent.
    void memoryWritesFitOneReport_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sent");
        QTest::newRow("device, largest") << false << 56 << true;
        QTest::newRow("device, one more") << false << 57 << false;
        QTest::newRow("device, 128 bytes") << false << 128 << false;
        QTest::newRow("receiver, largest") << true << 56 << true;
        QTest::newRow("receiver, one more") << true << 57 << false;
    }

    void memoryWritesFitOneReport()
    {
        QFETCH(bool, receiver);
        QFETCH(int, size);
        QFETCH(bool, sent);
        Nordic54Bench b;
        b.setParameters(0);
        // The query leaves the mouse open.
        QVERIFY(!b.pairing.get54MouseSensorCode().isEmpty());
        const int before = b.mouse.firmware.received().size();
        QByteArray data(size, '\x5C');
        const QStringList lines = postedBy(b.pairing, [&] {
            QCOMPARE(receiver ? b.pairing.writeDongleMemory(0x100, data) : b.pairing.writeDeviceMemory(0x100, data),
                     sent);
        });
        QCOMPARE(b.mouse.firmware.received().size(), before + (sent ? 1 : 0));
        QCOMPARE(lines.size(), sent ? 0 : 1);
        if (sent)
            QCOMPARE(b.mouse.firmware.memory(0x100, size, receiver ? Memory::Receiver : Memory::Device), data);
    }

    void sensorCode()
    {
        Nordic54Bench b;
        b.setParameters(0);
        b.mouse.setVersion(1, {1, 0, 0, 0x2A});
        const QStringList lines =
            postedBy(b.pairing, [&] { QCOMPARE(b.pairing.get54MouseSensorCode(), QStringLiteral("42")); });
        QCOMPARE(lines, QStringList {QStringLiteral("[信息] 鼠标传感器类型获取成功 42")});
        QCOMPARE(b.mouse.firmware.received().last().bytes.left(4), hex("06ffa301"));

        FactoryPairingFor54 unplugged;
        QVariantMap missing = deviceParams(Nordic54Model);
        missing.insert(QStringLiteral("Pid"), 0x7777);
        unplugged.SetParameters(missing, receiverParams(Nordic54Model), Rf);
        const QStringList failed = postedBy(unplugged, [&] { QVERIFY(unplugged.get54MouseSensorCode().isEmpty()); });
        QCOMPARE(failed, QStringList {QStringLiteral("[错误] 未检测到鼠标")});
    }

    // The CH585 records through the radio module's memory: "index" 4 is
    // the fifth slot, 5 only the paired-receiver record.
    void ch585WritesItsRecords_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("slotWritten");
        QTest::newRow("index 4") << 4 << true;
        QTest::newRow("index 5") << 5 << false;
    }

    void ch585WritesItsRecords()
    {
        QFETCH(int, index);
        QFETCH(bool, slotWritten);
        LogCapture log {LogCapture::Quiet};
        SimHidBackend backend;
        SimModel device(backend, Ch585Model, QStringLiteral("wired"));
        FactoryPairingForCh585 pairing;
        QVariantMap params = deviceParams(Ch585Model);
        params.insert(QStringLiteral("index"), index);
        pairing.SetParameters(params, receiverParams(Ch585Model), Rf);

        const QStringList lines = postedBy(pairing, [&] { QVERIFY(pairing.setDeviceRF(params)); });
        const SimFirmware& radio = device.firmware;
        QCOMPARE(radio.memory(0x0C, 4, Memory::RadioModule), le32(0x5A));
        QCOMPARE(radio.memory(0x10, 4, Memory::RadioModule), le32(Rf));
        QCOMPARE(radio.memory(0x14, 16, Memory::RadioModule), (le32(0x5A) + le32(Rf)).repeated(2));
        QCOMPARE(radio.memory(0x24, 12, Memory::RadioModule),
                 (QByteArray(1, char(index + 1)) + char(index) + QByteArray(2, '\0')).repeated(3));
        QCOMPARE(radio.memory(0xB0, 12, Memory::RadioModule),
                 slotWritten ? le32(Rf).repeated(3) : QByteArray(12, '\0'));
        QCOMPARE(lines.contains(QStringLiteral("[信息] 写入索引4位置的RF地址")), slotWritten);
        QVERIFY(!radio.commands().contains(CommandId::WriteDeviceMemory));
        QVERIFY(radio.commands().contains(CommandId::ResetDevice));
    }

    void ch585StopsAtTheFirstRecord()
    {
        LogCapture log {LogCapture::Quiet};
        SimHidBackend backend;
        SimModel device(backend, Ch585Model, QStringLiteral("wired"));
        device.firmware.failRequest(1, SimFirmware::StatusError);
        FactoryPairingForCh585 pairing;
        pairing.SetParameters(deviceParams(Ch585Model), receiverParams(Ch585Model), Rf);

        const QStringList lines = postedBy(pairing, [&] { QVERIFY(!pairing.setDeviceRF(deviceParams(Ch585Model))); });
        QCOMPARE(lines,
                 (QStringList {QStringLiteral("[错误] 修改rf失败"),
                               QStringLiteral("[错误] 有线设备对码失败，修改rf失败。")}));
        QCOMPARE(device.firmware.commands(), QList<unsigned short> {CommandId::WriteRadioMemory});
        QCOMPARE(device.firmware.memory(0x10, 4, Memory::RadioModule), le32(0));
    }

    // An entry without a path fails at once, in both wired steps.
    void wiredStepsCheckThePath_data()
    {
        QTest::addColumn<bool>("ch585");
        QTest::newRow("nRF54") << false;
        QTest::newRow("CH585") << true;
    }

    void wiredStepsCheckThePath()
    {
        QFETCH(bool, ch585);
        LogCapture log {LogCapture::Quiet};
        SimHidBackend backend;
        const QString model = ch585 ? Ch585Model : Nordic54Model;
        SimModel device(backend, model, QStringLiteral("wired"), QString());
        std::unique_ptr<FactoryPairingFor54> pairing;
        if (ch585)
            pairing = std::make_unique<FactoryPairingForCh585>();
        else
            pairing = std::make_unique<FactoryPairingFor54>();
        pairing->SetParameters(deviceParams(model), receiverParams(model), Rf);

        const QStringList lines = postedBy(*pairing, [&] { QVERIFY(!pairing->setDeviceRF(deviceParams(model))); });
        QCOMPARE(lines, QStringList {QStringLiteral("[错误] 有线设备路径非法!")});
        QVERIFY(device.firmware.received().isEmpty());
    }

    // The lists and lookups read the replaceable catalogue copy.
    void modelListsAndLookups()
    {
        FactoryPairingForCh584 ch584;
        QCOMPARE(ch584.extractCh584MosueModels(), QStringList {QStringLiteral("Zendra W1")});
        ch584.setCatalogue(rows());
        QCOMPARE(ch584.extractCh584MosueModels(), QStringList {QStringLiteral("Zendra W1")});
        QCOMPARE(ch584.extractCh584KeyboardModels(), QStringList {QStringLiteral("Fenra K2")});
        QCOMPARE(ch584.extractXQNordicL15Models(),
                 (QStringList {QStringLiteral("Brisa XQ Pro"), QStringLiteral("Jesk XQ Board")}));
        QCOMPARE(ch584.extractXQNordicH20Models(), QStringList {QStringLiteral("Dovan XQ H")});
        QCOMPARE(ch584.extractXQNordicLM20Models(), QStringList {QStringLiteral("Elmo XQ K")});

        FactoryPairingForCh585 ch585;
        ch585.setCatalogue(rows());
        QCOMPARE(ch585.extractCh585KeyboardModels(), QStringList {QStringLiteral("Halden K8")});
        QCOMPARE(
            ch585.extractNordic54MouseModels(),
            (QStringList {QStringLiteral("Brisa XQ Pro"), QStringLiteral("Brisa xq Lite"), QStringLiteral("Cendo M2"),
                          QStringLiteral("Dovan XQ H"), QStringLiteral("Jesk XQ Board")}));
        QCOMPARE(ch585.getDevicePidFromDeviceName(QStringLiteral("Cendo M2")), quint16(0x5A03));
        QCOMPARE(ch585.getDgPidFromDeviceName(QStringLiteral("Cendo M2")), quint16(0x6A03));
        QCOMPARE(ch585.getChipTypeByDeviceName(QStringLiteral("Halden K8")), 8);
        QCOMPARE(ch585.getMsPidFromDeviceName(QStringLiteral("cendo m2")), quint16(0));
        QCOMPARE(ch585.getDgPidFromDeviceName(QStringLiteral("Nobody")), quint16(0));
        QCOMPARE(ch585.getChipTypeByDeviceName(QStringLiteral("Nobody")), -1);
        QCOMPARE(ch585.extractNordic54MouseModels().size(), 5);
    }

    // The code word packs both codes, the year code and the ISO week; the
    // label shows it with the counter's low 16 bits.
    void internetBarSerialNumber_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<qulonglong>("counter");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 January 2026") << QDate(2026, 1, 5) << 1 << 2 << 0x1234ull << QStringLiteral("130A1234");
        QTest::newRow("2039 wraps the year code, codes masked")
            << QDate(2039, 6, 1) << 0x1F << 7 << 0x100FFull << QStringLiteral("F05B00FF");
        QTest::newRow("ISO week 1 at a year's end")
            << QDate(2031, 12, 29) << 1 << 0 << 0ull << QStringLiteral("18040000");
    }

    void internetBarSerialNumber()
    {
        QFETCH(QDate, date);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(qulonglong, counter);
        QFETCH(QString, text);
        FactoryTiming timing = FactoryTiming::current();
        timing.date = date;
        FactoryTiming::setForTest(timing);
        FactoryPairingFor54InternetBar pairing;
        pairing.initSerinalNumberItem(first, second, static_cast<unsigned long>(counter));
        QString label;
        pairing.getSerinalNumber(label);
        QCOMPARE(label, text);
    }

    // The receiver run: MTP mode, its RF records, the serial number at
    // 0x5C, the product id three times when it changes, then the reset.
    void internetBarPairsTheReceiver()
    {
        InternetBarBench b {FactoryPairingFor54InternetBar::ReceiverMode};
        b.pairing.SetParameters(deviceParams(CafeMouse), with(deviceParams(CafeReceiver), "tarPid", 0x50D0), Rf);
        b.pairing.initSerinalNumberItem(1, 2, 0x1234);

        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {true});
        QCOMPARE(run.lines.first(), QStringLiteral("[信息] 进入对码模式."));
        QVERIFY(run.lines.contains(QStringLiteral("[信息] 写入节点信息成功")));
        QVERIFY(run.lines.contains(QStringLiteral("[信息] 修改pid成功 50c9->50d0")));
        QCOMPARE(run.lines.last(), QStringLiteral("[信息] 对码完成."));
        const SimFirmware& receiver = b.receiver->firmware;
        QCOMPARE(receiver.received().first().bytes.left(3), hex("06a085"));
        QCOMPARE(receiver.memory(0x20, 4, Memory::Receiver), le32(Rf));
        QCOMPARE(receiver.memory(0x24, 16, Memory::Receiver), (le32(0x5A) + le32(Rf)).repeated(2));
        QCOMPARE(receiver.memory(0x5C, 4, Memory::Receiver), hex("34120a13"));
        for (quint32 copy : {0x04u, 0x14u, 0x18u})
            QCOMPARE(receiver.memory(copy, 4, Memory::Receiver), le32(0x50D0));
        QCOMPARE(receiver.received().last().bytes, hex("06aca7"));
        QVERIFY(b.pairing.getReloading());
        QVERIFY(b.mouse.firmware.received().isEmpty());
    }

    // The receiver step fails with its line and the run's, touching no
    // missing entry and sending nothing before it has a serial number.
    void internetBarReceiverFailures_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("openable");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("line");
        QTest::newRow("no receiver") << false << true << true << QStringLiteral("[错误] 未发现接收器!");
        QTest::newRow("open fails") << true << false << true << QStringLiteral("[错误] 打开设备失败!");
        QTest::newRow("no serial number") << true << true << false << QStringLiteral("[错误] 未设置序列号.");
    }

    void internetBarReceiverFailures()
    {
        QFETCH(bool, plugged);
        QFETCH(bool, openable);
        QFETCH(bool, serial);
        QFETCH(QString, line);
        InternetBarBench b {FactoryPairingFor54InternetBar::ReceiverMode, plugged};
        if (b.receiver)
            b.receiver->device->setOpenable(openable);
        if (serial)
            b.pairing.initSerinalNumberItem(1, 2, 3);

        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {false});
        QCOMPARE(run.lines.mid(1), (QStringList {line, QStringLiteral("[错误] 底座对码失败.")}));
        if (b.receiver)
            QVERIFY(b.receiver->firmware.received().isEmpty());
        QVERIFY(!b.pairing.getReloading());
    }

    // The mouse run: the paired-receiver record with at least one receiver,
    // three times; the ID at 0x78; types by "ACE" (case-sensitive); the
    // target product id; the restart.
    void internetBarWritesTheMouse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("recordBefore");
        QTest::addColumn<QByteArray>("recordAfter");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("rollerType");
        QTest::newRow("ACE, no receiver yet") << CafeMouse << hex("00090708") << hex("01000708") << 0 << 1;
        QTest::newRow("ace in lower case, two receivers")
            << QStringLiteral("Ludex N8 ace") << hex("02010000") << hex("02000000") << 1 << 0;
    }

    void internetBarWritesTheMouse()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, recordBefore);
        QFETCH(QByteArray, recordAfter);
        QFETCH(int, keyType);
        QFETCH(int, rollerType);
        InternetBarBench b {FactoryPairingFor54InternetBar::MouseMode, false};
        b.mouse.setPairedReceivers(recordBefore);
        b.mouse.firmware.writeMemory(0x58, QByteArray(8, '\xFF'));
        QVariantMap device = with(deviceParams(CafeMouse), "ID", QStringLiteral("A1B2C3D4"));
        device.insert(QStringLiteral("tarPid"), 0x50D0);
        device.insert(QStringLiteral("DeviceName"), name);
        b.pairing.SetParameters(device, deviceParams(CafeReceiver), Rf);

        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {true});
        QCOMPARE(run.lines,
                 (QStringList {
                     QStringLiteral("[信息] 开始写入设备信息."), QStringLiteral("[信息] 写入设备ID成功 A1B2C3D4"),
                     QStringLiteral("[信息] 修改pid成功 50c8->50d0"), QStringLiteral("[信息] 写入设备信息完成.")}));
        QCOMPARE(b.mouse.pairedReceivers(), recordAfter.repeated(3));
        QCOMPARE(b.mouse.deviceId(), 0xA1B2C3D4u);
        QCOMPARE(b.mouse.firmware.memory(0x58, 4), le32(quint32(keyType)));
        QCOMPARE(b.mouse.firmware.memory(0x5C, 4), le32(quint32(rollerType)));
        QCOMPARE(b.mouse.firmware.memory(0x04, 4), le32(0x50D0));
        QCOMPARE(b.mouse.firmware.commands().last(), CommandId::ResetDevice);
        QVERIFY(b.pairing.getReloading());
    }

    // An ID of fewer than four bytes is refused before anything is sent; a
    // record that cannot be read is left as it is; one that will not take
    // its write fails the step after a bounded number of attempts.
    void internetBarMouseFailures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("fault"); // 0 none, 1 the record read fails, 2 every write refused
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("recordWrites");
        QTest::newRow("ID 12AB") << QStringLiteral("12AB") << 0 << false << 0;
        QTest::newRow("ID not hexadecimal") << QStringLiteral("wxyz0102") << 0 << false << 0;
        QTest::newRow("record unread") << QStringLiteral("A1B2C3D4") << 1 << true << 0;
        QTest::newRow("record refused") << QStringLiteral("A1B2C3D4") << 2 << false
                                        << FactoryTiming::DefaultRecordLimit;
    }

    void internetBarMouseFailures()
    {
        QFETCH(QString, id);
        QFETCH(int, fault);
        QFETCH(bool, written);
        QFETCH(int, recordWrites);
        InternetBarBench b {FactoryPairingFor54InternetBar::MouseMode, false};
        b.mouse.setPairedReceivers(hex("05040000"));
        if (fault == 1)
            b.mouse.firmware.failRequest(1, SimFirmware::StatusError);
        if (fault == 2)
            b.mouse.firmware.refuseWrites(1000);
        const QVariantMap device = with(deviceParams(CafeMouse), "ID", id);

        const QStringList lines = postedBy(b.pairing, [&] { QCOMPARE(b.pairing.pairingMouseDevice(device), written); });
        const QStringList requests = b.mouse.firmware.memoryRequests();
        QCOMPARE(requests.filter(QStringLiteral("write 4 at 0x4c")).size(), recordWrites);
        QCOMPARE(b.mouse.pairedReceivers().left(4), hex("05040000"));
        QCOMPARE(b.mouse.deviceId() == 0xA1B2C3D4u, written);
        if (!written)
            QVERIFY(lines.last().startsWith(QStringLiteral("[错误]")));
        if (fault == 0)
            QVERIFY(b.mouse.firmware.received().isEmpty());
    }

    // Setters with no unit open fail without a crash; the lists and lookups
    // read the internet-bar group.
    void internetBarListsAndIdleSetters()
    {
        FactoryPairingFor54InternetBar pairing;
        QVERIFY(!pairing.setKeyType(1));
        QVERIFY(!pairing.setRollerType(1));
        QVERIFY(!pairing.setSendPackageType(1));
        QVERIFY(!pairing.writeDongleMemory(0x20, le32(Rf)));
        const QStringList mice = pairing.extract54InternetBarMsModels();
        QVERIFY(mice.contains(CafeMouse));
        QVERIFY(mice.contains(QStringLiteral("Ludex X1")));  // chip type 6
        QVERIFY(!mice.contains(QStringLiteral("Ludex G1"))); // nRF52
        QVERIFY(!mice.contains(CafeReceiver));
        const QStringList receivers = pairing.extract54InternetBarDgModels();
        QVERIFY(receivers.contains(CafeReceiver));
        QVERIFY(!receivers.contains(CafeMouse));
        QVERIFY(!receivers.contains(QStringLiteral("Ludex Station S1"))); // nRF52
        QCOMPARE(pairing.getMsPidFromDeviceName(CafeMouse), quint16(0x50C8));
        QCOMPARE(pairing.getChipTypeByDeviceName(CafeMouse), 11);
        QCOMPARE(pairing.getDgPidFromDeviceName(QStringLiteral("Nobody")), quint16(0));
        QCOMPARE(pairing.getChipTypeByDeviceName(QStringLiteral("ludex n8 ace")), -1);
        QCOMPARE(pairing.extract54InternetBarMsModels(), mice);
    }

    // A pair type other than mouse or receiver ends the run silently.
    void internetBarIgnoresOtherPairTypes()
    {
        InternetBarBench b {2};
        const Run run = runToEnd(b.pairing);
        QVERIFY(run.lines.isEmpty());
        QVERIFY(run.outcomes.isEmpty());
    }

    void internetBarSensorCode()
    {
        InternetBarBench b {FactoryPairingFor54InternetBar::MouseMode, false};
        b.mouse.setVersion(1, {1, 0, 0, 0x11});
        const QStringList lines =
            postedBy(b.pairing, [&] { QCOMPARE(b.pairing.getMouseSensorCode(), QStringLiteral("17")); });
        QCOMPARE(lines, QStringList {QStringLiteral("[信息] 鼠标传感器类型获取成功 17")});
    }

    // The address field: the first six bytes, last first, at bytes 8-13.
    void nearLinkAddressField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        const QByteArray full = hex("665544332211");
        QTest::newRow("colons") << QStringLiteral("11:22:33:44:55:66") << full;
        QTest::newRow("spaces") << QStringLiteral("11 22 33 44 55 66") << full;
        QTest::newRow("run together") << QStringLiteral("112233445566") << full;
        QTest::newRow("tabs and lower case") << QStringLiteral("11\\t22:33 44\\n55:66") << full;
        QTest::newRow("four bytes") << QStringLiteral("11 22 33 44") << hex("000044332211");
        QTest::newRow("eight bytes") << QStringLiteral("1122334455667788") << full;
        QTest::newRow("empty") << QString() << hex("000000000000");
    }

    void nearLinkAddressField()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(FactoryPairingForNearLink::addressField(text), field);
    }

    void nearLinkHexToBytes()
    {
        QCOMPARE(FactoryPairingForNearLink::hexToBytes(QStringLiteral("0A:0b 0C"), false), hex("0a0b0c"));
        QCOMPARE(FactoryPairingForNearLink::hexToBytes(QStringLiteral("0A:0b 0C"), true), hex("0c0b0a"));
    }

    // Receiver first: its address and broadcast mode, then the mouse's
    // address and pairing state, then the polls until the pair shows.
    void nearLinkPairsReceiverFirst()
    {
        NearLinkBench b;
        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {true});
        QCOMPARE(run.lines.first(), QStringLiteral("[信息] 开始星闪8K对码流程 (接收器优先模式)..."));
        QVERIFY(run.lines.contains(QStringLiteral("[信息] 接收器写入RF: 11:22:33:44:55:66")));
        QVERIFY(run.lines.contains(QStringLiteral("[信息] 鼠标写入RF: 11:22:33:44:55:66")));
        QCOMPARE(run.lines.last(), QStringLiteral("<font color='#228B22'>[成功] 星闪对码成功</font>"));
        QCOMPARE(b.receiver.firmware.memory(0x18, 6, Memory::Receiver), hex("665544332211"));
        QCOMPARE(b.mouse.firmware.memory(0x2A, 6), hex("665544332211"));
        QCOMPARE(b.receiver.firmware.received().first().bytes.left(14), hex("baa3a50618000000665544332211"));
        QVERIFY(b.receiver.broadcasting());
        QVERIFY(b.mouse.inPairingState());
        QCOMPARE(b.receiver.pairingPolls(), 3);
    }

    void nearLinkFailures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("lastLines");
        QTest::newRow("never paired") << 0
                                      << QStringList {QStringLiteral("[信息] 正在验证对码结果..."),
                                                      QStringLiteral("[错误] 对码超时 (未检测到配对成功标志)")};
        QTest::newRow("no receiver") << 1
                                     << QStringList {QStringLiteral("[错误] 未发现接收器!"),
                                                     QStringLiteral("[错误] 接收器地址写入失败，流程终止")};
        QTest::newRow("broadcast request lost")
            << 2
            << QStringList {QStringLiteral("[信息] 接收器写入RF: 11:22:33:44:55:66"),
                            QStringLiteral("[错误] 接收器无法进入广播模式")};
        QTest::newRow("mouse address request lost")
            << 3
            << QStringList {QStringLiteral("[信息] 鼠标写入RF: 11:22:33:44:55:66"),
                            QStringLiteral("[错误] 鼠标配置失败")};
    }

    void nearLinkFailures()
    {
        QFETCH(int, fault);
        QFETCH(QStringList, lastLines);
        NearLinkBench b {fault == 0 ? -1 : 3};
        if (fault == 1)
            b.receiver.device->unplug();
        // The address request's write and read go through, the broadcast
        // request's write does not.
        if (fault == 2)
            b.receiver.device->unplugAfter(2);
        if (fault == 3)
            b.mouse.device->failWrites(1);

        const Run run = runToEnd(b.pairing);
        QCOMPARE(run.outcomes, QList<bool> {false});
        QCOMPARE(run.lines.mid(run.lines.size() - lastLines.size()), lastLines);
        QCOMPARE(b.receiver.pairingPolls(), fault == 0 ? FactoryTiming::DefaultPairPolls : 0);
    }

    // Before any step there is no receiver to switch, and nothing goes out;
    // with no mouse at all the mouse step says so.
    void nearLinkWithoutUnits()
    {
        LogCapture log {LogCapture::Quiet};
        SimHidBackend backend;
        FactoryPairingForNearLink pairing;
        QVERIFY(!pairing.enterDonglePairMode());
        const QStringList lines = postedBy(pairing, [&] {
            QVERIFY(
                !pairing.setDeviceRF(with(deviceParams(NearLinkModel), "rfAddress", QStringLiteral("112233445566"))));
        });
        QCOMPARE(lines, QStringList {QStringLiteral("[错误] 未发现鼠标!")});

        QVERIFY(pairing.extractNearLinkMouseModels().contains(NearLinkModel));
        QVERIFY(!pairing.extractNearLinkMouseModels().contains(QStringLiteral("Nimbra NL2"))); // chip type 10
        QCOMPARE(pairing.getDgPidFromDeviceName(NearLinkModel), quint16(0x606B));
        QCOMPARE(pairing.getDevicePidFromDeviceName(QStringLiteral("Nobody")), quint16(0));
        QCOMPARE(pairing.getChipTypeByDeviceName(QStringLiteral("Nobody")), -1);
    }

    // A sample of the one-command family: the request, and the start and
    // outcome lines by the unit's answer.
    void consoleSendsOneCommand_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("startLine");
        QTest::addColumn<QString>("success");
        QTest::addColumn<QString>("failure");
        QTest::newRow("mouse bootloader")
            << 0 << hex("06ffa8") << start("[信息] 鼠标-执行进入bootload") << end("[信息] 鼠标-执行进入bootload成功")
            << end("[错误] 鼠标-执行进入bootload失败");
        QTest::newRow("receiver bootloader, report id BA")
            << 1 << hex("bab100") << start("[信息] 接收器-执行进入bootload")
            << end("[信息] 接收器-执行进入bootload成功") << end("[错误] 接收器-执行进入bootload失败");
        QTest::newRow("NXP bootloader") << 2 << hex("06b100") << start("[信息] 接收器NXP-执行进入bootload")
                                        << end("[信息] 接收器NXP-执行进入bootload成功")
                                        << end("[错误] 接收器NXP-执行进入bootload失败");
        QTest::newRow("-12 dBm, no start line")
            << 3 << hex("06a28d") << QString() << end("[信息] 接收器-设定输出功率-12DBM成功")
            << end("[错误] 接收器-设定输出功率-12DBM失败");
        QTest::newRow("1 Mbps") << 4 << hex("06a293") << start("[信息] 接收器-切换到1MBPS")
                                << end("[信息] 接收器-切换到1MBPS成功") << end("[错误] 接收器-进切换到1MBPS失败");
    }

    void consoleSendsOneCommand()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, request);
        QFETCH(QString, startLine);
        QFETCH(QString, success);
        QFETCH(QString, failure);
        using Operation = void (DeviceTestModeFor54::*)();
        const Operation operations[] = {
            &DeviceTestModeFor54::enterMouseBootload, &DeviceTestModeFor54::enterDongleBootload,
            &DeviceTestModeFor54::enterNXPBootload, &DeviceTestModeFor54::writeWorkModelOutputReduce12dbm,
            &DeviceTestModeFor54::writeWorkModel1Mbps};
        ConsoleBench b;
        QVERIFY(b.open());
        for (bool answered : {true, false}) {
            if (!answered)
                b.unit.firmware.failNext(SimFirmware::StatusError);
            QStringList expected {answered ? success : failure};
            if (!startLine.isEmpty())
                expected.prepend(startLine);
            QCOMPARE(b.operate([&] { (b.console.*operations[row])(); }), expected);
            QCOMPARE(b.sent(), QList<QByteArray> {request});
        }
    }

    // FCC and mouse-test requests target the receiver's link only for the
    // exact connection type "wireless"; the mouse test sends six bytes.
    void consoleTargetsByConnection_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("target");
        QTest::newRow("wired") << QStringLiteral("wired") << 0xFF;
        QTest::newRow("wireless") << QStringLiteral("wireless") << 0x05;
        QTest::newRow("Wireless counts as wired") << QStringLiteral("Wireless") << 0xFF;
    }

    void consoleTargetsByConnection()
    {
        QFETCH(QString, connectType);
        QFETCH(int, target);
        ConsoleBench b;
        QVERIFY(b.open(connectType));
        const QStringList fcc = b.operate([&] { QVERIFY(b.console.enterFCC()); });
        QCOMPARE(fcc, (QStringList {start("[信息] 执行进入FCC"), end("[信息] 执行进入FCC成功")}));
        QCOMPARE(b.sent(), QList<QByteArray> {hex("06") + char(target) + hex("a104")});
        b.operate([&] { b.console.enterMouseTest(0x101, 2, 'c', 99); });
        QCOMPARE(b.sent(), QList<QByteArray> {hex("06") + char(target) + hex("d1010263")});
        b.unit.firmware.failNext(SimFirmware::StatusError);
        QCOMPARE(b.operate([&] { QVERIFY(!b.console.enterFCC()); }).last(), end("[错误] 执行进入FCC失败"));
    }

    void consoleReadsTheReportRate_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<int>("hertz");
        QTest::newRow("08 00 81") << hex("08008100") << QStringList {"125Hz", "125Hz", "8000Hz"} << 8000;
        QTest::newRow("01 84 02") << hex("01840200") << QStringList {"1000Hz", "2000Hz", "500Hz"} << 500;
        QTest::newRow("nothing listed") << hex("00000000") << QStringList {"", "", ""} << 0;
    }

    void consoleReadsTheReportRate()
    {
        QFETCH(QByteArray, word);
        QFETCH(QStringList, rates);
        QFETCH(int, hertz);
        ConsoleBench b;
        QVERIFY(b.open());
        b.unit.firmware.writeMemory(SimInternetMouse::ReportRateWord, word);
        const QStringList lines = b.operate([&] { QCOMPARE(b.console.getReportValue(), hertz); });
        QCOMPARE(
            lines,
            (QStringList {start("[信息] 执行读取回报率"), QStringLiteral("[信息] 1K接收器回报率: %1\n").arg(rates[0]),
                          QStringLiteral("[信息] 4K接收器回报率: %1\n").arg(rates[1]),
                          QStringLiteral("[信息] USB回报率: %1\n").arg(rates[2])}));
    }

    // Index 0-7 picks a code for byte 0 and keeps the rest; any other index
    // writes nothing.
    void consoleSetsTheReportRate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("index 3") << 3 << hex("01aabbcc");
        QTest::newRow("index 7") << 7 << hex("81aabbcc");
        QTest::newRow("index 8") << 8 << QByteArray();
        QTest::newRow("index 9") << 9 << QByteArray();
        QTest::newRow("index -1") << -1 << QByteArray();
    }

    void consoleSetsTheReportRate()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, after);
        ConsoleBench b;
        QVERIFY(b.open());
        b.unit.firmware.writeMemory(SimInternetMouse::ReportRateWord, hex("08aabbcc"));
        const QStringList lines = b.operate([&] { b.console.setReportValue(index); });
        if (after.isEmpty()) {
            QCOMPARE(b.word(SimInternetMouse::ReportRateWord), hex("08aabbcc"));
            QVERIFY(b.sent().isEmpty());
            QVERIFY(lines.last().startsWith(QStringLiteral("[错误] 执行修改回报率失败")));
        } else {
            QCOMPARE(b.word(SimInternetMouse::ReportRateWord), after);
            QCOMPARE(lines.last(), end("[信息] 执行修改回报率成功"));
        }
    }

    // The rate mode picks the byte and its cycle; a mode or a code outside
    // them is refused with an error line and nothing written.
    void consoleCyclesTheReportRate_data()
    {
        QTest::addColumn<QByteArray>("rates");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("rate"); // empty: no rate line
        QTest::newRow("1K code 8") << hex("08848100") << 0 << hex("04848100") << QStringLiteral("250Hz");
        QTest::newRow("1K code 2 wraps to 1") << hex("02848100") << 0 << hex("01848100") << QStringLiteral("1000Hz");
        QTest::newRow("4K code 82") << hex("01828100") << 1 << hex("01888100") << QStringLiteral("1000Hz");
        QTest::newRow("4K code 88") << hex("01888100") << 1 << hex("01848100") << QStringLiteral("2000Hz");
        QTest::newRow("mode 2") << hex("08848100") << 2 << hex("08848100") << QString();
        QTest::newRow("1K code 3 unknown") << hex("03848100") << 0 << hex("03848100") << QString();
        QTest::newRow("4K code 81 unknown") << hex("01818100") << 1 << hex("01818100") << QString();
    }

    void consoleCyclesTheReportRate()
    {
        QFETCH(QByteArray, rates);
        QFETCH(int, mode);
        QFETCH(QByteArray, after);
        QFETCH(QString, rate);
        ConsoleBench b;
        QVERIFY(b.open());
        b.unit.firmware.writeMemory(SimInternetMouse::ReportRateWord, rates);
        b.unit.firmware.writeMemory(SimInternetMouse::RateModeWord, QByteArray(1, 0x5A) + char(mode));
        const QStringList lines = b.operate([&] { b.console.setReportValue_4k(); });
        QCOMPARE(b.word(SimInternetMouse::ReportRateWord), after);
        QCOMPARE(lines.first(), start("[信息] 执行切换回报率"));
        if (!rate.isEmpty())
            QCOMPARE(lines.mid(1), (QStringList {end("[信息] 执行切换回报率成功"), rate}));
        else if (mode == 2)
            QCOMPARE(lines.mid(1), QStringList {end("[错误] 执行切换回报率失败,未知的回报率模式 0x2")});
        else
            QVERIFY(lines.last().startsWith(QStringLiteral("[错误] 执行切换回报率失败")));
    }

    void consoleSilentHeight()
    {
        ConsoleBench b;
        QVERIFY(b.open());
        b.unit.firmware.writeMemory(SimInternetMouse::SilentHeightWord, hex("06aabbcc"));
        QCOMPARE(b.console.getSilentValue(), 1.5f);
        QCOMPARE(b.operate([&] { b.console.setSlientValue(5); }).last(), end("[信息] 执行写入静默高度成功"));
        QCOMPARE(b.word(SimInternetMouse::SilentHeightWord), hex("06aabbcc"));
        b.console.setSlientValue(0);
        QCOMPARE(b.word(SimInternetMouse::SilentHeightWord), hex("01aabbcc"));
        QCOMPARE(b.console.getSilentValue(), 1.0f);
        b.console.setSlight(0x104);
        QCOMPARE(b.word(SimInternetMouse::SilentHeightWord), hex("04010003"));
        // A failed read writes nothing.
        b.unit.firmware.failNext(SimFirmware::StatusError);
        QCOMPARE(b.operate([&] { b.console.setSlientValue(2); }).last(),
                 end("[错误] 执行写入静默高度失败,读取内存失败"));
        QCOMPARE(b.sent().size(), 1);
        // A read ends with its line either way.
        QCOMPARE(b.operate([&] { QCOMPARE(b.console.getSilentValue(), 1.3f); }),
                 (QStringList {start("[信息] 执行读取静默高度"), end("[信息] 执行读取静默高度成功")}));
        b.unit.firmware.failNext(SimFirmware::StatusError);
        QCOMPARE(b.operate([&] { QCOMPARE(b.console.getSilentValue(), -1.0f); }),
                 (QStringList {start("[信息] 执行读取静默高度"), end("[错误] 执行读取静默高度失败,读取内存失败")}));
    }

    // Written values read back through the EEPROM test.
    void consoleEepromTests()
    {
        ConsoleBench b {true};
        QVERIFY(b.open());
        b.operate([&] { b.console.testWriteCmd2(); });
        QCOMPARE(b.sent(),
                 (QList<QByteArray> {hex("06a3a5041c000000023000"), hex("06a3a5043c000000023000"),
                                     hex("06a3a50440000000023000")}));
        const QStringList lines = b.operate([&] { b.console.testReadCmd1(); });
        QCOMPARE(b.sent(), (QList<QByteArray> {hex("06a3a4041c"), hex("06a3a4043c"), hex("06a3a40440")}));
        QCOMPARE(lines.mid(0, 2),
                 (QStringList {start("[信息] 接收器-读取BOOTLOAD PID"),
                               QStringLiteral("[信息] 读取成功,addr:0x1c 测试读取EEPROM命令:0x30 0x2")}));
        b.unit.firmware.failNext(SimFirmware::StatusError);
        QCOMPARE(b.operate([&] { b.console.testWriteCmdWithBootloadPid(0x1C, 0, 3, 0x30); }).last(),
                 end("[错误] 测试写入EEPROM命令失败"));
    }

    void consoleClearsTheReceiverPairing()
    {
        ConsoleBench b {true};
        QVERIFY(b.open());
        const QStringList lines = b.operate([&] { b.console.clearDongleRFAddr(); });
        QCOMPARE(lines.last(), end("[信息] 接收器将将对码地址置为0xFDEDB311 成功"));
        QCOMPARE(b.sent().first().left(3), hex("06a085"));
        for (quint32 flag : {0x08u, 0x24u, 0x2Cu})
            QCOMPARE(b.unit.firmware.memory(flag, 4, Memory::Receiver), hex("ffffffff"));
        for (quint32 address : {0x20u, 0x28u, 0x30u})
            QCOMPARE(b.unit.firmware.memory(address, 4, Memory::Receiver), hex("11b3edfd"));

        // A refused flag stops before any address.
        ConsoleBench refused {true};
        QVERIFY(refused.open());
        refused.unit.firmware.failRequest(3, SimFirmware::StatusError);
        QCOMPARE(refused.operate([&] { refused.console.clearDongleRFAddr(); }).last(),
                 end("[错误] 接收器将对码标志设置为 0xffffffff 失败"));
        QCOMPARE(refused.unit.firmware.memory(0x20, 4, Memory::Receiver), le32(0));
    }

    // Before a unit is open every operation posts its failure and sends
    // nothing; two matching units are not opened.
    void consoleNeedsAnOpenUnit()
    {
        ConsoleBench b;
        const QList<std::function<void()>> operations {
            [&] { b.console.enterDongleBootload(); },
            [&] { b.console.writeWorkModelOutputReduce12dbm(); },
            [&] { QVERIFY(!b.console.enterFCC()); },
            [&] { b.console.enterMouseTest(1, 2, 3, 4); },
            [&] { b.console.testReadCmd1(); },
            [&] { b.console.testWriteCmd1(); },
            [&] { b.console.clearDongleRFAddr(); },
            [&] { b.console.setSlight(1); },
            [&] { b.console.setSlientValue(1); },
            [&] { QCOMPARE(b.console.getSilentValue(), -1.0f); },
            [&] { b.console.setReportValue(1); },
            [&] { b.console.setReportValue_4k(); },
            [&] { QCOMPARE(b.console.getReportValue(), 0); },
        };
        for (const auto& operation : operations) {
            const QStringList lines = b.operate(operation);
            QVERIFY(!lines.isEmpty());
            QVERIFY(lines.first().startsWith(QStringLiteral("[错误]")));
        }
        QVERIFY(b.unit.firmware.received().isEmpty());

        SimInternetMouse second(b.backend, Nordic54Model, QStringLiteral("wired"), QStringLiteral("/dev/hidraw-sim2"));
        QCOMPARE(postedBy(b.console, [&] { QVERIFY(!b.open()); }), QStringList {QStringLiteral("[错误] 未检测到设备")});
    }

    void consoleListsChipModels()
    {
        DeviceTestModeFor54 console;
        console.setCatalogue(rows());
        QCOMPARE(console.extractChipModels({6}),
                 (QStringList {QStringLiteral("Brisa XQ Pro"), QStringLiteral("Jesk XQ Board")}));
        QCOMPARE(console.extractChipModels({17, 3}),
                 (QStringList {QStringLiteral("Dovan XQ H"), QStringLiteral("Elmo XQ K")}));
        QVERIFY(console.extractChipModels({15}).isEmpty());
    }
};

TAVIX_TEST_MAIN(tst_FactoryPairing)
#include "tst_factorypairing.moc"
