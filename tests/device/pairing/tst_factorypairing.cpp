#include "TestMain.h"

#include "Bytes.h"
#include "FactoryCatalogueRows.h"
#include "LogCapture.h"
#include "SimInternetMouse.h"
#include "SimModel.h"
#include "SimReceiver.h"
#include "ThreadEnd.h"
#include "pairing/factory/FactoryPairingFor54.h"
#include "pairing/factory/FactoryPairingForCh584.h"
#include "pairing/factory/FactoryPairingForCh585.h"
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
};

TAVIX_TEST_MAIN(tst_FactoryPairing)
#include "tst_factorypairing.moc"
