#include "SimNearLinkMouse.h"

#include "Bytes.h"
#include "SimMouse.h"
#include "SimNordic54Mouse.h"
#include "core/DeviceCatalogue.h"
#include "core/DeviceInfoManager.h"
#include "protocol/CommandId.h"

#include <QtEndian>

namespace {

// [BA][target][A5][count][address, 32-bit little-endian][data]
constexpr int FactoryWriteHead = 3;
constexpr int FactoryWriteData = 8;

SimReply storeFactoryWrite(SimFirmware* firmware, SimFirmware::Memory memory, const QByteArray& request)
{
    const int count = quint8(request[FactoryWriteHead]);
    const quint32 address = qFromLittleEndian<quint32>(request.constData() + FactoryWriteHead + 1);
    firmware->writeMemory(address, request.mid(FactoryWriteData, count), memory);
    return SimFirmware::answer(SimFirmware::StatusOk, request);
}

} // namespace

SimNearLinkMouse::SimNearLinkMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                                   const QString& path)
    : SimModel(backend, model, connectType, path)
    , m_backend(backend)
    , m_wireless(connectType == QLatin1String("wireless"))
{
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(model);
    if (found != catalogue.end())
        m_chipType = int(found->second[m_wireless ? RowField::WirelessChipType : RowField::ChipType]);
    const ModelData::NearLinkLoaders& loaders = ModelData::nearLinkLoaders();
    if (m_chipType == 10)
        m_loaderPid = m_wireless ? loaders.wirelessChip10 : loaders.wiredChip10;
    else
        m_loaderPid = m_wireless ? loaders.wireless : loaders.wired;
    const quint16 pid = SimMouse::productId(model, connectType);
    firmware.writeMemory(0x4, Bytes::of({pid & 0xFF, pid >> 8}));
    firmware.writeMemory(ConfigWord, Bytes::of({0, 0, 0, 0}));
    const SimNordic54Mouse::Areas areas {FirstArea, AreaSize,   FirstArea,  ReturnRate,
                                         DpiRecord, YDpiRecord, ConfigName, AreaCount};
    for (int index = 0; index < AreaCount; ++index)
        SimNordic54Mouse::writeFactoryArea(firmware, model, areas, area(index), MouseKeyRecord::NearLink);
    firmware.writeMemory(area(0) + ConfigName, QByteArray("CFG1").leftJustified(16, '\0'));
    answerVersion(CommandId::DeviceVersion, m_version);
    answerVersion(CommandId::ReceiverVersion, m_receiverVersion);
}

void SimNearLinkMouse::setVersion(const Version& version)
{
    std::lock_guard<std::mutex> locker(m_version->lock);
    m_version->version = version;
}

void SimNearLinkMouse::setReceiverVersion(const Version& version)
{
    std::lock_guard<std::mutex> locker(m_receiverVersion->lock);
    m_receiverVersion->version = version;
}

void SimNearLinkMouse::answerVersion(unsigned short commandId, std::shared_ptr<VersionAnswer> answer)
{
    firmware.onCommand(commandId, [answer](const QByteArray&, const QByteArray&) {
        std::lock_guard<std::mutex> locker(answer->lock);
        QByteArray report = SimDevice::status(answer->version.status);
        report.replace(1, answer->version.bytes.size(), answer->version.bytes);
        return SimReply {report, 0, {}};
    });
}

QByteArray SimNearLinkMouse::statusReport(int configuration, int dpiLevel, int battery, int batteryStatus,
                                          unsigned char rateCode, unsigned char byte1)
{
    return SimDevice::report(
        {0xBC, byte1, dpiLevel, 0, 0, 0, 0, batteryStatus, battery, 0, 0, rateCode, configuration});
}

void SimNearLinkMouse::sendStatus(int configuration, int dpiLevel, int battery, int batteryStatus,
                                  unsigned char rateCode)
{
    device->pushInputReport(statusReport(configuration, dpiLevel, battery, batteryStatus, rateCode));
}

void SimNearLinkMouse::answerFactoryPairing(int pollsUntilPaired)
{
    const std::shared_ptr<FactoryPairing> state = m_factory;
    {
        std::lock_guard<std::mutex> locker(state->lock);
        state->pollsUntilPaired = pollsUntilPaired;
    }
    SimFirmware* memories = &firmware;
    firmware.onRequest(QByteArray::fromHex("baffa5"), [memories](const QByteArray& request, const QByteArray&) {
        return storeFactoryWrite(memories, SimFirmware::Memory::Device, request);
    });
    firmware.onRequest(QByteArray::fromHex("baa3a5"), [memories](const QByteArray& request, const QByteArray&) {
        return storeFactoryWrite(memories, SimFirmware::Memory::Receiver, request);
    });
    firmware.onRequest(QByteArray::fromHex("baffd2"), [state](const QByteArray& request, const QByteArray&) {
        std::lock_guard<std::mutex> locker(state->lock);
        state->pairingState = true;
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    });
    firmware.onRequest(QByteArray::fromHex("baa081"), [state](const QByteArray& request, const QByteArray&) {
        std::lock_guard<std::mutex> locker(state->lock);
        state->broadcasting = true;
        state->broadcastPolls = 0;
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    });
    firmware.onRequest(QByteArray::fromHex("baa101"), [state](const QByteArray& request, const QByteArray&) {
        std::lock_guard<std::mutex> locker(state->lock);
        ++state->polls;
        const int broadcastPolls = state->broadcasting ? ++state->broadcastPolls : 0;
        const bool paired =
            state->broadcasting && state->pollsUntilPaired >= 0 && broadcastPolls >= state->pollsUntilPaired;
        SimReply reply = SimFirmware::answer(SimFirmware::StatusOk, request);
        reply.report[1] = char(paired ? 1 : 0);
        return reply;
    });
}

bool SimNearLinkMouse::broadcasting() const
{
    std::lock_guard<std::mutex> locker(m_factory->lock);
    return m_factory->broadcasting;
}

bool SimNearLinkMouse::inPairingState() const
{
    std::lock_guard<std::mutex> locker(m_factory->lock);
    return m_factory->pairingState;
}

int SimNearLinkMouse::pairingPolls() const
{
    std::lock_guard<std::mutex> locker(m_factory->lock);
    return m_factory->polls;
}

SimBootTarget& SimNearLinkMouse::useDfuLoader(int flashSize)
{
    if (!m_target) {
        m_target = std::make_unique<SimBootTarget>(m_backend, *this, flashSize);
        m_target->useHidLoader(
            SimHidDfuLoader::identity(m_loaderPid),
            [this](const QByteArray& report, SimBootTarget& target) { return m_dfuLoader.answer(report, target); });
        if (m_chipType == 10)
            m_target->enterOn(m_wireless ? CommandId::ResetReceiver : CommandId::ResetDevice);
    }
    return *m_target;
}

void SimNearLinkMouse::replugLoader()
{
    m_dfuLoader.reset();
    if (m_target && m_target->hidLoader())
        m_target->hidLoader()->replug();
}
