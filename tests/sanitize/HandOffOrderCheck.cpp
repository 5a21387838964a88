// Checks that the thread checker still sees a race which only unrelated
// hand-offs stand between, and none across one hand-off; and that a post to
// a thread whose loop has ended is seen to race the thread's end, but not a
// post its joiner made before the join. Built and run by scripts/sanitize
// with the thread checker; run as "handofforder-check <scenario>", it prints
// the checker's reports. The accesses a scenario must be reported for end in
// "// raced: <scenario>": a report counts only when it names each of them.
#include "transport/JoinableThread.h"
#include "transport/ThreadHandOff.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace {

// One plain int two threads take turns on. The turn is a relaxed flag, which
// keeps the order in time without telling the checker anything. Each has a
// cache line of its own: the checker keeps only a few accesses for each
// 8-byte word, and the flag's many loads would push the int's writes out of
// a word they shared, hiding the race at some optimisation levels.
struct Shared
{
    alignas(64) int value = 0;
    alignas(64) std::atomic<bool> turn {false};

    void pass() { turn.store(true, std::memory_order_relaxed); }
    void awaitTurn() const
    {
        while (!turn.load(std::memory_order_relaxed))
            std::this_thread::yield();
    }
};

// A post whose call does nothing: only its delivery counts.
void nothing()
{
}

// Runs what the main thread was handed until the other thread passed the turn.
// Qt's posted events are sent without waiting in the event loop, whose
// wake-up (a file the checker follows) would order the threads by itself.
void serveUntilPassed(const Shared& shared)
{
    while (!shared.turn.load(std::memory_order_relaxed)) {
        QCoreApplication::sendPostedEvents();
        std::this_thread::yield();
    }
    QCoreApplication::sendPostedEvents();
}

// Each thread hands an empty call of its own to the main thread between its
// writes.
void unrelatedHandOffs()
{
    QObject receiver;
    Shared shared;
    std::thread first([&] {
        shared.value = 1; // raced: unrelated
        invokeOrdered(
            &receiver, [] {}, Qt::QueuedConnection);
        shared.pass();
    });
    std::thread second([&] {
        shared.awaitTurn();
        invokeOrdered(
            &receiver, [] {}, Qt::QueuedConnection);
        shared.value = 2; // raced: unrelated
    });
    first.join();
    second.join();
    QCoreApplication::sendPostedEvents();
}

// The other thread writes, then hands the main thread a call that writes too.
void oneHandOff(const std::function<void(QObject*, std::function<void()>)>& post)
{
    QObject receiver;
    Shared shared;
    std::thread other([&] {
        shared.value = 1; // raced: qt-posted
        post(&receiver, [&] {
            shared.value = 2; // raced: qt-posted
            shared.pass();
        });
    });
    serveUntilPassed(shared);
    other.join();
}

// The other thread's blocking call writes on the main thread; the thread
// writes again once it returned.
void oneBlockingHandOff()
{
    QObject receiver;
    Shared shared;
    std::thread other([&] {
        invokeOrdered(
            &receiver, [&] { shared.value = 1; }, Qt::BlockingQueuedConnection);
        shared.value = 2;
        shared.pass();
    });
    serveUntilPassed(shared);
    other.join();
}

// The joining thread hands the thread a call and waits for it, then joins
// it: Qt's locks order the post's wake-up of the thread's loop before the
// thread's end.
void postThenJoin()
{
    JoinableThread thread;
    QObject receiver;
    receiver.moveToThread(&thread);
    thread.start();
    invokeOrdered(
        &receiver, [] {}, Qt::BlockingQueuedConnection);
    thread.join();
}

// A thread whose loop ends by itself (no other thread wakes it), which then
// lets another thread post to it before it finishes.
class EndingThread : public JoinableThread
{
public:
    EndingThread(Shared& ended, const Shared& posted)
        : m_ended(ended)
        , m_posted(posted)
    {
    }

protected:
    void run() override
    {
        QTimer::singleShot(0, [] { QThread::currentThread()->quit(); });
        JoinableThread::run();
        m_ended.pass();
        m_posted.awaitTurn();
    }

private:
    Shared& m_ended;
    const Shared& m_posted;
};

// The post is dropped, and its wake-up races the thread's end.
void postWhileEnding()
{
    Shared ended;
    Shared posted;
    EndingThread thread(ended, posted);
    QObject receiver;
    receiver.moveToThread(&thread);
    thread.start();
    std::thread other([&] {
        ended.awaitTurn();
        invokeOrdered(&receiver, nothing, Qt::QueuedConnection); // raced: post-while-ending
        posted.pass();
    });
    other.join();
    thread.join();
}

const std::map<QString, std::function<void()>> Scenarios = {
    {QStringLiteral("unrelated"), unrelatedHandOffs},
    {QStringLiteral("ordered"),
     [] {
         oneHandOff(
             [](QObject* to, std::function<void()> work) { invokeOrdered(to, std::move(work), Qt::QueuedConnection); });
     }},
    {QStringLiteral("qt-posted"),
     [] {
         oneHandOff([](QObject* to, std::function<void()> work) {
             QMetaObject::invokeMethod(to, std::move(work), Qt::QueuedConnection);
         });
     }},
    {QStringLiteral("blocking"), oneBlockingHandOff},
    {QStringLiteral("post-then-join"), postThenJoin},
    {QStringLiteral("post-while-ending"), postWhileEnding},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto scenario = argc > 1 ? Scenarios.find(QString::fromUtf8(argv[1])) : Scenarios.end();
    if (scenario == Scenarios.end())
        return 2;
    scenario->second();
    return 0;
}
