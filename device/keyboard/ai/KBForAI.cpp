#include "KBForAI.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<KBForAI> registration {"KBForAI"};

} // namespace
