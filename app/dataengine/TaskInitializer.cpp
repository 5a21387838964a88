#include "TaskInitializer.h"

#include "DataEngineTiming.h"
#include "ReadFailureText.h"

#include <QDebug>
#include <QThread>

#include <algorithm>

const QString TaskInitializer::MacroKey = QStringLiteral("macro");
const QString TaskInitializer::WriteFailed = QStringLiteral("Write failed");

TaskInitializer::TaskInitializer(QObject* parent)
    : QObject(parent)
    , m_pause(DataEngineTiming::current().failedRunPauseMs)
{
}

void TaskInitializer::addReadTask(const QString& key, const QString& description, std::function<bool()> isSupported,
                                  std::function<QVariantMap()> read)
{
    const std::lock_guard<std::mutex> locker(m_listLock);
    m_tasks.push_back(ReadTask {key, description, std::move(isSupported), std::move(read)});
}

void TaskInitializer::addWriteTask(const int& writeType, const QString& description, std::function<bool()> hasData,
                                   std::function<bool()> isSupported, std::function<bool()> write)
{
    const std::lock_guard<std::mutex> locker(m_listLock);
    m_tasks.push_back(WriteTask {writeType, description, std::move(hasData), std::move(isSupported), std::move(write)});
}

int TaskInitializer::taskCount() const
{
    const std::lock_guard<std::mutex> locker(m_listLock);
    return int(m_tasks.size());
}

bool TaskInitializer::claim()
{
    QThread* idle = nullptr;
    return m_owner.compare_exchange_strong(idle, QThread::currentThread());
}

// The tasks of the run are taken off the list at its start, so the list is
// never held while a task runs and a task added meanwhile waits for the next
// run instead of joining this one uncounted.
bool TaskInitializer::start()
{
    QThread* const self = QThread::currentThread();
    QThread* holder = nullptr;
    if (!m_owner.compare_exchange_strong(holder, self) && holder != self)
        return false;
    // A task of the executing run asked for another run.
    if (m_executing)
        return false;
    m_executing = true;

    std::deque<Task> tasks;
    {
        const std::lock_guard<std::mutex> locker(m_listLock);
        tasks.swap(m_tasks);
        m_stopped.clear();
    }
    m_completed = 0;
    m_total = int(std::count_if(tasks.cbegin(), tasks.cend(), &TaskInitializer::counts));
    m_started.clear();
    m_stale.clear();

    bool failed = false;
    for (const Task& task : tasks) {
        const Outcome outcome = std::visit([this](const auto& t) { return execute(t); }, task);
        if (outcome == Outcome::Skipped)
            continue;
        if (outcome == Outcome::Failed) {
            failed = true;
            m_pause = DataEngineTiming::current().failedRunPauseMs;
        }
        rest();
        if (!failed && stoppedAfter(task))
            failed = true;
        if (failed)
            break;
    }
    if (!failed)
        failed = !readStaleAgain();
    if (failed) {
        m_total = 0;
        m_completed = 0;
    }
    // Emitted before the runner is given back, so that no other thread's run
    // can be prepared in time to receive it.
    if (!failed && m_total > 0 && m_completed == m_total)
        emit allTasksFinished();
    m_started.clear();
    m_stale.clear();
    m_executing = false;
    m_owner = nullptr;
    return true;
}

void TaskInitializer::rest()
{
    qDebug().noquote() << QStringLiteral("sleep: %1").arg(m_pause.load());
    if (m_rest)
        m_rest(m_pause.load());
    else
        QThread::msleep(m_pause.load());
}

bool TaskInitializer::stoppedAfter(const Task& task)
{
    const QString why = stopped();
    if (why.isEmpty())
        return false;
    if (std::holds_alternative<ReadTask>(task))
        emit readTaskError(why);
    else
        emit writeTaskError(why, m_completed, m_total);
    return true;
}

QString TaskInitializer::stopped() const
{
    const std::lock_guard<std::mutex> locker(m_listLock);
    return m_stopped;
}

