#include "TestMain.h"

#include "LogCapture.h"
#include "ProbeDevice.h"
#include "SimBleBackend.h"
#include "SimHidBackend.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "transport/BleDevice.h"
#include "transport/BleTiming.h"
#include "transport/UHid.h"

#include <QElapsedTimer>

Q_DECLARE_METATYPE(SimBlePeripheral::WriteAnswer)

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

const QString Identifier = QStringLiteral("C0:FF:EE:00:00:01");

QByteArray bytes(int count, int first = 0)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data.append(char(first + i));
    return data;
}

// Reads on a thread of its own, as the device-data thread does.
int readElsewhere(BleDevice& ble, unsigned char* buffer, unsigned short length)
{
    std::atomic<int> count {-1};
    std::thread reader([&] { count = ble.readDevice(buffer, length); });
    while (count < 0)
        QTest::qWait(5);
    reader.join();
    return count;
}

} // namespace

// The Bluetooth LE transport against a simulated peripheral: opening by
// identifier, writes, the notification queue, and the end of a connection.
class TestBleDevice : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimBleBackend> m_backend;
    std::shared_ptr<SimBlePeripheral> m_peripheral;

    void notify(const QByteArray& value) { m_peripheral->notify(SimBlePeripheral::NotifyCharacteristic, value); }

