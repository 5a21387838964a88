#pragma once

#include <pthread.h>

#include <mutex>

// A std::mutex the thread checker sees end. libstdc++'s mutex has no
// destructor, so a fixture made on the stack where an earlier test's fixture
// was gets the old mutex's identity, and the checker joins the lock orders of
// unrelated fixtures into deadlocks that cannot happen.
class FixtureMutex : public std::mutex
{
public:
    FixtureMutex() = default;
    ~FixtureMutex() { pthread_mutex_destroy(native_handle()); }
};
