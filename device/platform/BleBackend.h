#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QBluetoothUuid>
#include <QList>
#include <QString>

#include <memory>

class BleLink;

// A Bluetooth LE peripheral as the system knows it. The identifier is what a
// link is opened with (on Linux the device address in upper case).
struct BlePeripheral
{
    QString identifier;
    QString name; // empty when the peripheral has none
};

enum class BleAdapterState {
    Absent, // no Bluetooth adapter, or no Bluetooth service answers
    PoweredOff,
    PoweredOn,
};

// The seam between the device library and the system's Bluetooth LE: the
// real one uses Qt Bluetooth (BlueZ), tests install a simulated one. With
// no adapter every query is empty and no link is made.
class TAVIX_DEVICE_EXPORT BleBackend
{
public:
    virtual ~BleBackend() = default;

    virtual BleAdapterState adapterState() = 0;
    // Peripherals connected to the system that offer the service.
    virtual QList<BlePeripheral> connectedPeripherals(const QBluetoothUuid& service) = 0;
    // Peripherals seen by a scan of at most timeoutMs.
    virtual QList<BlePeripheral> scan(int timeoutMs) = 0;
    // A new, unconnected link on the calling thread, or null when the system
    // does not know the peripheral.
    virtual std::unique_ptr<BleLink> link(const QString& identifier) = 0;

    // Qt Bluetooth unless a test installed another one. Installing nullptr
    // restores it. Not owned.
    static BleBackend* instance();
    static void install(BleBackend* backend);
};
