#pragma once

#include "mouse/nearlink/MouseForNearLink.h"

// A NearLink mouse object whose memory map and caches a test can see and
// set, as the report decoder and the other operations leave them.
class ProbeNearLinkMouse : public MouseForNearLink
{
public:
    using MouseForNearLink::MouseForNearLink;

    const MouseMemoryMap& mouseAddresses() const { return m_mouseAddresses; }
    int cachedConfig() const { return m_curConfig; }
    int cachedDpiLevel() const { return m_curDpiGear; }
    int cachedReturnRate() const { return m_curReturnRateIndex; }
    QVariantMap cachedDpiList() const
    {
        const DeviceLock lock(this);
        return m_dpiListCache;
    }
    void cacheSettings(int configuration, int dpiLevel, int returnRate, const QVariantMap& dpiList = {})
    {
        const DeviceLock lock(this);
        m_curConfig = configuration;
        m_curDpiGear = dpiLevel;
        m_curReturnRateIndex = returnRate;
        m_dpiListCache = dpiList;
    }
};
