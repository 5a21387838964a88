#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/TrayMenuModel.h"

class TestTrayMenuModel : public QObject
{
    Q_OBJECT

private:
    static TrayMenuModel::MenuItem device(const QString& name)
    {
        TrayMenuModel::MenuItem item;
        item.group = "1";
        item.name = name;
        return item;
    }

    static QStringList names(const TrayMenuModel& model)
    {
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row)
            found << model.item(row).name;
        return found;
    }

    static QList<bool> switches(const TrayMenuModel& model)
    {
        QList<bool> found;
        for (int row = 0; row < model.rowCount(); ++row)
            found << model.item(row).isActive;
        return found;
    }

private slots:
    void rowsGoBelowTheFirstAction()
    {
        TrayMenuModel model;
        model.insertItemAt1(device("first while empty"));
        model.clear();
        model.addItem("0", 0, "", "Open", "", "", 0, "", false);
        for (const char* name : {"C", "B", "A"})
            model.insertItemAt1(device(name));
        model.addItem("0", 3, "", "Quit", "", "", 0, "", false);
        QCOMPARE(names(model), (QStringList {"Open", "A", "B", "C", "Quit"}));

        const QModelIndex open = model.index(0, 0);
        QCOMPARE(model.roleNames().value(TrayMenuModel::IsActiveRole), QByteArray("isActive"));
        QCOMPARE(model.data(open, Qt::UserRole + 4).toString(), QStringLiteral("Open"));
        QVERIFY(!model.data(open, Qt::UserRole + 10).isValid());
        QVERIFY(!model.setData(open, "Renamed", Qt::UserRole + 4));
    }

    void switches()
    {
        TrayMenuModel model;
        model.addItem("0", 0, "", "Open", "", "", 0, "", false);
        for (const char* name : {"B", "A"})
            model.insertItemAt1(device(name));

        QCOMPARE(eventsOf<TrayMenuModel>(model, [](TrayMenuModel& m) { m.updateActiveStates(2, true); }),
                 QStringList {"reset"});
        QCOMPARE(switches(model), (QList<bool> {false, false, true}));
        model.updateActiveStates(2, false);
        QCOMPARE(switches(model), (QList<bool> {false, false, false}));

        QCOMPARE(eventsOf<TrayMenuModel>(model, [](TrayMenuModel& m) { m.updateActiveState(1, true); }),
                 QStringList {"changed 1 [265]"});
        QCOMPARE(eventsOf<TrayMenuModel>(model, [](TrayMenuModel& m) { m.updateActiveState(1, true); }),
                 QStringList {});
        QCOMPARE(eventsOf<TrayMenuModel>(model, [](TrayMenuModel& m) { m.updateActiveState(9, true); }),
                 QStringList {});

        QCOMPARE(eventsOf<TrayMenuModel>(model, [](TrayMenuModel& m) { m.setActiveDeviceByName("B"); }),
                 (QStringList {"reset", "changed 0-2 [265]"}));
        QCOMPARE(switches(model), (QList<bool> {false, false, true}));
    }

    void passesTheModelTester()
    {
        TrayMenuModel model;
        const QStringList failures = modelTesterFailures(&model, [&] {
            model.addItem("0", 0, "", "Open", "", "", 0, "", false);
            model.insertItemAt1(device("A"));
            model.updateActiveStates(1, true);
            model.removeItem(0);
            model.removeItem(5);
            model.clear();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestTrayMenuModel)
#include "tst_traymenumodel.moc"
