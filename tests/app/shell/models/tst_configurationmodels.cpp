#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/AppModel.h"
#include "shell/models/CloudProfileModel.h"
#include "shell/models/ConfigureModel.h"
#include "shell/models/GameAppConfigModel.h"

using ConfigureStep = ModelStep<ConfigureModel>;
using GameAppStep = ModelStep<GameAppConfigModel>;
Q_DECLARE_METATYPE(ConfigureStep)
Q_DECLARE_METATYPE(GameAppStep)

namespace {

SubConfigModel* bindings(const QString& device)
{
    auto* model = new SubConfigModel;
    model->append(device, 1, 2, QStringLiteral("Office"));
    return model;
}

void threeApps(AppModel& model, QVector<QPointer<SubConfigModel>>& held)
{
    for (const char* name : {"game", "editor", "browser"}) {
        held << bindings(QString::fromLatin1(name));
        model.append(QString::fromLatin1(name), QStringLiteral("iVBORw0KGgo="), QStringLiteral("/usr/bin/x"),
                     QString::fromLatin1(name), held.last());
    }
}

} // namespace

class TestConfigurationModels : public QObject
{
    Q_OBJECT

private slots:
    void configureNotifications_data()
    {
        QTest::addColumn<ConfigureStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("add") << ConfigureStep([](ConfigureModel& m) { m.addItem(7, "Work", 1); })
                             << QStringList {"inserted 2-2"};
        QTest::newRow("remove") << ConfigureStep([](ConfigureModel& m) { m.removeItem(0); })
                                << QStringList {"removed 0-0"};
        QTest::newRow("remove past end") << ConfigureStep([](ConfigureModel& m) { m.removeItem(2); }) << QStringList {};
        // The id is set before the name.
        QTest::newRow("update") << ConfigureStep([](ConfigureModel& m) { m.updateItem(0, 9, "Renamed"); })
                                << QStringList {"changed 0 [258]", "changed 0 [257]"};
        QTest::newRow("update past end") << ConfigureStep([](ConfigureModel& m) { m.updateItem(-1, 9, "x"); })
                                         << QStringList {};
        QTest::newRow("pairs are no rows")
            << ConfigureStep([](ConfigureModel& m) { m.addMixedConfig(1, 2); }) << QStringList {};
        QTest::newRow("clear") << ConfigureStep([](ConfigureModel& m) { m.clear(); }) << QStringList {"reset"};
        QTest::newRow("pair roles cannot be set")
            << ConfigureStep([](ConfigureModel& m) { QVERIFY(!m.setData(m.index(0), 5, 260)); }) << QStringList {};
    }

    void configureNotifications()
    {
        QFETCH(ConfigureStep, step);
        QFETCH(QStringList, events);
        ConfigureModel model;
        model.addItem(1, QStringLiteral("Default"), 0);
        model.addItem(2, QStringLiteral("Game"), 1);
        QCOMPARE(eventsOf(model, step), events);
    }

