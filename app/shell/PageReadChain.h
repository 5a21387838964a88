#pragma once

#include "core/BaseDevice.h"

// The reads of a device page that follow one another, each asked for when
// the one before answered. Each is the data engine's newest request, so one
// asked for after the user moved to another page of the device would have
// that page's own read dropped: the chain ends when another page shows, and
// its page starts it again when shown. It began where the device object was
// as it started (its entry count): once the device has moved, what it read
// is another configuration's, and a load starts it again.
class PageReadChain
{
public:
    // The page of a module shows.
    void setModule(int module) { m_module = module; }
    void start(const BaseDevice* device)
    {
        m_ended = false;
        m_entry = device ? device->entryCount() : 0;
        m_awaited = NoStep;
    }
    // The step asked for next, where a page numbers its steps: while the
    // chain goes on, the answer of another one belongs to a chain started
    // before, which this one replaced (its next request would displace
    // this one's). Once it ended or finished, what answers still shows.
    void await(int step) { m_awaited = step; }
    void finish() { m_awaited = NoStep; }
    bool awaits(int step) const { return !goesOn() || m_awaited == NoStep || m_awaited == step; }
    // Whether the device is still where the chain began.
    bool current(const BaseDevice* device) const { return (device ? device->entryCount() : 0) == m_entry; }
    void onPageIndexChanged(int pageIndex)
    {
        if (pageIndex != m_module)
            m_ended = true;
    }
    bool goesOn() const { return !m_ended; }

private:
    int m_module = -1;
    bool m_ended = false;
    quint64 m_entry = 0;
    static constexpr int NoStep = -1;
    int m_awaited = NoStep;
};
