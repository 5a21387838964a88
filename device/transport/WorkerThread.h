#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QThread>

class DataLogger;

// A thread that only runs an event loop, made for one data logger.
class TAVIX_DEVICE_EXPORT WorkerThread : public QThread
{
    Q_OBJECT

public:
    explicit WorkerThread(DataLogger* logger);

    DataLogger* logger() const { return m_logger; }

protected:
    void run() override;

private:
    DataLogger* m_logger; // not owned
};
