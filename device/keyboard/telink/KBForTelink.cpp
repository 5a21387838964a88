#include "KBForTelink.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<KBForTelink> registration {"KBForTelink"};

} // namespace
