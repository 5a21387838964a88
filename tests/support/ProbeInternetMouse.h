#pragma once

#include "mouse/cybercafe/MouseForInternet.h"
#include "mouse/cybercafe/MouseForInternetNordic54.h"

// An internet-bar mouse object whose memory map and caches a test can see
// and set, as the report decoders and the other operations leave them.
template<class InternetMouse>
class ProbeInternetMouseOf : public InternetMouse
{
public:
    using InternetMouse::InternetMouse;

    const MouseMemoryMap& mouseAddresses() const { return this->m_mouseAddresses; }
    int cachedConfig() const { return this->m_curConfig; }
    int cachedDpiLevel() const { return this->m_curDpiGear; }
    int cachedReturnRate() const { return this->m_curReturnRateIndex; }
    QVariantMap cachedDpiList() const { return this->m_dpiListCache; }
    void cacheSettings(int configuration, int dpiLevel, int returnRate, const QVariantMap& dpiList = {})
    {
        const typename InternetMouse::DeviceLock lock(this);
        this->m_curConfig = configuration;
        this->m_curDpiGear = dpiLevel;
        this->m_curReturnRateIndex = returnRate;
        this->m_dpiListCache = dpiList;
    }
};

using ProbeInternetMouse = ProbeInternetMouseOf<MouseForInternet>;
using ProbeInternetNordic54Mouse = ProbeInternetMouseOf<MouseForInternetNordic54>;
