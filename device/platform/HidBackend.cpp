#include "HidBackend.h"

#include "HidApiBackend.h"

#include <atomic>

namespace {

std::atomic<HidBackend*> s_installed {nullptr};

} // namespace

QString HidBackend::pathFor(quint16 vendorId, quint16 productId, const std::optional<QString>& serialNumber)
{
    const QList<HidDeviceInfo> entries = enumerate(vendorId, productId);
    for (const HidDeviceInfo& entry : entries) {
        if (entry.vendorId == vendorId && entry.productId == productId
            && (!serialNumber || entry.serialNumber == *serialNumber))
            return entry.path;
    }
    return QString();
}

std::unique_ptr<HidConnection> HidBackend::open(quint16 vendorId, quint16 productId,
                                                const std::optional<QString>& serialNumber)
{
    const QString path = pathFor(vendorId, productId, serialNumber);
    if (path.isEmpty())
        return nullptr;
    return openPath(path);
}

HidBackend* HidBackend::instance()
{
    if (HidBackend* installed = s_installed.load())
        return installed;
    return &HidApiBackend::shared();
}

void HidBackend::install(HidBackend* backend)
{
    s_installed.store(backend);
}
