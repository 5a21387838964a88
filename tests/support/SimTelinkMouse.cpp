#include "SimTelinkMouse.h"

#include "Bytes.h"
#include "SimMouse.h"
#include "protocol/CommandId.h"

#include <QtEndian>

namespace {

constexpr int DpiStep = 50;
constexpr int BlockSize = 20;
constexpr int CountByte = 14;

constexpr int LinkCount = 8;
constexpr int FirstWrittenLink = 3;
constexpr int SwitchIndexByte = 7;

} // namespace

SimTelinkMouse::SimTelinkMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                               const QString& path)
    : SimModel(backend, model, connectType, path)
    , m_links(LinkCount, '\0')
{
    firmware.fillMemory(char(0xFF));
    firmware.onCommand(CommandId::GetMatrix, [this](const QByteArray&, const QByteArray&) {
        QByteArray report = SimDevice::status(SimFirmware::StatusOk);
        report.replace(1, LinkCount, links());
        return SimReply {report, 0, {}};
    });
    firmware.onCommand(CommandId::SetMatrix, [this](const QByteArray& request, const QByteArray&) {
        setLinks(request.mid(FirstWrittenLink, LinkCount));
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    });
    firmware.onCommand(CommandId::SwitchPairReceiver, [this](const QByteArray& request, const QByteArray&) {
        firmware.writeMemory(DeviceIdByte, request.mid(SwitchIndexByte, 1));
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    });
    const quint16 pid = SimMouse::productId(model, connectType);
    firmware.writeMemory(0x4, Bytes::of({pid & 0xFF, pid >> 8}));
    firmware.writeMemory(ReturnRate, Bytes::of({0x01, 0x01, 0, 0}));
    const QByteArray factoryLevels = dpiBlock({400, 800, 1600, 3200, 4000}, 1);
    firmware.writeMemory(DpiBlock, factoryLevels);
    firmware.writeMemory(BleDpiBlock, factoryLevels);
    setVersion(Bytes::of({0, 0, 0, 1}));
    setReceiverVersion(Bytes::of({0, 0, 0, 1}));
}

QByteArray SimTelinkMouse::dpiBlock(std::initializer_list<int> dpis, int currentLevel, const QByteArray& after)
{
    QByteArray block(BlockSize, '\0');
    int slot = 0;
    for (int dpi : dpis)
        qToLittleEndian(quint16(dpi / DpiStep), block.data() + 2 * slot++);
    block[CountByte] = char(dpis.size() - 1);
    block[LevelByte] = char(currentLevel);
    block.replace(int(LevelByte) + 1, 3, after.left(3));
    return block;
}

void SimTelinkMouse::setVersion(const QByteArray& bytes)
{
    firmware.answerWith(CommandId::DeviceVersion, bytes);
}

void SimTelinkMouse::setReceiverVersion(const QByteArray& bytes)
{
    firmware.answerWith(CommandId::ReceiverVersion, bytes);
}

QByteArray SimTelinkMouse::statusReport(int byte3, int byte4, int batteryStatus, int battery, unsigned char rateCode)
{
    return SimDevice::report({0xBB, 0, 0, byte3, byte4, batteryStatus, battery, rateCode});
}

void SimTelinkMouse::sendStatus(int byte3, int byte4, int batteryStatus, int battery, unsigned char rateCode)
{
    device->pushInputReport(statusReport(byte3, byte4, batteryStatus, battery, rateCode));
}

void SimTelinkMouse::setLinks(const QByteArray& links)
{
    const std::lock_guard<std::mutex> lock(m_matrixLock);
    m_links = links.leftJustified(LinkCount, '\0', true);
}

QByteArray SimTelinkMouse::links() const
{
    const std::lock_guard<std::mutex> lock(m_matrixLock);
    return m_links;
}
