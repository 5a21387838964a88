#include "SimNordic54Mouse.h"

#include "Bytes.h"
#include "MouseFactoryKeys.h"
#include "SimMouse.h"
#include "protocol/CommandId.h"

namespace {

constexpr int ChipIdByte = 7;
constexpr int SensorCodeByte = 8;

} // namespace

const SimNordic54Mouse::Areas SimNordic54Mouse::Nordic54Areas {FirstArea, AreaSize,   BleArea,    ReturnRate,
                                                               DpiRecord, YDpiRecord, ConfigName, 8};

SimNordic54Mouse::SimNordic54Mouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                                   const QString& path, const Areas& areas, Arrival arrival)
    : SimModel(backend, model, connectType, path, AtHand)
    , m_connectType(connectType)
    , m_areas(areas)
{
    const quint16 pid = SimMouse::productId(model, connectType);
    firmware.writeMemory(0x4, Bytes::of({pid & 0xFF, pid >> 8}));
    firmware.writeMemory(ConfigWord, Bytes::of({0, 0, 0, 0}));
    for (int index = 0; index < areaCount(); ++index)
        writeFactoryArea(firmware, model, areas, area(index), MouseKeyRecord::Nordic54);
    firmware.writeMemory(area(0) + areas.configName, QByteArray("CFG1").leftJustified(16, '\0'));
    answerVersions(CommandId::DeviceVersion, m_versions);
    answerVersions(CommandId::ReceiverVersion, m_receiverVersions);
    for (int selector : {0, 1}) {
        setVersion(selector, {1, VersionNumber});
        setReceiverVersion(selector, {1, VersionNumber});
    }
    if (arrival == PluggedIn)
        plugIn();
}

bool SimNordic54Mouse::oneBleArea() const
{
    return m_connectType == QLatin1String("ble") && m_areas.ble != m_areas.first;
}

int SimNordic54Mouse::areaCount() const
{
    return oneBleArea() ? 1 : m_areas.count;
}

quint32 SimNordic54Mouse::area(int index) const
{
    return oneBleArea() ? m_areas.ble : m_areas.first + quint32(index) * m_areas.size;
}

void SimNordic54Mouse::writeFactoryArea(SimFirmware& firmware, const QString& model, const Areas& areas, quint32 base,
                                        const MouseKeyRecord::Layout& keys)
{
    firmware.writeMemory(base + areas.returnRate, Bytes::of({0x01, 0, 0, 0}));
    firmware.writeMemory(base + areas.dpiRecord, SimMouse::dpiRecord(1));
    firmware.writeMemory(base + areas.yDpiRecord, SimMouse::dpiRecord(1).left(16));
    // The sensor parameters and the sleep time lie where the mouse base
    // keeps them after its report rate; these families add no bias to the
    // delays.
    firmware.writeMemory(base + areas.returnRate + (SimMouse::SilentHeight - SimMouse::ReturnRate),
                         Bytes::of({SimMouse::FactoryLiftOffLevel + 1}));
    firmware.writeMemory(
        base + areas.returnRate + (SimMouse::PressDelay - SimMouse::ReturnRate),
        Bytes::of({SimMouse::FactoryPressDelayMs, SimMouse::FactoryLiftDelayMs, SimMouse::FactorySleepMinutes}));
    MouseFactoryKeys::write(firmware, model, keys, base);
}

void SimNordic54Mouse::setVersion(int selector, const Version& version)
{
    std::lock_guard<std::mutex> locker(m_versions->lock);
    m_versions->bySelector.insert(selector, version);
}

void SimNordic54Mouse::leaveVersionUnanswered(int selector)
{
    std::lock_guard<std::mutex> locker(m_versions->lock);
    m_versions->bySelector.remove(selector);
}

void SimNordic54Mouse::setReceiverVersion(int selector, const Version& version)
{
    std::lock_guard<std::mutex> locker(m_receiverVersions->lock);
    m_receiverVersions->bySelector.insert(selector, version);
}

void SimNordic54Mouse::answerVersions(unsigned short commandId, std::shared_ptr<Versions> versions)
{
    firmware.onCommand(commandId, [versions](const QByteArray&, const QByteArray& payload) {
        std::lock_guard<std::mutex> locker(versions->lock);
        const int selector = payload.isEmpty() ? 0 : quint8(payload[0]);
        if (!versions->bySelector.contains(selector))
            return SimReply {SimDevice::status(SimFirmware::StatusError), 0, {}};
        const Version version = versions->bySelector.value(selector);
        QByteArray report = SimDevice::status(version.status);
        report.replace(1, 4, Bytes::le32(version.number));
        report[ChipIdByte] = char(version.chipId);
        report[SensorCodeByte] = char(version.sensorCode);
        return SimReply {report, 0, {}};
    });
}

QByteArray SimNordic54Mouse::statusReport(int configuration, int dpiLevel, int battery, int batteryStatus,
                                          unsigned char rateCode)
{
    return SimDevice::report({0x07, 0, dpiLevel, 0, 0, 0, 0, batteryStatus, battery, 0, 0, rateCode, configuration});
}

void SimNordic54Mouse::sendStatus(int configuration, int dpiLevel, int battery, int batteryStatus,
                                  unsigned char rateCode)
{
    device->pushInputReport(statusReport(configuration, dpiLevel, battery, batteryStatus, rateCode));
}

void SimNordic54Mouse::pressConfigurationButton(int configuration)
{
    device->pushInputReport(switchByButton(configuration));
}

void SimNordic54Mouse::pressConfigurationButtons(const QList<int>& configurations)
{
    QList<QByteArray> reports;
    for (int configuration : configurations)
        reports << switchByButton(configuration);
    device->pushInputReports(reports);
}

QByteArray SimNordic54Mouse::switchByButton(int configuration)
{
    QByteArray word = firmware.memory(ConfigWord, 4);
    word[0] = char(configuration);
    firmware.writeMemory(ConfigWord, word);
    // The report carries the level and the rate the configuration entered
    // holds.
    const auto rateCode =
        static_cast<unsigned char>(firmware.memory(area(configuration) + m_areas.returnRate, 1).at(0));
    const int level = quint8(firmware.memory(area(configuration) + m_areas.dpiRecord + (DpiLevel - DpiRecord), 1).at(0));
    return statusReport(configuration, level, 50, 0, rateCode);
}
