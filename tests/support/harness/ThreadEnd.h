#pragma once

#include <QThread>

#include <atomic>

// Waits for a QThread to end, with the thread's writes ordered before what
// the test reads next in a way the thread-checking build can follow: the
// distribution's Qt is not built for the checker, so its own wait is not.
// Made before the thread starts.
class ThreadEnd
{
public:
    explicit ThreadEnd(QThread& thread) : m_thread(thread)
    {
        // Runs on the ending thread itself, after its run() returned.
        QObject::connect(
            &thread, &QThread::finished, &thread, [this] { m_ended.store(true, std::memory_order_release); },
            Qt::DirectConnection);
    }

    bool wait(int timeoutMs) { return m_thread.wait(timeoutMs) && m_ended.load(std::memory_order_acquire); }

private:
    QThread& m_thread;
    std::atomic<bool> m_ended {false};
};
