#include "BaseStationForInternet.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<BaseStationForInternet> registration {"BaseStationForInternet"};

} // namespace
