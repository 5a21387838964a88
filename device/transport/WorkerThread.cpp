#include "WorkerThread.h"

WorkerThread::WorkerThread(DataLogger* logger)
    : QThread(nullptr)
    , m_logger(logger)
{
}

void WorkerThread::run()
{
    exec();
}
