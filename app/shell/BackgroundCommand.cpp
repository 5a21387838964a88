#include "BackgroundCommand.h"

#include "transport/ThreadHandOff.h"

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>

struct BackgroundCommand::Run
{
    std::atomic<bool> cancelled {false};
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
};

BackgroundCommand::BackgroundCommand(QObject* context, const QString& program, const QStringList& arguments,
                                     int timeoutMs, Done done)
    : m_run(std::make_shared<Run>())
{
    // Ordered: Qt's pool hands the job over under a lock the thread checker
    // cannot see.
    QThreadPool::globalInstance()->start(OrderedWork([context, run = m_run, program, arguments, timeoutMs, done] {
        SpawnedCommand::Outcome outcome = SpawnedCommand::run(program, arguments, timeoutMs, &run->cancelled);
        // The outcome moves to the context's thread whole: nothing of it
        // stays shared with this one. Let go after it was posted, the run
        // tells it there.
        if (!run->cancelled)
            invokeOrdered(
                context,
                [run, done, outcome = std::move(outcome)] {
                    if (!run->cancelled)
                        done(outcome);
                },
                Qt::QueuedConnection);
        {
            const std::lock_guard<std::mutex> locker(run->lock);
            run->done = true;
        }
        run->ended.notify_all();
    }));
}

BackgroundCommand::~BackgroundCommand()
{
    m_run->cancelled = true;
    std::unique_lock<std::mutex> locker(m_run->lock);
    m_run->ended.wait(locker, [this] { return m_run->done; });
}
