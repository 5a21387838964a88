#pragma once

// The reads of a device page that follow one another, each asked for when
// the one before answered. Each is the data engine's newest request, so one
// asked for after the user moved to another page of the device would have
// that page's own read dropped: the chain ends when another page shows, and
// its page starts it again when shown.
class PageReadChain
{
public:
    // The page of a module shows.
    void setModule(int module) { m_module = module; }
    void start() { m_ended = false; }
    void onPageIndexChanged(int pageIndex)
    {
        if (pageIndex != m_module)
            m_ended = true;
    }
    bool goesOn() const { return !m_ended; }

private:
    int m_module = -1;
    bool m_ended = false;
};
