#include "SimInternetMouse.h"

#include "Bytes.h"
#include "protocol/CommandId.h"

#include <QtEndian>

namespace {

// [count][address, 32-bit little-endian][data]
constexpr int MemoryHeader = 5;
constexpr int ChannelLength = 1;
constexpr int RecordBytes = 12;

// The test console's requests answered OK as they are; the first byte is
// the report id, the second the target where it has one.
const char* const ConsoleRequests[] = {
    "06ffa8", "bab100", "06b100", "06a2", "06ffa104", "0605a104", "06ffd1", "0605d1",
};

bool coversChannel(quint32 address, int count)
{
    return address <= SimInternetMouse::ChannelAddress && SimInternetMouse::ChannelAddress < address + quint32(count);
}

} // namespace

SimInternetMouse::SimInternetMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                                   const QString& path)
    : SimNordic54Mouse(backend, model, connectType, path)
{
    setChannel(10);
    const std::shared_ptr<Receiver> receiver = m_receiver;
    firmware.onCommand(CommandId::ReceiverMode, [receiver](const QByteArray& request, const QByteArray& payload) {
        std::lock_guard<std::mutex> locker(receiver->lock);
        receiver->mode = payload.isEmpty() ? 0 : quint8(payload[0]);
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    });
    firmware.onCommand(CommandId::ResetReceiver, [receiver](const QByteArray& request, const QByteArray&) {
        std::lock_guard<std::mutex> locker(receiver->lock);
        receiver->mode = NormalMode;
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    });
    SimFirmware* receiverMemory = &firmware;
    firmware.onCommand(CommandId::WriteReceiverMemory,
                       [receiver, receiverMemory](const QByteArray& request, const QByteArray& payload) {
                           if (payload.size() < MemoryHeader)
                               return SimFirmware::answer(SimFirmware::StatusError, request);
                           const int count = quint8(payload[0]);
                           const quint32 address = qFromLittleEndian<quint32>(payload.constData() + 1);
                           if (coversChannel(address, count)) {
                               std::lock_guard<std::mutex> locker(receiver->lock);
                               if (receiver->refuseChannel || receiver->mode != MtpMode)
                                   return SimFirmware::answer(SimFirmware::StatusError, request);
                           }
                           receiverMemory->writeMemory(address, payload.mid(MemoryHeader, count),
                                                       SimFirmware::Memory::Receiver);
                           return SimFirmware::answer(SimFirmware::StatusOk, request);
                       });
}

int SimInternetMouse::channel() const
{
    return quint8(firmware.memory(ChannelAddress, ChannelLength, SimFirmware::Memory::Receiver).at(0));
}

void SimInternetMouse::setChannel(int channel)
{
    firmware.writeMemory(ChannelAddress, QByteArray(1, char(channel)), SimFirmware::Memory::Receiver);
}

unsigned char SimInternetMouse::receiverMode() const
{
    std::lock_guard<std::mutex> locker(m_receiver->lock);
    return m_receiver->mode;
}

void SimInternetMouse::refuseChannelWrites(bool refuse)
{
    std::lock_guard<std::mutex> locker(m_receiver->lock);
    m_receiver->refuseChannel = refuse;
}

QByteArray SimInternetMouse::pairedReceivers() const
{
    return firmware.memory(PairedReceiverRecord, RecordBytes);
}

void SimInternetMouse::setPairedReceivers(const QByteArray& record)
{
    firmware.writeMemory(PairedReceiverRecord, record);
}

quint32 SimInternetMouse::deviceId() const
{
    return qFromLittleEndian<quint32>(firmware.memory(DeviceIdAddress, 4).constData());
}

quint32 SimInternetMouse::serialNumber() const
{
    return qFromLittleEndian<quint32>(
        firmware.memory(SerialNumberAddress, 4, SimFirmware::Memory::Receiver).constData());
}

void SimInternetMouse::useTestConsole()
{
    firmware.writeMemory(ReportRateWord, Bytes::of({0x01, 0x84, 0x81, 0x00}));
    firmware.writeMemory(SilentHeightWord, Bytes::of({0x01, 0x01, 0x00, 0x03}));
    firmware.writeMemory(RateModeWord, Bytes::of({0x5A, 0x00, 0x00, 0x00}));
    for (const char* request : ConsoleRequests) {
        firmware.onRequest(QByteArray::fromHex(request), [](const QByteArray& bytes, const QByteArray&) {
            return SimFirmware::answer(SimFirmware::StatusOk, bytes);
        });
    }
}

QByteArray SimInternetMouse::receiverStatus(int code, int dpiLevel, int levelCount, int batteryStatus, int battery,
                                            quint16 mousePid)
{
    return SimDevice::report(
        {0xBB, code, 0, dpiLevel, levelCount - 1, batteryStatus, battery, mousePid & 0xFF, mousePid >> 8});
}

QByteArray SimInternetMouse::nordic54Status(int configuration, int dpiLevel, int battery, int batteryStatus,
                                            unsigned char rateCode, quint16 mousePid)
{
    return SimDevice::report({0x07, 0xB0, 0, dpiLevel, 0, 0, 0, 0, batteryStatus, battery, 0, 0, rateCode,
                              configuration, mousePid & 0xFF, mousePid >> 8});
}
