#include "MouseForNordic52.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForNordic52> registration {"MouseForNordic52"};

} // namespace
