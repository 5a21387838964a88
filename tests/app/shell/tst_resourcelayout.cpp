#include "TestMain.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

// The build puts the files the home page reads at rest into a resource of
// their own, ahead of the others; the program still sees one tree.
class tst_ResourceLayout : public QObject
{
    Q_OBJECT

private slots:
    // A renamed or removed file would leave the list naming nothing.
    void everyListedFileIsInTheProgram()
    {
        QFile list(TestPaths::source(QStringLiteral("resource/at-rest.txt")));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream lines(&list);
        int listed = 0;
        while (!lines.atEnd()) {
            const QString path = lines.readLine().trimmed();
            if (path.isEmpty() || path.startsWith(QLatin1Char('#')))
                continue;
            ++listed;
            QVERIFY2(QFile::exists(QStringLiteral(":/") + path), qPrintable(path));
        }
        QVERIFY(listed > 0);
    }

    // Folders split between the two resources list every file of both.
    void splitFoldersListAllTheirFiles_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("faces") << QStringLiteral("Font");
        QTest::newRow("logos") << QStringLiteral("Image/Log");
        QTest::newRow("profiles") << QStringLiteral("DeviceProfile");
    }

    void splitFoldersListAllTheirFiles()
    {
        QFETCH(QString, folder);
        const QStringList checkout = QDir(TestPaths::source(QStringLiteral("resource/") + folder))
                                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(!checkout.isEmpty());
        QCOMPARE(QDir(QStringLiteral(":/") + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), checkout);
    }
};

TAVIX_TEST_MAIN(tst_ResourceLayout)
#include "tst_resourcelayout.moc"
