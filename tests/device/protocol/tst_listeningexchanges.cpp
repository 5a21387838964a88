#include "TestMain.h"

#include "ProbeDevice.h"
#include "SimFirmware.h"
#include "SimHidBackend.h"
#include "core/ModelData.h"
#include "protocol/CommandId.h"
#include "transport/UHid.h"

#include <memory>

namespace {

const QString Path = QStringLiteral("/dev/hidraw-sim0");

// A device object of one firmware configuration, opened on the simulated
// device with its listening loop running, as hardware is used: the loop
// reads the input stream all the time.
struct ListeningDevice
{
    explicit ListeningDevice(const SimFirmware::Config& config)
        : device(backend.plug())
        , firmware(device, config)
        , probe(config.deviceName, config.connectType)
    {
        probe.setDeviceInfo(firmware.deviceInfo());
    }

    bool open() { return probe.openAndWait(Path); }
    BaseProtocol& protocol() { return *probe.protocol(); }

    SimHidBackend backend;
    std::shared_ptr<SimDevice> device;
    SimFirmware firmware;
    ProbeDevice probe;
};

QByteArray battery(int percent)
{
    return SimDevice::report({0xBB, 0, 0, 0x90, 0x01, 1, percent});
}

} // namespace

// The exchanges that take their reply from the input stream, on a device
// whose listening loop runs: the loop hands each reply over, and what the
// device sends on its own still reaches the device object.
class TestListeningExchanges : public QObject
{
    Q_OBJECT

private slots:
    // A battery report arrives before each reply: it goes to the device
    // object, the reply to the exchange.
    void bluetoothOverHid()
    {
        ListeningDevice keyboard({"ble", ModelData::aiKeyboardModel(), 0, 0});
        QVERIFY(keyboard.open());
        constexpr int Exchanges = 30;
        for (int i = 0; i < Exchanges; ++i) {
            const QByteArray reply = SimDevice::report({0x06, 0x11, 0xA0, i}, 21);
            keyboard.device->queueReply({SimDevice::status(1), 0, {SimDevice::report({0x05, 60 + i}, 21), reply}});
            unsigned char answer[65] = {};
            QCOMPARE(keyboard.protocol().sendBleMessage(answer, 3001, 21), 1);
            QCOMPARE(int(answer[3]), i);
        }
        QTRY_COMPARE(keyboard.probe.received.size(), Exchanges);
        for (int i = 0; i < Exchanges; ++i)
            QCOMPARE(keyboard.probe.received[i].left(2), SimDevice::report({0x05, 60 + i}, 2));
    }

    void silentBluetoothPeripheral()
    {
        ListeningDevice keyboard({"ble", ModelData::aiKeyboardModel(), 0, 0});
        QVERIFY(keyboard.open());
        keyboard.device->queueReply({SimDevice::status(1), 0, {}});
        unsigned char answer[65] = {};
        QCOMPARE(keyboard.protocol().sendBleMessage(answer, 3001, 21), 0);
        QVERIFY(!keyboard.probe.replyAwaited());
    }

    // The chip that answers on the input stream and a headset, with reports
    // of the device's own between their exchanges.
    void inputStreamReplies()
    {
        ListeningDevice keyboard({"wired", "Sim Keyboard", 0, 12});
        QVERIFY(keyboard.open());
        keyboard.device->pushInputReport(battery(70));
        keyboard.device->queueReply({SimDevice::status(1), 0, {SimDevice::report({0x55, 0x0A, 0x40})}});
        unsigned char reply[65] = {};
        QCOMPARE(keyboard.protocol().sendMessage(reply, CommandId::Battery), 1);
        QCOMPARE(int(reply[2]), 0x40);
        keyboard.device->pushInputReport(battery(71));
        QTRY_COMPARE(keyboard.probe.received.size(), 2);

        ListeningDevice headset({"wired", "Sim Headset", 3, 0});
        QVERIFY(headset.open());
        for (int i = 0; i < 2; ++i) {
            headset.device->pushInputReport(battery(80 + i));
            headset.device->queueReply({SimDevice::status(1), 0, {SimDevice::report({0x01, 0x0E})}});
            unsigned char data[65] = {0x01, 0x0E, 0x01};
            QVERIFY(headset.protocol().writeHeadPhoneData(data));
        }
        QTRY_COMPARE(headset.probe.received.size(), 2);
        QCOMPARE(headset.probe.received.last().left(7), battery(81).left(7));
    }

    // A headset with a separate report interface: what waited on the main
    // interface since the open is never taken for a reply, listening or not.
    void separateReportInterface()
    {
        SimHidBackend backend;
        SimIdentity main;
        main.serialNumber = QStringLiteral("main");
        SimIdentity reports = main;
        reports.serialNumber = QStringLiteral("reports");
        reports.path = QStringLiteral("/dev/hidraw-sim1");
        auto headset = backend.plug(main);
        auto reportInterface = backend.plug(reports);
        headset->sendRepliesOn(reportInterface);
        const SimFirmware::Config config {"wired", "Sim Headset", 3, 0};
        SimFirmware firmware(headset, config);
        ProbeDevice probe(config.deviceName, config.connectType);
        probe.setDeviceInfo(firmware.deviceInfo());
        QSignalSpy opened(&probe, &BaseDevice::emitOpenDeviceSucceed);
        probe.openReportDeviceBySerial(main.vendorId, main.productId, main.serialNumber, reports.serialNumber);
        QTRY_COMPARE(opened.size(), 1);
        headset->pushInputReport(SimDevice::report({0x01, 0x0E, 0x99}));

        headset->queueReply({SimDevice::status(1), 0, {SimDevice::report({0x03, 0x0E})}});
        unsigned char data[65] = {0x01, 0x0E, 0x01};
        QCOMPARE(probe.protocol()->sendHeadPhoneData(data, 64), 1);
        QCOMPARE(int(data[0]), 3);

        // Without the loop the transport reads the report interface itself.
        UHid hid(nullptr, nullptr, nullptr);
        hid.openReportDeviceMac(main.vendorId, main.productId, main.serialNumber, reports.serialNumber);
        headset->pushInputReport(SimDevice::report({0x01, 0x0E, 0x99}));
        BaseProtocol direct(&hid, firmware.deviceInfo(), nullptr, nullptr, nullptr);
        headset->queueReply({SimDevice::status(1), 0, {SimDevice::report({0x03, 0x0E})}});
        unsigned char more[65] = {0x01, 0x0E, 0x01};
        QCOMPARE(direct.sendHeadPhoneData(more, 64), 1);
        QCOMPARE(int(more[0]), 3);
    }

    // No reply at all: the exchange fails within its wait, and the loop
    // keeps serving the device object.
    void missingReply()
    {
        ListeningDevice headset({"wired", "Sim Headset", 3, 0});
        QVERIFY(headset.open());
        headset.device->queueReply({SimDevice::status(1), 0, {}});
        unsigned char data[65] = {0x01, 0x0E, 0x01};
        QCOMPARE(headset.protocol().sendHeadPhoneData(data, 64), 0);
        headset.device->pushInputReport(battery(90));
        QTRY_COMPARE(headset.probe.received.size(), 1);
    }
};

TAVIX_TEST_MAIN(TestListeningExchanges)
#include "tst_listeningexchanges.moc"
