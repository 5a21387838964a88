#pragma once

#include "core/RequestEffect.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

class QThread;

// Runs a whole-profile read or write as a list of small tasks, each reading
// or writing one part of the profile, one after another on the calling
// thread, with a pause after each. Tasks the device does not support, and
// write tasks the profile holds no data for, are skipped without a pause; the
// first failure ends the run and discards what is left. The parts of a read
// that readAgain marks, while the run rests between two parts, are read
// again before it ends.
//
// Each device-data engine has a runner of its own. A run is prepared (its
// tasks added, its signals connected) and started on one thread; claim()
// keeps another thread's run from starting in between, and a start asked
// for while a run executes, from any thread, returns at once and leaves
// that run alone.
class TaskInitializer : public QObject
{
    Q_OBJECT
public:
    struct ReadTask
    {
        // Where the result goes in the collected profile.
        QString key;
        QString description;
        std::function<bool()> isSupported;
        std::function<QVariantMap()> read;
    };
    struct WriteTask
    {
        // 0 a profile from the cloud, 1 one from a local file; passed on with
        // the progress.
        int writeType;
        QString description;
        std::function<bool()> hasData;
        std::function<bool()> isSupported;
        std::function<bool()> write;
    };

    // The one task whose empty result means "nothing stored", not a failure.
    static const QString MacroKey;
    // Why a write run ends when a part's write fails.
    static const QString WriteFailed;

    explicit TaskInitializer(QObject* parent = nullptr);

    // What a run that read result for a part tells, none when the part was
    // read: the device's own "msg" of a failed read, or "读取<description>失败"
    // for a part read empty (other than the macros, which may be none). The
    // run tells it as ReadFailureText shows it.
    static std::optional<QString> readFailure(const QString& key, const QString& description,
                                              const QVariantMap& result);

    void addReadTask(const QString& key, const QString& description, std::function<bool()> isSupported,
                     std::function<QVariantMap()> read);
    void addWriteTask(const int& writeType, const QString& description, std::function<bool()> hasData,
                      std::function<bool()> isSupported, std::function<bool()> write);

    // The tasks added for the next run.
    int taskCount() const;

    // The sleep after each executed task of the next run; a failed run
    // leaves the short pause after failures.
    void setPause(int ms) { m_pause = ms; }
    int pause() const { return m_pause; }
    // How a run spends its pause after a part: a plain sleep unless set
    // (the engine serves the user's requests in it).
    void setRest(std::function<void(int ms)> rest) { m_rest = std::move(rest); }

    // Takes the runner for the calling thread until its next start() has
    // run; false while a run (or its preparation) holds it.
    bool claim();
    bool isRunning() const { return m_owner.load() != nullptr; }
    // On the running read's own thread (in its rest, or between the records
    // of a part): the parts read so far, the one being read included, that
    // served touched are read again, after the last part.
    void readAgain(const RequestEffect& served);
    // From any thread: the run in progress ends after its part in progress
    // and fails with why.
    void stop(const QString& why);

public slots:
    // Runs every task added so far, with its counters from zero; false, with
    // nothing done, while another thread holds the runner or a run executes.
    bool start();

signals:
    // After the last task of a run in which every counted task finished.
    void allTasksFinished();
    void readTaskStarted(int taskNumber, int total, QString description);
    void readTaskError(QString description);
    void readTaskFinished(int completed, int total, QString key, QString description, const QVariantMap& result);
    // A part read again: its result replaces the first one.
    void readTaskRepeated(QString key, const QVariantMap& result);
    void writeTaskStarted(int taskNumber, int total, QString description);
    // A write failed, or the run was stopped (why); written of total parts
    // had reached the device.
    void writeTaskError(QString why, int written, int total);
    void writeTaskFinished(int completed, int total, QString description, int writeType);

private:
    using Task = std::variant<ReadTask, WriteTask>;
    enum class Outcome { Skipped, Finished, Failed };

    static bool counts(const Task& task);
    Outcome execute(const ReadTask& task);
    Outcome execute(const WriteTask& task);
    // The result of read, or none after its failure was told.
    std::optional<QVariantMap> readChecked(const ReadTask& task);
    // Until a rest passes without marking one; false when a part fails.
    bool readStaleAgain();
    void rest();
    // Whether the run was stopped by the end of task; it is told then.
    bool stoppedAfter(const Task& task);
    QString stopped() const;

    mutable std::mutex m_listLock;
    std::deque<Task> m_tasks;
    // The thread whose run holds the runner; none while idle.
    std::atomic<QThread*> m_owner {nullptr};
    // Whether the owner's run executes; only the owner touches it.
    bool m_executing = false;
    std::atomic<int> m_total {0};
    std::atomic<int> m_completed {0};
    std::atomic<int> m_pause;
    std::function<void(int ms)> m_rest;
    // The read parts this run started, in order, and those marked; only the
    // owner touches them.
    std::vector<const ReadTask*> m_started;
    std::vector<const ReadTask*> m_stale;
    // Why the run was stopped; under m_listLock.
    QString m_stopped;
};
