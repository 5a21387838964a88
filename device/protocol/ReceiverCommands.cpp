// BaseProtocol: the commands addressed to the receiver and the receiver-side
// features of mice and base stations.

#include "BaseProtocol.h"

#include "CommandId.h"
#include "ProtocolLog.h"
#include "core/ModelData.h"

#include <iterator>

using namespace CommandId;

namespace {

// After the receiver-mode template.
constexpr unsigned char NormalMode = 0x80;
constexpr unsigned char PairingMode = 0x81;
constexpr unsigned char ReceiverTestMode = 0x82;
constexpr unsigned char MtpMode = 0x85;
constexpr unsigned char PcbaTestMode = 0x86;
constexpr unsigned char RadioTestMode = 0x87;
constexpr unsigned char LightTestMode = 0x88;

// After the pairing-state template.
constexpr unsigned char QueryPairing = 0x01;
constexpr unsigned char LeavePairing = 0x80;
constexpr unsigned char ClearPairing = 0x81; // + 0, 1 or 2
constexpr unsigned char ClearAllPairing = 0x00;
constexpr unsigned char LeaveTelinkPairing = 0x84;
constexpr unsigned char NewRfAddress = 0x8F;

// After the work-mode template.
constexpr unsigned char SingleWorkMode = 0x81;
constexpr unsigned char RfWorkMode = 0x83;
constexpr unsigned char LfWorkMode = 0x84;
constexpr unsigned char IfWorkMode = 0x85;
constexpr unsigned char HfWorkMode = 0x86;

constexpr unsigned char NoCurrentMode = 0xFF;

// Telink receivers take their pairing requests at a fixed length, the
// office-series receivers fixed 32-byte layouts.
constexpr int TelinkRequestLength = 20;
constexpr int OfficeRequestLength = 32;
constexpr int OfficeHeadLength = 3;
constexpr int OfficePairingHeadLength = 2;
constexpr unsigned char OfficePairingDevice = 0x01;
constexpr unsigned char OfficePairingTimeout = 0xC8;
constexpr int SwitchAddressIndex = 0xFF;

// Receiver-memory records: [count][address, 32-bit little-endian].
struct MemoryRecord
{
    quint32 address;
    unsigned char count;
};
constexpr MemoryRecord RfTestRecord {0x00, 4};
constexpr MemoryRecord RfAddressRecord {0x20, 8};
constexpr MemoryRecord IdRecord {0x44, 8};
constexpr MemoryRecord GatewayRecord {0x50, 8};
constexpr MemoryRecord NodeRecord {0x5C, 8};
constexpr MemoryRecord ChannelRecord {0x70, 8};

// The 433 MHz test levels 0-9 as the receiver codes them.
constexpr unsigned char RadioLevelCodes[] = {0x00, 0x01, 0x02, 0x06, 0x08, 0x0B, 0x0E, 0x12, 0x17, 0x1E};

// The product-id record of the interrupt-mode receivers; the markers are
// the receiver firmware's, the vendor id the maker's (the catalogue's).
constexpr unsigned char ProductIdRecord = 0xAF;
constexpr unsigned char ProductIdStart[] = {0x5A, 0xA5};
constexpr unsigned char ProductIdEnd[] = {0xA5, 0x5A};
// The report id and the two bytes other interrupt frames keep for their sum.
constexpr int InterruptHeadLength = 3;

constexpr int HeadPhoneDataLength = 64;

// Kind 1, kind 0 and any other kind are coded 1, 2 and 3.
unsigned char telinkPairingCode(unsigned char kind)
{
    return kind == 1 ? 1 : kind == 0 ? 2 : 3;
}

CommandRequest withRecord(CommandRequest request, const MemoryRecord& record)
{
    request.add({record.count}).addLittleEndian32(record.address);
    return request;
}

} // namespace

bool BaseProtocol::setDgNormalMode()
{
    return acknowledged(request(ReceiverMode, __func__).add({NormalMode}));
}

bool BaseProtocol::setDgPaiMode()
{
    return acknowledged(request(ReceiverMode, __func__).add({PairingMode}));
}

bool BaseProtocol::setDgPaiMode_Interrupt()
{
    return writeInterrupt(request(PairingModeInterrupt, __func__), true) == 1;
}

