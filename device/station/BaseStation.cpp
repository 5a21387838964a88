#include "BaseStation.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<BaseStation> registration {"BaseStation"};

} // namespace
