#pragma once

#include "core/DeviceCatalogue.h"
#include "core/TavixDeviceGlobal.h"

#include <QObject>

// The library's built-in catalogue of the maker's devices. Every request
// rebuilds it from the model data and hands out a copy, so a caller always
// gets exactly the rows it asked for, whatever an earlier call asked.
class TAVIX_DEVICE_EXPORT DeviceInfoManager : public QObject
{
    Q_OBJECT

public:
    explicit DeviceInfoManager(QObject* parent = nullptr);

    // Kind 0: every row; 1: the main group; 2: the internet-cafe group; any
    // other kind: none. Safe to call from several threads at once.
    static DeviceCatalogue getDevices(int kind);
    // Puts one row into the shared catalogue until the next getDevices call
    // rebuilds it.
    static void addDevice(const QString& name, unsigned short vid, unsigned short pid, unsigned short wirelessPid,
                          unsigned short deviceType, unsigned short iface, unsigned short usage,
                          unsigned short usageReport, unsigned short chipType, unsigned short wirelessIface,
                          unsigned short wirelessUsage, unsigned short wirelessUsageReport,
                          unsigned short wirelessChipType, unsigned short blePid, unsigned short bleIface,
                          unsigned short bleUsage, unsigned short bleUsageReport);
};
