#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/CharModel.h"
#include "shell/models/DpiModel.h"
#include "shell/models/HLanDeviceModel.h"
#include "shell/models/KeyModel.h"

#include <QMetaEnum>

using DpiStep = ModelStep<DpiModel>;
using KeyStep = ModelStep<KeyModel>;
using HLanStep = ModelStep<HLanDeviceModel>;
Q_DECLARE_METATYPE(DpiStep)
Q_DECLARE_METATYPE(KeyStep)
Q_DECLARE_METATYPE(HLanStep)

namespace {

void threeLevels(DpiModel& model)
{
    model.append(400, 400, false);
    model.append(800, 1600, true);
    model.append(3200, 3200, false);
}

void threeKeys(KeyModel& model)
{
    KeyModel::KeyInfo left;
    left.id = 1;
    left.name = QStringLiteral("Left");
    KeyModel::KeyInfo right = left;
    right.id = 2;
    KeyModel::KeyInfo middle = left;
    middle.id = 3;
    model.setKeyInfoList({left, right, middle});
}

HLanDeviceItem computer(const QString& name, int slot)
{
    return {name, slot, QStringLiteral("192.168.1.%1").arg(slot + 10), QStringLiteral("rf-%1").arg(slot), 1, slot == 0};
}

} // namespace

class TestMouseModels : public QObject
{
    Q_OBJECT

private slots:
    void dpiNotifications_data()
    {
        QTest::addColumn<DpiStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("append") << DpiStep([](DpiModel& m) { m.append(6400, 6400, false); })
                                << QStringList {"inserted 3-3"};
        QTest::newRow("delete last") << DpiStep([](DpiModel& m) { QVERIFY(m.deleteAtIndex(2)); })
                                     << QStringList {"removed 2-2"};
        QTest::newRow("first level stays") << DpiStep([](DpiModel& m) { QVERIFY(!m.deleteAtIndex(0)); })
                                           << QStringList {"log [ERROR]DpiModel::deleteAtIndex() Invalid index: 0"};
        QTest::newRow("delete past end") << DpiStep([](DpiModel& m) { QVERIFY(!m.deleteAtIndex(3)); })
                                         << QStringList {"log [ERROR]DpiModel::deleteAtIndex() Invalid index: 3"};
        QTest::newRow("replace list") << DpiStep([](DpiModel& m) {
            m.setDpiInfoList({{0, 100, 100, false}});
        }) << QStringList {"reset"};
        QTest::newRow("set a field") << DpiStep([](DpiModel& m) { QVERIFY(m.setData(m.index(1), 1200, 1)); })
                                     << QStringList {"changed 1 [1]"};
        QTest::newRow("same value still notifies")
            << DpiStep([](DpiModel& m) { QVERIFY(m.setData(m.index(1), 800, 1)); }) << QStringList {"changed 1 [1]"};
        QTest::newRow("unknown role") << DpiStep([](DpiModel& m) { QVERIFY(!m.setData(m.index(1), 1, 4)); })
                                      << QStringList {"log [ERROR]DpiModel::setData() Invalid role name: 4"};
        QTest::newRow("read unknown role") << DpiStep([](DpiModel& m) { QVERIFY(!m.data(m.index(0), 4).isValid()); })
                                           << QStringList {"log [ERROR]DpiModel::data() Invalid role name: 4"};
        QTest::newRow("read past end") << DpiStep([](DpiModel& m) { QVERIFY(!m.data(m.index(3), 0).isValid()); })
                                       << QStringList {"log [ERROR]DpiModel::data() Invalid index: -1"};
        QTest::newRow("level past end") << DpiStep([](DpiModel& m) { QCOMPARE(m.getDpiInfoAtIndex(3).DpiX, -1); })
                                        << QStringList {"log [ERROR]DpiModel::getDpiInfoAtIndex() Invalid index: 3"};
    }

    void dpiNotifications()
    {
        QFETCH(DpiStep, step);
        QFETCH(QStringList, events);
        DpiModel model;
        threeLevels(model);
        QCOMPARE(eventsOf(model, step), events);
    }

