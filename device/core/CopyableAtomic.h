#pragma once

#include <atomic>

// An atomic value that copies as its value, so that a struct holding one
// stays assignable as a whole. A copy is no atomic step: whoever copies
// holds what orders the writers (the device lock).
template<typename T>
class CopyableAtomic : public std::atomic<T>
{
public:
    using std::atomic<T>::atomic;
    using std::atomic<T>::operator=;

    CopyableAtomic(const CopyableAtomic& other)
        : std::atomic<T>(other.load())
    {
    }
    CopyableAtomic& operator=(const CopyableAtomic& other)
    {
        this->store(other.load());
        return *this;
    }
};
