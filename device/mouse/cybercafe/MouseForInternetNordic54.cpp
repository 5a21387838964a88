#include "MouseForInternetNordic54.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForInternetNordic54> registration {"MouseForInternetNordic54"};

} // namespace
