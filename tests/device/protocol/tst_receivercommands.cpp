#include "TestMain.h"

#include "CommandCases.h"

#include "core/ModelData.h"
#include "protocol/CommandId.h"
#include "protocol/ProtocolTiming.h"

#include <QElapsedTimer>

using namespace CommandCases;

Q_DECLARE_METATYPE(SimReply)

namespace {

constexpr unsigned int Address = 0x11223344;
constexpr Results Acknowledged {1, 0, 0};
constexpr Results Completed {1, 1, 0};
constexpr Results Written {1, 1, 1};

} // namespace

// The commands that address the receiver, against a simulated receiver.
class TestReceiverCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ProtocolTiming::setForTest(ProtocolTiming()); }

    void requests_data()
    {
        addColumns();
        const SimFirmware::Config receiver = wirelessReceiver();
        const SimFirmware::Config interrupt = interruptReceiver();

        addRow(
            "normal mode", receiver, [](BaseProtocol& p) { return p.setDgNormalMode(); }, frame("BA A0 80"),
            Acknowledged);
        addRow(
            "pairing mode", receiver, [](BaseProtocol& p) { return p.setDgPaiMode(); }, frame("BA A0 81"),
            Acknowledged);
        addRow(
            "test mode", receiver, [](BaseProtocol& p) { return p.setDgTestMode(); }, frame("BA A0 82"), Acknowledged);
        addRow(
            "work-mode test", receiver, [](BaseProtocol& p) { return p.inDgWorkModeTest(); }, frame("BA A0 82"),
            Acknowledged);
        addRow(
            "MTP mode", receiver, [](BaseProtocol& p) { return p.setDgMTPMode(); }, frame("BA A0 85"), Acknowledged);
        addRow(
            "PCBA test mode", receiver, [](BaseProtocol& p) { return p.setDgPCBATestMode(); }, frame("BA A0 86"),
            Acknowledged);
        addRow(
            "light test", receiver, [](BaseProtocol& p) { return p.setLightTest(); }, frame("BA A0 88"), Acknowledged);
        addRow(
            "433 MHz level 3", receiver, [](BaseProtocol& p) { return p.set433MHzTestMode(1, 3); },
            frame("BA A0 87 01 06"), Acknowledged);
        addRow(
            "433 MHz level 9", receiver, [](BaseProtocol& p) { return p.set433MHzTestMode(2, 9); },
            frame("BA A0 87 02 1E"), Acknowledged);
        addRow(
            "433 MHz level 10 as it is", receiver, [](BaseProtocol& p) { return p.set433MHzTestMode(1, 10); },
            frame("BA A0 87 01 0A"), Acknowledged);

        addRow(
            "Telink pairing kind 1", receiver, [](BaseProtocol& p) { return p.setTelinkDgPaiMode(1, 0x1234); },
            frame("BA A0 81 01 34 12 FF FF", 20), Acknowledged);
        addRow(
            "Telink pairing kind 0", receiver, [](BaseProtocol& p) { return p.setTelinkDgPaiMode(0, 0x1234); },
            frame("BA A0 81 02 FF FF 34 12", 20), Acknowledged);
        addRow(
            "Telink pairing kind 2", receiver, [](BaseProtocol& p) { return p.setTelinkDgPaiMode(2, 0x1234); },
            frame("BA A0 81 03 34 12 34 12", 20), Acknowledged);

        addRow("pairing state", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgPaiState(r); }), frame("BA A1 01"),
               Completed);
        for (int which = 0; which <= 3; ++which) {
            const QByteArray request = frame("BA A1") + char(which <= 2 ? 0x81 + which : 0x00);
            addRow(
                qPrintable(QString("clear pairing state %1").arg(which)), receiver,
                [which](BaseProtocol& p) { return p.clearDgPaiState(quint8(which)); }, request, Acknowledged);
        }
        addRow(
            "RF address with gap", receiver, [](BaseProtocol& p) { return p.updateDgRFAddress(Address, true); },
            frame("BA A1 8F 00 44 33 22 11"), Acknowledged);
        addRow(
            "RF address without gap", receiver, [](BaseProtocol& p) { return p.updateDgRFAddress(Address, false); },
            frame("BA A1 8F 44 33 22 11"), Acknowledged);
        addRow(
            "CH585 RF address", receiver, [](BaseProtocol& p) { return p.updateDgCh585RFAddress(Address, true); },
            frame("BA A1 8F 44 33 22 11 00 00"), Acknowledged);

        addRow(
            "work mode single", receiver, [](BaseProtocol& p) { return p.setWorkModeSingle(); }, frame("BA A2 81"),
            Acknowledged);
        addRow(
            "work mode RF", receiver, [](BaseProtocol& p) { return p.setWorkModeRF(); }, frame("BA A2 83"),
            Acknowledged);
        addRow(
            "work mode LF", receiver, [](BaseProtocol& p) { return p.setWorkModeLF(); }, frame("BA A2 84"),
            Acknowledged);
        addRow(
            "work mode IF", receiver, [](BaseProtocol& p) { return p.setWorkModeIF(); }, frame("BA A2 85"),
            Acknowledged);
        addRow(
            "work mode HF", receiver, [](BaseProtocol& p) { return p.setWorkModeHF(); }, frame("BA A2 86"),
            Acknowledged);
        addRow(
            "device work mode", receiver, [](BaseProtocol& p) { return p.inWorkMode(3); }, frame("BA A5 A1 03"),
            Acknowledged);
        addRow("device work-mode record", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.inWorkMode(b, 2); }, frame("03 04")),
               frame("BA A5 A1 03 04"), Acknowledged);
        addRow("current mode record", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDgCurrentMode(b, 2); }, frame("01 02")),
               frame("BA A0 01 02"), Acknowledged);
        // The answer echoes the request, so byte 1 is the opcode.
        addRow("current mode", receiver, [](BaseProtocol& p) { return int(p.getDgCurrentMode()); }, frame("BA A7"),
               {0xA7, 0xFF, 0xFF});
        addRow(
            "reset", receiver, [](BaseProtocol& p) { return p.resetDongle(); }, frame("BA AC A7"), Acknowledged);
        addRow(
            "factory reset", receiver, [](BaseProtocol& p) { return p.resDgDefaultSet(); }, frame("BA AD 52"),
            Acknowledged);
        addRow("firmware version", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgFWVersion(r); }), frame("BA B0"),
               Completed);
        addRow("firmware versions", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getDgMultiFWVersion(b, 1); }, frame("02")),
               frame("BA B0 02"), Acknowledged);

        addRow("RF address", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgRFAddress(r); }),
               frame("BA A3 A4 08 20 00 00 00"), Completed);
        addRow("RF test read", receiver, withBuffer([](BaseProtocol& p, ReportSpan r) { return p.testGetRF(r); }),
               frame("BA A3 A4 04 00 00 00 00"), Completed);
        addRow("ID", receiver, withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgID(r); }),
               frame("BA A3 A4 08 44 00 00 00"), Completed);
        addRow("gateway", receiver, withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgGateway(r); }),
               frame("BA A3 A4 08 50 00 00 00"), Completed);
        addRow("node", receiver, withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgNode(r); }),
               frame("BA A3 A4 08 5C 00 00 00"), Completed);
        addRow("channel", receiver, withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgChannel(r); }),
               frame("BA A3 A4 08 70 00 00 00"), Completed);
        addRow(
            "set channel", receiver, [](BaseProtocol& p) { return p.setDgChannel(7); },
            frame("BA A3 A5 08 70 00 00 00 07"), Acknowledged);
        addRow(
            "memory read", receiver,
            withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getDgMemory(b, 5); }, frame("04 30 00 00 00")),
            frame("BA A3 A4 04 30 00 00 00"), Acknowledged);
        addRow("memory write", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDgMemory(b, 7); },
                          frame("02 30 00 00 00 AB CD")),
               frame("BA A3 A5 02 30 00 00 00 AB CD"), Acknowledged);

        addRow(
            "office pairing", receiver, [](BaseProtocol& p) { return p.setTelinkYZPairMode(Address, 0x105); },
            frame("BA A0 81 01 05 FFFFFFFFFFFFFFFF C8 00000000000000 44 33 22 11", 32), Acknowledged);
        addRow(
            "switch receiver with address", receiver,
            [](BaseProtocol& p) { return p.setTelinkYZSwitchPairDongle(Address, 0x0102, 0x0304, 0xFF); },
            frame("BA A5 AE 02 01 04 03 FF 11 22 33 44", 32), Acknowledged);
        addRow(
            "switch receiver by index", receiver,
            [](BaseProtocol& p) { return p.setTelinkYZSwitchPairDongle(Address, 0x0102, 0x0304, 2); },
            frame("BA A5 AE 02 01 04 03 02", 32), Acknowledged);
        addRow("device pairing id", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.devicePairID(r, 24, 52); }),
               frame("BA A5 A4 18 34 00", 32), Completed);
        const QByteArray matrix = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D");
        addRow("set matrix", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setMouseDgMatrixInfo(b); },
                          QByteArray(3, 0x77) + matrix),
               frame("BA A5 AF") + matrix, Acknowledged);
        addRow("get matrix", receiver,
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getMouseDgMatrixInfo(r); }),
               frame("BA A5 B0", 32), Completed);
        addRow(
            "clear matrix", receiver, [](BaseProtocol& p) { return p.cleanMouseDgMatrixInfo(9); },
            frame("BA A5 B1", 32), Acknowledged);

        // Interrupt frames: the sum of bytes 3-63 in bytes 1-2, no reply read.
        addRow(
            "interrupt work mode", interrupt, [](BaseProtocol& p) { return p.setWorkMode_Interrupt(); },
            frame("04 A1 00 A1", 64), Written);
        addRow(
            "interrupt normal mode", interrupt, [](BaseProtocol& p) { return p.setNormalMode_Interrupt(); },
            frame("04 A2 00 A2", 64), Written);
        addRow(
            "interrupt pairing mode", interrupt, [](BaseProtocol& p) { return p.setDgPaiMode_Interrupt(); },
            frame("04 92 00 92", 64), Written);
        // The product-id record replaces the opcode and carries no sum.
        addRow(
            "interrupt receiver product id", interrupt,
            [](BaseProtocol& p) { return p.setDonglePid_Interrupt(0x1234); },
            frame("04 00 00 AF 5A A5 1A 7D 34 12 A5 5A", 64), Written);
        addRow(
            "interrupt mouse product id", interrupt, [](BaseProtocol& p) { return p.setMousePid_Interrupt(0x1234); },
            frame("04 00 00 AF 5A A5 1A 7D 34 12 A5 5A", 64), Written);
    }

    void requests() { check(); }

    void stationLightingRequests_data()
    {
        addColumns();
        using Buffered = bool (BaseProtocol::*)(ReportSpan, unsigned char);
        using Getter = bool (BaseProtocol::*)(ReportSpan);
        const struct
        {
            const char* name;
            Buffered operation;
            const char* opcode;
        } buffered[] = {
            {"update light mode", &BaseProtocol::updateDgLightModeInfo, "C0"},
            {"light mode info", &BaseProtocol::getDgLightModelInfo, "C1"},
            {"change light mode", &BaseProtocol::changeDgCurLightModel, "C2"},
            {"screen data", &BaseProtocol::transLCDData, "D0"},
            {"single light mode info", &BaseProtocol::getDgSingleLightModelInfo, "C5"},
            {"update single light mode", &BaseProtocol::updateSingleDgLightModeInfo, "C4"},
            {"update logo light mode", &BaseProtocol::updateDgLogoLightModeInfo, "F0"},
            {"logo light mode info", &BaseProtocol::getDgLogoLightModelInfo, "F1"},
            {"change logo light mode", &BaseProtocol::changeDgLogoCurLightModel, "F2"},
            {"charge light mode", &BaseProtocol::setDgChargeLightModeInfo, "C5"},
            {"light on and off", &BaseProtocol::setDgLightModeOnOffInfo, "C6"},
            {"set channel", &BaseProtocol::setDgChannelNordic54, "D1"},
        };
        for (const auto& row : buffered) {
            const Buffered operation = row.operation;
            addRow(row.name, wirelessReceiver(),
                   withBuffer([operation](BaseProtocol& p, ReportSpan b) { return (p.*operation)(b, 2); },
                              frame("05 06")),
                   frame("BA") + frame(row.opcode) + frame("05 06"), Acknowledged);
        }
        const struct
        {
            const char* name;
            Getter operation;
            const char* opcode;
        } getters[] = {
            {"current light mode", &BaseProtocol::getDgCurLightModel, "C3"},
            {"current logo light mode", &BaseProtocol::getDgLogoCurLightModel, "F3"},
            {"channel", &BaseProtocol::getDgChannelNordic54, "D2"},
        };
        for (const auto& row : getters) {
            const Getter operation = row.operation;
            addRow(row.name, wirelessReceiver(),
                   withBuffer([operation](BaseProtocol& p, ReportSpan r) { return (p.*operation)(r); }),
                   frame("BA") + frame(row.opcode), Acknowledged);
        }
    }

    void stationLightingRequests() { check(); }

    // Nothing goes out for a command the connection lacks or a request that
    // would not fit a report.
    void refusedRequestsSendNothing_data()
    {
        addRefusalColumns();
        const SimFirmware::Config receiver = wirelessReceiver();
        const SimFirmware::Config officeBle {"ble", ModelData::officeSeriesPrefix() + " M2", 1, 0};
        addRefusal(
            "interrupt command without interrupt mode", receiver, {},
            [](BaseProtocol& p) { return p.setWorkMode_Interrupt(); }, 0);
        addRefusal(
            "interrupt product id without interrupt mode", receiver, {},
            [](BaseProtocol& p) { return p.setDonglePid_Interrupt(0x1234); }, -1);
        addRefusal(
            "mode command", receiver, {CommandId::ReceiverMode},
            [](BaseProtocol& p) { return p.setTelinkDgPaiMode(1, 2); }, 0);
        addRefusal(
            "pairing poll", receiver, {CommandId::PairingState},
            [](BaseProtocol& p) { return p.getDgTelinkPaiMode(0); }, 0);
        addRefusal("pairing state", receiver, {CommandId::PairingState},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgPaiState(r); }), -1);
        addRefusal(
            "current mode", receiver, {CommandId::CurrentMode},
            [](BaseProtocol& p) { return int(p.getDgCurrentMode()); }, 0xFF);
        addRefusal("firmware version", receiver, {CommandId::ReceiverVersion},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgFWVersion(r); }), -1);
        // Not even pairing mode goes out.
        addRefusal("product id", receiver, {CommandId::ReceiverProductId},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.setDonglePid(0x1234, r, 1); }), -1);
        addRefusal("light mode", receiver, {CommandId::CurrentLightMode},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDgCurLightModel(r); }), 0);
        addRefusal("buffer command too long", receiver, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.updateDgLightModeInfo(b, 63); }), 0);
        addRefusal("memory read longer than a reply carries", receiver, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getDgMemory(b, 5); }, frame("1D 30")),
                   0);
        addRefusal("pairing id longer than a reply carries", receiver, {},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.devicePairID(r, 29, 52); }), 0);
        addRefusal("pairing id on a one-byte template", officeBle, {},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.devicePairID(r, 8, 76); }), 0);
    }

    void refusedRequestsSendNothing() { checkRefusal(); }

    void leavingPairingResetsTheReceiver_data()
    {
        QTest::addColumn<bool>("telink");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<int>("resetStatus");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<unsigned short>>("commands");
        const QList<unsigned short> exitAndReset {CommandId::PairingState, CommandId::ResetReceiver};
        for (bool telink : {false, true}) {
            const char* kind = telink ? "Telink" : "plain";
            QTest::addRow("%s: both accepted", kind) << telink << 1 << 1 << true << exitAndReset;
            QTest::addRow("%s: reset refused", kind) << telink << 1 << 3 << true << exitAndReset;
            QTest::addRow("%s: exit refused", kind)
                << telink << 3 << 1 << false << QList<unsigned short> {CommandId::PairingState};
        }
    }

    void leavingPairingResetsTheReceiver()
    {
        QFETCH(bool, telink);
        QFETCH(int, exitStatus);
        QFETCH(int, resetStatus);
        QFETCH(bool, result);
        QFETCH(QList<unsigned short>, commands);
        SimConnection receiver(wirelessReceiver());
        receiver.firmware.onCommand(CommandId::PairingState,
                                    [exitStatus](const QByteArray& request, const QByteArray&) {
                                        return SimFirmware::answer(quint8(exitStatus), request);
                                    });
        receiver.firmware.onCommand(CommandId::ResetReceiver,
                                    [resetStatus](const QByteArray& request, const QByteArray&) {
                                        return SimFirmware::answer(quint8(resetStatus), request);
                                    });
        QCOMPARE(telink ? receiver.protocol->exitTelinkDgPaiState() : receiver.protocol->exitDgPaiState(), result);
        QCOMPARE(receiver.firmware.commands(), commands);
        QCOMPARE(receiver.device->writes().first(), telink ? frame("BA A1 84", 20) : frame("BA A1 80"));
    }

    void productIdFollowsPairingMode_data()
    {
        QTest::addColumn<int>("pairingStatus");
        QTest::addColumn<int>("productIdStatus");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<QByteArray>>("writes");
        const QList<QByteArray> both {frame("BA A0 81"), frame("BA CC 34 12 78 56")};
        QTest::newRow("accepted") << 1 << 1 << 1 << both;
        // The caller judges the product id from the reply.
        QTest::newRow("product id refused") << 1 << 3 << 1 << both;
        QTest::newRow("pairing mode refused") << 3 << 1 << 0 << QList<QByteArray> {frame("BA A0 81")};
    }

    void productIdFollowsPairingMode()
    {
        QFETCH(int, pairingStatus);
        QFETCH(int, productIdStatus);
        QFETCH(int, result);
        QFETCH(QList<QByteArray>, writes);
        SimConnection receiver(wirelessReceiver());
        receiver.firmware.onCommand(CommandId::ReceiverMode,
                                    [pairingStatus](const QByteArray& request, const QByteArray&) {
                                        return SimFirmware::answer(quint8(pairingStatus), request);
                                    });
        receiver.firmware.onCommand(CommandId::ReceiverProductId,
                                    [productIdStatus](const QByteArray& request, const QByteArray&) {
                                        return SimFirmware::answer(quint8(productIdStatus), request);
                                    });
        unsigned char reply[65] = {};
        QCOMPARE(receiver.protocol->setDonglePid(0x1234, reply, 0x5678), result);
        QCOMPARE(receiver.device->writes(), writes);
        if (writes.size() == 2)
            QCOMPARE(int(reply[0]), productIdStatus);
    }

    // The receiver, device and radio-module memories are apart.
    void receiverMemoryIsItsOwn()
    {
        SimConnection receiver(wirelessReceiver());
        const QByteArray address = QByteArray::fromHex("0102030405060708");
        receiver.firmware.writeMemory(0x20, address, SimFirmware::Memory::Receiver);
        unsigned char reply[65] = {};
        QVERIFY(receiver.protocol->getDgRFAddress(reply));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(reply + 4), 8), address);

        QVERIFY(receiver.protocol->setDgChannel(7));
        QCOMPARE(receiver.firmware.memory(0x70, 8, SimFirmware::Memory::Receiver), frame("07", 8));
        QCOMPARE(receiver.firmware.memory(0x70, 8), QByteArray(8, '\0'));

        unsigned char write[65] = {2, 0x30, 0, 0, 0, 0xAB, 0xCD};
        QVERIFY(receiver.protocol->setDgMemory(write, 7));
        unsigned char read[65] = {2, 0x30, 0, 0, 0};
        QVERIFY(receiver.protocol->getDgMemory(read, 5));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(read + 4), 2), frame("AB CD"));
        QCOMPARE(receiver.firmware.memory(0x30, 2, SimFirmware::Memory::RadioModule), QByteArray(2, '\0'));
    }

    void pairingKindPoll_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<SimReply>>("answers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("requests");
        const QByteArray query = frame("BA A1 01");
        auto code = [&](int status, int value) {
            SimReply reply = SimFirmware::answer(quint8(status), query);
            reply.report[1] = char(value);
            return reply;
        };
        QTest::newRow("kind 0 waits for code 2")
            << 0 << QList<SimReply> {code(1, 1), code(1, 3), code(1, 2)} << true << 3;
        QTest::newRow("kind 1 waits for code 1") << 1 << QList<SimReply> {code(1, 2), code(1, 1)} << true << 2;
        QTest::newRow("other kinds wait for code 3") << 7 << QList<SimReply> {code(1, 3)} << true << 1;
        QTest::newRow("a refused answer does not match") << 0 << QList<SimReply> {code(3, 2), code(1, 2)} << true << 2;
        QTest::newRow("an exchange failure ends it at once")
            << 0 << QList<SimReply> {code(1, 1), SimReply {}} << false << 2;
    }

    void pairingKindPoll()
    {
        QFETCH(int, kind);
        QFETCH(QList<SimReply>, answers);
        QFETCH(bool, result);
        QFETCH(int, requests);
        SimConnection receiver(wirelessReceiver());
        for (const SimReply& answer : answers)
            receiver.device->queueReply(answer);
        QCOMPARE(receiver.protocol->getDgTelinkPaiMode(quint8(kind)), result);
        QCOMPARE(receiver.device->writes().size(), requests);
        QCOMPARE(receiver.device->writes().first(), frame("BA A1 01", 20));
    }

    void pairingKindPollGivesUp()
    {
        SimConnection receiver({"wired", "Sim Receiver", 1, 0});
        receiver.firmware.onCommand(CommandId::PairingState, [](const QByteArray& request, const QByteArray&) {
            SimReply reply = SimFirmware::answer(SimFirmware::StatusOk, request);
            reply.report[1] = 1;
            return reply;
        });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!receiver.protocol->getDgTelinkPaiMode(0));
        QVERIFY(clock.elapsed() >= ProtocolTiming::DefaultPairingPolls * ProtocolTiming::DefaultPairingPollIntervalMs);
        QCOMPARE(receiver.device->writes().size(), ProtocolTiming::DefaultPairingPolls);
    }
};

TAVIX_TEST_MAIN(TestReceiverCommands)
#include "tst_receivercommands.moc"
