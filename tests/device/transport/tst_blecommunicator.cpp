#include "TestMain.h"

#include "LogCapture.h"
#include "SimBleBackend.h"
#include "transport/BleCommunicator.h"
#include "transport/BleTiming.h"

namespace {

const QString Address = QStringLiteral("C0:FF:EE:00:00:01");
const QBluetoothUuid CommandService(QStringLiteral("00010203-0405-0607-0809-0a0b0c0dff01"));
const QBluetoothUuid ResponseCharacteristic(QStringLiteral("00010203-0405-0607-0809-0a0b0c0dff02"));
const QBluetoothUuid WriteCharacteristic(QStringLiteral("00010203-0405-0607-0809-0a0b0c0dff03"));

SimGattService commandService(QLowEnergyCharacteristic::PropertyTypes writeProperties)
{
    return {CommandService,
            {{ResponseCharacteristic, QLowEnergyCharacteristic::Notify, {}, true},
             {WriteCharacteristic, writeProperties, {}, false}}};
}

} // namespace

// The stand-alone Bluetooth LE client: its monitoring connection, its PnP
// ID query and its scan, against simulated peripherals.
class TestBleCommunicator : public QObject
{
    Q_OBJECT

private slots:
    void init() { BleTiming::setDivisorForTests(10); }
    void cleanup() { BleTiming::setDivisorForTests(1); }

    void hexArray_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("hex");
        QTest::newRow("three bytes") << QByteArray::fromHex("0a04a0") << QStringList {"0A", "04", "A0"};
        QTest::newRow("empty") << QByteArray() << QStringList();
    }

    void hexArray()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, hex);
        QCOMPARE(BleCommunicator::byteArrayToHexArray(data), hex);
    }

    void scanListsNamesTrimmedAndAddressesInUpperCase()
    {
        SimBleBackend backend;
        backend.add("c0:ff:ee:00:00:01", "  Alpha ");
        BleCommunicator client;
        QCOMPARE(client.getNearbyBluetoothDevices(2000),
                 QVariantList({QVariantMap {{"name", "Alpha"}, {"mac", "C0:FF:EE:00:00:01"}}}));
    }

    // The command goes out a while after subscribing, and only through a
    // characteristic that takes a write with response.
    void monitoringSendsTheCommand_data()
    {
        QTest::addColumn<int>("writeProperties");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("realDelay");
        QTest::newRow("write, at the real delay") << int(QLowEnergyCharacteristic::Write) << true << true;
        QTest::newRow("write and write without response")
            << int(QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse) << true << false;
        QTest::newRow("write without response only")
            << int(QLowEnergyCharacteristic::WriteNoResponse) << false << false;
    }

    void monitoringSendsTheCommand()
    {
        QFETCH(int, writeProperties);
        QFETCH(bool, sent);
        QFETCH(bool, realDelay);
        if (realDelay)
            BleTiming::setDivisorForTests(1);
        SimBleBackend backend;
        auto peripheral = backend.add(Address);
        peripheral->addService(commandService(QLowEnergyCharacteristic::PropertyTypes(writeProperties)));

        LogCapture log(LogCapture::Quiet);
        BleCommunicator client;
        client.scanFinished(Address);
        QTRY_VERIFY(log.texts(QtDebugMsg).contains("[BLE] Notifications enabled for response characteristic"));
        if (realDelay) {
            QTest::qWait(BleTiming::CommandDelayMs * 3 / 4);
            QVERIFY(peripheral->writes(WriteCharacteristic).isEmpty());
        }
        QTest::qWait(BleTiming::ms(BleTiming::CommandDelayMs) + 100);
        const QList<QByteArray> writes = peripheral->writes(WriteCharacteristic);
        QCOMPARE(writes,
                 sent ? QList<QByteArray>({QByteArray::fromHex("0A04A000000000000000000000000000")})
                      : QList<QByteArray>());

        peripheral->notify(ResponseCharacteristic, QByteArray::fromHex("0A04A0"));
        QTRY_VERIFY(
            log.texts(QtDebugMsg).contains("[BLE] Notification received from Notify characteristic. Value: 0A 04 A0"));
    }

    void anotherMonitoringConnectionReplacesTheFirst()
    {
        SimBleBackend backend;
        auto peripheral = backend.add(Address);
        peripheral->addService(commandService(QLowEnergyCharacteristic::Write));
        LogCapture log(LogCapture::Quiet);
        BleCommunicator client;
        client.scanFinished(Address);
        QTRY_COMPARE(peripheral->connectedLinks(), 1);
        client.scanFinished(Address);
        QTest::qWait(BleTiming::ms(BleTiming::CommandDelayMs) + 100);
        QCOMPARE(peripheral->connectedLinks(), 1);
        QCOMPARE(peripheral->writes(WriteCharacteristic).size(), 1);
    }

    void idsFromThePnpId_data()
    {
        QTest::addColumn<QByteArray>("pnpId");
        QTest::addColumn<int>("properties");
        QTest::addColumn<QVariantList>("details");
        const int read = int(QLowEnergyCharacteristic::Read);
        QTest::newRow("7 bytes") << QByteArray::fromHex("025E002A000100") << read << QVariantList {94, 42};
        QTest::newRow("6 bytes are too few here") << QByteArray::fromHex("025E002A0001") << read << QVariantList();
        QTest::newRow("not readable") << QByteArray::fromHex("025E002A000100") << int(QLowEnergyCharacteristic::Notify)
                                      << QVariantList();
    }

    void idsFromThePnpId()
    {
        QFETCH(QByteArray, pnpId);
        QFETCH(int, properties);
        QFETCH(QVariantList, details);
        SimBleBackend backend;
        auto peripheral = backend.add(Address);
        SimGattService information = SimBlePeripheral::deviceInformation(pnpId);
        information.characteristics.first().properties = QLowEnergyCharacteristic::PropertyTypes(properties);
        peripheral->addService(information);
        LogCapture log(LogCapture::Quiet);
        BleCommunicator client;
        QCOMPARE(client.connectToDeviceSync(Address, 5000), details);
        QTRY_COMPARE(peripheral->connectedLinks(), 0);
    }

    void pnpIdQueryEndsAtItsTimeOut()
    {
        SimBleBackend backend;
        auto peripheral = backend.add(Address);
        peripheral->addService(SimBlePeripheral::deviceInformation(QByteArray::fromHex("025E002A000100")));
        peripheral->setConnectAnswer(SimBlePeripheral::ConnectAnswer::Silent);
        LogCapture log(LogCapture::Quiet);
        BleCommunicator client;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(client.connectToDeviceSync(Address, 300), QVariantList());
        QVERIFY(clock.elapsed() >= 290 && clock.elapsed() < 800);
        QVERIFY(log.texts(QtCriticalMsg).contains("[BLE] Timeout reached"));
    }
};

TAVIX_TEST_MAIN(TestBleCommunicator)
#include "tst_blecommunicator.moc"