bool BaseProtocol::setTelinkDgPaiMode(unsigned char kind, int pid)
{
    // Two 16-bit fields; the kind says which of them carries the product id.
    const auto productId = static_cast<quint16>(pid);
    const unsigned char unused[] = {0xFF, 0xFF};
    CommandRequest pairing = request(ReceiverMode, __func__).add({PairingMode, telinkPairingCode(kind)});
    if (kind == 1)
        pairing.addLittleEndian16(productId).add(unused, 2);
    else if (kind == 0)
        pairing.add(unused, 2).addLittleEndian16(productId);
    else
        pairing.addLittleEndian16(productId).addLittleEndian16(productId);
    return acknowledged(pairing.padTo(TelinkRequestLength));
}

bool BaseProtocol::setTelinkYZPairMode(unsigned int address, int deviceId)
{
    return acknowledged(request(ReceiverMode, __func__, OfficePairingHeadLength)
                            .add({PairingMode, OfficePairingDevice, static_cast<unsigned char>(deviceId)})
                            .fill(0xFF, 8)
                            .add({OfficePairingTimeout})
                            .fill(0x00, 7)
                            .addLittleEndian32(address)
                            .padTo(OfficeRequestLength));
}

bool BaseProtocol::getDgTelinkPaiMode(unsigned char kind)
{
    const unsigned char expected = telinkPairingCode(kind);
    return poll(
        request(PairingState, __func__).add({QueryPairing}).padTo(TelinkRequestLength),
        [expected](const unsigned char* reply) { return reply[0] == HidReport::StatusOk && reply[1] == expected; });
}

bool BaseProtocol::setTelinkYZSwitchPairDongle(unsigned int address, const int& first, int second, int index)
{
    CommandRequest pairing = request(SwitchPairReceiver, __func__, OfficeHeadLength);
    pairing.addLittleEndian16(static_cast<quint16>(first))
        .addLittleEndian16(static_cast<quint16>(second))
        .add({static_cast<unsigned char>(index)});
    if (index == SwitchAddressIndex)
        pairing.addBigEndian32(address);
    return acknowledged(pairing.padTo(OfficeRequestLength));
}

bool BaseProtocol::setMouseDgMatrixInfo(ReportSpan buffer)
{
    if (!buffer)
        return false;
    CommandRequest matrix = request(SetMatrix, __func__, OfficeHeadLength);
    matrix.add(buffer + OfficeHeadLength, OfficeRequestLength - OfficeHeadLength);
    return send(matrix, buffer) == 1 && buffer[0] == HidReport::StatusOk;
}

bool BaseProtocol::getMouseDgMatrixInfo(ReportSpan reply)
{
    return send(request(GetMatrix, __func__, OfficeHeadLength).padTo(OfficeRequestLength), reply) == 1;
}

bool BaseProtocol::cleanMouseDgMatrixInfo(unsigned char)
{
    return acknowledged(request(ClearMatrix, __func__, OfficeHeadLength).padTo(OfficeRequestLength));
}

bool BaseProtocol::setDgTestMode()
{
    return acknowledged(request(ReceiverMode, __func__).add({ReceiverTestMode}));
}

bool BaseProtocol::setDgMTPMode()
{
    return acknowledged(request(ReceiverMode, __func__).add({MtpMode}));
}

bool BaseProtocol::setDgPCBATestMode()
{
    return acknowledged(request(ReceiverMode, __func__).add({PcbaTestMode}));
}

bool BaseProtocol::setWorkMode_Interrupt()
{
    return writeInterrupt(request(WorkModeInterrupt, __func__), true) == 1;
}

bool BaseProtocol::setNormalMode_Interrupt()
{
    return writeInterrupt(request(NormalModeInterrupt, __func__), true) == 1;
}

int BaseProtocol::getDgPaiState(ReportSpan reply)
{
    return send(request(PairingState, __func__).add({QueryPairing}), reply);
}

bool BaseProtocol::clearDgPaiState(unsigned char which)
{
    const unsigned char subcommand = which <= 2 ? static_cast<unsigned char>(ClearPairing + which) : ClearAllPairing;
    return acknowledged(request(PairingState, __func__).add({subcommand}));
}

bool BaseProtocol::exitDgPaiState()
{
    // The reset's own outcome does not undo the exit.
    const bool left = acknowledged(request(PairingState, __func__).add({LeavePairing}));
    if (left)
        resetDongle();
    return left;
}

bool BaseProtocol::exitTelinkDgPaiState()
{
    const bool left =
        acknowledged(request(PairingState, __func__).add({LeaveTelinkPairing}).padTo(TelinkRequestLength));
    if (left)
        resetDongle();
    return left;
}

