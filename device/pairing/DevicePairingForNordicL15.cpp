#include "DevicePairingForNordicL15.h"

DevicePairingForNordicL15::DevicePairingForNordicL15(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
}
