#include "TestMain.h"

#include "shell/SafeName.h"

class TestSafeName : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "Default" << true;
        QTest::newRow("blanks and dots inside") << "My profile v1.2" << true;
        QTest::newRow("chinese") << QString::fromUtf8("\xE9\x85\x8D\xE7\xBD\xAE") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("climbing") << "../../etc" << false;
        QTest::newRow("newline") << "a\nb" << false;
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafePathName(name), safe);
    }

    void containment_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("child") << "/base/configs/Mouse/Default.json" << true;
        QTest::newRow("folder itself") << "/base/configs" << false;
        QTest::newRow("climbs out") << "/base/configs/../config.json" << false;
        QTest::newRow("sibling with same prefix") << "/base/configs2/x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void containment()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QCOMPARE(isInsideFolder(path, "/base/configs"), inside);
    }
};

TAVIX_TEST_MAIN(TestSafeName)
#include "tst_safename.moc"