bool BaseProtocol::updateDgRFAddress(unsigned int address, bool withGap)
{
    CommandRequest update = request(PairingState, __func__).add({NewRfAddress});
    if (withGap)
        update.add({0x00});
    return acknowledged(update.addLittleEndian32(address));
}

bool BaseProtocol::updateDgCh585RFAddress(unsigned int address, bool)
{
    return acknowledged(request(PairingState, __func__).add({NewRfAddress}).addLittleEndian32(address).add({0, 0}));
}

bool BaseProtocol::writeHeadPhoneData(ReportSpan data)
{
    if (!data)
        return false;
    const int result = sendHeadPhoneData(data, HeadPhoneDataLength);
    // The exchange completes even when the headset refuses the data.
    const bool written = result == 1 && data[0] == HidReport::StatusOk;
    if (!written)
        qCDebug(lcProtocol).nospace() << "writeHeadPhoneData error: res=" << result << " pBuf[0]=" << data[0];
    return written;
}

bool BaseProtocol::setDgCurrentMode(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(ReceiverMode, buffer, length, __func__) == 1;
}

unsigned char BaseProtocol::getDgCurrentMode()
{
    unsigned char reply[HidReport::Size];
    const bool accepted = send(request(CurrentMode, __func__), reply) == 1 && reply[0] == HidReport::StatusOk;
    return accepted ? reply[1] : NoCurrentMode;
}

bool BaseProtocol::resetDongle()
{
    return acknowledged(request(ResetReceiver, __func__));
}

bool BaseProtocol::resDgDefaultSet()
{
    return acknowledged(request(ReceiverFactoryReset, __func__));
}

int BaseProtocol::getDgFWVersion(ReportSpan reply)
{
    return send(request(ReceiverVersion, __func__), reply);
}

int BaseProtocol::getDgMultiFWVersion(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(ReceiverVersion, buffer, length, __func__);
}

int BaseProtocol::setDonglePid(unsigned short pid, ReportSpan reply, unsigned short value)
{
    // Looked up before pairing mode: a receiver left pairing for a command it
    // lacks would wait for a device in vain.
    const CommandRequest productId =
        request(ReceiverProductId, __func__).addLittleEndian16(pid).addLittleEndian16(value);
    if (!productId.fits() || !reply)
        return send(productId, reply);
    if (!setDgPaiMode())
        return 0;
    return send(productId, reply);
}

int BaseProtocol::writeProductId(unsigned short commandId, unsigned short pid, const char* operation)
{
    if (m_chipType != InterruptModeChip)
        return writeInterrupt(request(commandId, operation), false);
    // The record's own opcode replaces the template's.
    return writeInterrupt(request(commandId, operation, InterruptHeadLength)
                              .add({ProductIdRecord})
                              .add(ProductIdStart, 2)
                              .addLittleEndian16(ModelData::VendorId)
                              .addLittleEndian16(pid)
                              .add(ProductIdEnd, 2),
                          false);
}

int BaseProtocol::setDonglePid_Interrupt(unsigned short pid)
{
    return writeProductId(ReceiverProductIdInterrupt, pid, "setDonglePid_interrupt");
}

int BaseProtocol::setMousePid_Interrupt(unsigned short pid)
{
    return writeProductId(MouseProductIdInterrupt, pid, __func__);
}

bool BaseProtocol::getDgRFAddress(ReportSpan reply)
{
    return send(withRecord(request(ReadReceiverMemory, __func__), RfAddressRecord), reply) == 1;
}

bool BaseProtocol::getDgMemory(ReportSpan buffer, unsigned char length)
{
    return memoryRead(ReadReceiverMemory, buffer, length, __func__);
}

bool BaseProtocol::setDgMemory(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(WriteReceiverMemory, buffer, length, __func__) == 1;
}

bool BaseProtocol::getDgCurLightModel(ReportSpan reply)
{
    return bufferExchange(CurrentLightMode, reply, 0, __func__) == 1;
}

