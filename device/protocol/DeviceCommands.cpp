// BaseProtocol: the commands addressed to the device itself (keyboard,
// mouse, base station or headset), through its receiver when wireless.

#include "BaseProtocol.h"

#include "CommandId.h"
#include "ProtocolLog.h"
#include "ProtocolTiming.h"

#include <cstring>

using namespace CommandId;

namespace {

// The bytes the firmware wants before it enters admin mode.
constexpr unsigned char AdminModeGuard[] = {0x3C, 0xC3, 0x5A, 0xA5};
constexpr unsigned char LeaveAdminMode = 0x00;

// Calibration starts with the request padded by this many 0xFF bytes.
constexpr int CalibrationFill = 18;

// Light colour 3 is confirmed with status 3.
constexpr unsigned char ConfirmedByOwnStatus = 3;

// Bluetooth LE serial-number reply length.
constexpr int SerialReplyLength = 21;

// Profile and light-effect indices go out as one byte.
bool isByteIndex(int index, const char* operation)
{
    if (index >= 0 && index <= 0xFF)
        return true;
    qCDebug(lcProtocol) << operation << "refuses index" << index;
    return false;
}

} // namespace

int BaseProtocol::getFWVersion(ReportSpan reply)
{
    return send(request(DeviceVersion, __func__), reply);
}

int BaseProtocol::getFWVersion(ReportSpan buf, unsigned char len)
{
    return bufferExchange(DeviceVersion, buf, len, __func__);
}

int BaseProtocol::getBaseStationVersion(ReportSpan buf, unsigned char len)
{
    return bufferExchange(StationVersion, buf, len, __func__);
}

int BaseProtocol::getBaseStationConfig(ReportSpan buf, unsigned char len)
{
    return bufferExchange(StationConfig, buf, len, __func__);
}

int BaseProtocol::getMultiFWVersion(ReportSpan buf, unsigned char len)
{
    return bufferExchange(DeviceVersion, buf, len, __func__);
}

bool BaseProtocol::getDeviceMemory(ReportSpan buf, unsigned char len)
{
    return memoryRead(ReadDeviceMemory, buf, len, __func__);
}

bool BaseProtocol::setDeviceMemory(ReportSpan buf, unsigned char len)
{
    return bufferExchange(WriteDeviceMemory, buf, len, __func__) == 1;
}

bool BaseProtocol::getDeviceLightInfo(ReportSpan buf)
{
    if (!buf)
        return false;
    // The status is the caller's to judge.
    const int result = send(request(HeadsetLight, __func__), buf);
    if (result == 0)
        qCDebug(lcProtocol).nospace() << "getDeviceLightInfo error: res=" << result << " pBuf[0]=" << buf[0];
    return result == 1;
}

bool BaseProtocol::setDeviceLightInfo(ReportSpan buf, unsigned char len)
{
    if (!buf)
        return false;
    CommandRequest light = request(SetHeadsetLight, __func__);
    light.add(buf, len);
    std::memset(buf, 0, HidReport::Size);
    return ready(light)
        && sendMessageNoResponce(buf, light.frame(), static_cast<unsigned char>(light.length()), true) == 1;
}

bool BaseProtocol::getRfRAM(ReportSpan buf, unsigned char len)
{
    return memoryRead(ReadRadioMemory, buf, len, __func__);
}

bool BaseProtocol::setRfRAM(ReportSpan buf, unsigned char len)
{
    return bufferExchange(WriteRadioMemory, buf, len, __func__) == 1;
}

int BaseProtocol::getElectricity(ReportSpan reply)
{
    return send(request(Battery, __func__), reply);
}

int BaseProtocol::getElectricity_Interrupt(ReportSpan buf, unsigned char len)
{
    if (!buf)
        return 0;
    CommandRequest battery = request(BatteryInterrupt, __func__);
    battery.add(buf, len);
    std::memset(buf, 0, HidReport::Size);
    return writeInterrupt(battery, true);
}

bool BaseProtocol::resetDevice()
{
    return acknowledged(request(ResetDevice, __func__));
}

bool BaseProtocol::resDefaultSet()
{
    return acknowledged(request(FactoryReset, __func__));
}

bool BaseProtocol::restoreAdminSettings()
{
    return acknowledged(request(RestoreAdminSettings, __func__));
}

bool BaseProtocol::resDefaultSet_Interrupt()
{
    return writeInterrupt(request(FactoryResetInterrupt, __func__), true) == 1;
}

bool BaseProtocol::resStationDefaultSet()
{
    return acknowledged(request(StationFactoryReset, __func__));
}

int BaseProtocol::getLightMCUInfo(ReportSpan reply)
{
    return send(request(LightControllerInfo, __func__), reply);
}

bool BaseProtocol::inLightMCU()
{
    return acknowledged(request(EnterLightController, __func__));
}

bool BaseProtocol::inAdminConfigMode()
{
    return acknowledged(request(EnterAdminMode, __func__).add(AdminModeGuard, sizeof AdminModeGuard));
}

