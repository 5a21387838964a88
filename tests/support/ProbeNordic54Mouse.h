#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// An nRF54 mouse object whose memory map and caches a test can see and set,
// as the report decoder and the other operations leave them.
class ProbeNordic54Mouse : public MouseForNordic54
{
public:
    using MouseForNordic54::MouseForNordic54;

    const MouseMemoryMap& mouseAddresses() const { return m_mouseAddresses; }
    const MouseConfigLayout& configLayout() const { return m_configLayout; }
    quint32 configWord() const { return m_addresses.curConfig; }
    int cachedConfig() const { return m_curConfig; }
    int cachedDpiLevel() const { return m_curDpiGear; }
    int cachedReturnRate() const { return m_curReturnRateIndex; }
    QVariantMap cachedDpiList() const { return m_dpiListCache; }
    void cacheSettings(int configuration, int dpiLevel, int returnRate, const QVariantMap& dpiList = {})
    {
        const DeviceLock lock(this);
        m_curConfig = configuration;
        m_curDpiGear = dpiLevel;
        m_curReturnRateIndex = returnRate;
        m_dpiListCache = dpiList;
    }
};
