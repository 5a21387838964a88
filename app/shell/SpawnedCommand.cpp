#include "SpawnedCommand.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <vector>

namespace {

// How often a running command looks whether its caller gave up.
constexpr int CancelPollMs = 20;
// How often a command that closed its output is looked at until it ends.
constexpr int WaitPollMs = 2;

bool givenUp(const QDeadlineTimer& deadline, const std::atomic<bool>* cancelled)
{
    return (cancelled && *cancelled) || deadline.hasExpired();
}

// Reads the child's output until it closes it, the deadline passes or the
// owner goes; false when it did not end in time.
bool readToEnd(int fd, QByteArray& output, const QDeadlineTimer& deadline, const std::atomic<bool>* cancelled)
{
    char buffer[512];
    for (;;) {
        if (givenUp(deadline, cancelled))
            return false;
        pollfd readable {fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(qMin<qint64>(deadline.remainingTime(), CancelPollMs)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return true;
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            output.append(buffer, int(count));
    }
}

// The child's exit status once it ends, nothing when it did not in time.
std::optional<int> exitStatus(pid_t child, const QDeadlineTimer& deadline, const std::atomic<bool>* cancelled)
{
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return status;
        if ((ended < 0 && errno != EINTR) || givenUp(deadline, cancelled))
            return std::nullopt;
        QThread::msleep(WaitPollMs);
    }
}

} // namespace

// posix_spawn starts the program without copying this program's memory map,
// which QProcess's fork does while every other thread that touches memory
// waits: tens of milliseconds of a frozen window on a busy machine.
SpawnedCommand::Outcome SpawnedCommand::run(const QString& program, const QStringList& arguments, int timeoutMs,
                                            const std::atomic<bool>* cancelled)
{
    int pipeEnds[2];
    if (timeoutMs < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Descriptors opened without close-on-exec, by this program or a library
    // in it, would stay open in the child, devices and sockets included.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const QByteArray file = QFile::encodeName(program);
    QList<QByteArray> words {file};
    for (const QString& argument : arguments)
        words.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, file.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    Outcome outcome;
    if (spawned == 0) {
        const QDeadlineTimer deadline(timeoutMs);
        const bool read = readToEnd(pipeEnds[0], outcome.output, deadline, cancelled);
        const std::optional<int> status = read ? exitStatus(child, deadline, cancelled) : std::nullopt;
        if (!status) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
        }
        outcome.ended = status.has_value();
        outcome.ok = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    }
    ::close(pipeEnds[0]);
    if (!outcome.ended)
        outcome.output.clear();
    return outcome;
}
