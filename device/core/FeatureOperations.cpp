// BaseDevice: the feature operations with a body of their own in the base.

#include "BaseDevice.h"

#include "DeviceLog.h"

#include <algorithm>
#include <iterator>

namespace {

// Byte 3 of the profile-selection record counts the fixed custom effects;
// unset, there are five.
constexpr int SelectionReadLength = 8;
constexpr int FixedEffectsByte = 3;
constexpr int DefaultFixedEffects = 5;
constexpr unsigned char Unset = 0xFF;

// The radio test mode's parameters, a byte each in this order.
const char* const TestModeKeys[] = {"Mode", "Channel", "Dbm", "DataRate"};

} // namespace

int BaseDevice::getChipInfo()
{
    return chipType();
}

bool BaseDevice::resetDevice()
{
    return forward(&BaseProtocol::resetDevice);
}

QString BaseDevice::getBatteryLife(int, int, int, int, int)
{
    unsupported("setSensorMode");
    return QString();
}

int BaseDevice::getFixedCustomLightNum()
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_addresses.curConfig, SelectionReadLength), "getFixedCustomLightNum Fail! "))
        return -1;
    const int fixed = memoryData()[FixedEffectsByte];
    return fixed == 0 || fixed == Unset ? DefaultFixedEffects : fixed;
}

bool BaseDevice::deleteCustomLighMode(int index)
{
    return logged(forward(&BaseProtocol::deleteCustomLighMode, index), "deleteCustomLighMode Fail! ");
}

QVariantMap BaseDevice::getLightModelInfo()
{
    unsupported("getLightModelInfo");
    return QVariantMap();
}

bool BaseDevice::inWorkMode(unsigned char mode)
{
    const DeviceLock lock(this);
    return logged(m_protocol && m_protocol->inWorkMode(mode), "inWorkMode Fail! ");
}

bool BaseDevice::inTestMode(QVariantMap parameters)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    for (std::size_t i = 0; i < std::size(TestModeKeys); ++i)
        m_dataBuf[i] = static_cast<unsigned char>(parameters.value(QLatin1String(TestModeKeys[i])).toInt());
    return logged(m_protocol && m_protocol->inTestMode(m_dataBuf, int(std::size(TestModeKeys))),
                  "setChipControlInfo Fail! ");
}

bool BaseDevice::setLightColor(unsigned char color)
{
    return logged(forward(&BaseProtocol::setLightColor, color), "setLightColor Fail! ");
}
