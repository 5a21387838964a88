#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One row of the device list: a connected device or a home-page
// advertisement (deviceType 99). Copied by value through the device list's
// signals, also across threads.
struct DeviceDataInfo
{
    QString pid;
    QString vid;
    QString devicePath; // identifies the row
    QString deviceReportPath;
    QString deviceName;
    int deviceType = 0;  // 0 keyboard, 1 mouse, 3 headset, 4-6 base stations, 99 advertisement
    QString connectType; // "wired", "wireless" or "ble"
    QString connectState;
    QString batteryValue; // percent as text; empty until a level is reported
    QString imageSource;
    QString imageSourceDark;
    QString typeImageSource; // completed by the page with "0_day.png" and the like
    bool isOpen = false;
    int batteryStatus = 0; // 0 none, 1 not charging, 2 slow charging, 3 fast charging
    QString curConfigName;
    QString oldDeviceName;
    QString subTitle;
    QStringList imageUrls;
    QStringList jumpUrls;
    int oldDeviceType = -1;
    QString address; // the Bluetooth LE identifier; identifies a "ble" row
};

Q_DECLARE_METATYPE(DeviceDataInfo)
