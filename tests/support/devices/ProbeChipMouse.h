#pragma once

#include "DeviceTestAccess.h"
#include "mouse/cybercafe/MouseForInternet.h"
#include "mouse/cybercafe/MouseForInternetNordic54.h"
#include "mouse/nearlink/MouseForNearLink.h"
#include "mouse/nordic/MouseForNordic54.h"
#include "mouse/telink/MouseForNearLink21E.h"
#include "mouse/telink/MouseForTelinkAi.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

// A chip mouse object whose memory map and caches a test can see and set,
// as the report decoders and the other operations leave them.
template<class ChipMouse>
class ProbeChipMouse : public ChipMouse
{
public:
    using ChipMouse::ChipMouse;

    const MouseMemoryMap& mouseAddresses() const { return this->m_mouseAddresses; }
    // Only for the classes with a configuration layout (the nRF54 family).
    const MouseConfigLayout& configLayout() const { return this->m_configLayout; }
    quint32 configWord() const { return this->m_addresses.curConfig; }
    int cachedConfig() const { return this->m_curConfig; }
    int cachedDpiLevel() const { return this->m_curDpiGear; }
    int cachedReturnRate() const { return this->m_curReturnRateIndex; }
    QVariantMap cachedDpiList() const
    {
        const typename ChipMouse::DeviceLock lock(this);
        return this->m_dpiListCache;
    }
    // Holds the device lock for ms, as a slow exchange of another thread
    // does; held turns true once it has it.
    void holdDevice(int ms, std::atomic<bool>* held)
    {
        const typename ChipMouse::DeviceLock lock(this);
        *held = true;
        QThread::msleep(ulong(ms));
    }
    // Runs work under the device lock, then holds it until another thread
    // waits for it.
    void holdUntilAskedFor(const std::function<void()>& work)
    {
        const typename ChipMouse::DeviceLock lock(this);
        work();
        waitUntilAskedFor();
    }
    // The wait orders nothing between the threads: a checking build sees
    // what the waiting thread did before it asked as unsynchronised with
    // what this one does next, as in the program.
    void waitUntilAskedFor() const
    {
        while (DeviceTestAccess::lockWaiters(*this) == 0)
            std::this_thread::yield();
    }
    void cacheSettings(int configuration, int dpiLevel, int returnRate, const QVariantMap& dpiList = {})
    {
        const typename ChipMouse::DeviceLock lock(this);
        // In the configuration as the object enters one, its addresses with it.
        this->enterConfiguration(configuration, BaseDevice::ConfigEntry::Selected);
        DeviceTestAccess::markSwitchNow(*this);
        this->m_curDpiGear = dpiLevel;
        this->m_curReturnRateIndex = returnRate;
        this->m_dpiListCache = dpiList;
    }
};

using ProbeNordic54Mouse = ProbeChipMouse<MouseForNordic54>;
using ProbeNearLinkMouse = ProbeChipMouse<MouseForNearLink>;
using ProbeInternetMouse = ProbeChipMouse<MouseForInternet>;
using ProbeInternetNordic54Mouse = ProbeChipMouse<MouseForInternetNordic54>;
using ProbeTelinkMouse = ProbeChipMouse<MouseForTelink>;
using ProbeNearLink21EMouse = ProbeChipMouse<MouseForNearLink21E>;
using ProbeTelinkAiMouse = ProbeChipMouse<MouseForTelinkAi>;
