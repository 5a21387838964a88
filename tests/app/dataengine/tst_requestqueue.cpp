#include "TestMain.h"

#include "FakeDevice.h"
#include "dataengine/RequestQueue.h"
#include "dataengine/TaskEffects.h"
#include "dataengine/TaskType.h"

#include <functional>
#include <map>

namespace {

using Request = RequestQueue::Request;
using Run = RequestQueue::Run;
using Gap = RequestQueue::Gap;

const QString TagKey = QStringLiteral("Tag");

// A request of each kind as its asker makes it: a page's by its task type,
// a device's own by the effect it states.
struct Kind
{
    int taskType;
    std::function<RequestEffect()> effect;
};

Kind pageTask(int taskType)
{
    return {taskType, [taskType] { return TaskEffects::of(taskType); }};
}

Kind deviceTask(RequestEffect (*effect)())
{
    return {TaskType::DeviceRequest, effect};
}

const std::map<QString, Kind> Kinds = {
    {"read", pageTask(TaskType::ConfigInfo)},
    {"write", pageTask(TaskType::SetWASDShake)},
    {"switch", pageTask(TaskType::SetCurConfig)},
    {"profileRead", pageTask(TaskType::ReadDeviceData)},
    {"profileWrite", pageTask(TaskType::WriteCloudConfig)},
    {"firmware", pageTask(TaskType::FwVersion)},
    {"deviceRead", deviceTask(&RequestEffect::readDevice)},
    {"deviceSwitch", deviceTask(&RequestEffect::deviceSwitched)},
    {"afterSwitch", deviceTask(&RequestEffect::readAfterSwitch)},
    {"untilSwitch", deviceTask(&RequestEffect::readUntilSwitch)},
    {"settle", deviceTask(&RequestEffect::settleConfiguration)},
    {"close", deviceTask(&RequestEffect::close)},
    {"takeOver", deviceTask(&RequestEffect::takeOver)},
};

const std::map<QString, Run> Runs = {{"none", Run::None}, {"read", Run::Read}, {"write", Run::Write}};
const std::map<QString, Gap> Gaps = {{"serve", Gap::Serve}, {"wait", Gap::Wait}, {"hold", Gap::Hold}};

} // namespace

// The queue's rules on their own, with no worker: what a profile run's gap
// serves, how a device's switches coalesce, and that the gap's scan starts
// over when the list or the run changes.
class TestRequestQueue : public QObject
{
    Q_OBJECT

private:
    // A is the run's device, B another one.
    FakeDevice m_a {QStringLiteral("Device A")};
    FakeDevice m_b {QStringLiteral("Device B")};

    BaseDevice* device(QChar name) { return name == 'A' ? &m_a : &m_b; }

    // devices: the one it is made for, then those it also takes ("B+A").
    Request request(const QString& kind, const QString& devices, const QString& tag = QString())
    {
        const Kind& made = Kinds.at(kind);
        Request request {{{TaskType::Key, made.taskType}, {TagKey, tag}}, device(devices.at(0)), made.effect(), {}};
        for (const QString& also : devices.split('+').mid(1))
            request.alsoTakes.append(device(also.at(0)));
        return request;
    }

    // The request a line describes: "kind tag devices".
    Request described(const QString& line)
    {
        const QStringList words = line.split(' ');
        return request(words.at(0), words.at(2), words.at(1));
    }

    static QStringList tags(const QList<Request>& requests)
    {
        QStringList tags;
        for (const Request& request : requests)
            tags.append(request.map.value(TagKey).toString());
        return tags;
    }

private slots:
    void gapRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QString>("run");
        QTest::addColumn<bool>("holding");
        QTest::addColumn<QString>("gap");

        // One row a line: kind, devices, run, holding, gap.
        // clang-format off
        QTest::newRow("no run: a switch") << "switch" << "A" << "none" << false << "serve";
        QTest::newRow("no run: a write after a held one") << "write" << "A" << "none" << true << "serve";
        QTest::newRow("no run: a profile read") << "profileRead" << "A" << "none" << false << "wait";

        QTest::newRow("read: a read") << "read" << "A" << "read" << false << "serve";
        QTest::newRow("read: a write, read again later") << "write" << "A" << "read" << false << "serve";
        QTest::newRow("read: the user's switch") << "switch" << "A" << "read" << false << "hold";
        QTest::newRow("read: a read after a held switch") << "read" << "A" << "read" << true << "hold";
        QTest::newRow("read: the device's own switch") << "deviceSwitch" << "A" << "read" << true << "serve";
        QTest::newRow("read: a close") << "close" << "A" << "read" << false << "hold";
        QTest::newRow("read: a take-over") << "takeOver" << "A" << "read" << false << "hold";
        QTest::newRow("read: another device's switch") << "switch" << "B" << "read" << true << "serve";
        QTest::newRow("read: another profile read") << "profileRead" << "B" << "read" << false << "wait";
        QTest::newRow("read: the firmware versions") << "firmware" << "A" << "read" << false << "wait";

