#include "SimUsbRegistry.h"

#include "SimHidBackend.h"

#include <sys/eventfd.h>
#include <unistd.h>

SimUsbRegistry::SimUsbRegistry(SimHidBackend* backend)
    : m_backend(backend)
    , m_announcements(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    UsbRegistry::install(this);
}

SimUsbRegistry::~SimUsbRegistry()
{
    UsbRegistry::install(nullptr);
    close(m_announcements);
}

int SimUsbRegistry::entryCount()
{
    ++m_countReads;
    return m_otherEntries + (m_backend ? m_backend->enumerate().size() : 0);
}

void SimUsbRegistry::announce()
{
    const quint64 one = 1;
    Q_UNUSED(write(m_announcements, &one, sizeof one))
}

int SimUsbRegistry::changeNotifier()
{
    return m_announcing ? m_announcements : -1;
}

void SimUsbRegistry::takeChanges()
{
    quint64 count = 0;
    if (m_announcing && read(m_announcements, &count, sizeof count) == sizeof count)
        m_taken += int(count);
}
