#include "DevicePairingForTelink83Mouse.h"

DevicePairingForTelink83Mouse::DevicePairingForTelink83Mouse(QString deviceName, QString connectType, QObject* parent)
    : DevicePairingForTelink(std::move(deviceName), std::move(connectType), parent)
{
}
