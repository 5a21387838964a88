#pragma once

#include <QByteArray>

class BaseDevice;

// What tests need of a device object beyond its interface: those that keep
// one open from input to input (the fuzz targets), and the memory map's.
class DeviceTestAccess
{
public:
    // Puts device back to its state at the open, taking the kept values of
    // made, a device object of its class and model that was never opened:
    // what its operations and report decoders kept is forgotten, the request
    // and reply buffer is emptied and the protocol counts failed exchanges
    // anew; the connection stays. False, changing nothing, when made is of
    // another class.
    static bool reset(BaseDevice& device, const BaseDevice& made);
    // The request and reply buffer the device's exchanges share.
    static QByteArray replyBuffer(const BaseDevice& device);
    // Moves the device's addresses to a memory area directly, as only its
    // own entry into a configuration does.
    static void selectArea(BaseDevice& device, int area);
    // The memory area the device's addresses are those of (1: configuration
    // 0's own).
    static int area(const BaseDevice& device);
    // The threads blocked taking the device lock. Read without ordering
    // anything: a checking build sees the waiting thread's earlier reads as
    // unsynchronised with what the caller does next, as in the program.
    static int lockWaiters(const BaseDevice& device);
    // Reports the device sent that wait to be decoded, another thread
    // holding the device.
    static bool reportsWaiting(const BaseDevice& device);
    // The program's last switch has its mark at once, as if its listening
    // loop had found nothing queued: for a fixture that places the object
    // in a configuration, not for a switch a test crosses.
    static void markSwitchNow(BaseDevice& device);
    // The program's last switch has its mark: the reports sent after it
    // are taken as after it.
    static bool switchMarked(const BaseDevice& device);
};
