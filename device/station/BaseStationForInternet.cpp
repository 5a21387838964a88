#include "BaseStationForInternet.h"

#include "battery/BatteryLife.h"
#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<BaseStationForInternet> registration {"BaseStationForInternet"};

} // namespace

QString BaseStationForInternet::getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate,
                                               int packageType)
{
    const QString name = getDeviceInfo().value(QStringLiteral("DeviceName")).toString();
    return BatteryLife::getBatteryLifeForInternet(reportRate, modeId, rfSwitch, keyScanRate, packageType, chipType(),
                                                  name);
}
