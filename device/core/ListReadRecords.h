#pragma once

#include <QtGlobal>

#include <thread>
#include <vector>

// The records of one list read in progress (BaseDevice::readList): the
// device memory each came from, and which records a write reached after they
// were read. Used under the device lock only.
class ListReadRecords
{
public:
    ListReadRecords(int records, std::thread::id reader);

    // The record its reader reads now, from scratch.
    void enter(int record);
    void leave();
    // A read counts for the record being read, and only on the reader's
    // thread: another list read may be in a record of its own meanwhile.
    void noteRead(quint32 address, int count);
    // Marks every record read before that the write overlaps; the record
    // being read is its reader's own write.
    void noteWritten(quint32 address, int count);
    // The records marked, in order, and no longer marked.
    std::vector<int> takeStale();

private:
    struct Span
    {
        quint64 begin;
        quint64 end;
    };
    struct Record
    {
        std::vector<Span> spans;
        bool stale = false;
    };

    std::vector<Record> m_records;
    const std::thread::id m_reader;
    int m_current = -1;
};
