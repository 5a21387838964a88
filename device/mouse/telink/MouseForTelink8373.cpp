#include "MouseForTelink8373.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForTelink8373> registration {"MouseForTelink8373"};

} // namespace
