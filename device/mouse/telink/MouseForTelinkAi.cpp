#include "MouseForTelinkAi.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForTelinkAi> registration {"MouseForTelinkAi"};

} // namespace
