#include "JoinableThread.h"

#include "ThreadHandOff.h"

JoinableThread::JoinableThread(QObject* parent)
    : QThread(parent)
{
}

void JoinableThread::join()
{
    quit();
    wait();
    announceAcquired(this);
}

void JoinableThread::run()
{
    QThread::run();
    announceWritten(&m_endMark);
    announceReleased(this);
}