    void configureRoles()
    {
        ConfigureModel model;
        QVERIFY(QMetaObject::invokeMethod(&model, "addItem", Q_ARG(int, 4), Q_ARG(QString, "Default"), Q_ARG(int, 2)));
        model.addMixedConfig(3, 5);
        QCOMPARE(model.data(model.index(0), 257), QVariant(QStringLiteral("Default")));
        QCOMPARE(model.data(model.index(0), 258), QVariant(4));
        QCOMPARE(model.data(model.index(0), 259), QVariant(2));
        QVERIFY(!model.data(model.index(0), 260).isValid());
        QVERIFY(!model.data(model.index(0), 261).isValid());
        QCOMPARE(model.roleNames().value(261), QByteArray("keyboardConfigId"));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.mixedConfigs().size(), 1);
    }

    void appRowsOwnTheirBindings()
    {
        QVector<QPointer<SubConfigModel>> held;
        {
            AppModel model;
            threeApps(model, held);
            QCOMPARE(model.subConfigModelAtIndex(1), held.at(1).data());
            QCOMPARE(model.data(model.index(2), 4).value<SubConfigModel*>(), held.at(2).data());
            QCOMPARE(model.data(model.index(2), 4).value<QObject*>(), held.at(2).data());
            QVERIFY(!model.subConfigModelAtIndex(3));

            QCOMPARE(eventsOf<AppModel>(model, [](AppModel& m) { m.removeAtIndex(1); }), QStringList {"removed 1-1"});
            QVERIFY(!held.at(1));
            QVERIFY(held.at(0) && held.at(2));

            QCOMPARE(eventsOf<AppModel>(model, [](AppModel& m) { m.removeAtIndex(5); }),
                     QStringList {"log [ERROR]AppModel::removeAtIndex() Invalid index: 5"});
        }
        // The rest went with the model.
        QVERIFY(!held.at(0) && !held.at(2));
    }

    // Cleared rows' bindings stay usable until control returns to the event
    // loop, then go.
    void appClearFreesBindingsLater()
    {
        AppModel model;
        QVector<QPointer<SubConfigModel>> held;
        threeApps(model, held);

        QCOMPARE(eventsOf<AppModel>(model, [](AppModel& m) { m.clear(); }), QStringList {"reset"});
        QCOMPARE(held.at(0)->rowCount(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<SubConfigModel>& binding : held)
            QVERIFY(!binding);

        QCOMPARE(eventsOf<AppModel>(model, [](AppModel& m) { m.clear(); }), QStringList {});
    }

    void appSharedBindingIsFreedOnce()
    {
        QPointer<SubConfigModel> shared = bindings(QStringLiteral("M1"));
        {
            AppModel model;
            model.append("a", "", "", "", shared);
            model.append("b", "", "", "", shared);
            model.removeAtIndex(0);
            QVERIFY(!shared);
            QVERIFY(!model.subConfigModelAtIndex(0));
            QVERIFY(!model.data(model.index(0), 4).value<QObject*>());
        }
        // Reaching here without a double free is the point.
    }

    void appFields()
    {
        AppModel model;
        model.append("a", "icon", "/bin/a", "A", nullptr);
        QCOMPARE(eventsOf<AppModel>(model,
                                    [](AppModel& m) {
                                        QVERIFY(m.setData(m.index(0), "B", 3));
                                        QVERIFY(!m.setData(m.index(0), QVariant(), 4));
                                        QVERIFY(!m.data(m.index(0), 5).isValid());
                                    }),
                 (QStringList {"changed 0 [3]", "log [ERROR]AppModel::setData() Invalid role name: 4",
                               "log [ERROR]AppModel::data() Invalid role name: 5"}));
        QCOMPARE(model.data(model.index(0), 3), QVariant(QStringLiteral("B")));
        QCOMPARE(model.roleNames().value(4), QByteArray("config"));
    }

    void cloudProfiles()
    {
        CloudProfileModel model;
        model.append(42, "M1", "Daily", "2026-01-02", "/cloud/42.json");
        model.append(43, "K2", "Match", "2026-01-03", "/cloud/43.json");

        QCOMPARE(model.data(model.index(0), 0), QVariant(42));
        QCOMPARE(model.data(model.index(1), 4), QVariant(QStringLiteral("/cloud/43.json")));
        QVERIFY(!model.data(model.index(1), 5).isValid());
        QCOMPARE(eventsOf<CloudProfileModel>(model,
                                             [](CloudProfileModel& m) {
                                                 QVERIFY(m.setData(m.index(1), "99", 0));
                                                 QVERIFY(!m.setData(m.index(1), "x", 5));
                                                 m.removeAtIndex(2);
                                                 m.removeAtIndex(0);
                                                 m.clearAll();
                                                 m.clearAll();
                                             }),
                 (QStringList {"changed 1 [0]", "log [ERROR]CloudProfileModel::removeAtIndex() Invalid index: 2",
                               "removed 0-0", "reset"}));
    }

    void gameAppNotifications_data()
    {
        QTest::addColumn<GameAppStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("add") << GameAppStep([](GameAppConfigModel& m) {
            m.addGameAppConfig("c", "", "/c", false, -1, -1, "");
        }) << QStringList {"inserted 2-2"};
        QTest::newRow("update") << GameAppStep([](GameAppConfigModel& m) {
            m.updateGameAppConfig(1, true, 3, 4, "Keys");
        }) << QStringList {"changed 1 [259,260,261,263]"};
        QTest::newRow("update past end") << GameAppStep([](GameAppConfigModel& m) {
            m.updateGameAppConfig(5, true, 3, 4, "Keys");
        }) << QStringList {};
        QTest::newRow("remove") << GameAppStep([](GameAppConfigModel& m) { m.removeGameAppConfig(0); })
                                << QStringList {"removed 0-0"};
        QTest::newRow("remove past end") << GameAppStep([](GameAppConfigModel& m) { m.removeGameAppConfig(2); })
                                         << QStringList {};
        QTest::newRow("clear") << GameAppStep([](GameAppConfigModel& m) { m.clear(); }) << QStringList {"reset"};
        QTest::newRow("no setData") << GameAppStep([](GameAppConfigModel& m) {
            QVERIFY(!m.setData(m.index(0), "x", 257));
        }) << QStringList {};
    }

    void gameAppNotifications()
    {
        QFETCH(GameAppStep, step);
        QFETCH(QStringList, events);
        GameAppConfigModel model;
        model.addGameAppConfig("a", "a.png", "/a", false, -1, -1, "");
        model.addGameAppConfig("b", "b.png", "/b", true, 1, 2, "K");
        QCOMPARE(eventsOf(model, step), events);
    }

    void gameAppRoles()
    {
        GameAppConfigModel model;
        model.addGameAppConfig("a", "a.png", "/a", true, 5, 6, "Keys");
        const QList<QVariant> expected = {"a", "a.png", 5, 6, true, "/a", "Keys"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(model.data(model.index(0), 257 + i), expected.at(i));
        QCOMPARE(model.roleNames().value(263), QByteArray("keyboardName"));
    }

    void passModelTester()
    {
        ConfigureModel configs;
        AppModel apps;
        CloudProfileModel profiles;
        GameAppConfigModel games;
        QVector<QPointer<SubConfigModel>> held;
        const QStringList failures = modelTesterFailures(&configs,
                                                         [&] {
                                                             configs.addItem(1, "a", 0);
                                                             configs.addItem(2, "b", 0);
                                                             configs.updateItem(1, 3, "c");
                                                             configs.removeItem(0);
                                                             configs.clear();
                                                         })
            + modelTesterFailures(&apps,
                                  [&] {
                                      threeApps(apps, held);
                                      apps.setData(apps.index(0), "x", 0);
                                      apps.removeAtIndex(1);
                                      apps.clear();
                                  })
            + modelTesterFailures(&profiles,
                                  [&] {
                                      profiles.append(1, "a", "b", "c", "d");
                                      profiles.removeAtIndex(0);
                                      profiles.append(2, "a", "b", "c", "d");
                                      profiles.clearAll();
                                  })
            + modelTesterFailures(&games, [&] {
                                         games.addGameAppConfig("a", "", "", false, 0, 0, "");
                                         games.updateGameAppConfig(0, true, 1, 1, "k");
                                         games.removeGameAppConfig(0);
                                         games.clear();
                                     });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestConfigurationModels)
#include "tst_configurationmodels.moc"
