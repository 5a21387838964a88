#pragma once

#include <csignal>
#include <sys/resource.h>

// Writes past size bytes fail, as on a full disk, also for root. The limit
// holds for the whole test process while the object lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t size);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};
