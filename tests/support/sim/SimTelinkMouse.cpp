#include "SimTelinkMouse.h"

#include "Bytes.h"
#include "MouseFactoryKeys.h"
#include "SimMouse.h"
#include "core/ModelData.h"
#include "protocol/CommandId.h"

#include <QtEndian>

namespace {

constexpr int DpiStep = 50;
constexpr int BlockSize = 20;
constexpr int CountByte = 14;

constexpr int LinkCount = 8;
constexpr int FirstWrittenLink = 3;
constexpr int SwitchIndexByte = 7;

// A memory request: the count and the address, then a write's data.
constexpr int RequestHeader = 5;
constexpr int MacroSlotSize = 4096;
// A delete clears a slot's length word in a request of a whole piece.
constexpr int ClearedBytes = 4;
constexpr int DeleteLength = 29;

// The exchanges whose counts the firmware fixes, at records of 4 bytes from
// first: a read asks for readCount bytes, a write carries writeCount.
struct FixedExchange
{
    quint32 first;
    int records;
    int readCount;
    int writeCount;
};
constexpr int RecordSize = 4;
constexpr FixedExchange FixedExchanges[] = {
    {SimTelinkMouse::KeyRecords, 12, 16, 4},
    {SimTelinkMouse::ReturnRate, 1, 8, 4},
    {SimTelinkMouse::DpiBlock + SimTelinkMouse::LevelByte, 1, 8, 4},
    {SimTelinkMouse::BleDpiBlock + SimTelinkMouse::LevelByte, 1, 8, 4},
};

// The record layout of each class the fixture stands for.
struct KeyFamily
{
    const char* deviceClass;
    const MouseKeyRecord::Layout* layout;
};
const KeyFamily KeyFamilies[] = {
    {"MouseForTelink", &MouseKeyRecord::Telink},
    {"MouseForNearLink21E", &MouseKeyRecord::NearLink21E},
    {"MouseForTelinkAi", &MouseKeyRecord::TelinkAi},
};

const MouseKeyRecord::Layout& keyLayout(const QString& model)
{
    const ModelData::CatalogueEntry* entry = ModelData::findModel(model);
    for (const KeyFamily& family : KeyFamilies) {
        if (entry && entry->deviceClass == QLatin1String(family.deviceClass))
            return *family.layout;
    }
    return MouseKeyRecord::Telink;
}

bool isMacroDelete(const SimFirmware::MemoryRequest& request)
{
    return request.write && request.address >= SimTelinkMouse::MacroSlots
        && (request.address - SimTelinkMouse::MacroSlots) % MacroSlotSize == 0 && request.count == ClearedBytes
        && request.length == DeleteLength;
}

bool takes(const SimFirmware::MemoryRequest& request)
{
    const int length = RequestHeader + (request.write ? request.count : 0);
    if (request.length != length && !isMacroDelete(request))
        return false;
    for (const FixedExchange& fixed : FixedExchanges) {
        const quint32 offset = request.address - fixed.first;
        if (request.address >= fixed.first && offset < quint32(RecordSize * fixed.records) && offset % RecordSize == 0)
            return request.count == (request.write ? fixed.writeCount : fixed.readCount);
    }
    return true;
}

} // namespace

SimTelinkMouse::SimTelinkMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                               const QString& path)
    : SimModel(backend, model, connectType, path)
    , m_links(LinkCount, '\0')
{
    firmware.fillMemory(char(0xFF));
    firmware.checkMemoryRequests(takes);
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
    MouseFactoryKeys::write(firmware, model, keyLayout(model), KeyRecords);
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
