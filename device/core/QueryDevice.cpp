#include "QueryDevice.h"

#include "CatalogueLookup.h"
#include "DeviceInfoManager.h"
#include "ModelData.h"
#include "transport/UHid.h"
#include "transport/bluetooth_mac.h"

namespace {

// An enumeration-only transport: it never opens or listens.
struct Enumerator : UHid
{
    Enumerator()
        : UHid(nullptr, nullptr, nullptr)
    {
    }
};

} // namespace

QueryDevice::QueryDevice(int kind)
    : m_kind(kind)
{
}

QVariantList QueryDevice::getDeviceList() const
{
    return Enumerator().getDeviceList(ModelData::VendorId, DeviceInfoManager::getDevices(m_kind));
}

QVariantList QueryDevice::getDeviceList(const std::vector<int>& chipTypes) const
{
    const DeviceCatalogue catalogue = CatalogueLookup::withChipTypes(DeviceInfoManager::getDevices(m_kind), chipTypes);
    return Enumerator().getDeviceList(ModelData::VendorId, catalogue);
}

QVariantList QueryDevice::getDeviceList(unsigned short vid, unsigned short pid, int iface) const
{
    return Enumerator().getDeviceList(vid, pid, iface, QString());
}

QVariantList QueryDevice::getDeviceList(const QVariantList& filters) const
{
    return Enumerator().getDeviceList(filters);
}

QVariantList QueryDevice::getDeviceList(const QString& keys, int iface) const
{
    return Enumerator().getDeviceList(keys, iface);
}

QVariantList QueryDevice::getDeviceListAI() const
{
    return Enumerator().getDeviceListAI(ModelData::VendorId, DeviceInfoManager::getDevices(0));
}

int QueryDevice::getDeviceNum(unsigned short vid, unsigned short pid) const
{
    return Enumerator().getDeviceCount(vid, pid);
}

QVariantList QueryDevice::getDeviceListBle() const
{
    return bluetooth_mac().getConnectedDevices();
}

QVariantList QueryDevice::transmitMacAddress(const QString& identifier, const QString& name) const
{
    return bluetooth_mac().getDeviceDetails(identifier, name);
}

QVariantList QueryDevice::getCorrespondingDevice(unsigned short vid, unsigned short blePid,
                                                 const QString& address) const
{
    return {CatalogueLookup::bleDevice(DeviceInfoManager::getDevices(0), vid, blePid, address)};
}

QVariantMap QueryDevice::getDeviceMap() const
{
    return CatalogueLookup::hexIdMap(DeviceInfoManager::getDevices(0));
}
