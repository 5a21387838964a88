#include "TestMain.h"
#include "TestPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

// The log file leaves warnings out, so a failure logged at that level never
// reaches the user's log: the program's own code logs none.
class TestLogLevels : public QObject
{
    Q_OBJECT

private slots:
    void noFailureOnTheDroppedLevel_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("program") << QStringLiteral("app");
        QTest::newRow("library") << QStringLiteral("device");
    }

    void noFailureOnTheDroppedLevel()
    {
        QFETCH(QString, folder);
        static const QRegularExpression warning(QStringLiteral("\\bq(C)?Warning\\s*\\("));
        QStringList found;
        QDirIterator files(TestPaths::source(folder), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        int scanned = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            ++scanned;
            QTextStream text(&file);
            for (int line = 1; !text.atEnd(); ++line) {
                if (text.readLine().contains(warning))
                    found.append(file.fileName() + QLatin1Char(':') + QString::number(line));
            }
        }
        QVERIFY(scanned > 0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

TAVIX_TEST_MAIN(TestLogLevels)
#include "tst_loglevels.moc"
