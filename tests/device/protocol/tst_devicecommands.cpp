#include "TestMain.h"

#include "CommandCases.h"

#include "core/ModelData.h"
#include "protocol/CommandId.h"
#include "protocol/ProtocolTiming.h"

#include <QElapsedTimer>

using namespace CommandCases;

namespace {

constexpr Results Acknowledged {1, 0, 0};
constexpr Results Queried {1, 1, 0};
constexpr Results Written {1, 1, 1};

using Fixed = bool (BaseProtocol::*)();
using Data = bool (BaseProtocol::*)(ReportSpan, unsigned char);
using Query = int (BaseProtocol::*)(ReportSpan);

} // namespace

// The commands that address the device itself, against simulated devices.
class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ProtocolTiming::setForTest(ProtocolTiming()); }

    void requests_data()
    {
        addColumns();
        const SimFirmware::Config keyboard = wiredKeyboard();

        const struct
        {
            const char* name;
            Fixed operation;
            const char* request;
        } fixed[] = {
            {"reset", &BaseProtocol::resetDevice, "BA FF A7"},
            {"factory reset", &BaseProtocol::resDefaultSet, "BA FF AD 52 3D"},
            {"restore admin settings", &BaseProtocol::restoreAdminSettings, "BA FF AD 52 4D"},
            {"enter light controller", &BaseProtocol::inLightMCU, "BA FF E1"},
            {"enter admin mode", &BaseProtocol::inAdminConfigMode, "BA FF B8 3C C3 5A A5"},
            {"leave admin mode", &BaseProtocol::exitAdminConfigMode, "BA FF B9 00"},
            {"leave calibration", &BaseProtocol::exitCalibration, "BA FF B1"},
            {"enter demo mode", &BaseProtocol::inDemoMode, "BA FF B6"},
            {"leave demo mode", &BaseProtocol::exitDemoMode, "BA FF B7"},
        };
        for (const auto& row : fixed) {
            const Fixed operation = row.operation;
            addRow(
                row.name, keyboard, [operation](BaseProtocol& p) { return (p.*operation)(); }, frame(row.request),
                Acknowledged);
        }

        const struct
        {
            const char* name;
            Data operation;
            const char* request;
        } data[] = {
            {"save max-delta calibration", &BaseProtocol::saveMaxDeltaCalib, "BA FF B5 01 02 03"},
            {"enter ATI calibration", &BaseProtocol::inAtiCalib,
             "BA FF B2 FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF 01 02 03"},
            {"save ATI calibration", &BaseProtocol::saveAtiCalib, "BA FF B4 01 02 03"},
            {"key released", &BaseProtocol::keyRelease, "BA FF B0 01 02 03"},
            {"key pressed", &BaseProtocol::keyPressed, "BA FF B1 01 02 03"},
            {"save key calibration", &BaseProtocol::saveKeyCalib, "BA FF B2 01 02 03"},
            {"test mode", &BaseProtocol::inTestMode, "BA FF D1 01 02 03"},
            {"add profile", &BaseProtocol::addConfig, "BA FF D5 01 02 03"},
        };
        for (const auto& row : data) {
            const Data operation = row.operation;
            // The caller's buffer is left as it was.
            addRow(
                row.name, keyboard,
                [operation](BaseProtocol& p) {
                    unsigned char buf[65] = {1, 2, 3};
                    const int result = (p.*operation)(ReportSpan(buf), 3);
                    return buf[0] == 1 && buf[2] == 3 ? result : -2;
                },
                frame(row.request), Acknowledged);
        }

        const struct
        {
            const char* name;
            Query operation;
            const char* request;
        } queries[] = {
            {"firmware version", &BaseProtocol::getFWVersion, "BA FF A3"},
            {"battery", &BaseProtocol::getElectricity, "BA FF AA"},
            {"light controller", &BaseProtocol::getLightMCUInfo, "BA FF E0"},
            {"key level", &BaseProtocol::getKeyLevel, "BA FF B3"},
        };
        for (const auto& row : queries) {
            const Query operation = row.operation;
            addRow(row.name, keyboard,
                   withBuffer([operation](BaseProtocol& p, ReportSpan r) { return (p.*operation)(r); }),
                   frame(row.request), Queried);
        }

        addRow(
            "enter calibration", keyboard, [](BaseProtocol& p) { return p.inCalibration(2); }, frame("BA FF B0 02"),
            Acknowledged);
        addRow(
            "delete profile", keyboard, [](BaseProtocol& p) { return p.deleteConfig(2); }, frame("BA FF D0 02"),
            Acknowledged);
        addRow(
            "delete custom light", keyboard, [](BaseProtocol& p) { return p.deleteCustomLighMode(1); },
            frame("BA FF D6 01"), Acknowledged);
        addRow(
            "light colour", keyboard, [](BaseProtocol& p) { return p.setLightColor(2); }, frame("BA FF D4 02"),
            Acknowledged);
        // Colour 3 is confirmed by status 3, and refused by status 1.
        addRow("light colour 3", keyboard, [](BaseProtocol& p) { return p.setLightColor(3); }, frame("BA FF D4 03"),
               {0, 1, 0});
        addRow("firmware versions", keyboard,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getMultiFWVersion(b, 1); }, frame("02")),
               frame("BA FF A3 02"), Acknowledged);
        addRow("firmware version record", keyboard,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getFWVersion(b, 1); }, frame("01")),
               frame("BA FF A3 01"), Acknowledged);
        addRow("memory write", keyboard,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDeviceMemory(b, 7); },
                          frame("02 31 00 00 00 AB CD")),
               frame("BA FF A5 02 31 00 00 00 AB CD"), Acknowledged);
        addRow("radio memory read", keyboard,
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getRfRAM(b, 5); }, frame("04 30 00 00 00")),
               frame("BA FF E3 04 30 00 00 00"), Acknowledged);
        addRow(
            "radio memory write", keyboard,
            withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setRfRAM(b, 6); }, frame("01 30 00 00 00 AB")),
            frame("BA FF E4 01 30 00 00 00 AB"), Acknowledged);

        const SimFirmware::Config officeBle {"ble", ModelData::officeSeriesPrefix() + " M2", 1, 0};
        addRow("office series version over ble", officeBle,
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getFWVersion(r); }), frame("05"), Queried);
        addRow(
            "office series factory reset over ble", officeBle, [](BaseProtocol& p) { return p.resDefaultSet(); },
            frame("03"), Acknowledged);

        addRow("station version", station(),
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getBaseStationVersion(b, 0); }),
               frame("BA B0"), Acknowledged);
        addRow("station configuration", station(),
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getBaseStationConfig(b, 1); }, frame("07")),
               frame("BA C4 07"), Acknowledged);
        addRow(
            "station factory reset", station(), [](BaseProtocol& p) { return p.resStationDefaultSet(); },
            frame("BA AD 52 3D"), Acknowledged);

        // The status of the headset's light record is the caller's to judge.
        addRow("headset light", headset(),
               withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getDeviceLightInfo(r); }), frame("BA 0E 01"),
               Queried);
        addRow("set headset light", headset(),
               withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDeviceLightInfo(b, 2); }, frame("05 06")),
               frame("BA 0A 05 06"), Written);

        addRow("interrupt battery", interruptReceiver(),
               withBuffer(
                   [](BaseProtocol& p, ReportSpan b) {
                       const int result = p.getElectricity_Interrupt(b, 1);
                       return b[0] == 0 ? result : -2;
                   },
                   frame("07")),
               frame("04 B4 00 AD 07", 64), Written);
        addRow(
            "interrupt factory reset", interruptReceiver(), [](BaseProtocol& p) { return p.resDefaultSet_Interrupt(); },
            frame("04 A9 00 A9", 64), Written);

        // Boot-load entry: the device may leave before it answers.
        addRow(
            "boot loader over a cable", keyboard, [](BaseProtocol& p) { return p.entryBootLoad(); }, frame("BA FF A8"),
            Written);
        addRow(
            "boot loader through the receiver", wirelessReceiver(), [](BaseProtocol& p) { return p.entryBootLoad(); },
            frame("BA B1"), Written);
        addRow(
            "boot loader behind its guard", SimFirmware::Config {"wired", "Sim Keyboard", 0, 187},
            [](BaseProtocol& p) { return p.entryBootLoad(); }, frame("06 FF A8 5A C3"), Written);
        addRow(
            "upgrade a keyboard", keyboard, [](BaseProtocol& p) { return p.inFirmwareUpgrade(0x105); },
            frame("BA FF A8 05"), Written);
        addRow(
            "upgrade a station", station(), [](BaseProtocol& p) { return p.inFirmwareUpgrade(0x105); },
            frame("BA B1 05"), Written);
        addRow(
            "upgrade through the receiver", wirelessReceiver(),
            [](BaseProtocol& p) { return p.inFirmwareUpgrade(0x105); }, frame("BA B1 05"), Written);
    }

    void requests() { check(); }

    // Nothing goes out for a command the connection lacks or a request that
    // would not fit a report.
    void refusedRequestsSendNothing_data()
    {
        addRefusalColumns();
        const SimFirmware::Config keyboard = wiredKeyboard();
        const SimFirmware::Config ble {"ble", "Sim Keyboard", 0, 0};
        addRefusal("station version on a keyboard", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getBaseStationVersion(b, 0); }), -1);
        addRefusal("station configuration on a keyboard", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getBaseStationConfig(b, 0); }), -1);
        addRefusal("headset light on a keyboard", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getDeviceLightInfo(b); }), 0);
        addRefusal("set headset light on a keyboard", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDeviceLightInfo(b, 2); }), 0);
        addRefusal("interrupt battery without interrupt mode", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getElectricity_Interrupt(b, 1); }), -1);
        addRefusal(
            "interrupt reset without interrupt mode", keyboard, {},
            [](BaseProtocol& p) { return p.resDefaultSet_Interrupt(); }, 0);
        addRefusal("serial number over a cable", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getAIDeviceSNData(r); }), 0);
        addRefusal("serial number of another keyboard", ble, {},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getAIDeviceSNData(r); }), 0);
        addRefusal(
            "boot loader over ble", ble, {}, [](BaseProtocol& p) { return p.entryBootLoad(); }, 0);
        addRefusal(
            "upgrade over ble", ble, {}, [](BaseProtocol& p) { return p.inFirmwareUpgrade(1); }, 0);
        addRefusal("version query", keyboard, {CommandId::DeviceVersion},
                   withBuffer([](BaseProtocol& p, ReportSpan r) { return p.getFWVersion(r); }), -1);
        addRefusal(
            "fixed command", keyboard, {CommandId::EnterDemoMode}, [](BaseProtocol& p) { return p.inDemoMode(); }, 0);
        addRefusal(
            "boot loader", keyboard, {CommandId::DeviceBootLoad}, [](BaseProtocol& p) { return p.entryBootLoad(); }, 0);

        addRefusal("calibration data too long", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.inAtiCalib(b, 44); }), 0);
        addRefusal("profile too long", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.addConfig(b, 62); }), 0);
        addRefusal(
            "profile 256", keyboard, {}, [](BaseProtocol& p) { return p.deleteConfig(256); }, 0);
        addRefusal(
            "profile -1", keyboard, {}, [](BaseProtocol& p) { return p.deleteConfig(-1); }, 0);
        addRefusal(
            "custom light 300", keyboard, {}, [](BaseProtocol& p) { return p.deleteCustomLighMode(300); }, 0);
        addRefusal("headset light too long", headset(), {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDeviceLightInfo(b, 63); }), 0);
        addRefusal("interrupt battery too long", interruptReceiver(), {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getElectricity_Interrupt(b, 61); }), 0);
        addRefusal("radio memory read longer than a reply carries", keyboard, {},
                   withBuffer([](BaseProtocol& p, ReportSpan b) { return p.getRfRAM(b, 5); }, frame("1D 30")), 0);
    }

    void refusedRequestsSendNothing() { checkRefusal(); }

    // Commands whose result is the write's own report a device that is gone.
    void failedWritesFail_data()
    {
        QTest::addColumn<SimFirmware::Config>("config");
        QTest::addColumn<Call>("call");
        QTest::newRow("set headset light")
            << headset() << withBuffer([](BaseProtocol& p, ReportSpan b) { return p.setDeviceLightInfo(b, 2); });
        QTest::newRow("boot loader") << wiredKeyboard() << Call([](BaseProtocol& p) { return p.entryBootLoad(); });
        QTest::newRow("upgrade") << wiredKeyboard() << Call([](BaseProtocol& p) { return p.inFirmwareUpgrade(1); });
        QTest::newRow("interrupt reset") << interruptReceiver()
                                         << Call([](BaseProtocol& p) { return p.resDefaultSet_Interrupt(); });
        QTest::newRow("fixed command") << wiredKeyboard() << Call([](BaseProtocol& p) { return p.resetDevice(); });
    }

    void failedWritesFail()
    {
        QFETCH(SimFirmware::Config, config);
        QFETCH(Call, call);
        SimConnection connection(config);
        connection.device->unplug();
        QCOMPARE(call(*connection.protocol), 0);
    }

    void memoryAnswersFromItsOffset()
    {
        SimConnection keyboard(wiredKeyboard());
        keyboard.firmware.writeMemory(0x30, QByteArray::fromHex("11223344"), SimFirmware::Memory::RadioModule);
        unsigned char buf[65] = {4, 0x30, 0, 0, 0};
        QVERIFY(keyboard.protocol->getRfRAM(buf, 5));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buf + 4), 4), QByteArray::fromHex("11223344"));

        unsigned char write[65] = {1, 0x31, 0, 0, 0, 0xAB};
        QVERIFY(keyboard.protocol->setRfRAM(write, 6));
        QCOMPARE(keyboard.firmware.memory(0x30, 4, SimFirmware::Memory::RadioModule), QByteArray::fromHex("11AB3344"));
        QCOMPARE(keyboard.firmware.memory(0x30, 4), QByteArray(4, '\0'));
    }

    void calibrationWaitsAroundItsRequest_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<QByteArray>("request");
        const QByteArray fill(18, char(0xFF));
        QTest::newRow("wired") << "wired" << 2 * ProtocolTiming::DefaultCalibrationDelayMs << frame("BA FF B3") + fill;
        QTest::newRow("wireless") << "wireless" << 2 * ProtocolTiming::DefaultWirelessCalibrationDelayMs
                                  << frame("BA A5 B3") + fill;
    }

    void calibrationWaitsAroundItsRequest()
    {
        QFETCH(QString, connectType);
        QFETCH(int, minimumMs);
        QFETCH(QByteArray, request);
        SimConnection keyboard({connectType, "Sim Keyboard", 0, 0});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(keyboard.protocol->inMaxDeltaCalib());
        QVERIFY(clock.elapsed() >= minimumMs);
        QCOMPARE(keyboard.device->writes(), QList<QByteArray> {request});
        keyboard.firmware.failNext(SimFirmware::StatusError);
        QVERIFY(!keyboard.protocol->inMaxDeltaCalib());
    }

    void serialNumberOverBle_data()
    {
        QTest::addColumn<QList<QByteArray>>("reports");
        QTest::addColumn<bool>("result");
        const QByteArray serial = SimDevice::report({0x06, 0x00, 0x55, 'S', 'N', '4', '2'}, 21);
        QTest::newRow("after a battery report")
            << QList<QByteArray> {SimDevice::report({0x05, 0x64}, 21), serial} << true;
        QTest::newRow("no serial report") << QList<QByteArray> {} << false;
    }

    void serialNumberOverBle()
    {
        QFETCH(QList<QByteArray>, reports);
        QFETCH(bool, result);
        SimConnection keyboard({"ble", ModelData::aiKeyboardModel(), 0, 0});
        keyboard.firmware.onCommand(CommandId::SerialNumber, [reports](const QByteArray& request, const QByteArray&) {
            SimReply reply = SimFirmware::answer(SimFirmware::StatusOk, request);
            reply.inputReports = reports;
            return reply;
        });
        unsigned char reply[65];
        std::fill(std::begin(reply), std::end(reply), 0xEE);
        QCOMPARE(keyboard.protocol->getAIDeviceSNData(reply), result);
        QCOMPARE(keyboard.device->writes(), QList<QByteArray> {frame("06", 21)});
        if (result)
            QCOMPARE(QByteArray(reinterpret_cast<char*>(reply), 21), reports.last());
    }
};

TAVIX_TEST_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
