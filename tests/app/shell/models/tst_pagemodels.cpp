#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/OverviewModel.h"
#include "shell/models/ProductColorModel.h"
#include "shell/models/SoundEffectModel.h"
#include "shell/models/SubConfigModel.h"

#include <QPointer>

using SubConfigStep = ModelStep<SubConfigModel>;
Q_DECLARE_METATYPE(SubConfigStep)

class TestPageModels : public QObject
{
    Q_OBJECT

private slots:
    void productColors()
    {
        ProductColorModel model;
        QCOMPARE(
            eventsOf<ProductColorModel>(
                model,
                [](ProductColorModel& m) {
                    m.setProductColorInfoList({{1, "Black", "#111111", "#EEEEEE"}, {2, "White", "#FAFAFA", "#222222"}});
                }),
            QStringList {"reset"});

        QCOMPARE(model.getProductColorInfoAtId(2).colorName, QStringLiteral("White"));
        const ProductColorModel::ProductColorInfo missing = model.getProductColorInfoAtId(9);
        QCOMPARE(missing.id, -1);
        QVERIFY(missing.colorName.isEmpty());
        QCOMPARE(missing.rectColor, QStringLiteral("#000000"));
        QCOMPARE(missing.textColor, QStringLiteral("#FFFFFF"));

        QCOMPARE(model.data(model.index(0), 0), QVariant(1));
        QCOMPARE(model.data(model.index(1), 2), QVariant(QStringLiteral("#FAFAFA")));
        QCOMPARE(model.getProductColorInfoList().size(), 2);
        // No setData: nothing stored, nothing logged.
        QCOMPARE(eventsOf<ProductColorModel>(model,
                                             [](ProductColorModel& m) {
                                                 QVERIFY(!m.setData(m.index(0), "Red", 1));
                                                 QVERIFY(!m.data(m.index(0), 4).isValid());
                                             }),
                 QStringList {"log [ERROR]ProductColorModel::data() Invalid role name: 4"});
        QCOMPARE(model.data(model.index(0), 1), QVariant(QStringLiteral("Black")));
    }

