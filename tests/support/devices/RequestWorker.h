#pragma once

#include "core/RequestEffect.h"

#include <QVector>

#include <memory>
#include <mutex>

class BaseDevice;
class JoinableThread;
class QObject;

// Where a device's requests run in a test without the data engine: a thread
// of its own, as the engine's worker is in the program. Made after the
// device, it becomes the device's request runner; as it goes, it closes the
// device there, takes the runner away and drops what is still queued.
class RequestWorker
{
public:
    explicit RequestWorker(BaseDevice& device);
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    // What each request handed to it said it does, in the order asked.
    QVector<RequestEffect::Kind> asked() const;

private:
    BaseDevice& m_device;
    mutable std::mutex m_askedLock;
    QVector<RequestEffect::Kind> m_asked;
    std::unique_ptr<JoinableThread> m_thread;
    std::unique_ptr<QObject> m_context;
};
