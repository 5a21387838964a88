#pragma once

#include "SimModel.h"

#include "mouse/Mouse.h"

// A catalogue mouse plugged in, its parameter memory laid out as a mouse of
// the mouse base's map leaves the factory: one configuration named "CFG1",
// current and default, a 1000 Hz report rate on both links, five DPI levels
// with the second current, a sleep time and a sensor mode per report rate.
struct SimMouse : SimModel
{
    // The factory values at their addresses.
    static constexpr quint32 ProductIdAddress = 0x4;
    static constexpr quint32 ConfigWord = 0x2C;
    static constexpr quint32 FirstConfigName = 0x600 + 0xF0;
    static constexpr quint32 ConfigStride = 0x400;
    static constexpr quint32 ReturnRate = 0x880;
    static constexpr quint32 DpiRecord = 0x888;
    static constexpr quint32 DpiLevel = 0x898;
    static constexpr quint32 YDpiRecord = 0x8C8;
    static constexpr quint32 SleepTime = 0x8C2;
    static constexpr quint32 SensorModes = 0x8DC;

    SimMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
             const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    static quint32 configName(int index) { return FirstConfigName + quint32(index) * ConfigStride; }
};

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
        const std::vector<unsigned char>& bytes = m_protocol->commandTable().at(commandId);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }
    const MouseMemoryMap& mouseAddresses() const { return m_mouseAddresses; }
    int cachedDpiLevel() const { return m_curDpiGear; }
    int cachedReturnRate() const { return m_curReturnRateIndex; }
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

// A catalogue mouse plugged in and a mouse object of that model to open on
// it: where the tests of the mouse operations start.
//
//     OpenedMouse mouse("Vantri V2", "wired");
//     QVERIFY(mouse.open());
//     mouse.device.setCurConfig(0);
struct OpenedMouse
{
    OpenedMouse(const QString& model, const QString& connectType)
        : plugged(backend, model, connectType)
        , device(model, connectType)
    {
    }

    bool open() { return openAndWait(device, plugged.path()); }
    SimFirmware& firmware() { return plugged.firmware; }
    // The memory requests the mouse received, oldest first.
    QList<SimFirmware::Received> memoryRequests() const;

    SimHidBackend backend;
    SimMouse plugged;
    ProbeMouse device;
};
