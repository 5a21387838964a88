#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

// The distribution's Qt is not built for ThreadSanitizer, which therefore
// cannot see that a QMutex orders memory. In such a build the hand-off lock
// announces itself to the checker; elsewhere these cost nothing.
#if defined(__SANITIZE_THREAD__)
#define TAVIX_THREAD_CHECK 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TAVIX_THREAD_CHECK 1
#endif
#endif

#ifdef TAVIX_THREAD_CHECK
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
inline void announceAcquired(QMutex* mutex)
{
    __tsan_acquire(mutex);
}
inline void announceReleased(QMutex* mutex)
{
    __tsan_release(mutex);
}
#else
inline void announceAcquired(QMutex*)
{
}
inline void announceReleased(QMutex*)
{
}
#endif

// Holds the mutex shared by a listening loop and its requesters.
class HandOffLocker
{
public:
    explicit HandOffLocker(QMutex* mutex)
        : m_mutex(mutex)
    {
        m_mutex->lock();
        announceAcquired(m_mutex);
    }
    ~HandOffLocker()
    {
        announceReleased(m_mutex);
        m_mutex->unlock();
    }
    HandOffLocker(const HandOffLocker&) = delete;
    HandOffLocker& operator=(const HandOffLocker&) = delete;

private:
    QMutex* m_mutex;
};

// Waits on the condition with the mutex held; the mutex is given up meanwhile.
inline bool waitHandingOff(QWaitCondition* condition, QMutex* mutex, QDeadlineTimer deadline)
{
    announceReleased(mutex);
    const bool woken = condition->wait(mutex, deadline);
    announceAcquired(mutex);
    return woken;
}
