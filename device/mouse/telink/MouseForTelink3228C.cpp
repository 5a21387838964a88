#include "MouseForTelink3228C.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForTelink3228C> registration {"MouseForTelink3228C"};

} // namespace
