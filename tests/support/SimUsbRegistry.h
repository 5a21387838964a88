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

    int entryCount() override;

private:
    SimHidBackend* const m_backend;
    std::atomic<int> m_otherEntries {0};
};
