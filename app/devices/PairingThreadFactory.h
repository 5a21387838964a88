#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class BaseDevice;
class DevicePairing;

// What the pairing flows read of one listed device.
struct ListedDevice
{
    QString connectType;
    QString deviceName;
    QString pid; // decimal
    int deviceType = 0;
    int chipType = 0;
    // Set on a receiver or station that stands for a paired device.
    int oldDeviceType = -1;
    // Its device object, which a pairing through it takes over.
    QPointer<BaseDevice> device;
};

// Makes the library's pairing thread for a receiver, chosen by the
// receiver's chip type, and configures it to pair the named device.
class PairingThreadFactory
{
public:
    // A cabled station holds a receiver; a receiver that stands for a paired
    // device carries the station's type as its old type.
    static constexpr int StationType = 5;

    static bool isStation(int deviceType);
    // nRF54L15 devices also pair through a station that holds their receiver.
    static bool isNordicL15(int chipType);

    // deviceId: the slot the device takes in a receiver that keeps several.
    static std::unique_ptr<DevicePairing> create(const QString& deviceName, const ListedDevice& receiver, int deviceId);
};
