#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "keyremap/MacroInfoModel.h"

using InfoStep = ModelStep<MacroInfoModel>;
Q_DECLARE_METATYPE(InfoStep)

namespace {

void macrosWithIds(MacroInfoModel& model, const QVector<int>& ids)
{
    QVector<MacroInfoModel::MacroInfo> macros;
    for (const int id : ids)
        macros.append({id, QStringLiteral("m%1").arg(id), false});
    model.setMacroInfoList(macros);
}

void macrosNamed(MacroInfoModel& model, const QStringList& names)
{
    QVector<MacroInfoModel::MacroInfo> macros;
    for (int i = 0; i < names.size(); ++i)
        macros.append({i, names.at(i), false});
    model.setMacroInfoList(macros);
}

} // namespace

class TestMacroInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void firstAvailableId_data()
    {
        QTest::addColumn<QVector<int>>("ids");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("id");

        QTest::newRow("gap") << QVector<int> {0, 1, 3} << 50 << 2;
        QTest::newRow("empty list") << QVector<int> {} << 50 << 0;
        QTest::newRow("out of order") << QVector<int> {2, 0} << 50 << 1;
        QTest::newRow("all below the limit taken") << QVector<int> {0, 1, 2} << 3 << -1;
        QTest::newRow("limit 0") << QVector<int> {} << 0 << -1;
        QTest::newRow("negative limit") << QVector<int> {1} << -5 << -1;
    }

    void firstAvailableId()
    {
        QFETCH(QVector<int>, ids);
        QFETCH(int, limit);
        MacroInfoModel model;
        macrosWithIds(model, ids);
        QTEST(model.getFirstAvailableId(limit), "id");
    }

    void firstAvailableName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("name");

        QTest::newRow("gap") << QStringList {"Macro1", "Macro3"} << "Macro2";
        QTest::newRow("empty list") << QStringList {} << "Macro1";
        QTest::newRow("case matters") << QStringList {"macro1"} << "Macro1";
        QTest::newRow("typed names block nothing") << QStringList {"Macro01", "Fire", "Macro 1"} << "Macro1";
        QTest::newRow("past nine") << QStringList {"Macro1", "Macro2", "Macro3", "Macro4", "Macro5",
                                                   "Macro6", "Macro7", "Macro8", "Macro9"}
                                   << "Macro10";
    }

    void firstAvailableName()
    {
        QFETCH(QStringList, names);
        MacroInfoModel model;
        macrosNamed(model, names);
        QTEST(model.getFirstAvailableName(), "name");
    }

    // Rows keep their order; after a delete the row index and the id part.
    void rowsAndIdsPart()
    {
        MacroInfoModel model;
        macrosWithIds(model, {0, 1, 2});
        QVERIFY(model.deleteAtIndex(1));
        model.append(1, QStringLiteral("Fire"));

        QCOMPARE(model.getMacroInfoAtIndex(0).id, 0);
        QCOMPARE(model.getMacroInfoAtIndex(1).id, 2);
        QCOMPARE(model.getMacroInfoAtIndex(2).id, 1);
        QVERIFY(QMetaObject::invokeMethod(&model, "setItemSelected", Q_ARG(int, 2), Q_ARG(bool, true)));
        QVERIFY(model.getMacroInfoAtIndex(2).selected);
        QCOMPARE(model.data(model.index(2), 1), QVariant(QStringLiteral("Fire")));
        QCOMPARE(model.data(model.index(2), 2), QVariant(true));
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> {{0, "id"}, {1, "name"}, {2, "selected"}}));
    }

    void notifications_data()
    {
        QTest::addColumn<InfoStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("append") << InfoStep([](MacroInfoModel& m) { m.append(7, "Seven"); })
                                << QStringList {"inserted 3-3"};
        QTest::newRow("delete") << InfoStep([](MacroInfoModel& m) { QVERIFY(m.deleteAtIndex(0)); })
                                << QStringList {"removed 0-0"};
        QTest::newRow("rename") << InfoStep([](MacroInfoModel& m) { QVERIFY(m.setMacroName(1, "Jump")); })
                                << QStringList {"reset"};
        QTest::newRow("replace list") << InfoStep([](MacroInfoModel& m) { m.setMacroInfoList({}); })
                                      << QStringList {"reset"};
        QTest::newRow("deselect notifies each row") << InfoStep([](MacroInfoModel& m) { m.deselect(); })
                                                    << QStringList {"changed 0 [2]", "changed 1 [2]", "changed 2 [2]"};
        QTest::newRow("select") << InfoStep([](MacroInfoModel& m) { m.setItemSelected(1, true); })
                                << QStringList {"changed 1 [2]"};
        QTest::newRow("delete past end") << InfoStep([](MacroInfoModel& m) { QVERIFY(!m.deleteAtIndex(3)); })
                                         << QStringList {"log [ERROR]MacroInfoModel::deleteAtIndex() Invalid index: 3"};
        QTest::newRow("rename past end") << InfoStep([](MacroInfoModel& m) { QVERIFY(!m.setMacroName(-1, "x")); })
                                         << QStringList {"log [ERROR]MacroInfoModel::setMacroName() Invalid index: -1"};
        QTest::newRow("select past end") << InfoStep([](MacroInfoModel& m) {
            m.setItemSelected(5, true);
        }) << QStringList {"log [ERROR]MacroInfoModel::setItemSelected() Invalid index: 5"};
        QTest::newRow("row before the first") << InfoStep([](MacroInfoModel& m) {
            const MacroInfoModel::MacroInfo none = m.getMacroInfoAtIndex(-1);
            QCOMPARE(none.id, -1);
            QVERIFY(none.name.isEmpty());
            QVERIFY(!none.selected);
        }) << QStringList {"log [ERROR]MacroInfoModel::getMacroInfoAtIndex() Invalid index: -1"};
        QTest::newRow("unknown role") << InfoStep([](MacroInfoModel& m) { QVERIFY(!m.setData(m.index(0), 1, 3)); })
                                      << QStringList {"log [ERROR]MacroInfoModel::setData() Invalid role name: 3"};
        QTest::newRow("read unknown role")
            << InfoStep([](MacroInfoModel& m) { QVERIFY(!m.data(m.index(0), 3).isValid()); })
            << QStringList {"log [ERROR]MacroInfoModel::data() Invalid role name: 3"};
        QTest::newRow("read past end") << InfoStep([](MacroInfoModel& m) { QVERIFY(!m.data(m.index(3), 0).isValid()); })
                                       << QStringList {"log [ERROR]MacroInfoModel::data() Invalid index: -1"};
    }

    void notifications()
    {
        QFETCH(InfoStep, step);
        MacroInfoModel model;
        macrosWithIds(model, {0, 1, 2});
        QTEST(eventsOf(model, step), "events");
    }

    void passesTheModelTester()
    {
        MacroInfoModel model;
        const QStringList failures = modelTesterFailures(&model, [&] {
            model.append(0, "Macro1");
            model.append(1, "Macro2");
            model.setItemSelected(1, true);
            model.setMacroName(0, "Fire");
            model.deleteAtIndex(0);
            model.deselect();
            macrosWithIds(model, {4, 5});
            model.setMacroInfoList({});
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestMacroInfoModel)
#include "tst_macroinfomodel.moc"
