#include "MouseForTelink.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForTelink> registration {"MouseForTelink"};

} // namespace
