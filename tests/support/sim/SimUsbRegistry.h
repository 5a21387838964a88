#pragma once

#include "platform/UsbRegistry.h"

#include <atomic>

class SimHidBackend;

// The USB registry of the tests: while one exists it is the registry the
// discovery polls. It counts what the simulated backend lists, as the
// system's registry follows what is plugged in, plus entries that are no
// device of the maker's (hubs, other devices).
class SimUsbRegistry : public UsbRegistry
{
public:
    explicit SimUsbRegistry(SimHidBackend* backend = nullptr);
    ~SimUsbRegistry() override;

    void setOtherEntries(int count) { m_otherEntries = count; }
    // Announces changes as udev does: from its next wait on, discovery waits
    // for announce() instead of polling the count.
    void setAnnouncing(bool on) { m_announcing = on; }
    void announce();
    // How often the count was read, and the announcements taken.
    int countReads() const { return m_countReads; }
    int takenAnnouncements() const { return m_taken; }

    int entryCount() override;
    int changeNotifier() override;
    void takeChanges() override;

private:
    SimHidBackend* const m_backend;
    std::atomic<int> m_otherEntries {0};
    std::atomic<bool> m_announcing {false};
    std::atomic<int> m_countReads {0};
    std::atomic<int> m_taken {0};
    const int m_announcements; // an event counter
};
