#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "protocol/CommandId.h"

#include <functional>
#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
constexpr quint32 PairList = 52;

using Operation = std::function<QVariant(BaseDevice&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

// The receiver operations of the device base, against a simulated receiver.
class TestReceiverOperations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedModel> m_wireless;

    SimFirmware& firmware() { return m_wireless->firmware(); }
    ProbeDevice& device() { return m_wireless->device; }

private slots:
    void init()
    {
        m_wireless = std::make_unique<OpenedModel>(Keyboard, QStringLiteral("wireless"));
        QVERIFY(m_wireless->open());
    }

    void cleanup() { m_wireless.reset(); }

    void pairingState_data()
    {
        QTest::addColumn<int>("status"); // -1: no answer
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("mouse paired") << 1
                                      << BaseDevice::getReturnResults(
                                             "1", "获配对状态信息成功！",
                                             QVariantMap {{"MSPaiState", 1}, {"KBPaiState", 0}});
        QTest::newRow("time-out") << 2 << BaseDevice::getReturnResults("0", "获配对状态信息超时！", QVariantMap());
        QTest::newRow("error") << 3 << BaseDevice::getReturnResults("0", "获配对状态信息失败！", QVariantMap());
        QTest::newRow("no answer") << -1 << BaseDevice::getReturnResults("0", "获配对状态信息失败！", QVariantMap());
    }

    void pairingState()
    {
        QFETCH(int, status);
        QFETCH(QVariantMap, expected);
        firmware().answerWith(CommandId::PairingState, Bytes::of({1, 0}));
        if (status < 0)
            m_wireless->plugged.device->queueReply(SimReply {});
        else if (status != 1)
            firmware().failNext(quint8(status));
        QCOMPARE(device().getDgPaiState(), expected);
    }

    void receiverVersion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("105") << 1 << 105
                             << BaseDevice::getReturnResults("1", "获取dongle版本信息成功！",
                                                             QVariantMap {{"Version", "V1.5"}});
        QTest::newRow("1012") << 1 << 1012
                              << BaseDevice::getReturnResults("1", "获取dongle版本信息成功！",
                                                              QVariantMap {{"Version", "V10.12"}});
        QTest::newRow("100") << 1 << 100
                             << BaseDevice::getReturnResults("1", "获取dongle版本信息成功！",
                                                             QVariantMap {{"Version", "V1.0"}});
        QTest::newRow("time-out") << 2 << 105
                                  << BaseDevice::getReturnResults("0", "获取dongle版本信息超时！", QVariantMap());
        QTest::newRow("error") << 4 << 105
                               << BaseDevice::getReturnResults("0", "获取dongle版本信息失败！", QVariantMap());
    }

    void receiverVersion()
    {
        QFETCH(int, status);
        QFETCH(qint32, number);
        QFETCH(QVariantMap, expected);
        firmware().answerWith(CommandId::ReceiverVersion, Bytes::le32(quint32(number)));
        if (status != 1)
            firmware().failNext(quint8(status));
        QCOMPARE(device().getDgFWVersion(), expected);
    }

    void displayMode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<int>("requests");
        const auto mode = [](int value) {
            return BaseDevice::getReturnResults("1", "获取系统模式成功！", QVariantMap {{"SystemMode", value}});
        };
        QTest::newRow("chip 0") << Keyboard << false << mode(2) << 0;
        QTest::newRow("chip 2") << "K680diy 61" << false << mode(0) << 0;
        QTest::newRow("chip 8 reads it") << "Morvi HE87" << false << mode(3) << 1;
        QTest::newRow("chip 8, refused") << "Morvi HE87" << true
                                         << BaseDevice::getReturnResults("0", "获取系统模式失败！", QVariantMap()) << 1;
    }

    void displayMode()
    {
        QFETCH(QString, model);
        QFETCH(bool, refused);
        QFETCH(QVariantMap, expected);
        QFETCH(int, requests);
        OpenedModel opened(model, QStringLiteral("wired"));
        QVERIFY(opened.open());
        opened.plugged.firmware.writeMemory(0x84, Bytes::of({3}));
        if (refused)
            opened.plugged.firmware.failNext(3);
        QCOMPARE(opened.device.getSystemDisplayMode(), expected);
        QCOMPARE(opened.plugged.firmware.received().size(), requests);
    }

    void pairList_data()
    {
        QTest::addColumn<QByteArray>("memory");
        QTest::addColumn<QVariantList>("expected");
        QTest::addColumn<int>("requests");

        QTest::newRow("nothing paired: no list") << QByteArray(32, '\0') << QVariantList() << 1;
        QByteArray mixed = Bytes::le32(0xFDBA63D5) + Bytes::le32(7) + Bytes::le32(0) + Bytes::le32(0xFDBA63D5)
            + Bytes::le32(0xFFFFFFFF) + Bytes::le32(0) + Bytes::le32(0) + Bytes::le32(9);
        QTest::newRow("slots") << mixed << QVariantList {false, true, false, true, false, false, false, true} << 2;
        // The first six empty, the last two not: the list stops at the first read.
        QTest::newRow("only slots 6 and 7")
            << QByteArray(24, '\0') + Bytes::le32(1) + Bytes::le32(2) << QVariantList() << 1;
    }

    void pairList()
    {
        QFETCH(QByteArray, memory);
        QFETCH(QVariantList, expected);
        QFETCH(int, requests);
        firmware().writeMemory(PairList, memory);
        QCOMPARE(device().getDevicePairlistID(), expected);
        QCOMPARE(firmware().received().size(), requests);
    }

    void pairListSecondReadFails()
    {
        firmware().writeMemory(PairList, Bytes::le32(5));
        firmware().onCommand(CommandId::ReadDeviceMemory, [this](const QByteArray& request, const QByteArray& payload) {
            const quint32 address = qFromLittleEndian<quint32>(payload.constData() + 1);
            if (address != PairList)
                return SimFirmware::answer(3, request);
            return SimFirmware::answer(1, request, firmware().memory(address, quint8(payload[0])));
        });
        QCOMPARE(device().getDevicePairlistID(), QVariantList());
        QCOMPARE(firmware().received().size(), 2);
    }

    // A refused read leaves zeros, which must not read as empty slots.
    void pairListRefused()
    {
        firmware().failNext(3);
        QCOMPARE(device().getDevicePairlistID(), QVariantList());
        QCOMPARE(firmware().received().size(), 1);
    }

    void receiverRecords_data()
    {
        QTest::addColumn<Operation>("read");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<qint64>("value");
        const Operation id = [](BaseDevice& d) { return d.getDgID(); };
        const Operation node = [](BaseDevice& d) { return d.getDgNode(); };
        const Operation gateway = [](BaseDevice& d) { return d.getDgGateway(); };
        const Operation channel = [](BaseDevice& d) { return d.getDgChannel(); };
        QTest::newRow("id") << id << 0x44u << Bytes::of({0x10, 7}) << qint64(7);
        // Unsigned: all ones is a value, not the failure value -1.
        QTest::newRow("node") << node << 0x5Cu << Bytes::le32(0x80000000) << qint64(0x80000000LL);
        QTest::newRow("gateway, all ones") << gateway << 0x50u << Bytes::le32(0xFFFFFFFF) << qint64(0xFFFFFFFFLL);
        QTest::newRow("gateway") << gateway << 0x50u << Bytes::le32(0x00012345) << qint64(0x12345);
        QTest::newRow("channel 0 is 1") << channel << 0x70u << Bytes::of({0}) << qint64(1);
        QTest::newRow("channel 9 is 10") << channel << 0x70u << Bytes::of({9}) << qint64(10);
    }

    void receiverRecords()
    {
        QFETCH(Operation, read);
        QFETCH(quint32, address);
        QFETCH(QByteArray, record);
        QFETCH(qint64, value);
        firmware().writeMemory(address, record, SimFirmware::Memory::Receiver);
        QCOMPARE(read(device()).toLongLong(), value);
        // Neither a refusal nor a silent receiver gives a value.
        firmware().failNext(3);
        QCOMPARE(read(device()).toLongLong(), qint64(-1));
        m_wireless->plugged.device->queueReply(SimReply {});
        QCOMPARE(read(device()).toLongLong(), qint64(-1));
    }

    void receiverRfAddress()
    {
        firmware().writeMemory(0x20, Bytes::le32(0x0A0B0C0D), SimFirmware::Memory::Receiver);
        QCOMPARE(device().getDgRFAddress(), 0x0A0B0C0Du);
        firmware().failNext(3);
        QCOMPARE(device().getDgRFAddress(), 0u);
    }

    void clearingTakesTheLowByte()
    {
        QVERIFY(device().clearDgPaiState(257));
        QVERIFY(device().clearDgPaiState(1));
        const QList<SimFirmware::Received> received = firmware().received();
        QCOMPARE(received.size(), 2);
        QCOMPARE(received[0].bytes, received[1].bytes);
    }

    void forwards_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<unsigned short>("commandId");
        QTest::newRow("exit pairing") << Operation([](BaseDevice& d) { return d.exitDgPaiState(); })
                                      << CommandId::PairingState;
        QTest::newRow("reset") << Operation([](BaseDevice& d) { return d.resetDongle(); }) << CommandId::ResetReceiver;
        QTest::newRow("factory reset") << Operation([](BaseDevice& d) { return d.resDgDefaultSet(); })
                                       << CommandId::ReceiverFactoryReset;
        QTest::newRow("admin settings") << Operation([](BaseDevice& d) { return d.restoreAdminSettings(); })
                                        << CommandId::RestoreAdminSettings;
        QTest::newRow("channel") << Operation([](BaseDevice& d) { return d.setDgChannel(4); })
                                 << CommandId::WriteReceiverMemory;
        QTest::newRow("433 MHz test") << Operation([](BaseDevice& d) { return d.set433MHzTestMode(1, 3); })
                                      << CommandId::ReceiverMode;
        QTest::newRow("work mode test") << Operation([](BaseDevice& d) { return d.inDgWorkModeTest(); })
                                        << CommandId::ReceiverMode;
        QTest::newRow("single") << Operation([](BaseDevice& d) { return d.setWorkModeSingle(); })
                                << CommandId::WorkMode;
        QTest::newRow("HF") << Operation([](BaseDevice& d) { return d.setWorkModeHF(); }) << CommandId::WorkMode;
        QTest::newRow("normal") << Operation([](BaseDevice& d) { return d.setDgNormalMode(); })
                                << CommandId::ReceiverMode;
    }

    void forwards()
    {
        QFETCH(Operation, operation);
        QFETCH(unsigned short, commandId);
        QCOMPARE(operation(device()), QVariant(true));
        QCOMPARE(firmware().received().first().commandId, commandId);
        firmware().failNext(3);
        QCOMPARE(operation(device()), QVariant(false));
    }

    // Without a connection every operation answers its failure and sends
    // nothing.
    void withoutConnection_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QVariant>("answer");
        const QVariant no(false);
        const QVariant minusOne(qint64(-1));
        const auto row = [](const char* name, const Operation& operation, const QVariant& answer) {
            QTest::newRow(name) << operation << answer;
        };
        row(
            "getFWVersion", [](BaseDevice& d) { return d.getFWVersion().value("code"); }, "0");
        row(
            "getDevicePid", [](BaseDevice& d) { return d.getDevicePid().value("code"); }, "0");
        row(
            "getElectricity", [](BaseDevice& d) { return d.getElectricity(); }, no);
        row(
            "setCurConfig", [](BaseDevice& d) { return d.setCurConfig(1); }, no);
        row(
            "getCurConfig", [](BaseDevice& d) { return d.getCurConfig().value("code"); }, "0");
        row(
            "setDefaultConfig", [](BaseDevice& d) { return d.setDefaultConfig(1); }, no);
        row(
            "setOnlyDefaultConfig", [](BaseDevice& d) { return d.setOnlyDefaultConfig(1); }, no);
        row(
            "getDefaultConfig", [](BaseDevice& d) { return d.getDefaultConfig().value("code"); }, "0");
        row(
            "getConfigInfo", [](BaseDevice& d) { return d.getConfigInfo().value("code"); }, "0");
        row(
            "addConfigInfo",
            [](BaseDevice& d) {
                return d.addConfigInfo({{"ID", 1}, {"Name", "A"}});
            },
            no);
        row(
            "setConfigName", [](BaseDevice& d) { return d.setConfigName(1, "A"); }, no);
        row(
            "getConfigName", [](BaseDevice& d) { return d.getConfigName(1); }, QString());
        row(
            "deleteConfigInfo", [](BaseDevice& d) { return d.deleteConfigInfo(1); }, no);
        row(
            "getLightMCUInfo", [](BaseDevice& d) { return d.getLightMCUInfo().value("code"); }, "0");
        row(
            "inLightMCU", [](BaseDevice& d) { return d.inLightMCU(); }, no);
        row(
            "deleteConfig", [](BaseDevice& d) { return d.deleteConfig(1); }, no);
        row(
            "getSN", [](BaseDevice& d) { return d.getSN().value("code"); }, "0");
        row(
            "setProductSerialNumber", [](BaseDevice& d) { return d.setProductSerialNumber("A"); }, no);
        row(
            "getRFAddress", [](BaseDevice& d) { return d.getRFAddress(); }, 0u);
        row(
            "getRFAddressFromModule", [](BaseDevice& d) { return d.getRFAddressFromModule(); }, 0u);
        row(
            "getDgPaiState", [](BaseDevice& d) { return d.getDgPaiState().value("code"); }, "0");
        row(
            "clearDgPaiState", [](BaseDevice& d) { return d.clearDgPaiState(1); }, no);
        row(
            "getDgFWVersion", [](BaseDevice& d) { return d.getDgFWVersion().value("code"); }, "0");
        row(
            "getDgRFAddress", [](BaseDevice& d) { return d.getDgRFAddress(); }, 0u);
        row(
            "getDevicePairlistID", [](BaseDevice& d) { return d.getDevicePairlistID(); }, QVariantList());
        row(
            "getDgID", [](BaseDevice& d) { return d.getDgID(); }, minusOne);
        row(
            "getDgNode", [](BaseDevice& d) { return d.getDgNode(); }, minusOne);
        row(
            "getDgGateway", [](BaseDevice& d) { return d.getDgGateway(); }, minusOne);
        row(
            "getDgChannel", [](BaseDevice& d) { return d.getDgChannel(); }, minusOne);
        row(
            "setDgChannel", [](BaseDevice& d) { return d.setDgChannel(1); }, no);
        row(
            "setWorkModeRF", [](BaseDevice& d) { return d.setWorkModeRF(); }, no);
    }

    void withoutConnection()
    {
        QFETCH(Operation, operation);
        QFETCH(QVariant, answer);
        QVERIFY(device().closeDevice());
        device().setFailNumber(true);
        device().testGetRF();
        QCOMPARE(operation(device()), answer);
        QCOMPARE(firmware().received().size(), 0);
    }
};

TAVIX_TEST_MAIN(TestReceiverOperations)
#include "tst_receiveroperations.moc"
