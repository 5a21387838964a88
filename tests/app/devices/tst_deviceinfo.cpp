#include "TestMain.h"

#include "FakeDevice.h"
#include "GuiExchangeCheck.h"
#include "LogCapture.h"
#include "SignalLog.h"
#include "SimHidBackend.h"
#include "devices/DeviceInfo.h"

#include <QPointer>

// A record over a device object whose reports the test sends by hand.
class tst_DeviceInfo : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        Fixture()
        {
            device = new FakeDevice(QStringLiteral("Astrel A1"), QStringLiteral("wireless"));
            record.setDevice(device);
            DeviceDataInfo row;
            row.deviceName = QStringLiteral("Astrel A1");
            row.connectType = QStringLiteral("wireless");
            row.batteryValue = QStringLiteral("80");
            row.batteryStatus = 1;
            record.setDeviceDataInfo(row);
            log.watch(&record, &DeviceInfo::updateDeviceDataInfo, "update");
            log.watch(&record, &DeviceInfo::updateInternetDeviceDataInfo, "internet");
            log.watch(&record, &DeviceInfo::devicePair, "pair");
            log.watch(&record, &DeviceInfo::deleteDeviceConfig, "delete");
            // Nothing is plugged in at the empty path: the open itself fails
            // quietly, and the test reports for the device.
            record.openDevice();
        }

        SimHidBackend backend;
        DeviceInfo record;
        FakeDevice* device;
        SignalLog log;
    };

private slots:
    void openSucceededLoadsThenUpdatesOnce()
    {
        Fixture f;
        QCOMPARE(f.record.getDeviceDataInfo().isOpen, false);
        int loadsBeforeUpdate = -1;
        connect(&f.record, &DeviceInfo::updateDeviceDataInfo, this,
                [&] { loadsBeforeUpdate = f.device->callCount("loadDevice"); });

        emit f.device->emitOpenDeviceSucceed();

        // The set-up talks to the device: it runs where the device's
        // requests run, after the row is updated.
        QCOMPARE(f.log.names(), QStringList {"update"});
        QCOMPARE(loadsBeforeUpdate, 0);
        QTRY_COMPARE(f.device->callCount("loadDevice"), 1);
        QVERIFY(f.log.arguments("update").at(0).at(0).value<DeviceDataInfo>().isOpen);
        QVERIFY(f.record.getDeviceDataInfo().isOpen);

        // Opening again reconnects nothing twice. The test's own: it closes
        // the first connection here.
        {
            const GuiExchangeCheck::TestOwnExchanges reopen;
            f.record.openDevice();
        }
        QVERIFY(!f.record.getDeviceDataInfo().isOpen);
        emit f.device->emitOpenDeviceSucceed();
        QCOMPARE(f.log.count("update"), 2);
        QTRY_COMPARE(f.device->callCount("loadDevice"), 2);
    }

    void customChangeTakesTheBatteryKeysGiven_data()
    {
        QTest::addColumn<QVariantMap>("report");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");

        QTest::newRow("both") << QVariantMap {{"Electricity", 45}, {"BatStatus", 2}} << "45" << 2;
        QTest::newRow("level only") << QVariantMap {{"Electricity", "30"}} << "30" << 1;
        QTest::newRow("status only") << QVariantMap {{"BatStatus", 3}} << "80" << 3;
        QTest::newRow("no battery keys") << QVariantMap {{"DeviceName", "Astrel A1"}, {"DpiLevel", 2}} << "80" << 1;
    }

    void customChangeTakesTheBatteryKeysGiven()
    {
        QFETCH(QVariantMap, report);
        QFETCH(QString, value);
        QFETCH(int, status);
        Fixture f;

        emit f.device->emitCustomChange(report);

        QCOMPARE(f.log.names(), QStringList {"update"});
        const auto row = f.log.arguments("update").at(0).at(0).value<DeviceDataInfo>();
        QCOMPARE(row.batteryValue, value);
        QCOMPARE(row.batteryStatus, status);
        QCOMPARE(f.record.getDeviceDataInfo().batteryValue, value);
    }

    void internetChange_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("connected");
        // What the receiver's card shows.
        QTest::addColumn<QString>("configName");

        const QStringList paired {"delete", "pair", "internet"};
        QTest::newRow("mouse connected") << 0xB0 << "Ludex G1" << QStringList {"internet"} << true << "Game";
        QTest::newRow("other mouse paired") << 0xB1 << "Ludex G1" << paired << true << "Game";
        QTest::newRow("mouse disconnected") << 0xB3 << "Ludex G1" << QStringList {"internet"} << false << "Game";
        QTest::newRow("other code") << 0xB2 << "Ludex G1" << QStringList() << false << "Game";
        // The name comes from the device and names a folder: one that could
        // leave the configurations folder deletes nothing.
        QTest::newRow("paired, name with separator")
            << 0xB1 << "../../x" << QStringList {"pair", "internet"} << true << "Game";
        QTest::newRow("paired, no name") << 0xB1 << "" << QStringList {"pair", "internet"} << true << "Game";
        QTest::newRow("paired, configuration not known yet")
            << 0xB1 << "Ludex G1" << QStringList {"pair", "internet"} << true << QString();
    }

    void internetChange()
    {
        QFETCH(int, code);
        QFETCH(QString, deviceName);
        QFETCH(QStringList, emitted);
        QFETCH(bool, connected);
        QFETCH(QString, configName);
        Fixture f;
        f.record.takeConfigName(configName);
        LogCapture quiet(LogCapture::Quiet);

        emit f.device->emitInternetChange({{"code", code},
                                           {"DeviceName", deviceName},
                                           {"MousePid", 0x5093},
                                           {"OldName", "Ludex Station S1"},
                                           {"OldDeviceType", 5},
                                           {"Electricity", "64"},
                                           {"BatStatus", 1}});

        QCOMPARE(f.log.names(), emitted);
        const DeviceDataInfo row = f.record.getDeviceDataInfo();
        QCOMPARE(row.batteryValue, QStringLiteral("64"));
        QCOMPARE(row.oldDeviceName, QStringLiteral("Ludex Station S1"));
        QCOMPARE(row.oldDeviceType, 5);
        if (emitted.contains("delete"))
            QCOMPARE(f.log.arguments("delete").at(0), (QVariantList {deviceName, configName}));
        if (emitted.contains("internet")) {
            const QVariantList arguments = f.log.arguments("internet").at(0);
            QCOMPARE(arguments.at(0).value<DeviceDataInfo>().oldDeviceName, QStringLiteral("Ludex Station S1"));
            QCOMPARE(arguments.at(1).toInt(), 0x5093);
            QCOMPARE(arguments.at(2).toBool(), connected);
        }
    }

    void deletingTheRecordDeletesItsDevice()
    {
        auto* record = new DeviceInfo;
        QPointer<BaseDevice> device = new FakeDevice;
        record->setDevice(device);
        QCOMPARE(record->getDevice(), device.data());
        delete record;
        QVERIFY(device.isNull());
    }

    void openWithoutDeviceDoesNothing()
    {
        DeviceInfo record;
        LogCapture quiet(LogCapture::Quiet);
        record.openDevice();
        QVERIFY(!record.getDeviceDataInfo().isOpen);
        QCOMPARE(quiet.texts(QtCriticalMsg).size(), 1);
    }
};

TAVIX_TEST_MAIN(tst_DeviceInfo)
#include "tst_deviceinfo.moc"
