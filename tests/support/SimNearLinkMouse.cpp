#include "SimNearLinkMouse.h"

#include "Bytes.h"
#include "SimMouse.h"
#include "core/DeviceCatalogue.h"
#include "core/DeviceInfoManager.h"
#include "protocol/CommandId.h"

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
    const quint32 first = area(0);
    firmware.writeMemory(first + ConfigName, QByteArray("CFG1").leftJustified(16, '\0'));
    firmware.writeMemory(first + ReturnRate, Bytes::of({0x01, 0, 0, 0}));
    firmware.writeMemory(first + DpiRecord, SimMouse::dpiRecord(1));
    firmware.writeMemory(first + YDpiRecord, SimMouse::dpiRecord(1).left(16));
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

SimBootTarget& SimNearLinkMouse::useDfuLoader(int flashSize)
{
    if (!m_target) {
        m_target = std::make_unique<SimBootTarget>(m_backend, *this, flashSize);
        m_target->useHidLoader(SimHidDfuLoader::identity(m_loaderPid),
                               [this](const QByteArray& report, SimBootTarget& target) {
                                   return m_dfuLoader.answer(report, target);
                               });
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
