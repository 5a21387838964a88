#include "RequestWorker.h"

#include "core/BaseDevice.h"
#include "transport/JoinableThread.h"

RequestWorker::RequestWorker(BaseDevice& device)
    : m_device(device)
    , m_thread(std::make_unique<JoinableThread>())
    , m_context(std::make_unique<QObject>())
{
    m_thread->setObjectName(QStringLiteral("Device requests"));
    m_context->moveToThread(m_thread.get());
    m_thread->start();
    m_device.setRequestRunner(
        [this, context = m_context.get()](BaseDevice::DeviceRequest request, const RequestEffect& effect) {
            {
                const std::lock_guard<std::mutex> guard(m_askedLock);
                m_asked.append(effect.kind());
            }
            invokeOrdered(context, std::move(request), Qt::QueuedConnection);
        });
}

QVector<RequestEffect::Kind> RequestWorker::asked() const
{
    const std::lock_guard<std::mutex> guard(m_askedLock);
    return m_asked;
}

RequestWorker::~RequestWorker()
{
    m_device.setRequestRunner(nullptr);
    BaseDevice* device = &m_device;
    invokeOrdered(
        m_context.get(), [device] { device->closeDevice(); }, Qt::BlockingQueuedConnection);
    m_thread->join();
}
