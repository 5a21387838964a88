#include "MouseForInternet.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForInternet> registration {"MouseForInternet"};

} // namespace
