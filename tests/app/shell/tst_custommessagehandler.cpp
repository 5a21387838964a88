#include "ChildProcess.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "shell/CustomMessageHandler.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

namespace {

const QRegularExpression kLine(QStringLiteral(
    "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (Debug|Info|Critical|Fatal): (.*) \\(:0, \\)$"));

QStringList logLines()
{
    QFile file(CustomMessageHandler::logFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int childMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qstrcmp(argv[2], "fatal") == 0) {
        if (!CustomMessageHandler::installMessageHandler())
            return 2;
        qFatal("the last words");
    }
    return 3;
}

} // namespace

class TestCustomMessageHandler : public QObject
{
    Q_OBJECT

private:
    TestAppEnvironment env;
    QtMessageHandler testHandler = nullptr;

    void installed() { QVERIFY(CustomMessageHandler::installMessageHandler()); }

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);
    }

    void cleanup()
    {
        qInstallMessageHandler(testHandler);
        if (!CustomMessageHandler::logFilePath().isEmpty())
            QFile::remove(CustomMessageHandler::logFilePath());
    }

    void folderThatCannotBeMadeLeavesDefaultOutput()
    {
        const QString folder = CustomMessageHandler::logFolderPath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QVERIFY(!CustomMessageHandler::installMessageHandler());
        QVERIFY(qInstallMessageHandler(testHandler) == testHandler);
        QVERIFY(QFile::remove(folder));
    }

    void linesFollowTheFormat()
    {
        QDir(CustomMessageHandler::logFolderPath()).removeRecursively();
        installed();
        QVERIFY(QFileInfo(CustomMessageHandler::logFilePath())
                    .fileName()
                    .contains(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d\\.txt$")));

        qDebug("hello");
        qInfo("information");
        qWarning("never written");
        qCritical("broken");
        qDebug("two\nlines");

        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 5);
        const QList<QPair<QString, QString>> expected = {
            {"Debug", "hello"}, {"Info", "information"}, {"Critical", "broken"}};
        for (int i = 0; i < expected.size(); ++i) {
            const QRegularExpressionMatch match = kLine.match(lines.at(i));
            QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
            QCOMPARE(match.captured(1), expected.at(i).first);
            QCOMPARE(match.captured(2), expected.at(i).second);
        }
        QVERIFY(lines.at(3).endsWith(" Debug: two"));
        QCOMPARE(lines.at(4), QStringLiteral("lines (:0, )"));
    }

    void threadsNeverInterleave()
    {
        installed();
        constexpr int threads = 8;
        constexpr int perThread = 1000;
        QList<QThread*> workers;
        for (int t = 0; t < threads; ++t) {
            workers.append(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qDebug("thread %d line %d of the log", t, i);
            }));
        }
        for (QThread* worker : workers)
            worker->start();
        for (QThread* worker : workers) {
            worker->wait();
            delete worker;
        }

        const QStringList lines = logLines();
        QCOMPARE(lines.size(), threads * perThread);
        const QRegularExpression body(QStringLiteral("^thread \\d line \\d+ of the log$"));
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = kLine.match(line);
            QVERIFY2(match.hasMatch() && body.match(match.captured(2)).hasMatch(), qPrintable(line));
        }
    }

    void fatalWritesItsLineAndAborts()
    {
        ChildProcess child;
        child.start("fatal");
        QCOMPARE(child.waitForExit(), -1); // aborted, not a normal exit
        installed();
        const QStringList lines = logLines();
        QVERIFY(!lines.isEmpty());
        const QRegularExpressionMatch match = kLine.match(lines.last());
        QVERIFY2(match.hasMatch(), qPrintable(lines.last()));
        QCOMPARE(match.captured(1), QStringLiteral("Fatal"));
        QCOMPARE(match.captured(2), QStringLiteral("the last words"));
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(TestCustomMessageHandler, childMain)
#include "tst_custommessagehandler.moc"
