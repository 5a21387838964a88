#include "TestMain.h"

#include "LogCapture.h"
#include "SimReceiver.h"
#include "ThreadEnd.h"
#include "core/ByteOrder.h"
#include "pairing/DevicePairingForCh585.h"
#include "pairing/DevicePairingForNordicL15.h"
#include "pairing/DevicePairingForTelink.h"
#include "pairing/DevicePairingForTelinkMouse.h"
#include "pairing/DevicePairingNearLink.h"
#include "pairing/PairingTiming.h"
#include "protocol/CommandId.h"
#include "protocol/ProtocolTiming.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtEndian>

namespace {

using ByteOrder::littleEndian;

constexpr int RunTimeoutMs = 20000;

// What the receiver got with one command, after its template.
QList<QByteArray> sent(const SimReceiver& receiver, unsigned short commandId)
{
    return receiver.firmware.payloads(commandId);
}

QList<QByteArray> startingWith(const QList<QByteArray>& payloads, unsigned char first)
{
    QList<QByteArray> found;
    for (const QByteArray& payload : payloads) {
        if (quint8(payload.at(0)) == first)
            found.append(payload);
    }
    return found;
}

// The outcome of a run: the sigPairing values, in order.
struct Outcome
{
    QList<bool> results;
    qint64 elapsedMs = 0;
};

Outcome runToEnd(DevicePairing& thread)
{
    QSignalSpy spy(&thread, &DevicePairing::sigPairing);
    ThreadEnd end(thread);
    QElapsedTimer clock;
    clock.start();
    thread.start();
    const bool ended = end.wait(RunTimeoutMs);
    Outcome outcome;
    outcome.elapsedMs = clock.elapsed();
    if (!ended)
        qCritical("The pairing thread did not end");
    for (const QList<QVariant>& signal : spy)
        outcome.results.append(signal.first().toBool());
    return outcome;
}

// A receiver of one model on a bus of its own, and the pairing thread for
// the model, set to find the receiver under startPid (0: the model's id).
template<class Thread>
struct Bench
{
    Bench(const QString& model, int framingChip, quint16 startPid = 0)
        : receiver(backend, model, framingChip, startPid)
        , thread(model, QStringLiteral("wireless"))
    {
        thread.m_currentPid = startPid ? startPid : thread.m_pid;
    }

    LogCapture log {LogCapture::Quiet};
    SimHidBackend backend;
    SimReceiver receiver;
    Thread thread;
};

} // namespace

// The pairing threads against a simulated receiver of their chip family,
// from the product-id change to the outcome.
class tst_DevicePairing : public QObject
{
    Q_OBJECT

private slots:
    void init() { SimReceiver::shortenWaits(); }

    void accessAddressRules_data()
    {
        QTest::addColumn<quint32>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("the advertising address") << 0x8E89BED6u << true;
        QTest::newRow("one bit away from it") << 0x8E89B6D6u << false;
        QTest::newRow("four equal octets") << 0x4C4C4C4Cu << false;
        QTest::newRow("a run of seven") << 0x8E80BED6u << true;
        QTest::newRow("a run of eight") << 0x8E7FBED6u << false;
        QTest::newRow("low octet 2") << 0x8E89BE02u << false;
        QTest::newRow("low octet 3") << 0x8E89BE03u << true;
        QTest::newRow("eleven low transitions") << 0x8E89B4D4u << true;
        QTest::newRow("alternating low bits") << 0x8E89AAAAu << false;
        QTest::newRow("high bits 000001") << 0x068EBED6u << false;
    }

    void accessAddressRules()
    {
        QFETCH(quint32, address);
        QFETCH(bool, valid);
        QCOMPARE(DevicePairing::is_valid_access_address(address), valid);
    }

    void generatedAddressesKeepTheRules()
    {
        for (int draw = 0; draw < 500; ++draw) {
            const quint32 address = DevicePairing::generate_access_address();
            QCOMPARE(address & 3u, 0u);
            QVERIFY(DevicePairing::is_valid_access_address(address));
        }
    }

