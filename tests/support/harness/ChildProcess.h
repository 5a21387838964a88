#pragma once

#include <QProcess>
#include <QStringList>

// A second process of the running test binary in one of its child roles
// (see TAVIX_TEST_MAIN_WITH_CHILD). Output of both channels is merged so a
// test can wait for a line the child prints. Its waits stretch in a checking
// build (CheckingBuild.h).
class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess();

    void start(const QString& role, const QStringList& arguments = {});
    // Waits until the child printed a line that contains the text.
    bool waitForLine(const QString& text, int timeoutMs = 10000);
    // The exit code, or -1 when the child did not end in time or crashed.
    int waitForExit(int timeoutMs = 10000);
    void kill();

    QString output() const { return QString::fromUtf8(m_output); }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_output;
};
