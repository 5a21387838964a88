#include "DevicePairingNearLink.h"

DevicePairingNearLink::DevicePairingNearLink(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
}
