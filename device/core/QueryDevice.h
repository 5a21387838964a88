#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

// The library's discovery interface: which of the maker's devices are
// attached over USB or Bluetooth LE, and which model each one is. Every call
// builds its own enumeration and catalogue and keeps nothing, so calls share
// no state. The Bluetooth LE calls block for seconds; call them off the GUI
// thread.
class TAVIX_DEVICE_EXPORT QueryDevice
{
public:
    // Kind of catalogue the USB listing uses: 0 all models, 1 the main group,
    // 2 the internet-cafe group.
    explicit QueryDevice(int kind);

    // The attached USB devices of a model of this kind, one map per device
    // ("connectType", "path", "name", "type", "pid", "vid", "product",
    // "serial", "iface", "pathID").
    QVariantList getDeviceList() const;
    // As above, with only the models whose cable chip type is listed.
    QVariantList getDeviceList(const std::vector<int>& chipTypes) const;
    // Listings without the catalogue (see UHid).
    QVariantList getDeviceList(unsigned short vid, unsigned short pid, int iface) const;
    QVariantList getDeviceList(const QVariantList& filters) const;
    QVariantList getDeviceList(const QString& keys, int iface) const;
    // The AI devices, over the whole catalogue whatever the kind.
    QVariantList getDeviceListAI() const;
    int getDeviceNum(unsigned short vid, unsigned short pid) const;

    // Connected Bluetooth LE peripherals with the device-information service:
    // {"name", "mac"} maps; empty when Bluetooth is not on within its wait.
    QVariantList getDeviceListBle() const;
    // [vendor id, product id] of one of those peripherals, or empty.
    QVariantList transmitMacAddress(const QString& identifier, const QString& name) const;
    // Exactly one map: the model of a Bluetooth LE device ("name",
    // "connectType", "pid", "vid", "address", "type"), empty when unknown.
    QVariantList getCorrespondingDevice(unsigned short vid, unsigned short blePid, const QString& address) const;
    // Every catalogue value in lower-case hex, mapped to a model name; only
    // product ids identify a model.
    QVariantMap getDeviceMap() const;

private:
    int m_kind;
};
