#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

// Runs a program, without a shell, to its end and takes what it writes to
// its standard output; it reads nothing, what it writes to its error output
// is dropped, and it inherits no descriptor of this program but its output
// pipe. The caller waits: run it on a worker thread where the GUI must not
// wait.
namespace SpawnedCommand {

struct Outcome
{
    // It started and ended in time, by itself: with any exit code, or from
    // a signal.
    bool ended = false;
    // It ended and exited with 0.
    bool ok = false;
    // Its output; empty unless it ended.
    QByteArray output;
};

// A program still running at timeoutMs, or once cancelled turns true, is
// killed, and the outcome is a failure. A negative timeoutMs, which would
// let it run for ever, starts nothing and fails.
Outcome run(const QString& program, const QStringList& arguments, int timeoutMs,
            const std::atomic<bool>* cancelled = nullptr);

} // namespace SpawnedCommand
