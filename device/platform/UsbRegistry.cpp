#include "UsbRegistry.h"

#include "SysfsUsbRegistry.h"

#include <atomic>

namespace {

std::atomic<UsbRegistry*> s_installed {nullptr};

} // namespace

UsbRegistry* UsbRegistry::instance()
{
    if (UsbRegistry* installed = s_installed.load())
        return installed;
    static SysfsUsbRegistry system;
    return &system;
}

void UsbRegistry::install(UsbRegistry* registry)
{
    s_installed.store(registry);
}
