#pragma once

#include "SpawnedCommand.h"

#include <functional>
#include <memory>

class QObject;

// A program run to its end on Qt's thread pool (SpawnedCommand), its outcome
// handed to the thread of a context object, which outlives this. Letting
// this go kills the program and waits for the pool job, so that no outcome
// arrives after.
class BackgroundCommand
{
public:
    using Done = std::function<void(const SpawnedCommand::Outcome&)>;

    BackgroundCommand(QObject* context, const QString& program, const QStringList& arguments, int timeoutMs, Done done);
    ~BackgroundCommand();
    BackgroundCommand(const BackgroundCommand&) = delete;
    BackgroundCommand& operator=(const BackgroundCommand&) = delete;

private:
    // The run's end, shared with the pool job.
    struct Run;

    std::shared_ptr<Run> m_run;
};
