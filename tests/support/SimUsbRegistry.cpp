#include "SimUsbRegistry.h"

#include "SimHidBackend.h"

SimUsbRegistry::SimUsbRegistry(SimHidBackend* backend)
    : m_backend(backend)
{
    UsbRegistry::install(this);
}

SimUsbRegistry::~SimUsbRegistry()
{
    UsbRegistry::install(nullptr);
}

int SimUsbRegistry::entryCount()
{
    return m_otherEntries + (m_backend ? m_backend->enumerate().size() : 0);
}
