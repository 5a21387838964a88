#include "DeviceForBle.h"

DeviceForBle::DeviceForBle(QObject* parent)
    : QObject(parent)
{
}

QVariantMap DeviceForBle::getFWVersion() const
{
    return {};
}
