#include "DeviceInfoManager.h"

#include "ModelData.h"

#include <mutex>

namespace {

// The shared catalogue and the lock that keeps its rebuild, its copy and
// single insertions apart: discovery and device construction run on
// different threads.
struct SharedCatalogue
{
    std::mutex lock;
    DeviceCatalogue devices;
};

SharedCatalogue& shared()
{
    static SharedCatalogue catalogue;
    return catalogue;
}

void insertGroup(DeviceCatalogue& devices, const QVector<ModelData::CatalogueEntry>& group)
{
    for (const ModelData::CatalogueEntry& entry : group)
        devices[entry.name] = entry.row;
}

} // namespace

DeviceInfoManager::DeviceInfoManager(QObject* parent)
    : QObject(parent)
{
}

DeviceCatalogue DeviceInfoManager::getDevices(int kind)
{
    SharedCatalogue& catalogue = shared();
    std::lock_guard<std::mutex> locker(catalogue.lock);
    catalogue.devices.clear();
    if (kind == 0 || kind == 1)
        insertGroup(catalogue.devices, ModelData::mainGroup());
    if (kind == 0 || kind == 2)
        insertGroup(catalogue.devices, ModelData::cafeGroup());
    return catalogue.devices;
}

void DeviceInfoManager::addDevice(const QString& name, unsigned short vid, unsigned short pid,
                                  unsigned short wirelessPid, unsigned short deviceType, unsigned short iface,
                                  unsigned short usage, unsigned short usageReport, unsigned short chipType,
                                  unsigned short wirelessIface, unsigned short wirelessUsage,
                                  unsigned short wirelessUsageReport, unsigned short wirelessChipType,
                                  unsigned short blePid, unsigned short bleIface, unsigned short bleUsage,
                                  unsigned short bleUsageReport)
{
    SharedCatalogue& catalogue = shared();
    std::lock_guard<std::mutex> locker(catalogue.lock);
    catalogue.devices[name] = {vid,
                               pid,
                               wirelessPid,
                               deviceType,
                               iface,
                               usage,
                               usageReport,
                               chipType,
                               wirelessIface,
                               wirelessUsage,
                               wirelessUsageReport,
                               wirelessChipType,
                               blePid,
                               bleIface,
                               bleUsage,
                               bleUsageReport};
}
