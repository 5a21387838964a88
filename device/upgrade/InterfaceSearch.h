#pragma once

#include <QString>

#include <atomic>

class UHid;

// Finds the one HID interface of an upgrade target and opens it by its path,
// so that another interface of the same ids is never taken by mistake. An
// enumeration that finds none or several is repeated at once; a failed open
// is retried after a pause, with the enumeration count restarted.
struct InterfaceSearch
{
    enum Outcome { Opened, NotFound, NotOpened, Stopped };

    unsigned short usagePage;
    unsigned short usage;
    int findAttempts;
    int openAttempts;
    int openRetryMs;
    // Named in the log line of a search that found nothing.
    const char* family;

    // NotFound and NotOpened are logged; Stopped when running was cleared.
    Outcome open(UHid& transport, int vid, int pid, const std::atomic<bool>& running, QString* path,
                 QString* serial) const;

    // The upgraders' error for a search that failed.
    static int errorCode(Outcome outcome);
    static QString errorMessage(Outcome outcome);
};
