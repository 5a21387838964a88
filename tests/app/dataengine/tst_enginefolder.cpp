#include "TestMain.h"
#include "TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// The data engine stands below the program's other folders: they include
// it, it includes none of them (only the device library), so no circle of
// folders runs through it.
class TestEngineFolder : public QObject
{
    Q_OBJECT

private slots:
    void includesNoOtherFolderOfTheProgram()
    {
        const QDir app(TestPaths::source(QStringLiteral("app")));
        const QStringList folders = app.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(folders.contains(QStringLiteral("dataengine")));
        const QRegularExpression include(QStringLiteral("^#include \"([^/\"]+)/"), QRegularExpression::MultilineOption);
        QStringList found;
        QDirIterator sources(app.filePath(QStringLiteral("dataengine")), {"*.h", "*.cpp"}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (auto match = include.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
                const QString folder = match.next().captured(1);
                if (folders.contains(folder) && folder != QLatin1String("dataengine"))
                    found << QStringLiteral("%1 includes %2/").arg(app.relativeFilePath(file.fileName()), folder);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }
};

TAVIX_TEST_MAIN(TestEngineFolder)
#include "tst_enginefolder.moc"
