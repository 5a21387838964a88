#include "HeapAtRest.h"

#include <QThreadPool>

#include <atomic>

// The C library's own header tells whether it is glibc.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace HeapAtRest {

void limitThreadHeaps()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, ThreadHeaps);
#endif
}

void release()
{
#ifdef __GLIBC__
    static std::atomic<bool> releasing {false};
    if (releasing.exchange(true))
        return;
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        releasing = false;
    });
#endif
}

} // namespace HeapAtRest
