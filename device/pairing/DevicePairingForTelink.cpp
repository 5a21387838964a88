#include "DevicePairingForTelink.h"

DevicePairingForTelink::DevicePairingForTelink(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
}
