#include "MouseForRealtek.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForRealtek> registration {"MouseForRealtek"};

} // namespace
