#include "BleBackend.h"

#include "QtBleBackend.h"

#include <atomic>

namespace {

std::atomic<BleBackend*> s_installed {nullptr};

} // namespace

BleBackend* BleBackend::instance()
{
    if (BleBackend* installed = s_installed.load())
        return installed;
    static QtBleBackend system;
    return &system;
}

void BleBackend::install(BleBackend* backend)
{
    s_installed.store(backend);
}
