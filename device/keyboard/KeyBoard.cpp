#include "KeyBoard.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<KeyBoard> registration {"KeyBoard"};

} // namespace
