#include "ChildProcess.h"

#include "CheckingBuild.h"

#include <QCoreApplication>
#include <QElapsedTimer>

ChildProcess::~ChildProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void ChildProcess::start(const QString& role, const QStringList& arguments)
{
    m_output.clear();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QCoreApplication::applicationFilePath(), QStringList {QStringLiteral("--child"), role} + arguments);
    m_process.waitForStarted(10000);
}

bool ChildProcess::waitForLine(const QString& text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray needle = text.toUtf8();
    while (!m_output.contains(needle)) {
        const int left = timeoutMs * kCheckingBuildSlowdown - int(timer.elapsed());
        if (left <= 0 || m_process.state() == QProcess::NotRunning)
            break;
        m_process.waitForReadyRead(left);
        m_output += m_process.readAll();
    }
    m_output += m_process.readAll();
    return m_output.contains(needle);
}

int ChildProcess::waitForExit(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs * kCheckingBuildSlowdown))
        return -1;
    m_output += m_process.readAll();
    if (m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

void ChildProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}
