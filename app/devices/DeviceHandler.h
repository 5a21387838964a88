#pragma once

#include "shell/models/DeviceDataInfo.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class BaseDevice;
class DeviceInfo;
class JoinableThread;
class QueryDevice;
class UsbRegistry;

// Connected Bluetooth LE peripherals that offer the device-information
// service; 0 without a powered adapter.
int getConnectedBLECount();

// The program's device discovery. Its thread watches two cheap counts, the
// USB registry entries and the connected Bluetooth LE peripherals, and only
// when their sum changes lists the attached devices through the library.
// Where the system announces device changes it looks only when told;
// elsewhere it polls the counts.
// The list reaches the GUI thread, where this object keeps one device record
// per listed device: new devices get a device object from the library's
// factory and are opened, vanished ones are unloaded and closed where their
// requests run. The rest of the program finds the records here.
//
// The list lock guards the scan list alone and is never held while a signal
// goes out or a device is called, so whatever a signal reaches may call back
// in.
class DeviceHandler : public QThread
{
    Q_OBJECT

public:
    // Makes the device object for a model name and connection type; null
    // when the model has no device class.
    using DeviceMaker = std::function<BaseDevice*(const QString& name, const QString& connectType)>;

    // mode: 1 for the ordinary editions, 2 for the internet-bar edition.
    explicit DeviceHandler(int mode, QObject* parent = nullptr);
    // Stops the thread and waits for it and for the closes handed to the
    // closing thread, then deletes every record with its device object.
    ~DeviceHandler() override;

    // The library's factory unless replaced; set before the thread starts.
    void setDeviceMaker(DeviceMaker maker);
    // Asked before the record of a vanished device is deleted with its
    // device object: false while a page still holds the device, which is
    // asked again on the next scan. Whoever answers true has let go of it.
    // Without a check the record goes at once.
    using ReleaseCheck = std::function<bool(BaseDevice* device)>;
    void setReleaseCheck(ReleaseCheck check);

    // Pausing lets a scan in progress finish; resuming lists the devices
    // again at once.
    void setIsFindingDevices(bool on);
    // Tests: discovery objects made from now on start paused, so a window
    // a test builds opens no second connection to the devices it drives.
    static void setStartPausedForTests(bool paused);
    bool isFindingDevices() const { return m_isFindingDevices; }
    // Whether a device connected several ways is listed once.
    void setIsFilterDevices(bool on);
    bool isFilterDevices() const { return m_isFilterDevices; }
    // Drops every record; the devices are found again on the next scan.
    void reGetDevicesInfoList();
    // Deletes the records of vanished devices that the release check lets
    // go now (see setReleaseCheck).
    void freeDroppedRecords();
    // Drops the first device listed through a receiver.
    void removeWirelessDevice();

    // Hexadecimal catalogue id to model name.
    QVariantMap getDeviceMap() const;
    // The last scan list.
    QVariantList deviceList() const;
    // The records in creation order; callers skip null pointers.
    QList<QPointer<DeviceInfo>> getDevicesInfoList() const { return m_devicesInfoList; }

    // Collapses the entries that share a name, preferring a cable or
    // Bluetooth LE to a receiver, lists each 4K receiver under its mouse's
    // name, drops other connection types, and sorts by name.
    static QVariantList filterDevices(const QVariantList& list);

signals:
    // The scan list changed; consumed by this object alone.
    void deviceListChanged();
    // The record list changed.
    void emitDeviceListChanged();
    // The records' own signals, forwarded.
    void updateDeviceDataInfo(DeviceDataInfo dataInfo);
    void updateInternetDeviceDataInfo(DeviceDataInfo dataInfo, int mousePid, bool connectStatus);
    void devicePairChanged();
    void deleteDeviceConfig(QString deviceName, QString configName);

protected:
    void run() override;

private:
    void slotDeviceListChanged();
    // The thread's waits end early when it is to stop; a pause also ends
    // when a setting changed since wakeCount() answered wakeups.
    quint64 wakeCount() const;
    void pause(int ms, quint64 wakeups);
    void waitForChange(UsbRegistry* registry, quint64 wakeups);
    // False when the thread is to stop.
    bool settle();
    // Waits ms (for ever when negative) or until done() holds after a wake;
    // true when the notifier turned readable first.
    bool waitFor(int ms, const std::function<bool()>& done, int notifier = -1);
    void wake();
    QVariantList scan() const;
    QVariantList bluetoothDevices() const;
    // Stores the scan when it lists other devices than the last one.
    bool store(const QVariantList& list);

    void dropVanished(const QVariantList& list);
    void closeWhereRequestsRun(DeviceInfo* record);
    // On the closing thread, for a device no engine serves.
    void closeApart(std::function<void()> close);
    void closed(DeviceInfo* record);
    QList<DeviceInfo*> createRecords(const QVariantList& list);
    DeviceInfo* createRecord(const QVariantMap& entry, const QString& name);

    const std::unique_ptr<QueryDevice> m_queryDevice;
    DeviceMaker m_makeDevice;

    mutable std::mutex m_mutex; // guards m_deviceList
    QVariantList m_deviceList;

    std::atomic<bool> m_isFindingDevices;
    std::atomic<bool> m_isRunning {true};
    std::atomic<bool> m_isFilterDevices {true};
    // Set from the GUI thread: the next active cycle lists the devices
    // whatever the counts say.
    std::atomic<bool> m_rescan {true};
    int m_lastCount = 0; // the worker's own

    // Wakes the thread's waits: an event counter the thread polls.
    const int m_wakeFd;
    std::atomic<quint64> m_wakeups {0};

    // GUI thread only.
    QList<QPointer<DeviceInfo>> m_devicesInfoList;
    // Records of devices that went away whose device objects a page still
    // holds; each goes once its device is closed and the release check lets
    // it.
    QList<QPointer<DeviceInfo>> m_droppedRecords;
    // Dropped records whose devices are not closed yet.
    QSet<const DeviceInfo*> m_closingRecords;
    ReleaseCheck m_releaseCheck;
    // Where a dropped record's device that no engine serves (its runner
    // refuses) closes; made when first needed.
    std::unique_ptr<JoinableThread> m_closer;
    std::unique_ptr<QObject> m_closerContext;
};