        QTest::newRow("write: a read") << "read" << "A" << "write" << false << "serve";
        QTest::newRow("write: a device's own read") << "deviceRead" << "A" << "write" << false << "serve";
        QTest::newRow("write: a read after a held write") << "read" << "A" << "write" << true << "hold";
        QTest::newRow("write: a write") << "write" << "A" << "write" << false << "hold";
        QTest::newRow("write: the user's switch") << "switch" << "A" << "write" << false << "hold";
        QTest::newRow("write: the device's own switch") << "deviceSwitch" << "A" << "write" << true << "serve";
        QTest::newRow("write: a read of where the device is") << "settle" << "A" << "write" << false << "serve";
        QTest::newRow("write: a close") << "close" << "A" << "write" << false << "hold";
        QTest::newRow("write: a take-over of it among others") << "takeOver" << "B+A" << "write" << false << "hold";
        QTest::newRow("write: a take-over of others") << "takeOver" << "B" << "write" << false << "serve";
        QTest::newRow("write: another device's write") << "write" << "B" << "write" << true << "serve";
        QTest::newRow("write: a profile write") << "profileWrite" << "A" << "write" << false << "wait";
        // clang-format on
    }

    // The run holds the device's configuration as it started: what would
    // change it, or answer from a configuration it left, waits.
    void gapRules()
    {
        QFETCH(QString, kind);
        QFETCH(QString, devices);
        QFETCH(QString, run);
        QFETCH(bool, holding);
        QFETCH(QString, gap);

        RequestQueue queue;
        queue.setRun(Runs.at(run), &m_a);
        QCOMPARE(queue.inGap(request(kind, devices), holding), Gaps.at(gap));
    }

    void coalescing_data()
    {
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QStringList>("queued");

        QTest::newRow("a repeated switch takes the waiting one's place")
            << QStringList {"deviceSwitch s1 A", "read p A", "deviceSwitch s2 A"} << QStringList {"s2", "p"};
        QTest::newRow("a switch drops what the earlier one read")
            << QStringList {"deviceSwitch s1 A", "afterSwitch r1 A", "read p A", "deviceSwitch s2 A"}
            << QStringList {"s2", "p"};
        QTest::newRow("a read of the switch drops the stale one")
            << QStringList {"deviceSwitch s1 A", "afterSwitch r1 A", "afterSwitch r2 A"} << QStringList {"s1", "r2"};
        QTest::newRow("a read until the switch takes no read's place, and the switch drops it")
            << QStringList {"deviceSwitch s1 A", "afterSwitch r1 A", "untilSwitch n1 A", "afterSwitch r2 A",
                            "untilSwitch n2 A", "deviceSwitch s2 A"}
            << QStringList {"s2"};
        QTest::newRow("the read of a switch takes the place of a read until it")
            << QStringList {"untilSwitch n1 A", "afterSwitch r1 A", "untilSwitch n2 A"} << QStringList {"r1", "n2"};
        QTest::newRow("another device's switch leaves them")
            << QStringList {"deviceSwitch s1 A", "afterSwitch r1 A", "deviceSwitch s2 B"}
            << QStringList {"s1", "r1", "s2"};
        QTest::newRow("one read of where a device is waits, for every report crossing the program's switch")
            << QStringList {"settle a1 A", "read p A", "deviceSwitch s1 A", "settle a2 A", "settle b1 B", "settle b2 B"}
            << QStringList {"a1", "p", "s1", "b1"};
        QTest::newRow("the device's switch leaves the user's")
            << QStringList {"switch u1 A", "deviceSwitch s1 A"} << QStringList {"u1", "s1"};
        QTest::newRow("the user's switches all stay")
            << QStringList {"switch u1 A", "switch u2 A"} << QStringList {"u1", "u2"};
        QTest::newRow("other kinds all stay")
            << QStringList {"read p1 A",  "read p2 A",     "write w1 A",    "write w2 A",      "close c1 A",
                            "close c2 A", "takeOver t1 A", "takeOver t2 A", "deviceRead d1 A", "deviceRead d2 A"}
            << QStringList {"p1", "p2", "w1", "w2", "c1", "c2", "t1", "t2", "d1", "d2"};
    }

    // A device that reports switch after switch keeps one switch waiting,
    // with the last job, and nothing read for a configuration it left.
    void coalescing()
    {
        QFETCH(QStringList, appended);
        QFETCH(QStringList, queued);

        RequestQueue queue;
        for (const QString& line : appended)
            queue.append(described(line));
        QCOMPARE(tags(queue.requests()), queued);
    }

    void scanStartsOver_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("served");

        // clang-format off
        QTest::newRow("the held switch served") << "take first" << "r";
        QTest::newRow("the held switch dropped") << "take switches" << "r";
        QTest::newRow("the run ended") << "end run" << "u";
        QTest::newRow("the device switched, its read dropped") << "device switch" << "s";
        QTest::newRow("a read asked after them: held too") << "read" << "";
        // clang-format on
    }

    // During a write on A, the user's switch holds back the read after it;
    // the scan remembers that, until a change lets it look again.
    void scanStartsOver()
    {
        QFETCH(QString, change);
        QFETCH(QString, served);
        const std::map<QString, std::function<void(RequestQueue&)>> changes = {
            {"take first", [](RequestQueue& queue) { queue.take(0); }},
            {"take switches",
             [](RequestQueue& queue) {
                 queue.take([](const Request& queued) { return queued.taskType() == TaskType::SetCurConfig; });
             }},
            {"end run", [](RequestQueue& queue) { queue.setRun(Run::None, nullptr); }},
            {"device switch", [this](RequestQueue& queue) { queue.append(described("deviceSwitch s A")); }},
            {"read", [this](RequestQueue& queue) { queue.append(described("read p A")); }},
        };

        RequestQueue queue;
        queue.setRun(Run::Write, &m_a);
        queue.append(described("switch u A"));
        queue.append(described("afterSwitch r A"));
        QCOMPARE(queue.nextInGap(), -1);

        changes.at(change)(queue);
        const int next = queue.nextInGap();
        QCOMPARE(next < 0 ? QString() : tags({queue.requests().at(next)}).first(), served);
    }
};

TAVIX_TEST_MAIN(TestRequestQueue)
#include "tst_requestqueue.moc"