    // The receiver takes the product id, restarts under it, is put into
    // pairing mode, gets the address after a gap byte and reports the
    // device paired at the third poll.
    void basePairsAfterChangingTheProductId()
    {
        Bench<DevicePairing> b("Korrin K104", 0, 0x1234);
        b.receiver.takeAddressAfterGap(true);

        const Outcome outcome = runToEnd(b.thread);
        QCOMPARE(outcome.results, QList<bool> {true});
        QCOMPARE(b.receiver.productIds(), (QList<quint16> {0x1234, 0x6081}));
        QCOMPARE(sent(b.receiver, CommandId::ReceiverProductId).first().left(4), QByteArray::fromHex("81600330"));
        const QList<QByteArray> address = startingWith(sent(b.receiver, CommandId::PairingState), 0x8F);
        QCOMPARE(address.size(), 1);
        QCOMPARE(address.first().left(6), QByteArray::fromHex("8f00") + littleEndian(b.thread.accessAddress()));
        QCOMPARE(b.receiver.rfAddress(), b.thread.accessAddress());
        QCOMPARE(b.receiver.polls(), 3);
        QCOMPARE(startingWith(sent(b.receiver, CommandId::PairingState), 0x80).size(), 1);
        QCOMPARE(b.log.texts(QtInfoMsg).filter("Pairing success!").size(), 1);
    }

