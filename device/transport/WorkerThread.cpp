#include "WorkerThread.h"

WorkerThread::WorkerThread(DataLogger* logger)
    : JoinableThread(nullptr)
    , m_logger(logger)
{
}

