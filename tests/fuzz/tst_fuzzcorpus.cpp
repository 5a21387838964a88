#include "TestMain.h"
#include "TestPaths.h"

#include "FuzzTargets.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

const QString Corpus = TestPaths::source(QStringLiteral("tests/fuzz/corpus"));
const QString Regressions = TestPaths::source(QStringLiteral("tests/fuzz/regressions"));

QStringList filesOf(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

} // namespace

// The fuzz targets' seed corpus and every input a fuzzer ever found fault
// with, replayed through the same entries in the normal build: an input that
// crashes or reads past a buffer again fails here.
class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        int argc = 0;
        Fuzz::setUp(argc, nullptr);
    }

    void cleanupTestCase() { Fuzz::closeOpened(); }

    void replay_data()
    {
        QTest::addColumn<QString>("target");
        for (const Fuzz::Target& target : Fuzz::targets())
            QTest::newRow(target.name) << QString::fromLatin1(target.name);
    }

    void replay()
    {
        QFETCH(QString, target);
        const Fuzz::Target* entry = Fuzz::find(target);
        QVERIFY(entry);
        const QStringList seeds = filesOf(Corpus + QLatin1Char('/') + target);
        QVERIFY2(!seeds.isEmpty(), "every target has a seed corpus");
        for (const QString& path : seeds + filesOf(Regressions + QLatin1Char('/') + target)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            entry->run(file.readAll());
        }
    }

    // A folder without a target would be replayed by nothing.
    void everyFolderHasItsTarget()
    {
        for (const QString& root : {Corpus, Regressions}) {
            for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QVERIFY2(Fuzz::find(name), qPrintable(root + QLatin1Char('/') + name));
        }
    }
};

TAVIX_TEST_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
