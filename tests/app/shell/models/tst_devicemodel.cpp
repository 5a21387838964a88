#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/DeviceModel.h"
#include "transport/ThreadHandOff.h"

#include <QThread>

#include <functional>

using DeviceStep = std::function<void(DeviceModel&)>;
Q_DECLARE_METATYPE(DeviceStep)

namespace {

DeviceDataInfo device(const QString& path, const QString& battery = QStringLiteral("50"))
{
    DeviceDataInfo info;
    info.pid = QStringLiteral("0x5a01");
    info.vid = QStringLiteral("0x3554");
    info.devicePath = path;
    info.deviceName = QStringLiteral("Orvel M1");
    info.deviceType = 1;
    info.connectType = QStringLiteral("wireless");
    info.batteryValue = battery;
    info.batteryStatus = 1;
    info.imageUrls = QStringList {QStringLiteral("a.png")};
    return info;
}

void fill(DeviceModel& model, int rows)
{
    for (int i = 0; i < rows; ++i)
        model.append(device(QStringLiteral("path-%1").arg(i)));
}

// Sends a device row from another thread through a string-based queued
// connection, as the device list's worker does.
class RowSender : public QObject
{
    Q_OBJECT
signals:
    void deviceChanged(DeviceDataInfo info);
};

class RowReceiver : public QObject
{
    Q_OBJECT
public:
    DeviceDataInfo received;
public slots:
    void onDeviceChanged(DeviceDataInfo info) { received = info; }
};

} // namespace

class TestDeviceModel : public QObject
{
    Q_OBJECT

private slots:
    void notifications_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<DeviceStep>("step");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("count");