bool BaseProtocol::changeDgCurLightModel(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(ChangeLightMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::getDgLogoCurLightModel(ReportSpan reply)
{
    return bufferExchange(CurrentLogoLightMode, reply, 0, __func__) == 1;
}

bool BaseProtocol::changeDgLogoCurLightModel(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(ChangeLogoLightMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::getDgLightModelInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(LightModeInfo, buffer, length, __func__) == 1;
}

bool BaseProtocol::getDgLogoLightModelInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(LogoLightModeInfo, buffer, length, __func__) == 1;
}

bool BaseProtocol::getDgSingleLightModelInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(SingleLightModeInfo, buffer, length, __func__) == 1;
}

bool BaseProtocol::updateDgLightModeInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(UpdateLightMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::updateDgLogoLightModeInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(UpdateLogoLightMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::setDgChargeLightModeInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(ChargeLightMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::setDgLightModeOnOffInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(LightModeOnOff, buffer, length, __func__) == 1;
}

bool BaseProtocol::updateSingleDgLightModeInfo(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(UpdateSingleLightMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::transLCDData(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(ScreenData, buffer, length, __func__) == 1;
}

bool BaseProtocol::setLightTest()
{
    return acknowledged(request(ReceiverMode, __func__).add({LightTestMode}));
}

bool BaseProtocol::devicePairID(ReportSpan reply, unsigned char count, unsigned short address)
{
    CommandRequest read = request(ReadDeviceMemory, __func__, OfficeHeadLength);
    if (!read.supported()) {
        qCDebug(lcProtocol) << "Fail to get YZDeviceID";
        return false;
    }
    read.add({count}).addLittleEndian16(address).padTo(OfficeRequestLength);
    if (!readFits(count, __func__))
        read.refuse();
    const int result = send(read, reply);
    if (result != 1)
        qCDebug(lcProtocol) << "Fail to get YZDeviceID: res=" << result;
    return result == 1;
}

bool BaseProtocol::getDgID(ReportSpan reply)
{
    return send(withRecord(request(ReadReceiverMemory, __func__), IdRecord), reply) == 1;
}

bool BaseProtocol::getDgNode(ReportSpan reply)
{
    return send(withRecord(request(ReadReceiverMemory, __func__), NodeRecord), reply) == 1;
}

bool BaseProtocol::getDgGateway(ReportSpan reply)
{
    return send(withRecord(request(ReadReceiverMemory, __func__), GatewayRecord), reply) == 1;
}

bool BaseProtocol::getDgChannel(ReportSpan reply)
{
    return send(withRecord(request(ReadReceiverMemory, __func__), ChannelRecord), reply) == 1;
}

bool BaseProtocol::setDgChannel(unsigned char channel)
{
    return acknowledged(withRecord(request(WriteReceiverMemory, __func__), ChannelRecord).add({channel}));
}

bool BaseProtocol::getDgChannelNordic54(ReportSpan reply)
{
    return bufferExchange(StationChannel, reply, 0, __func__) == 1;
}

bool BaseProtocol::setDgChannelNordic54(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(SetStationChannel, buffer, length, __func__) == 1;
}

bool BaseProtocol::set433MHzTestMode(unsigned char mode, unsigned char level)
{
    const unsigned char code = level < std::size(RadioLevelCodes) ? RadioLevelCodes[level] : level;
    return acknowledged(request(ReceiverMode, __func__).add({RadioTestMode, mode, code}));
}

bool BaseProtocol::inDgWorkModeTest()
{
    return acknowledged(request(ReceiverMode, __func__).add({ReceiverTestMode}));
}

bool BaseProtocol::setWorkModeSingle()
{
    return acknowledged(request(WorkMode, __func__).add({SingleWorkMode}));
}

bool BaseProtocol::setWorkModeRF()
{
    return acknowledged(request(WorkMode, __func__).add({RfWorkMode}));
}

bool BaseProtocol::setWorkModeLF()
{
    return acknowledged(request(WorkMode, __func__).add({LfWorkMode}));
}

bool BaseProtocol::setWorkModeIF()
{
    return acknowledged(request(WorkMode, __func__).add({IfWorkMode}));
}

bool BaseProtocol::setWorkModeHF()
{
    return acknowledged(request(WorkMode, __func__).add({HfWorkMode}));
}

bool BaseProtocol::inWorkMode(unsigned char mode)
{
    return acknowledged(request(DeviceWorkMode, __func__).add({mode}));
}

bool BaseProtocol::inWorkMode(ReportSpan buffer, unsigned char length)
{
    return bufferExchange(DeviceWorkMode, buffer, length, __func__) == 1;
}

bool BaseProtocol::testGetRF(ReportSpan reply)
{
    return send(withRecord(request(ReadReceiverMemory, __func__), RfTestRecord), reply) == 1;
}
