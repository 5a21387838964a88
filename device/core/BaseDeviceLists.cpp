// BaseDevice: list reads that free the device lock between their records.

#include "BaseDevice.h"

#include "core/DeviceTiming.h"
#include "core/ListReadRecords.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

thread_local std::function<void()> t_betweenRecords;
// How many ServedInGap live on this thread.
thread_local int t_servedInGap = 0;

} // namespace

void BaseDevice::setBetweenRecords(std::function<void()> hook)
{
    t_betweenRecords = std::move(hook);
}

BaseDevice::ServedInGap::ServedInGap()
{
    ++t_servedInGap;
}

BaseDevice::ServedInGap::~ServedInGap()
{
    --t_servedInGap;
}

// Refused, the run's read fails and its part with it, at the next record
// rather than after a list started over in the configuration moved to.
bool BaseDevice::pinRefusesRead()
{
    return m_pinRefusesRunReads && t_servedInGap == 0 && std::this_thread::get_id() == m_pinThread
        && !inPinnedConfiguration();
}

bool BaseDevice::readList(int count, ListScope scope, const std::function<bool(int record)>& readRecord,
                          const std::function<void()>& finish)
{
    ListReadRecords list(count, std::this_thread::get_id());
    {
        const DeviceLock lock(this);
        m_listReads.push_back(&list);
    }
    const auto unlisted = qScopeGuard([this, &list] {
        const DeviceLock lock(this);
        m_listReads.erase(std::remove(m_listReads.begin(), m_listReads.end(), &list), m_listReads.end());
    });
    const auto read = [&list, &readRecord](int record) {
        list.enter(record);
        const bool done = readRecord(record);
        list.leave();
        return done;
    };
    int profile = -1;
    for (int record = 0;; ++record) {
        // A switch reported meanwhile is known before the next record, so
        // that a profile read it stops reads no further.
        if (record > 0 && !holdsDeviceLock()) {
            if (t_betweenRecords)
                t_betweenRecords();
            letWaitersIn();
        }
        const DeviceLock lock(this);
        if (record > 0 && scope == ListScope::Profile && m_curConfig != profile)
            record = 0;
        if (record == count) {
            for (int stale : list.takeStale()) {
                if (!read(stale))
                    return false;
            }
            if (finish)
                finish();
            return true;
        }
        if (!read(record))
            return false;
        profile = m_curConfig;
    }
}

QVariantList BaseDevice::namedRows(const QVector<QString>& names, int count)
{
    QVariantList rows;
    for (int id = 0; id < std::min(count, int(names.size())); ++id) {
        if (!names.at(id).isEmpty())
            rows.append(QVariantMap {{QStringLiteral("ID"), id}, {QStringLiteral("Name"), names.at(id)}});
    }
    return rows;
}

// A report that came while this thread held the device waits for a release
// to be decoded on the object's thread: it is given that moment, bounded, so
// that a switch it reports is known before the next record goes out.
void BaseDevice::letWaitersIn() const
{
    if (holdsDeviceLock())
        return;
    handOverLock();
    if (QThread::currentThread() == thread())
        return;
    const DeviceTiming timing = DeviceTiming::current();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timing.reportHandOverMs);
    while (reportsWaiting() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(timing.lockHandOverPollUs));
}

void BaseDevice::handOverLock() const
{
    const std::chrono::microseconds poll(DeviceTiming::current().lockHandOverPollUs);
    while (m_lockWaiters.load() > 0)
        std::this_thread::sleep_for(poll);
}

void BaseDevice::noteListRead(quint32 address, int count)
{
    for (ListReadRecords* list : m_listReads)
        list->noteRead(address, count);
}

void BaseDevice::noteListWrite(quint32 address, int count)
{
    for (ListReadRecords* list : m_listReads)
        list->noteWritten(address, count);
}
