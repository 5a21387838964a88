#include "MouseForNordic54.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForNordic54> registration {"MouseForNordic54"};

} // namespace
