#pragma once

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

// The end of one hand-off to another thread, for the thread checker: a
// token of its own, shared by the copies of one call, so that a caller who
// waited for the call is seen to come after it, and no other thread is.
class HandOffOrder
{
public:
    void handed() const { announceReleased(address()); }
    void seen() const { announceAcquired(address()); }

private:
#ifdef TAVIX_THREAD_CHECK
    void* address() const
    {
        return m_token.get();
    }
    std::shared_ptr<char> m_token = std::make_shared<char>(0);
#else
    void* address() const
    {
        return nullptr;
    }
#endif
};

// Work handed to another thread (a posted call, a connected slot, a thread
// pool's job). Qt stores it anew while posting or connecting; every store
// announces itself on its own address once written, and the copy that runs
// announces its side on that address before it reads anything of itself, so
// the receiving thread is seen to read what was handed over, and nothing any
// other hand-off ordered. Its end is announced as well: on its own address
// for whoever drops it, on the shared order for a caller that waited for it.
template<typename Work>
class OrderedCall
{
public:
    explicit OrderedCall(Work work)
        : m_work(std::move(work))
    {
        announceReleased(this);
    }
    OrderedCall(OrderedCall&& other) noexcept
        : m_work(std::move(other.m_work))
        , m_order(other.m_order)
    {
        announceReleased(this);
    }
    OrderedCall(const OrderedCall& other)
        : m_work(other.m_work)
        , m_order(other.m_order)
    {
        announceReleased(this);
    }
    OrderedCall& operator=(const OrderedCall&) = delete;
    // Qt may drop a copy on another thread than the one that stored it: the
    // copy that ran, through its own reference count, on the handing thread;
    // a posted call never delivered, with its receiver's queue. Either way the
    // dropping thread comes after the store (and after the run, if any).
    ~OrderedCall() { announceAcquired(this); }

    template<typename... Args>
    auto operator()(Args&&... args) -> decltype(std::declval<Work&>()(std::forward<Args>(args)...))
    {
        announceAcquired(this);
        if constexpr (std::is_void_v<decltype(m_work(std::forward<Args>(args)...))>) {
            m_work(std::forward<Args>(args)...);
            ended();
        } else {
            auto result = m_work(std::forward<Args>(args)...);
            ended();
            return result;
        }
    }

    const HandOffOrder& order() const { return m_order; }

private:
    void ended()
    {
        m_order.handed();
        announceReleased(this);
    }

    Work m_work;
    HandOffOrder m_order;
};

using OrderedWork = OrderedCall<std::function<void()>>;

// Runs work on the context object's thread, as QMetaObject::invokeMethod
// does with a queued or blocking call; for a blocking one, what the work did
// is seen once this returns.
inline void invokeOrdered(QObject* context, std::function<void()> work, Qt::ConnectionType type)
{
    OrderedWork call(std::move(work));
    const HandOffOrder order = call.order();
    QMetaObject::invokeMethod(context, std::move(call), type);
    if (type == Qt::BlockingQueuedConnection)
        order.seen();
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
