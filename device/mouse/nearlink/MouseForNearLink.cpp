#include "MouseForNearLink.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForNearLink> registration {"MouseForNearLink"};

} // namespace
