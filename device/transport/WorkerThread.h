#pragma once

#include "core/TavixDeviceGlobal.h"

#include "JoinableThread.h"

class DataLogger;

// A thread that only runs an event loop, made for one data logger.
class TAVIX_DEVICE_EXPORT WorkerThread : public JoinableThread
{
    Q_OBJECT

public:
    explicit WorkerThread(DataLogger* logger);

    DataLogger* logger() const { return m_logger; }

private:
    DataLogger* m_logger; // not owned
};
