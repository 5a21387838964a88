#include "MouseForWCH.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForWCH> registration {"MouseForWCH"};

} // namespace
