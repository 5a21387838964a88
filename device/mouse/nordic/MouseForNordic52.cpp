#include "MouseForNordic52.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"

namespace {

const DeviceClassRegistration<MouseForNordic52> registration {"MouseForNordic52"};

constexpr int MinorByte = 1;
constexpr int MajorByte = 2;

} // namespace

QVariantMap MouseForNordic52::getFWVersion()
{
    return readDeviceVersion([](const unsigned char* reply) {
        return QStringLiteral("%1.%2").arg(reply[MajorByte], 0, 16).arg(reply[MinorByte], 0, 16);
    });
}

QString MouseForNordic52::getConfigName(int)
{
    qCDebug(lcDevice).noquote() << "getConfigName!";
    return FactoryConfigName;
}
