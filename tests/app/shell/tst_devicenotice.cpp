#include "TestMain.h"

#include "shell/DeviceNotice.h"

// The texts of a device's own switch notices, as the notification window
// (four parts) and the tray (one line) show them.
class TestDeviceNotice : public QObject
{
    Q_OBJECT

private slots:
    void sensitivityInWholeTenths_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("15 rounds up") << 15 << "0.2mm";
        QTest::newRow("35 rounds up") << 35 << "0.4mm";
        QTest::newRow("120 exact") << 120 << "1.2mm";
        QTest::newRow("14 rounds down") << 14 << "0.1mm";
        QTest::newRow("4 is nothing") << 4 << "0.0mm";
        QTest::newRow("above ten millimetres") << 1005 << "10.1mm";
        QTest::newRow("negative, away from zero") << -15 << "-0.2mm";
        QTest::newRow("small negative is nothing") << -4 << "0.0mm";
    }

    void sensitivityInWholeTenths()
    {
        QFETCH(int, hundredths);
        QFETCH(QString, text);
        QCOMPARE(DeviceNotice::sensitivityText(hundredths), text);
    }

    void noticeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QStringList>("parts"); // what, label, value
        QTest::addColumn<QString>("tray");

        QTest::newRow("configuration") << 1 << QVariantMap {{"DeviceName", "TX-M5"}, {"ConfigName", "Office"}}
                                       << QStringList {"Switch configuration successful", "Current configuration",
                                                       "Office"}
                                       << "Switch configuration successful: Office";
        QTest::newRow("rapid trigger 35")
            << 2 << QVariantMap {{"DeviceName", "TX-K7"}, {"PSensitivity", 35}, {"CRTSwitch", 1}, {"ID", 0}}
            << QStringList {"Switch RT successfully", "RT trigger sensitivity", "0.4mm"}
            << "Switch RT successfully: 0.4mm";
        QTest::newRow("rapid trigger 15")
            << 2 << QVariantMap {{"DeviceName", "TX-K7"}, {"PSensitivity", 15}, {"CRTSwitch", 1}, {"ID", 0}}
            << QStringList {"Switch RT successfully", "RT trigger sensitivity", "0.2mm"}
            << "Switch RT successfully: 0.2mm";
        QTest::newRow("rapid trigger 120")
            << 2 << QVariantMap {{"DeviceName", "TX-K7"}, {"PSensitivity", 120}, {"CRTSwitch", 1}, {"ID", 1}}
            << QStringList {"Switch RT successfully", "RT trigger sensitivity", "1.2mm"}
            << "Switch RT successfully: 1.2mm";
        QTest::newRow("custom value whatever the switch")
            << 2 << QVariantMap {{"DeviceName", "TX-K7"}, {"PSensitivity", 35}, {"CRTSwitch", 0}, {"ID", 3}}
            << QStringList {"Switch RT successfully", "RT trigger sensitivity", "Custom Value"}
            << "Switch RT successfully: Custom Value";
        QTest::newRow("rapid trigger off")
            << 2 << QVariantMap {{"DeviceName", "TX-K7"}, {"PSensitivity", 35}, {"CRTSwitch", 0}, {"ID", 2}}
            << QStringList {"Switch RT successfully", "RT trigger sensitivity", "OFF"} << "Switch RT successfully: OFF";
        QTest::newRow("dpi") << 3 << QVariantMap {{"DeviceName", "TX-M5"}, {"DpiX", 1600}, {"DpiY", 800}}
                             << QStringList {"Switch DPI successfully", "DPI", "X:1600 Y:800"}
                             << "Switch DPI successfully: X:1600 Y:800";
        QTest::newRow("report rate") << 4 << QVariantMap {{"DeviceName", "TX-M5"}, {"ReturnRate", 1000}}
                                     << QStringList {"Switching return rate successfully", "Rate of return", "1000"}
                                     << "Switching return rate successfully: 1000";
        QTest::newRow("unknown type") << 7 << QVariantMap {{"DeviceName", "TX-M5"}} << QStringList {} << "";
    }

    void noticeTexts()
    {
        QFETCH(int, type);
        QFETCH(QVariantMap, map);
        QFETCH(QStringList, parts);
        QFETCH(QString, tray);

        const DeviceNotice notice = DeviceNotice::fromMap(type, map);
        QCOMPARE(notice.known, !parts.isEmpty());
        if (notice.known) {
            QCOMPARE(notice.deviceName, map.value("DeviceName").toString());
            QCOMPARE((QStringList {notice.what, notice.label, notice.value}), parts);
        }
        QCOMPARE(DeviceNotice::trayText(type, map), tray);
    }
};

TAVIX_TEST_MAIN(TestDeviceNotice)
#include "tst_devicenotice.moc"
