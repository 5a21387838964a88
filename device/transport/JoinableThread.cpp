#include "JoinableThread.h"

#include "HandOffLocker.h"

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