bool BaseProtocol::exitAdminConfigMode()
{
    return acknowledged(request(ExitAdminMode, __func__).add({LeaveAdminMode}));
}

bool BaseProtocol::inCalibration(unsigned char mode)
{
    return acknowledged(request(EnterCalibration, __func__).add({mode}));
}

bool BaseProtocol::exitCalibration()
{
    return acknowledged(request(ExitCalibration, __func__));
}

bool BaseProtocol::inMaxDeltaCalib()
{
    // The keys need time to settle before and after the request.
    const ProtocolTiming timing = ProtocolTiming::current();
    const int delayMs =
        m_connectType == QLatin1String("wireless") ? timing.wirelessCalibrationDelayMs : timing.calibrationDelayMs;
    unsigned char reply[HidReport::Size];
    return send(request(EnterMaxDeltaCalibration, __func__).fill(0xFF, CalibrationFill), reply, delayMs) == 1
        && reply[0] == HidReport::StatusOk;
}

bool BaseProtocol::saveMaxDeltaCalib(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(SaveMaxDeltaCalibration, __func__).add(buf, len));
}

bool BaseProtocol::inAtiCalib(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(EnterAtiCalibration, __func__).fill(0xFF, CalibrationFill).add(buf, len));
}

bool BaseProtocol::saveAtiCalib(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(SaveAtiCalibration, __func__).add(buf, len));
}

bool BaseProtocol::keyRelease(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(KeyRelease, __func__).add(buf, len));
}

bool BaseProtocol::keyPressed(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(KeyPress, __func__).add(buf, len));
}

bool BaseProtocol::saveKeyCalib(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(SaveKeyCalibration, __func__).add(buf, len));
}

int BaseProtocol::getKeyLevel(ReportSpan reply)
{
    return send(request(KeyLevel, __func__), reply);
}

bool BaseProtocol::inDemoMode()
{
    return acknowledged(request(EnterDemoMode, __func__));
}

bool BaseProtocol::exitDemoMode()
{
    return acknowledged(request(ExitDemoMode, __func__));
}

bool BaseProtocol::inTestMode(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(TestMode, __func__).add(buf, len));
}

bool BaseProtocol::setLightColor(unsigned char color)
{
    const unsigned char confirmation = color == ConfirmedByOwnStatus ? ConfirmedByOwnStatus : HidReport::StatusOk;
    return acknowledged(request(LightColor, __func__).add({color}), confirmation);
}

bool BaseProtocol::entryBootLoad()
{
    const bool wired = m_connectType == QLatin1String("wired");
    if (!wired && m_connectType != QLatin1String("wireless")) {
        qCDebug(lcProtocol) << "entryBootLoad function is not supported!";
        return false;
    }
    CommandRequest enter = request(wired ? DeviceBootLoad : ReceiverBootLoad, __func__);
    if (!ready(enter) || !set_input_report(enter.frame(), static_cast<unsigned short>(enter.length())))
        return false;
    // The device may be gone to its boot loader before it answers.
    delay(m_framing.delayMs);
    unsigned char reply[HidReport::Size] = {enter.frame()[0]};
    get_input_report(reply, m_framing.replyLength);
    return true;
}

bool BaseProtocol::inFirmwareUpgrade(int value)
{
    unsigned short commandId = ReceiverBootLoad;
    if (m_connectType == QLatin1String("wired")) {
        // Base stations take the receiver's command.
        if (m_deviceType != 5 && m_deviceType != 6)
            commandId = DeviceBootLoad;
    } else if (m_connectType != QLatin1String("wireless")) {
        qCDebug(lcProtocol) << "inFirmwareUpgrade function is not supported!";
        return false;
    }
    CommandRequest enter = request(commandId, __func__).add({static_cast<unsigned char>(value)});
    return ready(enter) && set_input_report(enter.frame(), static_cast<unsigned short>(enter.length()));
}

bool BaseProtocol::deleteConfig(int index)
{
    return isByteIndex(index, __func__)
        && acknowledged(request(DeleteProfile, __func__).add({static_cast<unsigned char>(index)}));
}

bool BaseProtocol::addConfig(ReportSpan buf, unsigned char len)
{
    return acknowledged(request(AddProfile, __func__).add(buf, len));
}

bool BaseProtocol::deleteCustomLighMode(int index)
{
    return isByteIndex(index, __func__)
        && acknowledged(request(DeleteCustomLight, __func__).add({static_cast<unsigned char>(index)}));
}

bool BaseProtocol::getAIDeviceSNData(ReportSpan reply)
{
    if (!reply)
        return false;
    std::memset(reply, 0, SerialReplyLength);
    if (m_connectType != QLatin1String("ble")) {
        qCDebug(lcProtocol) << "getAIDeviceSNData function is not supported!";
        return false;
    }
    const int result = sendBleMessage(reply, SerialNumber, SerialReplyLength);
    if (result != 1)
        qCDebug(lcProtocol) << "sendBleMessage error: res=" << result;
    return result == 1;
}
