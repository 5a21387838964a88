#pragma once

#include "mouse/Mouse.h"

#include <QList>

// A mouse device object whose memory helpers a test can call, as the chip
// classes do.
class ProbeMouse : public Mouse
{
public:
    using Mouse::KeepByte0;
    using Mouse::KeepByte1;
    using Mouse::KeepWord;
    using Mouse::Mouse;
    using Mouse::readRecord;
    using Mouse::rewriteWord;
    using Mouse::SetterLog;
    using Mouse::writeNameField;
    using Mouse::writeRecord;
    using Mouse::writeWordByte;

    void getCurConfigAdd(int configuration) override
    {
        selections.append(configuration);
        Mouse::getCurConfigAdd(configuration);
    }

    // As a chip class with several configurations sets it.
    void setConfigurationCount(int count) { m_maxConfigNum = count; }
    // The bytes that head every request of the command on this connection.
    QByteArray commandTemplate(unsigned short commandId) const
    {
        const DeviceLock lock(this);
        const std::vector<unsigned char>& bytes = m_protocol->commandTable().at(commandId);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }
    const MouseMemoryMap& mouseAddresses() const { return m_mouseAddresses; }
    int cachedDpiLevel() const { return m_curDpiGear; }
    int cachedReturnRate() const { return m_curReturnRateIndex; }
    QVariantMap cachedDpiList() const { return m_dpiListCache; }
    // What the report decoders and the other setting groups set.
    void cacheSettings(int configuration, int dpiLevel, int returnRate)
    {
        const DeviceLock lock(this);
        m_curConfig = configuration;
        m_curDpiGear = dpiLevel;
        m_curReturnRateIndex = returnRate;
    }

    // The configurations getCurConfigAdd was asked to select, 1-based.
    QList<int> selections;
};
