#pragma once

#include "JoinableThread.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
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
extern "C" void __tsan_read1(void* address);
extern "C" void __tsan_write1(void* address);
inline void announceAcquired(void* address)
{
    __tsan_acquire(address);
}
inline void announceReleased(void* address)
{
    __tsan_release(address);
}
// An access the checker sees, though nothing is read or written.
inline void announceRead(void* address)
{
    __tsan_read1(address);
}
inline void announceWritten(void* address)
{
    __tsan_write1(address);
}
// A post to an object of a JoinableThread is seen to read the mark the
// thread writes as its loop ends (JoinableThread::run).
inline void announcePostTo(QObject* context)
{
    if (auto* thread = qobject_cast<JoinableThread*>(context->thread()))
        announceRead(thread->endMark());
}
#else
inline void announceAcquired(void*)
{
}
inline void announceReleased(void*)
{
}
inline void announceRead(void*)
{
}
inline void announceWritten(void*)
{
}
inline void announcePostTo(QObject*)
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

// Work handed to another thread (a posted call, a connected slot, a thread
// pool's job). Qt stores it anew while posting or connecting; every store
// announces itself on its own address once written, and the copy that runs
// announces its side on that address before it reads anything of itself, so
// the receiving thread is seen to read what was handed over, and nothing any
// other hand-off ordered. Its end is announced on its own address as well,
// for whoever drops it.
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
    {
        announceReleased(this);
    }
    OrderedCall(const OrderedCall& other)
        : m_work(other.m_work)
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
            announceReleased(this);
        } else {
            auto result = m_work(std::forward<Args>(args)...);
            announceReleased(this);
            return result;
        }
    }

private:
    Work m_work;
};

using OrderedWork = OrderedCall<std::function<void()>>;

// A caller's wait for work it handed to another thread: over once the work
// ran there, or was dropped unrun (its receiver deleted, its thread ended).
// It stands in for Qt's blocking connection, whose wait the checker cannot
// see and whose call glue reads the caller's return slot after the work is
// over: the work goes queued, where the glue reads only the event's own
// copy, and the wait is a lock the checker follows. What the work captured
// goes before the wait is over. Never waited for on the receiving thread.
class HandOffWait
{
public:
    // The work to hand over in its place.
    OrderedWork awaited(std::function<void()> work) const
    {
        auto end = std::make_shared<End>(m_state);
        return OrderedWork([work = std::move(work), end]() mutable {
            work();
            work = nullptr;
            end->state->finish();
        });
    }

    void wait() const
    {
        std::unique_lock<std::mutex> lock(m_state->lock);
        m_state->changed.wait(lock, [this] { return m_state->over; });
    }

private:
    struct State
    {
        std::mutex lock;
        std::condition_variable changed;
        bool over = false;

        void finish()
        {
            {
                const std::lock_guard<std::mutex> guard(lock);
                over = true;
            }
            changed.notify_all();
        }
    };
    // Shared by the copies of the work: the last one to go ends a wait the
    // work never ended itself.
    struct End
    {
        explicit End(std::shared_ptr<State> over)
            : state(std::move(over))
        {
        }
        ~End() { state->finish(); }
        End(const End&) = delete;
        End& operator=(const End&) = delete;

        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Runs work on the context object's thread, as QMetaObject::invokeMethod
// does with a queued or blocking call; for a blocking one, what the work did
// is seen once this returns. Qt drops a post to a thread whose loop has
// ended without a word: posted to a JoinableThread, the checker reports it
// unless the thread is seen to have run it before its end.
inline void invokeOrdered(QObject* context, std::function<void()> work, Qt::ConnectionType type)
{
    announcePostTo(context);
    if (type != Qt::BlockingQueuedConnection) {
        QMetaObject::invokeMethod(context, OrderedWork(std::move(work)), type);
        return;
    }
    const HandOffWait done;
    QMetaObject::invokeMethod(context, done.awaited(std::move(work)), Qt::QueuedConnection);
    done.wait();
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