    void baseGivesUpOnAReceiverStillPairing()
    {
        Bench<DevicePairing> b("Korrin K104", 0);
        b.receiver.pairAtPoll(0);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {false});
        QCOMPARE(b.receiver.polls(), PairingTiming::DefaultPollLimit);
        QVERIFY(!b.receiver.inPairingMode());
        QVERIFY(sent(b.receiver, CommandId::ReceiverProductId).isEmpty());
        QCOMPARE(b.log.texts(QtCriticalMsg).filter("Pairing fail!").size(), 1);
    }

    // The receiver is not asked for ever.
    void baseGivesUpOnARefusedPairingMode()
    {
        Bench<DevicePairing> b("Korrin K104", 0);
        b.receiver.refusePairingMode(100);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {false});
        QCOMPARE(startingWith(sent(b.receiver, CommandId::ReceiverMode), 0x81).size(),
                 PairingTiming::DefaultPairModeLimit);
        QVERIFY(startingWith(sent(b.receiver, CommandId::PairingState), 0x8F).isEmpty());
    }

    // The id goes to 4, 20 and 24 of the receiver's memory, a reset follows
    // and the receiver comes back under it; the address goes without a gap
    // and is read back.
    void nordicWritesTheProductIdThenResets()
    {
        Bench<DevicePairingForNordicL15> b("Sylvo S1", 17, 0x1234);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {true});
        QCOMPARE(b.receiver.productIds(), (QList<quint16> {0x1234, 0x6050}));
        QCOMPARE(sent(b.receiver, CommandId::ReceiverMode).first().left(2), QByteArray::fromHex("8500"));
        const QByteArray id = littleEndian(0x6050);
        QCOMPARE(sent(b.receiver, CommandId::WriteReceiverMemory),
                 (QList<QByteArray> {QByteArray::fromHex("0404000000") + id, QByteArray::fromHex("0414000000") + id,
                                     QByteArray::fromHex("0418000000") + id}));
        const QList<unsigned short> commands = b.receiver.firmware.commands();
        QCOMPARE(commands.indexOf(CommandId::ResetReceiver), commands.lastIndexOf(CommandId::WriteReceiverMemory) + 1);
        const QList<QByteArray> address = startingWith(sent(b.receiver, CommandId::PairingState), 0x8F);
        QCOMPARE(address.first().left(5), QByteArray::fromHex("8f") + littleEndian(b.thread.accessAddress()));
        QCOMPARE(b.log.texts(QtInfoMsg).filter("write rfAddress:").size(), 1);
    }

    // A refused second write skips the third and the reset; the change is
    // made again in a later pass.
    void nordicSkipsTheRestAfterARefusedWrite()
    {
        Bench<DevicePairingForNordicL15> b("Sylvo S1", 17, 0x1234);
        b.receiver.firmware.failRequest(3, SimFirmware::StatusError);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {true});
        const QList<unsigned short> commands = b.receiver.firmware.commands();
        using namespace CommandId;
        QCOMPARE(commands.mid(0, 4),
                 (QList<unsigned short> {ReceiverMode, WriteReceiverMemory, WriteReceiverMemory, ReceiverMode}));
        QCOMPARE(b.receiver.productIds().last(), quint16(0x6050));
    }

    void nordicRejectsAnotherAddress()
    {
        Bench<DevicePairingForNordicL15> b("Sylvo S1", 17);
        b.receiver.keepRfAddress(0x8E89B4D4);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {false});
        QVERIFY(sent(b.receiver, CommandId::ReadReceiverMemory).size() == 1);
    }

    void nearLinkGivesThreeChances_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("paired");
        QTest::newRow("refused three times") << 3 << false;
        QTest::newRow("accepted the third time") << 2 << true;
    }

    // Without a pause between the chances, and without a product-id change
    // however the ids stand.
    void nearLinkGivesThreeChances()
    {
        QFETCH(int, refusals);
        QFETCH(bool, paired);
        PairingTiming slow = PairingTiming::current();
        slow.pollIntervalMs = 2000;
        slow.settleMs = 2000;
        PairingTiming::setForTest(slow);
        Bench<DevicePairingNearLink> b("Nimbra NL1", 4);
        b.thread.m_currentPid = 0x1234;
        b.receiver.refusePairingMode(refusals);
        b.receiver.pairAtPoll(1);

        const Outcome outcome = runToEnd(b.thread);
        QCOMPARE(outcome.results, QList<bool> {paired});
        QCOMPARE(startingWith(sent(b.receiver, CommandId::ReceiverMode), 0x81).size(), 3);
        QCOMPARE(b.receiver.productIds(), QList<quint16> {0x606B});
        if (!paired) {
            QVERIFY2(outcome.elapsedMs < 1000, qPrintable(QString::number(outcome.elapsedMs)));
            QCOMPARE(b.log.texts(QtCriticalMsg).filter("setDgPaiMode fail: 0").size(), 1);
        }
    }

    // Two passes: the product-id report (also for the id the receiver has),
    // then the Telink pairing mode and one question.
    void telinkAnnouncesEveryStep()
    {
        Bench<DevicePairingForTelink> b("K680diy 61", 0);
        QSignalSpy messages(&b.thread, &DevicePairingForTelink::postMsg);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {true});
        const QStringList found {"[信息] 初始化成员变量与对象资源", "[信息] 获取设备列表(接收器)",
                                 "[信息] 检查设备列表数量", "[信息] 获取设备路径并尝试打开设备"};
        const QStringList expected = found + QStringList {"[信息] 执行pid修改逻辑", "[信息] pid修改成功,重新枚举设备"}
            + found + QStringList {"[信息] 写入蓝牙pid 0x6083", "[信息] 设置设备为 Telink 配对模式", "[信息] 配对成功"};
        QStringList texts;
        for (const QList<QVariant>& message : messages)
            texts.append(message.first().toString());
        QCOMPARE(texts, expected);
        QCOMPARE(b.receiver.productIds(), (QList<quint16> {0x6083, 0x6083}));
        QCOMPARE(b.receiver.productType(), 0);
    }

    void telinkMarksTheSecondBrand()
    {
        Bench<DevicePairingForTelink> b("Quenta Q75", 0, 0x6083);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {true});
        QCOMPARE(b.receiver.device()->identity().productId, quint16(0x6088));
        for (const SimFirmware::Received& request : b.receiver.firmware.received()) {
            if (request.commandId == CommandId::UpdateLightMode)
                QCOMPARE(request.bytes.left(7), QByteArray::fromHex("bac088600000a5"));
        }
        QCOMPARE(b.receiver.productType(), 0xA5);
    }

    // The slot in the office pairing command, the address in bytes 21-24.
    void telinkMouseSendsSlotAndAddress()
    {
        Bench<DevicePairingForTelinkMouse> b("Pellix P1", 7);
        b.thread.setDeviceID_YZ(3);
        QSignalSpy messages(&b.thread, &DevicePairingForTelinkMouse::postMsg);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {true});
        QByteArray pairing;
        for (const SimFirmware::Received& request : b.receiver.firmware.received()) {
            if (request.commandId == CommandId::ReceiverMode)
                pairing = request.bytes;
        }
        QCOMPARE(quint8(pairing.at(4)), quint8(3));
        QCOMPARE(pairing.mid(21, 4), littleEndian(b.thread.m_rfAddress));
        QVERIFY(DevicePairing::is_valid_access_address(b.thread.m_rfAddress));
        QStringList texts;
        for (const QList<QVariant>& message : messages)
            texts.append(message.first().toString());
        QCOMPARE(texts,
                 (QStringList {"[信息] 进入配对", "[信息] 初始化成员变量与对象资源", "[信息] 写入rf地址",
                               "[信息] 配对成功"}));
    }

    void ch585AsksOnce_data()
    {
        QTest::addColumn<int>("pairAtPoll");
        QTest::addColumn<bool>("paired");
        QTest::newRow("paired during the question") << 5 << true;
        QTest::newRow("never paired") << 0 << false;
    }

    void ch585AsksOnce()
    {
        QFETCH(int, pairAtPoll);
        QFETCH(bool, paired);
        Bench<DevicePairingForCh585> b("Morvi HE65", 8);
        b.receiver.pairAtPoll(pairAtPoll);
        // The question's code for a keyboard.
        b.receiver.answerPairedWith(2);

        QCOMPARE(runToEnd(b.thread).results, QList<bool> {paired});
        const QList<QByteArray> address = startingWith(sent(b.receiver, CommandId::PairingState), 0x8F);
        QCOMPARE(address.first().left(7),
                 QByteArray::fromHex("8f") + littleEndian(b.thread.accessAddress()) + QByteArray(2, '\0'));
        QCOMPARE(startingWith(sent(b.receiver, CommandId::ReceiverMode), 0x81).size(), 1);
    }

    void stopEndsWithinOnePass_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("framingChip");
        QTest::newRow("base") << "DevicePairing"
                              << "Korrin K104" << 0;
        QTest::newRow("NearLink") << "DevicePairingNearLink"
                                  << "Nimbra NL1" << 4;
        QTest::newRow("nRF54L15") << "DevicePairingForNordicL15"
                                  << "Sylvo S1" << 17;
        QTest::newRow("Telink") << "DevicePairingForTelink"
                                << "K680diy 61" << 0;
        QTest::newRow("Telink mouse") << "DevicePairingForTelinkMouse"
                                      << "Pellix P1" << 7;
        QTest::newRow("CH585") << "DevicePairingForCh585"
                               << "Morvi HE65" << 8;
    }

    // At the real poll intervals, and with the receiver's own question of
    // about ten seconds: the creator's wait stays short, no signal comes,
    // and the receiver is told to leave pairing mode.
    void stopEndsWithinOnePass()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(int, framingChip);
        PairingTiming real;
        real.telinkPassMs = 1;
        PairingTiming::setForTest(real);
        ProtocolTiming protocol = ProtocolTiming::current();
        protocol.pairingPollIntervalMs = ProtocolTiming::DefaultPairingPollIntervalMs;
        ProtocolTiming::setForTest(protocol);

        LogCapture log(LogCapture::Quiet);
        SimHidBackend backend;
        SimReceiver receiver(backend, model, framingChip);
        receiver.pairAtPoll(0);
        std::unique_ptr<DevicePairing> thread = make(family, model);
        thread->m_currentPid = thread->m_pid;
        QSignalSpy results(thread.get(), &DevicePairing::sigPairing);
        ThreadEnd end(*thread);
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.polls() >= 2, 10000);

        QElapsedTimer clock;
        clock.start();
        thread->m_running = false;
        thread->quit();
        QVERIFY(end.wait(5000));
        QVERIFY2(clock.elapsed() < 400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(results.count(), 0);
        QVERIFY(!receiver.inPairingMode());
    }

private:
    static std::unique_ptr<DevicePairing> make(const QString& family, const QString& model)
    {
        const QString wireless = QStringLiteral("wireless");
        if (family == QLatin1String("DevicePairingNearLink"))
            return std::make_unique<DevicePairingNearLink>(model, wireless);
        if (family == QLatin1String("DevicePairingForNordicL15"))
            return std::make_unique<DevicePairingForNordicL15>(model, wireless);
        if (family == QLatin1String("DevicePairingForTelink"))
            return std::make_unique<DevicePairingForTelink>(model, wireless);
        if (family == QLatin1String("DevicePairingForTelinkMouse"))
            return std::make_unique<DevicePairingForTelinkMouse>(model, wireless);
        if (family == QLatin1String("DevicePairingForCh585"))
            return std::make_unique<DevicePairingForCh585>(model, wireless);
        return std::make_unique<DevicePairing>(model, wireless);
    }
};

TAVIX_TEST_MAIN(tst_DevicePairing)
#include "tst_devicepairing.moc"
