#include "ListReadRecords.h"

#include <algorithm>

ListReadRecords::ListReadRecords(int records, std::thread::id reader)
    : m_records(std::size_t(std::max(records, 0)))
    , m_reader(reader)
{
}

void ListReadRecords::enter(int record)
{
    m_current = record;
    m_records[std::size_t(record)] = Record();
}

void ListReadRecords::leave()
{
    m_current = -1;
}

void ListReadRecords::noteRead(quint32 address, int count)
{
    if (m_current < 0 || std::this_thread::get_id() != m_reader || count <= 0)
        return;
    m_records[std::size_t(m_current)].spans.push_back({address, quint64(address) + quint64(count)});
}

void ListReadRecords::noteWritten(quint32 address, int count)
{
    const Span written {address, quint64(address) + quint64(std::max(count, 1))};
    for (std::size_t record = 0; record < m_records.size(); ++record) {
        if (int(record) == m_current)
            continue;
        Record& read = m_records[record];
        read.stale = read.stale || std::any_of(read.spans.cbegin(), read.spans.cend(), [&written](const Span& span) {
                         return span.begin < written.end && written.begin < span.end;
                     });
    }
}

std::vector<int> ListReadRecords::takeStale()
{
    std::vector<int> stale;
    for (std::size_t record = 0; record < m_records.size(); ++record) {
        if (m_records[record].stale)
            stale.push_back(int(record));
        m_records[record].stale = false;
    }
    return stale;
}
