#include "KBForWCH585.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<KBForWCH585> registration {"KBForWCH585"};

} // namespace
