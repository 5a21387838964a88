#pragma once

#include <memory>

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

private:
    BaseDevice& m_device;
    std::unique_ptr<JoinableThread> m_thread;
    std::unique_ptr<QObject> m_context;
};