void TaskInitializer::readAgain(const RequestEffect& served)
{
    for (const ReadTask* task : m_started) {
        if (served.touches(task->key) && std::find(m_stale.cbegin(), m_stale.cend(), task) == m_stale.cend())
            m_stale.push_back(task);
    }
}

void TaskInitializer::stop(const QString& why)
{
    const std::lock_guard<std::mutex> locker(m_listLock);
    if (m_stopped.isEmpty())
        m_stopped = why;
}

// In the order of the run; a part marked again while it is read again goes
// round once more.
bool TaskInitializer::readStaleAgain()
{
    while (!m_stale.empty()) {
        std::vector<const ReadTask*> stale;
        for (const ReadTask* task : m_started) {
            if (std::find(m_stale.cbegin(), m_stale.cend(), task) != m_stale.cend())
                stale.push_back(task);
        }
        m_stale.clear();
        for (const ReadTask* task : stale) {
            qDebug().noquote() << QStringLiteral("Reading again: ") + task->description;
            const std::optional<QVariantMap> result = readChecked(*task);
            if (!result)
                return false;
            emit readTaskRepeated(task->key, *result);
            rest();
            const QString why = stopped();
            if (!why.isEmpty()) {
                emit readTaskError(why);
                return false;
            }
        }
    }
    return true;
}

bool TaskInitializer::counts(const Task& task)
{
    if (const auto* read = std::get_if<ReadTask>(&task))
        return read->isSupported();
    const auto& write = std::get<WriteTask>(task);
    return write.isSupported() && write.hasData();
}

TaskInitializer::Outcome TaskInitializer::execute(const ReadTask& task)
{
    if (!task.isSupported()) {
        qDebug().noquote() << QStringLiteral("Skipping unsupported task: ") + task.description;
        return Outcome::Skipped;
    }
    emit readTaskStarted(m_completed + 1, m_total, task.description);
    m_started.push_back(&task);
    const std::optional<QVariantMap> result = readChecked(task);
    if (!result)
        return Outcome::Failed;
    emit readTaskFinished(++m_completed, m_total, task.key, task.description, *result);
    return Outcome::Finished;
}

// A run stopped while its part was read says why: the stop failed the part.
std::optional<QVariantMap> TaskInitializer::readChecked(const ReadTask& task)
{
    const QVariantMap result = task.read();
    const std::optional<QString> failure = readFailure(task.key, task.description, result);
    if (failure) {
        const QString why = stopped();
        emit readTaskError(why.isEmpty() ? ReadFailureText::shown(*failure, task.description) : why);
        return std::nullopt;
    }
    return result;
}

std::optional<QString> TaskInitializer::readFailure(const QString& key, const QString& description,
                                                    const QVariantMap& result)
{
    if (result.value(QStringLiteral("code")).toString() == QLatin1String("0"))
        return result.value(QStringLiteral("msg")).toString();
    if (result.isEmpty() && key != MacroKey)
        return ReadFailureText::partWords(description);
    return std::nullopt;
}

TaskInitializer::Outcome TaskInitializer::execute(const WriteTask& task)
{
    if (!task.isSupported()) {
        qDebug().noquote() << QStringLiteral("Skipping unsupported task: ") + task.description;
        return Outcome::Skipped;
    }
    if (!task.hasData()) {
        qDebug().noquote() << QStringLiteral("Map does not exist: ") + task.description;
        return Outcome::Skipped;
    }
    emit writeTaskStarted(m_completed + 1, m_total, task.description);
    if (!task.write()) {
        // A run stopped while its part was written says why; the part's
        // failure is what the stop caused.
        const QString why = stopped();
        emit writeTaskError(why.isEmpty() ? WriteFailed : why, m_completed, m_total);
        qDebug().noquote() << QStringLiteral("%1%2%3").arg(QStringLiteral("写入"), task.description,
                                                           QStringLiteral("失败"));
        return Outcome::Failed;
    }
    emit writeTaskFinished(++m_completed, m_total, task.description, task.writeType);
    return Outcome::Finished;
}
