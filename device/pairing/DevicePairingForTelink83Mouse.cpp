#include "DevicePairingForTelink83Mouse.h"

namespace {

constexpr int Telink8373Chip = 13;

} // namespace

DevicePairingForTelink83Mouse::DevicePairingForTelink83Mouse(QString deviceName, QString connectType, QObject* parent)
    : DevicePairingForTelink(std::move(deviceName), std::move(connectType), parent)
{
}

DevicePairingForTelink83Mouse::DevicePairingForTelink83Mouse(QObject* parent)
    : DevicePairingForTelink(QString(), QString(), parent)
{
}

QStringList DevicePairingForTelink83Mouse::extractTelink83MouseModels() const
{
    return m_catalogue.models(Telink8373Chip);
}
