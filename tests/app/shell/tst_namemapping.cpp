#include "TestMain.h"

#include "core/ModelData.h"
#include "shell/NameMapping.h"

class TestNameMapping : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        QTest::newRow("regional name outside its region") << "0"
                                                          << "Korrin K87"
                                                          << "Korrin K87";
        QTest::newRow("regional name") << "1"
                                       << "Korrin K87"
                                       << "Orvel K87";
        QTest::newRow("prefix of a regional name") << "1"
                                                   << "Korrin K87 Pro"
                                                   << "Korrin K87 Pro";
        QTest::newRow("regional names are case-sensitive") << "1"
                                                           << "korrin k87"
                                                           << "korrin k87";
        QTest::newRow("unknown name") << "1"
                                      << "Oskel X1"
                                      << "Oskel X1";
        QTest::newRow("edition word") << "0"
                                      << "X MASTER" << QString::fromUtf8("X 大师版");
        QTest::newRow("edition word in the middle") << "1"
                                                    << "K9 MASTER Pro" << QString::fromUtf8("K9 大师版 Pro");
        QTest::newRow("edition word in lower case") << "0"
                                                    << "master"
                                                    << "master";
        QTest::newRow("five-key edition") << "0"
                                          << "Pellix P5" << QString::fromUtf8("Pellix P 五键版");
        QTest::newRow("three-key edition, master")
            << "1"
            << "Pellix P3 Pro MASTER" << QString::fromUtf8("Pellix P 三键版 Pro 大师版");
        QTest::newRow("empty") << "1"
                               << ""
                               << "";
    }

    void displayName()
    {
        QFETCH(QString, region);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(NameMapping(region).GetName(name), shown);
    }

    // Names the catalogue does not have would never be shown otherwise.
    void tablesNameCatalogueModels()
    {
        QStringList catalogue;
        for (const auto& entry : ModelData::mainGroup() + ModelData::cafeGroup())
            catalogue.append(entry.name);
        for (const QString& name : ModelData::regionalModelNames().keys())
            QVERIFY2(catalogue.contains(name), qPrintable(name));
        for (const auto& [part, shown] : ModelData::displayNameReplacements().mid(1))
            QVERIFY2(catalogue.contains(part), qPrintable(part));
    }
};

TAVIX_TEST_MAIN(TestNameMapping)
#include "tst_namemapping.moc"
