#include "TestMain.h"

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
                                                          << "TX-K7 Pro"
                                                          << "TX-K7 Pro";
        QTest::newRow("regional name") << "1"
                                       << "TX-K7 Pro"
                                       << "Orvel Kestrel Pro";
        QTest::newRow("prefix of a regional name") << "1"
                                                   << "TX-K7 Pro X"
                                                   << "TX-K7 Pro X";
        QTest::newRow("regional names are case-sensitive") << "1"
                                                           << "tx-k7 pro"
                                                           << "tx-k7 pro";
        QTest::newRow("unknown name") << "1"
                                      << "Orvel M1"
                                      << "Orvel M1";
        QTest::newRow("edition word") << "0"
                                      << "X MASTER" << QString::fromUtf8("X 大师版");
        QTest::newRow("edition word in the middle") << "1"
                                                    << "K9 MASTER Pro" << QString::fromUtf8("K9 大师版 Pro");
        QTest::newRow("edition word in lower case") << "0"
                                                    << "master"
                                                    << "master";
        QTest::newRow("five-key edition") << "0"
                                          << "TX-M5 5K" << QString::fromUtf8("TX-M5 五键版");
        QTest::newRow("three-key edition, master") << "1"
                                                   << "TX-M5 3K MASTER" << QString::fromUtf8("TX-M5 三键版 大师版");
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
};

TAVIX_TEST_MAIN(TestNameMapping)
#include "tst_namemapping.moc"
