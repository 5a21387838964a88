#include "TestMain.h"

#include "LogCapture.h"
#include "transport/BleCommunicator.h"
#include "transport/BleDevice.h"
#include "transport/BleTiming.h"
#include "transport/bluetooth_mac.h"

#include <QBluetoothLocalDevice>
#include <QElapsedTimer>

// The Bluetooth LE code over the system's own Bluetooth on a machine without
// an adapter: everything ends at once, or within its own wait, with nothing.
class TestBleNoAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QBluetoothLocalDevice::allDevices().isEmpty())
            QSKIP("this machine has a Bluetooth adapter");
    }

    void everyCallEndsEmpty()
    {
        const QString address = QStringLiteral("C0:FF:EE:00:00:01");
        LogCapture log(LogCapture::Quiet);
        QElapsedTimer clock;
        clock.start();

        bluetooth_mac discovery;
        QCOMPARE(discovery.getConnectedDevices(), QVariantList());
        QCOMPARE(discovery.getDeviceDetails(address, QString()), QVariantList());

        BleDevice ble({});
        QSignalSpy failed(&ble, &Passage::emitOpenFail);
        QVERIFY(!ble.open(address, QString()));
        QCOMPARE(failed.count(), 1);
        // Well below the wait for the adapter's power, which a slow checker
        // build may take a good part of a second to start.
        QVERIFY2(clock.elapsed() < BleTiming::PowerOnWaitMs / 2, qPrintable(QString::number(clock.elapsed())));

        // Neither call waits out its own 2 s.
        clock.restart();
        BleCommunicator client;
        QCOMPARE(client.getNearbyBluetoothDevices(2000), QVariantList());
        QCOMPARE(client.connectToDeviceSync(address, 2000), QVariantList());
        client.scanFinished(address);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }
};

TAVIX_TEST_MAIN(TestBleNoAdapter)
#include "tst_blenoadapter.moc"
