#include "DevicePairingForTelinkMouse.h"

DevicePairingForTelinkMouse::DevicePairingForTelinkMouse(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
}

void DevicePairingForTelinkMouse::setDeviceID_YZ(int id)
{
    m_deviceSlot = id;
}
