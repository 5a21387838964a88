#include "PairingThreadFactory.h"

#include "pairing/DevicePairingForNordicL15.h"
#include "pairing/DevicePairingForTelink83Mouse.h"
#include "pairing/DevicePairingForTelinkMouse.h"
#include "pairing/DevicePairingNearLink.h"

#include <algorithm>
#include <iterator>

namespace {

// When the thread is to leave the receiver's product id as it is.
enum class KeepPid {
    Never,
    // A station, or a receiver that stands for a paired device.
    ForStation,
    // The chosen mouse's own 4K receiver.
    ForFourKReceiver,
};

using MakeThread = DevicePairing* (*)(const QString& name, const QString& connectType);

template<class Thread>
DevicePairing* make(const QString& name, const QString& connectType)
{
    return new Thread(name, connectType, nullptr);
}

struct ThreadRow
{
    int receiverChipType;
    MakeThread make;
    KeepPid keepPid;
    bool takesDeviceId;
};

const ThreadRow Threads[] = {
    {2, &make<DevicePairingForTelink>, KeepPid::Never, false},
    {3, &make<DevicePairingForNordicL15>, KeepPid::ForStation, false},
    {6, &make<DevicePairingForNordicL15>, KeepPid::ForStation, false},
    {11, &make<DevicePairingForNordicL15>, KeepPid::ForStation, false},
    {17, &make<DevicePairingForNordicL15>, KeepPid::ForStation, false},
    {8, &make<DevicePairingForNordicL15>, KeepPid::Never, false},
    {4, &make<DevicePairingNearLink>, KeepPid::Never, false},
    {7, &make<DevicePairingForTelinkMouse>, KeepPid::Never, true},
    {10, &make<DevicePairingForTelinkMouse>, KeepPid::Never, true},
    {13, &make<DevicePairingForTelink83Mouse>, KeepPid::Never, false},
    {9, &make<DevicePairing>, KeepPid::ForFourKReceiver, false},
};
// Every other chip: the base sequence.
const ThreadRow OtherReceivers {-1, &make<DevicePairing>, KeepPid::Never, false};

const ThreadRow& rowFor(int receiverChipType)
{
    const auto row = std::find_if(std::begin(Threads), std::end(Threads),
                                  [&](const ThreadRow& r) { return r.receiverChipType == receiverChipType; });
    return row != std::end(Threads) ? *row : OtherReceivers;
}

bool keepsPid(KeepPid rule, const QString& deviceName, const ListedDevice& receiver)
{
    switch (rule) {
    case KeepPid::ForStation:
        return (receiver.connectType == QLatin1String("wired") && PairingThreadFactory::isStation(receiver.deviceType))
            || (receiver.connectType == QLatin1String("wireless")
                && receiver.oldDeviceType == PairingThreadFactory::StationType);
    case KeepPid::ForFourKReceiver:
        return receiver.deviceName == deviceName + QLatin1String("-4K");
    case KeepPid::Never:
        break;
    }
    return false;
}

} // namespace

bool PairingThreadFactory::isStation(int deviceType)
{
    return deviceType == StationType || deviceType == 6;
}

bool PairingThreadFactory::isNordicL15(int chipType)
{
    return chipType == 3 || chipType == 6 || chipType == 17;
}

std::unique_ptr<DevicePairing> PairingThreadFactory::create(const QString& deviceName, const ListedDevice& receiver,
                                                            int deviceId)
{
    const ThreadRow& row = rowFor(receiver.chipType);
    std::unique_ptr<DevicePairing> thread(row.make(deviceName, receiver.connectType));
    thread->m_currentPid = receiver.pid.toInt();
    if (keepsPid(row.keepPid, deviceName, receiver))
        thread->m_pid = thread->m_currentPid;
    if (row.takesDeviceId)
        thread->setDeviceID_YZ(deviceId);
    return thread;
}
