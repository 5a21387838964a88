#include "TestMain.h"

#include "SignalLog.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/TaskInitializer.h"

#include <QSemaphore>

#include <thread>

namespace {

bool yes()
{
    return true;
}

bool no()
{
    return false;
}

std::function<QVariantMap()> answering(const QVariantMap& result)
{
    return [result] { return result; };
}

const QVariantMap Done {{"code", "1"}, {"msg", "ok"}, {"DataMap", QVariantMap {{"v", 1}}}};

} // namespace

// The task runner on its own, on the calling thread: counting, numbering,
// progress, skips, pauses and the end of a run.
class TestTaskInitializer : public QObject
{
    Q_OBJECT

private:
    TaskInitializer m_runner;
    TaskInitializer& runner() { return m_runner; }

    void watchRunner(SignalLog& log)
    {
        log.watch(&runner(), &TaskInitializer::allTasksFinished, "allFinished");
        log.watch(&runner(), &TaskInitializer::readTaskStarted, "readStarted");
        log.watch(&runner(), &TaskInitializer::readTaskError, "readError");
        log.watch(&runner(), &TaskInitializer::readTaskFinished, "readFinished");
        log.watch(&runner(), &TaskInitializer::writeTaskStarted, "writeStarted");
        log.watch(&runner(), &TaskInitializer::writeTaskError, "writeError");
        log.watch(&runner(), &TaskInitializer::writeTaskFinished, "writeFinished");
    }

private slots:
    // Parts marked in a rest are read again after the last part, in run
    // order, their results replacing the first ones; a part not read yet is
    // not; a part that fails when read again fails the run.
    void readAgain_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<bool>("every");
        QTest::addColumn<bool>("failsAgain");
        QTest::addColumn<QStringList>("readAgain");
        QTest::newRow("named parts") << QStringList {"b", "a", "c"} << false << false << QStringList {"a", "b"};
        QTest::newRow("every part") << QStringList() << true << false << QStringList {"a", "b"};
        QTest::newRow("none") << QStringList {"c"} << false << false << QStringList();
        QTest::newRow("failing again") << QStringList {"b"} << false << true << QStringList();
    }
    void readAgain()
    {
        QFETCH(QStringList, marked);
        QFETCH(bool, every);
        QFETCH(bool, failsAgain);
        QFETCH(QStringList, readAgain);

        SignalLog log;
        watchRunner(log);
        log.watch(&runner(), &TaskInitializer::readTaskRepeated, "readRepeated");
        int reads = 0;
        runner().addReadTask("a", "A", yes, answering(Done));
        runner().addReadTask("b", "B", yes, [&reads, failsAgain] {
            return ++reads > 1 && failsAgain ? QVariantMap() : QVariantMap {{"read", reads}};
        });
        runner().addReadTask("c", "C", yes, answering(Done));
        int rests = 0;
        runner().setRest([&](int) {
            if (++rests == 2)
                runner().readAgain(every ? RequestEffect::changeEvery() : RequestEffect::change(marked));
        });
        const bool started = runner().start();
        runner().setRest(nullptr);
        QVERIFY(started);

        QStringList repeated;
        for (const QVariantList& arguments : log.arguments("readRepeated"))
            repeated.append(arguments.at(0).toString());
        QCOMPARE(repeated, readAgain);
        if (readAgain.contains("b"))
            QCOMPARE(log.arguments("readRepeated").at(1).at(1).toMap(), (QVariantMap {{"read", 2}}));
        QCOMPARE(log.count("allFinished"), failsAgain ? 0 : 1);
        QCOMPARE(log.count("readError"), failsAgain ? 1 : 0);
        QVERIFY(!runner().isRunning());
    }

    // An unsupported task is neither counted, numbered nor paused for; the
    // end comes one pause after the last task.
    void readRun()
    {
        SignalLog log;
        watchRunner(log);
        runner().addReadTask("a", "A", yes, answering(Done));
        runner().addReadTask("u", "U", no, answering(Done));
        runner().addReadTask("b", "B", yes, answering(Done));
        runner().addReadTask("c", "C", yes, answering({{"x", 2}}));
        runner().setPause(DataEngineTiming::DefaultReadTaskPauseMs);
        QVERIFY(runner().start());

        QCOMPARE(log.names(),
                 (QStringList {"readStarted", "readFinished", "readStarted", "readFinished", "readStarted",
                               "readFinished", "allFinished"}));
        QCOMPARE(log.arguments("readStarted"), (QList<QVariantList> {{1, 3, "A"}, {2, 3, "B"}, {3, 3, "C"}}));
        QCOMPARE(log.arguments("readFinished").at(2), (QVariantList {3, 3, "c", "C", QVariantMap {{"x", 2}}}));
        const QList<SignalLog::Entry> entries = log.entries();
        const qint64 acrossTheSkip = entries.at(2).atMs - entries.at(1).atMs;
        QVERIFY2(acrossTheSkip >= DataEngineTiming::DefaultReadTaskPauseMs
                     && acrossTheSkip < 2 * DataEngineTiming::DefaultReadTaskPauseMs,
                 qPrintable(QString::number(acrossTheSkip)));
        QVERIFY(entries.at(6).atMs - entries.at(5).atMs >= DataEngineTiming::DefaultReadTaskPauseMs);
        QVERIFY(!runner().isRunning());
    }

    void readTaskOutcomes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QString>("error"); // empty: the task counts as done

        QTest::newRow("code 0") << "light" << QVariantMap {{"code", "0"}, {"msg", "X"}} << "X";
        QTest::newRow("code 0 as a number") << "light" << QVariantMap {{"code", 0}, {"msg", "Y"}} << "Y";
        QTest::newRow("empty") << "light" << QVariantMap() << "读取灯光失败";
        QTest::newRow("empty macros") << "macro" << QVariantMap() << "";
        QTest::newRow("no code") << "light" << QVariantMap {{"Mode", 3}} << "";
    }

    // A failure ends the run: the tasks after it are not attempted, the end
    // of the run is not announced, and the pause after failures follows.
    void readTaskOutcomes()
    {
        QFETCH(QString, key);
        QFETCH(QVariantMap, result);
        QFETCH(QString, error);

        SignalLog log;
        watchRunner(log);
        bool lastRead = false;
        runner().addReadTask("first", "首", yes, answering(Done));
        runner().addReadTask(key, "灯光", yes, answering(result));
        runner().addReadTask("last", "末", yes, [&lastRead] {
            lastRead = true;
            return Done;
        });
        runner().setPause(1);
        QVERIFY(runner().start());

        if (error.isEmpty()) {
            QCOMPARE(log.count("readFinished"), 3);
            QCOMPARE(log.count("allFinished"), 1);
            QVERIFY(lastRead);
        } else {
            QCOMPARE(log.names(), (QStringList {"readStarted", "readFinished", "readStarted", "readError"}));
            QCOMPARE(log.arguments("readError"), QList<QVariantList> {{error}});
            QVERIFY(!lastRead);
            QCOMPARE(runner().pause(), DataEngineTiming::DefaultFailedRunPauseMs);
        }
    }

    // A profile without a part skips that part silently; support is asked
    // first and the data only for supported parts. A failed write stops the
    // run before the parts after it.
    void writeRun()
    {
        SignalLog log;
        watchRunner(log);
        QStringList dataAsked;
        QStringList written;
        auto writing = [&written](const QString& part, bool outcome) {
            return [&written, part, outcome] {
                written.append(part);
                return outcome;
            };
        };
        auto hasData = [&dataAsked](const QString& part, bool answer) {
            return [&dataAsked, part, answer] {
                dataAsked.append(part);
                return answer;
            };
        };
        runner().addWriteTask(1, "W1", hasData("W1", true), yes, writing("W1", true));
        runner().addWriteTask(1, "W2", hasData("W2", false), yes, writing("W2", true));
        runner().addWriteTask(1, "W3", hasData("W3", true), no, writing("W3", true));
        runner().addWriteTask(1, "W4", hasData("W4", true), yes, writing("W4", true));
        runner().setPause(1);
        QVERIFY(runner().start());
        QCOMPARE(written, (QStringList {"W1", "W4"}));
        // Once to count, once to run; never for the unsupported part.
        QCOMPARE(dataAsked, (QStringList {"W1", "W2", "W4", "W1", "W2", "W4"}));
        QCOMPARE(log.arguments("writeFinished"), (QList<QVariantList> {{1, 2, "W1", 1}, {2, 2, "W4", 1}}));
        QCOMPARE(log.count("allFinished"), 1);

        log.clear();
        written.clear();
        runner().addWriteTask(0, "W1", hasData("W1", true), yes, writing("W1", true));
        runner().addWriteTask(0, "W2", hasData("W2", true), yes, writing("W2", false));
        runner().addWriteTask(0, "W3", hasData("W3", true), yes, writing("W3", true));
        QVERIFY(runner().start());
        QCOMPARE(written, (QStringList {"W1", "W2"}));
        QCOMPARE(log.names(), (QStringList {"writeStarted", "writeFinished", "writeStarted", "writeError"}));
        QCOMPARE(log.arguments("writeError"), (QList<QVariantList> {{"Write failed", 1, 3}}));
        QCOMPARE(log.arguments("writeFinished"), (QList<QVariantList> {{1, 3, "W1", 0}}));
    }

    // While one thread's run executes, another cannot start or claim the
    // runner; a task added meanwhile waits for the next run.
    void oneRunAtATime()
    {
        QSemaphore entered;
        QSemaphore proceed;
        runner().addReadTask("slow", "慢", yes, [&] {
            entered.release();
            proceed.acquire();
            return Done;
        });
        runner().setPause(1);
        bool firstStarted = false;
        std::thread first([&] { firstStarted = runner().start(); });
        entered.acquire();

        bool lateRan = false;
        runner().addReadTask("late", "迟", yes, [&lateRan] {
            lateRan = true;
            return Done;
        });
        QVERIFY(runner().isRunning());
        QVERIFY(!runner().start());
        QVERIFY(!runner().claim());
        proceed.release();
        first.join();
        QVERIFY(firstStarted);
        QVERIFY(!lateRan);

        QVERIFY(runner().start());
        QVERIFY(lateRan);
    }

    // A task asking for a run on its own thread gets no run: its start
    // returns at once, and the executing run keeps its numbering, its end
    // and its hold on the runner.
    void startFromInsideATask()
    {
        SignalLog log;
        watchRunner(log);
        bool innerStarted = true;
        bool heldDuringInner = false;
        runner().addReadTask("a", "A", yes, answering(Done));
        runner().addReadTask("b", "B", yes, [&] {
            innerStarted = runner().start();
            heldDuringInner = runner().isRunning();
            return Done;
        });
        runner().addReadTask("c", "C", yes, answering(Done));
        runner().setPause(1);
        QVERIFY(runner().start());

        QVERIFY(!innerStarted);
        QVERIFY(heldDuringInner);
        QCOMPARE(log.arguments("readFinished").size(), 3);
        QCOMPARE(log.arguments("readStarted"), (QList<QVariantList> {{1, 3, "A"}, {2, 3, "B"}, {3, 3, "C"}}));
        QCOMPARE(log.count("allFinished"), 1);
        QVERIFY(!runner().isRunning());

        // The next run starts from zero.
        log.clear();
        runner().addReadTask("d", "D", yes, answering(Done));
        QVERIFY(runner().start());
        QCOMPARE(log.arguments("readStarted"), (QList<QVariantList> {{1, 1, "D"}}));
        QCOMPARE(log.count("allFinished"), 1);
    }
};

TAVIX_TEST_MAIN(TestTaskInitializer)
#include "tst_taskinitializer.moc"
