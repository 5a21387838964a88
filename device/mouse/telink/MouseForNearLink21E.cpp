#include "MouseForNearLink21E.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForNearLink21E> registration {"MouseForNearLink21E"};

} // namespace
