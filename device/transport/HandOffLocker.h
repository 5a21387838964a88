#pragma once

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <type_traits>

// The distribution's Qt is not built for ThreadSanitizer, which therefore
// cannot see that a QMutex, or a call posted to another thread, orders
// memory. In such a build the hand-off lock and invokeOrdered() announce it
// to the checker; elsewhere these cost nothing.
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
inline void announceAcquired(void* address)
{
    __tsan_acquire(address);
}
inline void announceReleased(void* address)
{
    __tsan_release(address);
}
#else
inline void announceAcquired(void*)
{
}
inline void announceReleased(void*)
{
}
#endif

// For a QThread whose run() is its own: the thread announces its end as it
// finishes, and announceJoined() after QThread::wait() (which orders memory
// through Qt's own lock) pairs with it, so that what the thread did is seen
// to come before what the joining thread does next. Called before start().
inline void announceEnds(QThread* thread)
{
    QObject::connect(
        thread, &QThread::finished, thread, [thread] { announceReleased(thread); }, Qt::DirectConnection);
}

inline void announceJoined(QThread* thread)
{
    announceAcquired(thread);
}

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

// The order of hand-offs to other threads, for the thread checker.
struct HandOffOrder
{
    static void handed() { announceReleased(&s_order); }
    static void seen() { announceAcquired(&s_order); }

private:
    static inline char s_order = 0;
};

// Work handed to another thread (a posted call, a thread pool's job). Qt
// stores it anew while posting; every store announces itself once written,
// so the receiving thread, which announces its side before it runs the work,
// is seen to read what was posted. Its end is announced as well, for a
// caller that blocks on it or takes its result.
template<typename Work>
class OrderedCall
{
public:
    explicit OrderedCall(Work work)
        : m_work(std::move(work))
    {
        HandOffOrder::handed();
    }
    OrderedCall(OrderedCall&& other) noexcept
        : m_work(std::move(other.m_work))
    {
        HandOffOrder::handed();
    }
    OrderedCall(const OrderedCall& other)
        : m_work(other.m_work)
    {
        HandOffOrder::handed();
    }
    OrderedCall& operator=(const OrderedCall&) = delete;
    // Qt may drop the last copy on the posting thread after the work ran on
    // the other one.
    ~OrderedCall() { HandOffOrder::seen(); }

    auto operator()()
    {
        HandOffOrder::seen();
        if constexpr (std::is_void_v<decltype(m_work())>) {
            m_work();
            HandOffOrder::handed();
        } else {
            auto result = m_work();
            HandOffOrder::handed();
            return result;
        }
    }

private:
    Work m_work;
};

using OrderedWork = OrderedCall<std::function<void()>>;

// Runs work on the context object's thread, as QMetaObject::invokeMethod
// does with a queued or blocking call; for a blocking one, what the work did
// is seen once this returns.
inline void invokeOrdered(QObject* context, std::function<void()> work, Qt::ConnectionType type)
{
    QMetaObject::invokeMethod(context, OrderedWork(std::move(work)), type);
    HandOffOrder::seen();
}

// Runs work on the context object's thread: at once when called there,
// otherwise posted in order.
inline void runOnThreadOf(QObject* context, std::function<void()> work)
{
    if (QThread::currentThread() == context->thread())
        work();
    else
        invokeOrdered(context, std::move(work), Qt::QueuedConnection);
}
