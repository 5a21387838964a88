#include "MouseForWCH.h"

#include "core/DeviceClassRegistry.h"
#include "core/QueryReply.h"

namespace {

const DeviceClassRegistration<MouseForWCH> registration {"MouseForWCH"};

constexpr quint32 FirstArea = 0x600;
constexpr quint32 AreaSize = 0x100;
constexpr int Areas = 4;
constexpr quint32 ConfigNameOffset = 0xEC;
constexpr int MacroSlotSize = 0x400;

// The nRF54 layout packed into 0x100 bytes. The analog-button words follow
// the rule of the others too: at their fixed addresses they would lie in
// the third area, over its name.
const MouseConfigLayout& wchLayout()
{
    static const MouseConfigLayout layout {
        {0, 4, 8, 12, 16, 20, 24, 36, 40, 44, 48, 52, 56},
        {
            {&MouseMemoryMap::returnRate, 0x40},      {&MouseMemoryMap::silentHeight, 0x44},
            {&MouseMemoryMap::motionSync, 0x45},      {&MouseMemoryMap::dpiList, 0x48},
            {&MouseMemoryMap::dpiLevel, 0x58},        {&MouseMemoryMap::lightMode, 0x59},
            {&MouseMemoryMap::lightColour, 0x78},     {&MouseMemoryMap::pressDelay, 0x80},
            {&MouseMemoryMap::liftDelay, 0x81},       {&MouseMemoryMap::sleepTime, 0x82},
            {&MouseMemoryMap::correctionFlags, 0x83}, {&MouseMemoryMap::sensorAngle, 0x84},
            {&MouseMemoryMap::glassOver, 0x85},       {&MouseMemoryMap::yDpiList, 0x88},
            {&MouseMemoryMap::switches, 0x98},        {&MouseMemoryMap::lowPowerSwitch, 0x98},
            {&MouseMemoryMap::sensorModes, 0x9C},     {&MouseMemoryMap::leftRTSwitch, 0xA4},
            {&MouseMemoryMap::leftTrigger, 0xA8},     {&MouseMemoryMap::rightRTSwitch, 0xAC},
            {&MouseMemoryMap::rightTrigger, 0xB0},    {&MouseMemoryMap::leftMotor, 0xB4},
            {&MouseMemoryMap::rightMotor, 0xB8},
        },
    };
    return layout;
}

QString fourByteVersion(const unsigned char* reply)
{
    return versionText({reply[4], reply[3], reply[2], reply[1]});
}

} // namespace

// The same areas over Bluetooth LE.
MouseForWCH::MouseForWCH(QString name, QString connectType, QObject* parent)
    : MouseForNordic54(std::move(name), std::move(connectType), parent)
{
    for (int area = 0; area < Areas; ++area)
        m_mouseAddresses.configBases[std::size_t(area)] = FirstArea + AreaSize * quint32(area);
    m_mouseAddresses.currentConfigBase = FirstArea;
    m_configStride = int(AreaSize);
    m_addresses.profileNameOffset = ConfigNameOffset;
    m_maxMacroBufLen = MacroSlotSize;
    m_maxConfigNum = Areas;
    m_configLayout = wchLayout();
    selectArea(1);
}

QVariantMap MouseForWCH::getFWVersion()
{
    return readDeviceVersion(fourByteVersion);
}

QVariantMap MouseForWCH::getDgFWVersion()
{
    return readReceiverVersion(fourByteVersion);
}
