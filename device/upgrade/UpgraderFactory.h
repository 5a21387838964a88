#pragma once

#include "core/TavixDeviceGlobal.h"
#include "upgrade/UpgraderClass.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class FirmwareUpgrade;

// Makes the upgrader of a class, with the prepared device-information map and
// the device's connection type, and no parent. A family plugs in by one row of
// the built-in table; tests put creators of their own in place.
class TAVIX_DEVICE_EXPORT UpgraderFactory
{
public:
    using Creator = std::function<FirmwareUpgrade*(const QVariantMap& deviceInfo, const QString& connectType)>;

    // Null when no upgrader of the class is built.
    static FirmwareUpgrade* create(UpgraderClass upgrader, const QVariantMap& deviceInfo, const QString& connectType);
    static bool has(UpgraderClass upgrader);
    // A null creator restores the built-in one.
    static void setForTest(UpgraderClass upgrader, Creator creator);

    template<class Upgrader>
    static FirmwareUpgrade* make(const QVariantMap& deviceInfo, const QString& connectType)
    {
        return new Upgrader(deviceInfo, connectType);
    }
};