        const QStringList none;
        // countChanged goes out while the row change is still open.
        QTest::newRow("append to empty") << 0 << DeviceStep([](DeviceModel& m) { m.append(device("x")); })
                                         << QStringList {"countChanged", "inserted 0-0"} << 1;
        QTest::newRow("append to three") << 3 << DeviceStep([](DeviceModel& m) { m.append(device("x")); })
                                         << QStringList {"countChanged", "inserted 3-3"} << 4;
        QTest::newRow("insert at end") << 3 << DeviceStep([](DeviceModel& m) { m.insert(3, device("x")); })
                                       << QStringList {"countChanged", "inserted 3-3"} << 4;
        QTest::newRow("insert past end") << 3 << DeviceStep([](DeviceModel& m) { m.insert(4, device("x")); })
                                         << QStringList {"log insert error,index=4"} << 3;
        QTest::newRow("insert at -1") << 3 << DeviceStep([](DeviceModel& m) { m.insert(-1, device("x")); })
                                      << QStringList {"log insert error,index=-1"} << 3;
        QTest::newRow("replace is a reset")
            << 3 << DeviceStep([](DeviceModel& m) { m.replace(1, device("y")); }) << QStringList {"reset"} << 3;
        QTest::newRow("replace past end")
            << 3 << DeviceStep([](DeviceModel& m) { m.replace(3, device("y")); }) << none << 3;
        QTest::newRow("remove") << 3 << DeviceStep([](DeviceModel& m) { m.remove(0); })
                                << QStringList {"countChanged", "removed 0-0"} << 2;
        QTest::newRow("remove at count") << 3 << DeviceStep([](DeviceModel& m) { m.remove(3); })
                                         << QStringList {"log remove error,index=3"} << 3;
        QTest::newRow("remove at -1") << 3 << DeviceStep([](DeviceModel& m) { m.remove(-1); })
                                      << QStringList {"log remove error,index=-1"} << 3;
        QTest::newRow("removeItem") << 3 << DeviceStep([](DeviceModel& m) { m.removeItem("path-1"); })
                                    << QStringList {"countChanged", "removed 1-1"} << 2;
        QTest::newRow("removeItem is case-sensitive")
            << 3 << DeviceStep([](DeviceModel& m) { m.removeItem("PATH-1"); }) << none << 3;
        QTest::newRow("clear") << 3 << DeviceStep([](DeviceModel& m) { m.clear(); })
                               << QStringList {"countChanged", "removed 0-2"} << 0;
        QTest::newRow("clear empty") << 0 << DeviceStep([](DeviceModel& m) { m.clear(); }) << none << 0;
        QTest::newRow("same battery text")
            << 3 << DeviceStep([](DeviceModel& m) { m.updateItem(1, "50", 6); }) << none << 3;
        QTest::newRow("new battery text")
            << 3 << DeviceStep([](DeviceModel& m) { m.updateItem(1, "80", 6); }) << QStringList {"changed 1 [6]"} << 3;
        QTest::newRow("battery state") << 3 << DeviceStep([](DeviceModel& m) { m.updateItem(2, 3, 10); })
                                       << QStringList {"changed 2 [10]"} << 3;
        QTest::newRow("update past end") << 3 << DeviceStep([](DeviceModel& m) { m.updateItem(3, "80", 6); }) << none
                                         << 3;
        QTest::newRow("advertisement role is not set")
            << 3 << DeviceStep([](DeviceModel& m) { QVERIFY(!m.setData(m.index(0), "t", 15)); }) << none << 3;
        QTest::newRow("setCount to the tally") << 3 << DeviceStep([](DeviceModel& m) { m.setCount(3); }) << none << 3;
        QTest::newRow("setCount elsewhere")
            << 3 << DeviceStep([](DeviceModel& m) { m.setCount(7); }) << QStringList {"countChanged"} << 3;
    }

    void notifications()
    {
        QFETCH(int, rows);
        QFETCH(DeviceStep, step);
        QFETCH(QStringList, events);
        QFETCH(int, count);

        DeviceModel model;
        fill(model, rows);
        ModelSignalRecorder recorder(&model);

        step(model);
        QCOMPARE(recorder.take(), events);
        QCOMPARE(model.count(), count);
        QCOMPARE(model.property("count").toInt(), count);
    }

    void rowsReadBack()
    {
        DeviceModel model;
        fill(model, 2);
        DeviceDataInfo changed = device("path-1", "90");
        changed.curConfigName = QStringLiteral("Office");
        model.replace(1, changed);
        QVERIFY(model.setData(model.index(0), true, 9));
        QVERIFY(model.setData(model.index(0), "2", 3));

        QCOMPARE(model.data(model.index(0), 0).toString(), QStringLiteral("path-0"));
        QCOMPARE(model.data(model.index(0), 9), QVariant(true));
        QCOMPARE(model.data(model.index(0), 3), QVariant(2));
        QCOMPARE(model.data(model.index(1), 6), QVariant(QStringLiteral("90")));
        QCOMPARE(model.data(model.index(1), 16), QVariant(QStringList {"a.png"}));
        QVERIFY(!model.data(model.index(1), 18).isValid());
        QCOMPARE(model.at(1).curConfigName, QStringLiteral("Office"));
        QCOMPARE(model.at(5).oldDeviceType, -1);
        QCOMPARE(model.dataList().size(), 2);
        QCOMPARE(model.roleNames().value(0), QByteArray("_devicePath"));
        QCOMPARE(model.roleNames().value(13), QByteArray("_oldDeviceType"));
        QCOMPARE(model.roleNames().value(17), QByteArray("_jumpUrls"));
        QCOMPARE(model.roleNames().size(), 18);
    }

    void getGivesEveryField()
    {
        DeviceModel model;
        fill(model, 1);

        const QVariantMap row = model.get(0);
        const QStringList keys = {
            "pid",           "vid",           "devicePath",    "deviceReportPath", "deviceName",      "deviceType",
            "connectType",   "connectState",  "batteryValue",  "imageSource",      "typeImageSource", "isOpen",
            "batteryStatus", "curConfigName", "oldDeviceName", "oldDeviceType",    "imageSourceDark", "subTitle",
            "imageUrls",     "jumpUrls"};
        QCOMPARE(row.size(), keys.size());
        for (const QString& key : keys)
            QVERIFY2(row.contains(key), qPrintable(key));
        QCOMPARE(row.value("pid"), QVariant(QStringLiteral("0x5a01")));
        QCOMPARE(row.value("deviceType").userType(), int(QMetaType::Int));
        QCOMPARE(row.value("isOpen").userType(), int(QMetaType::Bool));
        QCOMPARE(row.value("imageUrls").userType(), int(QMetaType::QStringList));
        QCOMPARE(row.value("oldDeviceType"), QVariant(-1));

        QVERIFY(model.get(-1).isEmpty());
        QVERIFY(model.get(1).isEmpty());
    }

    void currentIndexIsStoredUnchecked()
    {
        DeviceModel model;
        QCOMPARE(model.currentIndex(), -1);
        QVERIFY(QMetaObject::invokeMethod(&model, "setCurrentIndex", Q_ARG(int, 12)));
        QCOMPARE(model.currentIndex(), 12);
    }

    void rowsCrossThreadsByValue()
    {
        DeviceModel model; // registers the row type
        RowSender sender;
        RowReceiver receiver;
        QThread worker;
        sender.moveToThread(&worker);
        QVERIFY(connect(&sender, SIGNAL(deviceChanged(DeviceDataInfo)), &receiver,
                        SLOT(onDeviceChanged(DeviceDataInfo)), Qt::QueuedConnection));
        worker.start();
        invokeOrdered(
            &sender, [&] { emit sender.deviceChanged(device("remote", "33")); }, Qt::QueuedConnection);
        QTRY_COMPARE(receiver.received.devicePath, QStringLiteral("remote"));
        QCOMPARE(receiver.received.batteryValue, QStringLiteral("33"));
        QCOMPARE(receiver.received.imageUrls, QStringList {"a.png"});
        worker.quit();
        worker.wait();
    }

    void passesModelTester()
    {
        DeviceModel model;
        const QStringList failures = modelTesterFailures(&model, [&] {
            model.clear();
            fill(model, 3);
            model.insert(1, device("mid"));
            model.replace(0, device("first", "10"));
            model.updateItem(2, "75", 6);
            model.updateItem(2, 2, 10);
            model.removeItem("mid");
            model.remove(0);
            model.remove(5);
            model.clear();
            model.append(device("again"));
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestDeviceModel)
#include "tst_devicemodel.moc"
