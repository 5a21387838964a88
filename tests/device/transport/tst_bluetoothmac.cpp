#include "TestMain.h"

#include "LogCapture.h"
#include "SimBleBackend.h"
#include "transport/BleTiming.h"
#include "transport/bluetooth_mac.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

QVariantMap entry(const QString& name, const QString& mac)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("mac"), mac}};
}

} // namespace

// The Bluetooth LE side of the device discovery: the connected peripherals
// that offer the device-information service, and the ids of their PnP ID.
class TestBluetoothMac : public QObject
{
    Q_OBJECT

private slots:
    void init() { BleTiming::setDivisorForTests(1); }
    void cleanup() { BleTiming::setDivisorForTests(1); }

    void connectedPeripheralsWithDeviceInformation()
    {
        SimBleBackend backend;
        const SimGattService information = SimBlePeripheral::deviceInformation(QByteArray::fromHex("025E002A000100"));
        backend.add("C0:FF:EE:00:00:01", "Alpha")->addService(information);
        backend.add("C0:FF:EE:00:00:02", "")->addService(information);
        auto paired = backend.add("C0:FF:EE:00:00:03", "Paired");
        paired->addService(information);
        paired->setListedConnected(false);
        backend.add("C0:FF:EE:00:00:04", "Other")->addService(SimBlePeripheral::commandService());

        bluetooth_mac discovery;
        QCOMPARE(discovery.getConnectedDevices(),
                 QVariantList({entry("Alpha", "C0:FF:EE:00:00:01"), entry("", "C0:FF:EE:00:00:02")}));
    }

    void noListWithoutPower_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("minimumMs");
        QTest::newRow("powered off: after the wait") << int(BleAdapterState::PoweredOff) << 450;
        QTest::newRow("no adapter: at once") << int(BleAdapterState::Absent) << 0;
    }

    void noListWithoutPower()
    {
        QFETCH(int, state);
        QFETCH(int, minimumMs);
        BleTiming::setDivisorForTests(10);
        SimBleBackend backend;
        backend.add("C0:FF:EE:00:00:01", "Alpha")->addService(SimBlePeripheral::deviceInformation("0123456"));
        backend.setAdapterState(BleAdapterState(state));
        LogCapture log(LogCapture::Quiet);
        QElapsedTimer clock;
        clock.start();
        bluetooth_mac discovery;
        QCOMPARE(discovery.getConnectedDevices(), QVariantList());
        QVERIFY(clock.elapsed() >= minimumMs && clock.elapsed() < minimumMs + 300);
        QVERIFY(log.texts(QtDebugMsg).contains("[BLE] Central not PoweredOn after 5s, return empty list"));
        QCOMPARE(discovery.getDeviceDetails("C0:FF:EE:00:00:01", QString()), QVariantList());
    }

    void idsFromThePnpId_data()
    {
        QTest::addColumn<QByteArray>("pnpId");
        QTest::addColumn<QVariantList>("details");
        QTest::newRow("7 bytes") << QByteArray::fromHex("025E002A000100") << QVariantList {94, 42};
        QTest::newRow("its first 5 bytes") << QByteArray::fromHex("025E002A00") << QVariantList {94, 42};
        QTest::newRow("16-bit ids, little-endian")
            << QByteArray::fromHex("013412CDAB") << QVariantList {0x1234, 0xABCD};
        QTest::newRow("4 bytes") << QByteArray::fromHex("025E002A") << QVariantList();
        QTest::newRow("empty") << QByteArray() << QVariantList();
    }

    void idsFromThePnpId()
    {
        QFETCH(QByteArray, pnpId);
        QFETCH(QVariantList, details);
        SimBleBackend backend;
        auto peripheral = backend.add("C0:FF:EE:00:00:01");
        peripheral->addService(SimBlePeripheral::commandService());
        peripheral->addService(SimBlePeripheral::deviceInformation(pnpId));
        bluetooth_mac discovery;
        QCOMPARE(discovery.getDeviceDetails("c0:ff:ee:00:00:01", "unused"), details);
        // The query's connection does not outlive it.
        QTRY_COMPARE(peripheral->connectedLinks(), 0);
    }

    // Nothing more can come: the query ends there, long before its 15 s.
    void detailsEndEarly_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("information");
        QTest::addColumn<QString>("logged");
        const int accept = int(SimBlePeripheral::ConnectAnswer::Accept);
        QTest::newRow("unknown peripheral")
            << "C0:FF:EE:00:00:99" << accept << true << "[BLE] No peripheral found with uuid C0:FF:EE:00:00:99";
        QTest::newRow("gone during discovery")
            << "C0:FF:EE:00:00:01" << int(SimBlePeripheral::ConnectAnswer::DropOnDiscovery) << true
            << "[BLE] Disconnected before reading PnP ID";
        QTest::newRow("connection refused") << "C0:FF:EE:00:00:01" << int(SimBlePeripheral::ConnectAnswer::Refuse)
                                            << true << "[BLE] Failed to connect: Connection refused";
        QTest::newRow("no device-information service")
            << "C0:FF:EE:00:00:01" << accept << false << "[BLE] Delegate cleaning up";
    }

    void detailsEndEarly()
    {
        QFETCH(QString, identifier);
        QFETCH(int, answer);
        QFETCH(bool, information);
        QFETCH(QString, logged);
        SimBleBackend backend;
        auto peripheral = backend.add("C0:FF:EE:00:00:01");
        peripheral->addService(SimBlePeripheral::commandService());
        if (information)
            peripheral->addService(SimBlePeripheral::deviceInformation(QByteArray::fromHex("025E002A000100")));
        peripheral->setConnectAnswer(SimBlePeripheral::ConnectAnswer(answer));

        LogCapture log(LogCapture::Quiet);
        QElapsedTimer clock;
        clock.start();
        bluetooth_mac discovery;
        QCOMPARE(discovery.getDeviceDetails(identifier, QString()), QVariantList());
        QVERIFY(clock.elapsed() < 1000);
        const QStringList lines = log.texts(QtDebugMsg).replaceInStrings(QRegularExpression(" \\d+ "), " ");
        QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
    }

    void queriesAreNumberedInTheLog()
    {
        SimBleBackend backend;
        backend.add("C0:FF:EE:00:00:01")->addService(SimBlePeripheral::deviceInformation("\x01\x02\x03\x04\x05"));
        LogCapture log(LogCapture::Quiet);
        bluetooth_mac discovery;
        discovery.getDeviceDetails("C0:FF:EE:00:00:01", QString());
        discovery.getDeviceDetails("C0:FF:EE:00:00:01", QString());
        const QStringList created =
            log.texts(QtDebugMsg).filter(QRegularExpression("^\\[BLE\\] Delegate \\d+ created$"));
        QCOMPARE(created.size(), 2);
        const int first = created[0].section(' ', 2, 2).toInt();
        QCOMPARE(created[1], QString("[BLE] Delegate %1 created").arg(first + 1));
    }
};

TAVIX_TEST_MAIN(TestBluetoothMac)
#include "tst_bluetoothmac.moc"