    void overviewRows()
    {
        OverviewModel model;
        QCOMPARE(eventsOf<OverviewModel>(model,
                                         [](OverviewModel& m) {
                                             m.clearAll();
                                             m.append("Left", "Copy", "remap", "copy");
                                             m.append("DPI", "1600", "", "");
                                             QVERIFY(m.setData(m.index(1), "3200", 1));
                                             QVERIFY(!m.data(m.index(0), 4).isValid());
                                             m.clearAll();
                                         }),
                 (QStringList {"inserted 0-0", "inserted 1-1", "changed 1 [1]",
                               "log [ERROR]OverviewModel::data() Invalid role name: 4", "reset"}));

        model.append("Left", "Copy", "remap", "copy");
        QCOMPARE(model.data(model.index(0), 3), QVariant(QStringLiteral("copy")));
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant(QStringLiteral("Left")));
        const OverviewModel::CloudProfile blank;
        QVERIFY(blank.key.isEmpty() && blank.url.isEmpty());
    }

    void soundEffects()
    {
        QPointer<SoundEffectModel> model;
        {
            QObject manager;
            model = new SoundEffectModel(&manager);
            QVERIFY(QMetaObject::invokeMethod(model, "append", Q_ARG(int, 3), Q_ARG(QString, "Concert")));
            QCOMPARE(model->data(model->index(0), 0), QVariant(3));
            QCOMPARE(model->data(model->index(0), 1), QVariant(QStringLiteral("Concert")));
            QCOMPARE(eventsOf<SoundEffectModel>(*model,
                                                [](SoundEffectModel& m) {
                                                    QVERIFY(QMetaObject::invokeMethod(&m, "clear"));
                                                    m.clear();
                                                }),
                     QStringList {"reset"});
        }
        QVERIFY(!model);
    }

    void subConfigNotifications_data()
    {
        QTest::addColumn<SubConfigStep>("step");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("rows");

        // Rows: (M1, mouse), (K1, keyboard), (M1, mouse).
        QTest::newRow("update both rows of a device")
            << SubConfigStep([](SubConfigModel& m) { m.updateConfigInfo("M1", 1, 5, "Game"); })
            << QStringList {"changed 0 [2,3]", "changed 2 [2,3]"} << 3;
        QTest::newRow("same name, other type appends")
            << SubConfigStep([](SubConfigModel& m) { m.updateConfigInfo("M1", 0, 5, "Game"); })
            << QStringList {"inserted 3-3"} << 4;
        QTest::newRow("append does not look for the device")
            << SubConfigStep([](SubConfigModel& m) { m.append("K1", 0, 1, "Default"); }) << QStringList {"inserted 3-3"}
            << 4;
        QTest::newRow("delete") << SubConfigStep([](SubConfigModel& m) { m.deleteAtIndex(1); })
                                << QStringList {"removed 1-1"} << 2;
        QTest::newRow("delete at -1") << SubConfigStep([](SubConfigModel& m) { m.deleteAtIndex(-1); })
                                      << QStringList {"log [ERROR]SubConfigModel::deleteAtIndex() Invalid index: -1"}
                                      << 3;
        QTest::newRow("assign is a reset")
            << SubConfigStep([](SubConfigModel& m) { m = SubConfigModel(); }) << QStringList {"reset"} << 0;
        QTest::newRow("assign to itself") << SubConfigStep([](SubConfigModel& m) {
            SubConfigModel& self = m;
            m = self;
        }) << QStringList {} << 3;
        QTest::newRow("unknown role") << SubConfigStep([](SubConfigModel& m) { QVERIFY(!m.setData(m.index(0), 1, 4)); })
                                      << QStringList {"log [ERROR]SubConfigModel::setData() Invalid role name: 4"} << 3;
    }

    void subConfigNotifications()
    {
        QFETCH(SubConfigStep, step);
        QFETCH(QStringList, events);
        QFETCH(int, rows);
        SubConfigModel model;
        model.append("M1", 1, 0, "Default");
        model.append("K1", 0, 0, "Default");
        model.append("M1", 1, 0, "Default");
        QCOMPARE(eventsOf(model, step), events);
        QCOMPARE(model.rowCount(), rows);
    }

    void subConfigLookupAndCopy()
    {
        QObject owner;
        SubConfigModel model(&owner);
        QCOMPARE(model.getConfigInfo("M1", 1).configID, -1);
        const SubConfigModel::SubConfig empty = model.getConfigInfo("M1", 1);
        QVERIFY(empty.deviceName.isEmpty() && empty.configName.isEmpty());
        QCOMPARE(empty.deviceType, -1);

        model.append("M1", 1, 4, "Work");
        model.updateConfigInfo("M1", 1, 6, "Play");
        QCOMPARE(model.getConfigInfo("M1", 1).configName, QStringLiteral("Play"));
        QCOMPARE(model.data(model.index(0), 2), QVariant(6));

        const SubConfigModel copy(model);
        QCOMPARE(copy.parent(), &owner);
        QCOMPARE(copy.getConfigInfo("M1", 1).configID, 6);
        model.updateConfigInfo("M1", 1, 7, "Other");
        QCOMPARE(copy.getConfigInfo("M1", 1).configID, 6);
    }

    void passModelTester()
    {
        ProductColorModel colors;
        OverviewModel overview;
        SoundEffectModel effects;
        SubConfigModel bindings;
        const QStringList failures = modelTesterFailures(&colors,
                                                         [&] {
                                                             colors.setProductColorInfoList({{1, "a", "#000", "#fff"}});
                                                             colors.setProductColorInfoList({});
                                                         })
            + modelTesterFailures(&overview,
                                  [&] {
                                      overview.append("a", "b", "c", "d");
                                      overview.append("e", "f", "g", "h");
                                      overview.clearAll();
                                  })
            + modelTesterFailures(&effects,
                                  [&] {
                                      effects.append(1, "a");
                                      effects.clear();
                                  })
            + modelTesterFailures(&bindings, [&] {
                                         bindings.append("M1", 1, 0, "a");
                                         bindings.updateConfigInfo("M1", 1, 2, "b");
                                         bindings.updateConfigInfo("K1", 0, 2, "b");
                                         bindings.deleteAtIndex(0);
                                         bindings = SubConfigModel();
                                     });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestPageModels)
#include "tst_pagemodels.moc"