private slots:
    void init()
    {
        BleTiming::setDivisorForTests(1);
        m_backend = std::make_unique<SimBleBackend>();
        m_peripheral = m_backend->add(Identifier);
        m_peripheral->addService(SimBlePeripheral::deviceInformation(QByteArray::fromHex("025E002A000100")));
        m_peripheral->addService(SimBlePeripheral::commandService());
    }

    void cleanup()
    {
        m_peripheral.reset();
        m_backend.reset();
        BleTiming::setDivisorForTests(1);
    }

    // A write reports the peripheral's answer, not that it was queued.
    void writeReportsTheAnswer_data()
    {
        QTest::addColumn<SimBlePeripheral::WriteAnswer>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("written") << SimBlePeripheral::WriteAnswer::Written << 1;
        QTest::newRow("refused") << SimBlePeripheral::WriteAnswer::Refused << -1;
        QTest::newRow("no answer") << SimBlePeripheral::WriteAnswer::Silent << -1;
    }

    void writeReportsTheAnswer()
    {
        QFETCH(SimBlePeripheral::WriteAnswer, answer);
        QFETCH(int, result);
        BleTiming::setDivisorForTests(10);
        BleDevice ble({});
        QVERIFY(ble.open(Identifier, QStringLiteral("Sim BLE Device")));
        m_peripheral->setWriteAnswer(answer);
        unsigned char report[4] = {0xBA, 0xFF, 0xA3, 1};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ble.writeDevice(report, sizeof report), result);
        QVERIFY(clock.elapsed() < BleTiming::WriteAnswerWaitMs);
    }

    void openWriteAndReadBack()
    {
        BleDevice ble({});
        unsigned char report[8] = {0xBA, 0xFF, 0xA3, 1, 2, 3, 4, 5};
        QCOMPARE(ble.writeDevice(report, sizeof report), -1);

        QSignalSpy succeeded(&ble, &Passage::emitOpenSucceed);
        QSignalSpy enabled(&ble, &BleDevice::notificationsEnabled);
        QSignalSpy received(&ble, &BleDevice::dataReceived);
        QVERIFY(ble.open(Identifier, QStringLiteral("Sim BLE Device")));
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(enabled.count(), 1);
        QVERIFY(ble.isOpen());
        QVERIFY(ble.isNotificationsEnabled());

        QCOMPARE(ble.writeDevice(report, sizeof report), 1);
        QTRY_COMPARE(m_peripheral->writes(SimBlePeripheral::WriteCharacteristic),
                     QList<QByteArray>({QByteArray(reinterpret_cast<char*>(report), sizeof report)}));

        notify(bytes(4, 0x10));
        notify(bytes(4, 0x20));
        notify(bytes(20, 0x30));
        QTRY_COMPARE(received.count(), 3);
        unsigned char buffer[64] = {};
        QCOMPARE(readElsewhere(ble, buffer, sizeof buffer), 4);
        QCOMPARE(buffer[0], 0x10);
        QCOMPARE(readElsewhere(ble, buffer, sizeof buffer), 4);
        QCOMPARE(buffer[0], 0x20);
        QCOMPARE(readElsewhere(ble, buffer, 8), 8);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 8), bytes(8, 0x30));
        // The other 12 bytes went with it.
        QCOMPARE(ble.readDevice(buffer, sizeof buffer), 0);

        // The protocol's short read takes notifications the same way.
        notify(bytes(5, 0x50));
        QTRY_COMPARE(received.count(), 4);
        QVERIFY(ble.readTimeout(buffer, sizeof buffer));
        QCOMPARE(buffer[4], 0x54);
        QVERIFY(!ble.readTimeout(buffer, sizeof buffer));
    }

    void readWaitsOneSecondForANotification()
    {
        BleDevice ble({});
        QVERIFY(ble.open(Identifier, QString()));
        unsigned char buffer[64] = {};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(readElsewhere(ble, buffer, sizeof buffer), 0);
        QVERIFY2(clock.elapsed() >= 990 && clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));

        // One that arrives while a read waits ends the wait.
        int count = -1;
        clock.restart();
        std::thread reader([&] { count = ble.readDevice(buffer, sizeof buffer); });
        QTest::qWait(200);
        notify(bytes(3, 0x40));
        reader.join();
        QCOMPARE(count, 3);
        QVERIFY(clock.elapsed() < 800);
    }

    void queueKeepsTheNewestNotifications()
    {
        BleDevice ble({});
        QVERIFY(ble.open(Identifier, QString()));
        QSignalSpy received(&ble, &BleDevice::dataReceived);
        const int sent = BleTiming::NotificationQueueLimit + 44;
        for (int i = 0; i < sent; ++i)
            notify(QByteArray::number(i));
        QTRY_COMPARE(received.count(), sent);

        BleTiming::setDivisorForTests(10);
        unsigned char buffer[16] = {};
        QList<QByteArray> read;
        for (int count; (count = ble.readDevice(buffer, sizeof buffer)) > 0;)
            read.append(QByteArray(reinterpret_cast<char*>(buffer), count));
        QCOMPARE(read.size(), BleTiming::NotificationQueueLimit);
        QCOMPARE(read.first(), QByteArray::number(44));
        QCOMPARE(read.last(), QByteArray::number(sent - 1));
    }

    void openFails_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("service"); // the command service's variant
        QTest::addColumn<QString>("logged");
        const int accept = int(SimBlePeripheral::ConnectAnswer::Accept);
        QTest::newRow("unknown peripheral") << "C0:FF:EE:00:00:99" << accept << "full"
                                            << "[BLE] Peripheral not found";
        QTest::newRow("refused") << Identifier << int(SimBlePeripheral::ConnectAnswer::Refuse) << "full"
                                 << "[BLE] Connection error: Connection refused";
        QTest::newRow("gone during discovery")
            << Identifier << int(SimBlePeripheral::ConnectAnswer::DropOnDiscovery) << "full"
            << "[BLE] Device disconnected during set-up";
        QTest::newRow("no write characteristic") << Identifier << accept << "notify only"
                                                 << "[BLE] Command characteristics not found";
        QTest::newRow("no notify characteristic") << Identifier << accept << "write only"
                                                  << "[BLE] Command characteristics not found";
        QTest::newRow("notifications cannot be enabled") << Identifier << accept << "no descriptor"
                                                         << "[BLE] Notifications cannot be enabled";
    }

    void openFails()
    {
        QFETCH(QString, identifier);
        QFETCH(int, answer);
        QFETCH(QString, service);
        QFETCH(QString, logged);
        BleTiming::setDivisorForTests(10);
        auto peripheral = m_backend->add(QStringLiteral("C0:FF:EE:00:00:02"));
        SimGattService command = SimBlePeripheral::commandService();
        if (service == "notify only")
            command.characteristics.removeLast();
        else if (service == "write only")
            command.characteristics.removeFirst();
        else if (service == "no descriptor")
            command.characteristics.first().configurable = false;
        peripheral->addService(command);
        peripheral->setConnectAnswer(SimBlePeripheral::ConnectAnswer(answer));
        if (identifier == Identifier)
            identifier = peripheral->identifier();

        BleDevice ble({});
        QSignalSpy succeeded(&ble, &Passage::emitOpenSucceed);
        QSignalSpy failed(&ble, &Passage::emitOpenFail);
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!ble.open(identifier, QString()));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QVERIFY(!ble.isOpen());
        QVERIFY2(log.texts(QtCriticalMsg).contains(logged), qPrintable(log.texts(QtCriticalMsg).join('\n')));
        unsigned char report[4] = {1, 2, 3, 4};
        QCOMPARE(ble.writeDevice(report, sizeof report), -1);
        // A failed attempt leaves no connection behind.
        QTRY_COMPARE(peripheral->connectedLinks(), 0);
    }

    // The real waits, once each: the caller's events keep running through them.
    void failsAfterItsWaitWithEventsRunning_data()
    {
        QTest::addColumn<bool>("adapterOff");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QString>("logged");
        QTest::newRow("adapter off") << true << BleTiming::PowerOnWaitMs << "[BLE] Central not powered on";
        QTest::newRow("peripheral never answers")
            << false << BleTiming::ConnectWaitMs << "[BLE] Device not fully ready after timeout";
    }

    void failsAfterItsWaitWithEventsRunning()
    {
        QFETCH(bool, adapterOff);
        QFETCH(int, waitMs);
        QFETCH(QString, logged);
        if (adapterOff)
            m_backend->setAdapterState(BleAdapterState::PoweredOff);
        else
            m_peripheral->setConnectAnswer(SimBlePeripheral::ConnectAnswer::Silent);
        BleDevice ble({});
        QSignalSpy failed(&ble, &Passage::emitOpenFail);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(100);
        LogCapture log(LogCapture::Quiet);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ble.open(Identifier, QString()));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= waitMs - 100 && elapsed < waitMs + 1500, qPrintable(QString::number(elapsed)));
        QVERIFY2(ticks >= waitMs / 100 - 10, qPrintable(QString::number(ticks)));
        QCOMPARE(failed.count(), 1);
        QVERIFY(log.texts(QtCriticalMsg).contains(logged));
    }

    void adapterPoweredOnDuringTheWaitOpens()
    {
        m_backend->setAdapterState(BleAdapterState::PoweredOff);
        QTimer::singleShot(300, [this] { m_backend->setAdapterState(BleAdapterState::PoweredOn); });
        BleDevice ble({});
        QVERIFY(ble.open(Identifier, QString()));
    }

    void disconnectionIsReportedOnce()
    {
        BleDevice ble({});
        QVERIFY(ble.open(Identifier, QString()));
        QSignalSpy lost(&ble, &BleDevice::disconnected);
        QSignalSpy disconnect(&ble, &Passage::emitDisconnect);
        m_peripheral->drop();
        QTRY_COMPARE(lost.count(), 1);
        QCOMPARE(disconnect.count(), 1);
        QCOMPARE(disconnect.first().first().toString(), Identifier);
        QVERIFY(!ble.isOpen());
        unsigned char report[4] = {1, 2, 3, 4};
        QCOMPARE(ble.writeDevice(report, sizeof report), -1);
        QTest::qWait(50);
        QCOMPARE(lost.count(), 1);
    }

    void closeDropsQueuedNotifications()
    {
        BleDevice ble({});
        QVERIFY(ble.open(Identifier, QString()));
        QSignalSpy received(&ble, &BleDevice::dataReceived);
        QSignalSpy lost(&ble, &BleDevice::disconnected);
        notify(bytes(4));
        QTRY_COMPARE(received.count(), 1);
        ble.close();
        QVERIFY(!ble.isOpen());
        QVERIFY(!ble.isNotificationsEnabled());
        QTRY_COMPARE(m_peripheral->connectedLinks(), 0);
        BleTiming::setDivisorForTests(10);
        unsigned char buffer[8] = {};
        QCOMPARE(ble.readDevice(buffer, sizeof buffer), 0);
        // Closing is no disconnection of the peripheral.
        QCOMPARE(lost.count(), 0);
    }

    // The transport's owner may give up while open() waits in its thread's
    // events: open() then ends at once, whatever became of the transport.
    void closedOrDeletedWhileOpening_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("closed") << false;
        QTest::newRow("deleted") << true;
    }

    void closedOrDeletedWhileOpening()
    {
        QFETCH(bool, deleted);
        m_peripheral->setConnectAnswer(SimBlePeripheral::ConnectAnswer::Silent);
        auto* ble = new BleDevice({});
        QPointer<BleDevice> alive(ble);
        QSignalSpy succeeded(ble, &Passage::emitOpenSucceed);
        QTimer::singleShot(200, [ble, deleted] {
            if (deleted)
                delete ble;
            else
                ble->close();
        });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ble->open(Identifier, QString()));
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(alive.isNull(), deleted);
        delete alive.data();
        QCOMPARE(succeeded.count(), 0);
        QTRY_COMPARE(m_peripheral->connectedLinks(), 0);
    }

    // A device object opens the Bluetooth LE transport when all it has is a
    // peripheral identifier, and its protocol exchanges run over it; one that
    // the system lists as a HID interface opens over USB HID, whatever its
    // connection type.
    void deviceObjectChoosesItsTransport()
    {
        SimHidBackend hid;
        const QString path = hid.plug()->identity().path;
        m_peripheral->setResponder([](const QByteArray& written) {
            return written.startsWith('\x06') ? SimDevice::report({0x06, 0x11, 0xA0, 0x42}, 21) : QByteArray();
        });

        ProbeDevice device(ModelData::aiKeyboardModel(), QStringLiteral("ble"));
        QSignalSpy succeeded(&device, &BaseDevice::emitOpenDeviceSucceed);
        QSignalSpy disconnect(&device, &BaseDevice::emitDisconnect);
        QVERIFY(device.openDevice(QString(), QString(), Identifier, QStringLiteral("ble")));
        QTRY_COMPARE(succeeded.count(), 1);
        auto* ble = qobject_cast<BleDevice*>(device.transport());
        QVERIFY(ble);
        QVERIFY(ble->isOpen());

        unsigned char reply[65] = {};
        QCOMPARE(device.protocol()->sendBleMessage(reply, 3001, 21), 1);
        QCOMPARE(m_peripheral->writes(SimBlePeripheral::WriteCharacteristic).last(), SimDevice::report({0x06}, 21));
        QCOMPARE(int(reply[3]), 0x42);

        m_peripheral->drop();
        QTRY_COMPARE(disconnect.count(), 1);
        QCOMPARE(disconnect.first().first().toString(), Identifier);

        QVERIFY(device.openAndWait(path));
        QVERIFY(qobject_cast<UHid*>(device.transport()));
        QVERIFY(device.closeDevice());
    }

    // A peripheral notifies replies shorter than the frame; the protocol takes
    // them whole, with the bytes left out read as zero.
    void shortNotificationIsAWholeReply()
    {
        m_peripheral->setResponder([](const QByteArray&) { return SimDevice::report({0x01, 0xEE}, 20); });
        ProbeDevice device(QStringLiteral("Lumo Office M2"), QStringLiteral("ble"));
        QSignalSpy succeeded(&device, &BaseDevice::emitOpenDeviceSucceed);
        QVERIFY(device.openDevice(QString(), QString(), Identifier, QStringLiteral("ble")));
        QTRY_COMPARE(succeeded.count(), 1);

        unsigned char reply[65];
        std::memset(reply, 0xAB, sizeof reply);
        QCOMPARE(device.protocol()->sendMessage(reply, 2003), 1);
        QCOMPARE(int(reply[0]), 1);
        QCOMPARE(int(reply[1]), 0xEE);
        QCOMPARE(int(reply[20]), 0);
        QVERIFY(device.closeDevice());
    }
};

TAVIX_TEST_MAIN(TestBleDevice)
#include "tst_bledevice.moc"
