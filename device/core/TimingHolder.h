#pragma once

#include <mutex>

// Holds one subsystem's waits: Values is the struct that names them with
// their defaults. Readers take a copy; tests shorten them through set, and a
// default-made Values restores them.
template<class Values>
class TimingHolder
{
public:
    static Values current()
    {
        const std::lock_guard<std::mutex> locker(storage().lock);
        return storage().values;
    }
    static void set(const Values& values)
    {
        const std::lock_guard<std::mutex> locker(storage().lock);
        storage().values = values;
    }

private:
    struct Storage
    {
        std::mutex lock;
        Values values;
    };
    static Storage& storage()
    {
        static Storage held;
        return held;
    }
};
