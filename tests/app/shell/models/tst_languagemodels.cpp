#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "shell/models/LanguageModel.h"
#include "shell/models/LightModeModel.h"

using LanguageStep = ModelStep<LanguageModel>;
using LightStep = ModelStep<LightModeModel>;
Q_DECLARE_METATYPE(LanguageStep)
Q_DECLARE_METATYPE(LightStep)

namespace {

LanguageModel::LanguageInfo language(const QString& name, const QString& code, bool checked = false)
{
    return {true, name, checked, QLocale(code)};
}

void threeLanguages(LanguageModel& model)
{
    model.append(language("中文(简体)", "zh_CN"));
    model.append(language("English(United States)", "en_US"));
    model.append(language("中文(繁体)", "zh_TW"));
}

QStringList names(const LanguageModel& model)
{
    QStringList result;
    for (const LanguageModel::LanguageInfo& info : model.rows())
        result << info.lang;
    return result;
}

} // namespace

class TestLanguageModels : public QObject
{
    Q_OBJECT

private slots:
    void languageNotifications_data()
    {
        QTest::addColumn<LanguageStep>("step");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("rows");

        const QStringList three = {"中文(简体)", "English(United States)", "中文(繁体)"};
        QTest::newRow("append is a reset")
            << LanguageStep([](LanguageModel& m) { m.append(language("한국어", "ko_KR")); }) << QStringList {"reset"}
            << three + QStringList {"한국어"};
        QTest::newRow("replace a row") << LanguageStep([](LanguageModel& m) {
            m.replace(1, language("English", "en_US", true));
        }) << QStringList {"removed 1-1", "inserted 1-1"}
                                       << QStringList {"中文(简体)", "English", "中文(繁体)"};
        QTest::newRow("replace at count appends")
            << LanguageStep([](LanguageModel& m) { m.replace(3, language("日本語", "ja_JP")); })
            << QStringList {"inserted 3-3"} << three + QStringList {"日本語"};
        QTest::newRow("replace past count")
            << LanguageStep([](LanguageModel& m) { m.replace(4, language("日本語", "ja_JP")); }) << QStringList {}
            << three;
        QTest::newRow("insert") << LanguageStep([](LanguageModel& m) { m.insert(0, true, "x", false, QLocale()); })
                                << QStringList {"inserted 0-0"} << QStringList {"x"} + three;
        QTest::newRow("remove at count") << LanguageStep([](LanguageModel& m) { m.remove(3); }) << QStringList {}
                                         << three;
        QTest::newRow("removeRows") << LanguageStep([](LanguageModel& m) { QVERIFY(m.removeRows(0, 2)); })
                                    << QStringList {"removed 0-1"} << QStringList {"中文(繁体)"};
        QTest::newRow("removeRows past end")
            << LanguageStep([](LanguageModel& m) { QVERIFY(!m.removeRows(2, 2)); }) << QStringList {} << three;
        QTest::newRow("insertRows") << LanguageStep([](LanguageModel& m) { QVERIFY(m.insertRows(3, 2)); })
                                    << QStringList {"inserted 3-4"} << three + QStringList {"", ""};
        QTest::newRow("insertRows of none")
            << LanguageStep([](LanguageModel& m) { QVERIFY(!m.insertRows(0, 0)); }) << QStringList {} << three;
        QTest::newRow("check a row") << LanguageStep([](LanguageModel& m) { QVERIFY(m.setData(m.index(2), true, 2)); })
                                     << QStringList {"changed 2 [2]"} << three;
        QTest::newRow("same value is refused")
            << LanguageStep([](LanguageModel& m) { QVERIFY(!m.setData(m.index(2), false, 2)); }) << QStringList {}
            << three;
        QTest::newRow("unknown role is refused")
            << LanguageStep([](LanguageModel& m) { QVERIFY(!m.setData(m.index(0), "x", 3)); }) << QStringList {}
            << three;
    }

    void languageNotifications()
    {
        QFETCH(LanguageStep, step);
        QFETCH(QStringList, events);
        QFETCH(QStringList, rows);
        LanguageModel model;
        threeLanguages(model);
        QCOMPARE(eventsOf(model, step), events);
        QCOMPARE(names(model), rows);
    }

