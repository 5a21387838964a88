#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QThread>
#include <QVariantMap>

#include <atomic>

// The base of the firmware upgraders, one per chip family: a thread that
// upgrades one device and reports only through its three signals. The device
// object holds the upgrader while it runs and ends it at its first end or
// error report.
class TAVIX_DEVICE_EXPORT FirmwareUpgrade : public QThread
{
    Q_OBJECT

public:
    FirmwareUpgrade(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);

    // run() works while it is set; the device clears it to end the upgrade.
    std::atomic<bool> running {true};

signals:
    // Percent, 0-100.
    void emitSendUpdateProgress(int num);
    void emitUpdateFinished();
    void updateError(int errorCode, QString errorMsg);

protected:
    // The target's device-information map.
    QVariantMap deviceInfo;
};