    // A level's Id is the row count when it was appended, so Ids may repeat.
    void dpiIdsFollowTheRowCount()
    {
        DpiModel model;
        threeLevels(model);
        model.deleteAtIndex(1);
        model.append(12000, 12000, false);

        QVector<int> ids;
        for (const DpiModel::DpiInfo& level : model.getDpiInfoList())
            ids << level.Id;
        QCOMPARE(ids, (QVector<int> {0, 2, 2}));
        QCOMPARE(model.data(model.index(1), 0), QVariant(2));
        QCOMPARE(model.data(model.index(1), 1), QVariant(3200));
        QVERIFY(model.setData(model.index(0), "true", 3));
        QCOMPARE(model.getDpiInfoAtIndex(0).OpenXY, true);
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> {{0, "Id"}, {1, "DpiX"}, {2, "DpiY"}, {3, "OpenXY"}}));
    }

    void keyNotifications_data()
    {
        QTest::addColumn<KeyStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("modify is a reset")
            << KeyStep([](KeyModel& m) { m.modifyAtIndex(3, "Copy", "copy.svg", 1); }) << QStringList {"reset"};
        QTest::newRow("modify past end") << KeyStep([](KeyModel& m) { m.modifyAtIndex(3, "Copy", "copy.svg", 3); })
                                         << QStringList {"log [ERROR]KeyModel::modifyAtIndex() Invalid index: 3"};
        QTest::newRow("replace list") << KeyStep([](KeyModel& m) { m.setKeyInfoList({}); }) << QStringList {"reset"};
        QTest::newRow("edit in place is silent")
            << KeyStep([](KeyModel& m) { m.keyInfoList()[0].x = 40; }) << QStringList {};
        QTest::newRow("set alignment") << KeyStep([](KeyModel& m) { QVERIFY(m.setData(m.index(2), false, 11)); })
                                       << QStringList {"changed 2 [11]"};
        QTest::newRow("unknown role") << KeyStep([](KeyModel& m) { QVERIFY(!m.setData(m.index(0), 1, 12)); })
                                      << QStringList {"log [ERROR]KeyModel::setData() Invalid role name: 12"};
    }

    void keyNotifications()
    {
        QFETCH(KeyStep, step);
        QFETCH(QStringList, events);
        KeyModel model;
        threeKeys(model);
        QCOMPARE(eventsOf(model, step), events);
    }

    void keyFieldsAndRoles()
    {
        const KeyModel::KeyInfo fresh;
        QCOMPARE(fresh.id, -1);
        QCOMPARE(fresh.x, -1);
        QCOMPARE(fresh.stype, -1);
        QVERIFY(fresh.remapName.isEmpty());
        QVERIFY(fresh.alignLeft);

        KeyModel model;
        threeKeys(model);
        QVERIFY(QMetaObject::invokeMethod(&model, "modifyAtIndex", Q_ARG(int, 2), Q_ARG(QString, "DPI+"),
                                          Q_ARG(QString, "dpi.svg"), Q_ARG(int, 0)));
        QCOMPARE(model.data(model.index(0), 0), QVariant(1));
        QCOMPARE(model.data(model.index(0), 2), QVariant(2));
        QCOMPARE(model.data(model.index(0), 7), QVariant(QStringLiteral("DPI+")));
        QCOMPARE(model.data(model.index(0), 8), QVariant(QStringLiteral("dpi.svg")));
        QCOMPARE(model.keyInfoList().at(0).name, QStringLiteral("Left"));

        const QStringList order = {"id",  "layoutID",  "type",     "stype", "code", "name",
                                   "img", "remapName", "remapImg", "x",     "y",    "alignLeft"};
        for (int role = 0; role < order.size(); ++role)
            QCOMPARE(QString::fromLatin1(model.roleNames().value(role)), order.at(role));
    }

    void charLookup()
    {
        CharModel model;
        model.setCharInfoList({{"a", "A", "", 1, 0, 4, 0, "a.svg", ""}, {"copy", "Copy", "", 2, 1, 6, 1, "", "tip"}});

        // Arguments in the order type, code, stype.
        QCOMPARE(model.getSelectedCharInfo(2, 6, 1).keyword, QStringLiteral("copy"));
        const CharModel::CharInfo missing = model.getSelectedCharInfo(2, 1, 6);
        QVERIFY(missing.keyword.isEmpty() && missing.tip.isEmpty());
        QCOMPARE(missing.type, -1);
        QCOMPARE(missing.code, -1);
        QCOMPARE(missing.modifierCode, -1);

        int rows = 0;
        QVERIFY(QMetaObject::invokeMethod(&model, "rowCount", Q_RETURN_ARG(int, rows)));
        QCOMPARE(rows, 2);
        QCOMPARE(model.data(model.index(1), 8), QVariant(QStringLiteral("tip")));
        QCOMPARE(eventsOf<CharModel>(model, [](CharModel& m) { m.setData(m.index(0), 7, 6); }),
                 QStringList {"changed 0 [6]"});
        QCOMPARE(model.getSelectedCharInfo(1, 4, 0).modifierCode, 7);
    }

    void hlanNotifications_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<HLanStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("add") << 2 << HLanStep([](HLanDeviceModel& m) { m.addDevice(computer("c", 2)); })
                             << QStringList {"inserted 2-2"};
        QTest::newRow("swap") << 3 << HLanStep([](HLanDeviceModel& m) { QVERIFY(m.swapDevices(0, 2)); })
                              << QStringList {"reset"};
        QTest::newRow("swap with itself")
            << 3 << HLanStep([](HLanDeviceModel& m) { QVERIFY(!m.swapDevices(1, 1)); }) << QStringList {};
        QTest::newRow("swap past end") << 3 << HLanStep([](HLanDeviceModel& m) { QVERIFY(!m.swapDevices(0, 3)); })
                                       << QStringList {};
        QTest::newRow("clear") << 3 << HLanStep([](HLanDeviceModel& m) { m.clearDevices(); })
                               << QStringList {"removed 0-2"};
        QTest::newRow("clear empty") << 0 << HLanStep([](HLanDeviceModel& m) { m.clearDevices(); }) << QStringList {};
        QTest::newRow("no setData") << 3
                                    << HLanStep([](HLanDeviceModel& m) { QVERIFY(!m.setData(m.index(0), "x", 257)); })
                                    << QStringList {};
    }

    void hlanNotifications()
    {
        QFETCH(int, rows);
        QFETCH(HLanStep, step);
        QFETCH(QStringList, events);
        HLanDeviceModel model;
        for (int slot = 0; slot < rows; ++slot)
            model.addDevice(computer(QStringLiteral("pc-%1").arg(slot), slot));
        QCOMPARE(eventsOf(model, step), events);
    }

    void hlanRoles()
    {
        HLanDeviceModel model;
        model.addDevice(computer("desk", 0));
        model.addDevice(computer("laptop", 1));
        model.swapDevices(0, 1);

        QCOMPARE(model.deviceCount(), 2);
        QCOMPARE(model.data(model.index(0), HLanDeviceModel::DeviceNameRole), QVariant(QStringLiteral("laptop")));
        QCOMPARE(model.data(model.index(1), HLanDeviceModel::IsSelectRole), QVariant(true));
        QCOMPARE(model.data(model.index(1), HLanDeviceModel::IpAddressRole), QVariant(QStringLiteral("192.168.1.10")));
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(0), 263).isValid());
        QCOMPARE(model.roleNames().value(262), QByteArray("isSelect"));

        const QMetaEnum roles = QMetaEnum::fromType<HLanDeviceModel::DeviceRoles>();
        QCOMPARE(roles.keyToValue("DeviceStatusRole"), 261);
    }

    void passModelTester()
    {
        DpiModel dpi;
        KeyModel keys;
        CharModel chars;
        HLanDeviceModel computers;
        const QStringList failures = modelTesterFailures(&dpi,
                                                         [&] {
                                                             threeLevels(dpi);
                                                             dpi.deleteAtIndex(1);
                                                             dpi.setData(dpi.index(0), 1000, 1);
                                                             dpi.setDpiInfoList({});
                                                             dpi.append(400, 400, false);
                                                         })
            + modelTesterFailures(&keys,
                                  [&] {
                                      threeKeys(keys);
                                      keys.modifyAtIndex(1, "A", "a.svg", 2);
                                      keys.setData(keys.index(1), 50, 10);
                                      keys.setKeyInfoList({});
                                  })
            + modelTesterFailures(&chars,
                                  [&] {
                                      chars.setCharInfoList({{}, {}});
                                      chars.setData(chars.index(1), "k", 0);
                                      chars.setCharInfoList({});
                                  })
            + modelTesterFailures(&computers, [&] {
                                         computers.clearDevices();
                                         computers.addDevice(computer("a", 0));
                                         computers.addDevice(computer("b", 1));
                                         computers.swapDevices(0, 1);
                                         computers.clearDevices();
                                     });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestMouseModels)
#include "tst_mousemodels.moc"