    void languageRowsAndFlags()
    {
        LanguageModel model;
        threeLanguages(model);
        model.insertRows(1, 1);
        const LanguageModel::LanguageInfo added = model.rows().at(1);
        QVERIFY(added.checkable);
        QVERIFY(!added.checked);
        QVERIFY(added.lang.isEmpty());

        QCOMPARE(model.data(model.index(0), 0), QVariant(true));
        QCOMPARE(model.data(model.index(0), 1), QVariant(QStringLiteral("中文(简体)")));
        QCOMPARE(model.rows().at(3).locale.name(), QStringLiteral("zh_TW"));
        QVERIFY(model.flags(model.index(0)).testFlag(Qt::ItemIsEditable));
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(model.hasChildren());
        QVERIFY(!model.hasChildren(model.index(0)));
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> {{0, "_checkable"}, {1, "_lang"}, {2, "_checked"}}));
    }

    // Nothing adds header texts, so every section is unknown.
    void languageHeaders()
    {
        LanguageModel model;
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
        QCOMPARE(
            eventsOf<LanguageModel>(model, [](LanguageModel& m) { QVERIFY(!m.setHeaderData(0, Qt::Horizontal, "x")); }),
            QStringList {});
    }

    void lightNotifications_data()
    {
        QTest::addColumn<LightStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("append") << LightStep([](LightModeModel& m) { m.append(9, "Wave", 1); })
                                << QStringList {"inserted 3-3"};
        QTest::newRow("delete") << LightStep([](LightModeModel& m) { QVERIFY(m.deleteAtIndex(0)); })
                                << QStringList {"removed 0-0"};
        QTest::newRow("delete past end") << LightStep([](LightModeModel& m) { QVERIFY(!m.deleteAtIndex(3)); })
                                         << QStringList {"log [ERROR]LightModeModel::deleteAtIndex() Invalid index: 3"};
        QTest::newRow("same list still resets") << LightStep([](LightModeModel& m) {
            QVector<LightModeModel::LightModeInfo> same;
            for (int row = 0; row < m.rowCount(); ++row)
                same << m.getLightModeInfo(row);
            m.setLightModeInfoList(same);
        }) << QStringList {"reset"};
        QTest::newRow("clear") << LightStep([](LightModeModel& m) { m.clear(); }) << QStringList {"reset"};
        QTest::newRow("set name") << LightStep([](LightModeModel& m) { QVERIFY(m.setData(m.index(1), "Glow", 1)); })
                                  << QStringList {"changed 1 [1]"};
        QTest::newRow("read past end") << LightStep([](LightModeModel& m) {
            QVERIFY(!m.data(m.index(4), 0).isValid());
        }) << QStringList {"log [ERROR]LightModeModel::data() Invalid index: -1"};
        QTest::newRow("row past end is silent") << LightStep([](LightModeModel& m) {
            const LightModeModel::LightModeInfo info = m.getLightModeInfo(5);
            QCOMPARE(info.id, -1);
            QVERIFY(info.name.isEmpty());
            QCOMPARE(info.type, -1);
        }) << QStringList {};
    }

    void lightNotifications()
    {
        QFETCH(LightStep, step);
        QFETCH(QStringList, events);
        LightModeModel model;
        model.setLightModeInfoList({{0, "Static", 0}, {1, "Breath", 1}, {2, "Neon", 1}});
        QCOMPARE(eventsOf(model, step), events);
    }

    void lightAppendFromQml()
    {
        LightModeModel model;
        QVERIFY(QMetaObject::invokeMethod(&model, "append", Q_ARG(int, 4), Q_ARG(QString, "Ripple"), Q_ARG(int, 1)));
        QCOMPARE(model.data(model.index(0), 2), QVariant(1));
        QCOMPARE(model.data(model.index(0), 1), QVariant(QStringLiteral("Ripple")));
    }

    void passModelTester()
    {
        LanguageModel languages;
        LightModeModel lights;
        const QStringList failures = modelTesterFailures(&languages,
                                                         [&] {
                                                             threeLanguages(languages);
                                                             languages.replace(1, language("E", "en_US", true));
                                                             languages.replace(3, language("J", "ja_JP"));
                                                             languages.insertRows(0, 2);
                                                             languages.removeRows(1, 3);
                                                             languages.setData(languages.index(0), true, 2);
                                                             languages.remove(0);
                                                         })
            + modelTesterFailures(&lights, [&] {
                                         lights.append(1, "a", 0);
                                         lights.append(2, "b", 1);
                                         lights.setLightModeInfoList({{3, "c", 1}});
                                         lights.deleteAtIndex(0);
                                         lights.clear();
                                     });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestLanguageModels)
#include "tst_languagemodels.moc"
