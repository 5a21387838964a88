#pragma once

#include <QString>
#include <QVariantMap>

// What a device's notice of a switch it made by itself says: the device,
// what was switched, the label of the new value and the value. The
// notification window shows the four parts; the tray joins two of them.
struct DeviceNotice
{
    // The notices the device list passes on, by type.
    enum Type { ConfigSwitch = 1, RapidTriggerSwitch = 2, DpiSwitch = 3, ReportRateSwitch = 4 };

    // The rapid-trigger value that means a custom setting.
    static constexpr int CustomRapidTriggerId = 3;

    bool known = false; // false for a type none of the above
    QString deviceName;
    QString what;
    QString label;
    QString value;

    // From the device's map; texts are translated in the main view's context.
    static DeviceNotice fromMap(int type, const QVariantMap& map);
    // The line the tray's notification shows: what was switched and the new
    // value; empty for an unknown type.
    static QString trayText(int type, const QVariantMap& map);
    // A sensitivity in hundredths of a millimetre, in whole tenths rounded
    // half away from zero: 15 gives "0.2mm", 35 "0.4mm".
    static QString sensitivityText(int hundredths);
};
