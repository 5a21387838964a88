#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QMap>
#include <QString>
#include <QThread>
#include <QVariantMap>

#include <atomic>

class BaseProtocol;
class UHid;

// The base of the firmware upgraders, one per chip family: a thread that
// upgrades one device and reports only through its three signals. The device
// object creates it, sets its image folders, starts it (or drives it through
// updateFirmware) and ends it at its first end or error report. The base does
// no device traffic; the transports and protocols an upgrader opens are its
// own to create and release.
class TAVIX_DEVICE_EXPORT FirmwareUpgrade : public QThread
{
    Q_OBJECT

public:
    // The product id is the map's "WirelessPid" when connectType is exactly
    // "wireless", otherwise its "Pid"; the connection type is not kept.
    FirmwareUpgrade(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);

    // Called by the dispatch on its own thread, after imagePaths is set and
    // before the start.
    virtual bool initFirmwareUpgrade();
    // CH585 family: true sends the device into its boot loader before the start.
    virtual bool judgmentWCHUpdateType();
    // The synchronous families run the whole upgrade inside these, on the
    // caller's thread, in place of the thread.
    virtual bool updateFirmware(unsigned short vid, unsigned short pid);
    virtual bool updateFirmware(unsigned short vid, unsigned short pid, unsigned short secondPid);
    virtual void Test();
    virtual void setUpdateMethod(bool method);
    virtual void setUpdateDeviceIsHeadPhone(bool headset);
    // Busy-waits without sleeping or turning events; at most 2,147,483 us.
    virtual void delayMicroseconds(int us);
    virtual bool fileTransfer() = 0;
    // Call after the thread ended (its finished signal, or wait()) and
    // before touching what run() wrote: it orders those writes for the
    // thread checker, which cannot follow QThread's own ordering in the
    // distribution's Qt.
    void acknowledgeEnd() const;

    // Written by the dispatch before the start, read by the upgrader after it:
    // "configPath" and "binPath", or "app" and "stack".
    QMap<QString, QString> imagePaths;
    int imageCount = 1;
    // run() works while it is set; the device clears it to end the upgrade.
    std::atomic<bool> running {true};

signals:
    // Percent, 0-100.
    void emitSendUpdateProgress(int num);
    void emitUpdateFinished();
    void updateError(int errorCode, QString errorMsg);

protected:
    UHid* hid = nullptr;
    BaseProtocol* protocol = nullptr;
    // A second interface, or the device reopened in its update mode.
    UHid* updateHid = nullptr;
    BaseProtocol* updateProtocol = nullptr;
    // The target's device-information map.
    QVariantMap deviceInfo;
    int vid = 0;
    int pid = 0;
    int iface = 0;
    // The interface the upgrader located ("path" and "serial" of its entry).
    QString devicePath;
    QString deviceSerial;

private:
    std::atomic<bool> m_threadEnded {false};
};
