#pragma once

#include "Passage.h"

#include "core/DeviceCatalogue.h"

#include <atomic>
#include <memory>
#include <mutex>

class DataLogger;
class HidConnection;
class WorkerThread;

// The USB HID transport. A device object opens it by path in a thread of its
// own and runs the listening loop there; requests (write, then get the reply
// as an input report) run on the requester's thread. Upgraders and pairing
// threads open, use and close it synchronously, without listening.
class TAVIX_DEVICE_EXPORT UHid : public Passage
{
    Q_OBJECT

public:
    // The three hand-off objects belong to the caller; they may be null for a
    // transport that never listens.
    UHid(QWaitCondition* condition, QMutex* mutex, bool* waitReply, QObject* parent = nullptr);
    ~UHid() override;

    int writeDevice(unsigned char* data, unsigned short len) override;
    int readDeviceData(unsigned char* data, unsigned short len) override;
    int readDeviceDataFast(unsigned char* data, unsigned short len) override;
    int readDeviceDataBolutek(unsigned char* data, unsigned short len) override;
    void openDevice(QString path, QString reportPath) override;
    void listenDevice() override;
    int readDevice(unsigned char* data, unsigned short len) override;
    bool askQueuedInput(quint64 ask) override;
    bool readTimeout(unsigned char* data, unsigned short len) override;
    bool openSingleDevice(QString path) override;
    void openDeviceMac(int vid, int pid, QString serial) override;
    void openReportDeviceMac(int vid, int pid, QString serial, QString reportSerial) override;

    bool openSingleDeviceMac(int vid, int pid, QString serial);
    bool closeDevice();
    // hidapi is released with the last open connection, so this is a plain close.
    bool closeWCHDevice();
    // Writes the bytes unchanged, at any length the device accepts.
    int writeDeviceData(unsigned char* data, unsigned short len);
    bool readTimeout(unsigned char* data, unsigned short len, int ms);
    // readDevice for replies that carry the report id before the status:
    // the id is dropped from the reply; fewer retries, with a sleep between.
    int readDeviceIgnoreReportID(unsigned char* data, unsigned short len);

    virtual int setFeatureDevice(unsigned char* data, unsigned short len);
    virtual int getFeatureDevice(unsigned char* data, unsigned short len);
    virtual void delayMicroseconds(int us);

    // The path last opened (by path, by serial number or by openSingleDevice).
    QString path() const;

    // Enumeration. Each call lists the HID interfaces attached right now and
    // returns one device map per kept interface. Every interface hidraw lists
    // can be opened by its path, and its interface number, usage and bus type
    // come from the system.

    // Interfaces with these ids and interface number; the last argument is
    // not used.
    QList<QVariant> getDeviceList(unsigned short vid, unsigned short pid, int iface, QString);
    QList<QVariant> getDeviceList(unsigned short vid, unsigned short pid, int iface, unsigned short);
    // Interfaces with these ids, usage and usage page (note the order).
    QList<QVariant> getDeviceList(unsigned short vid, unsigned short pid, unsigned short usage,
                                  unsigned short usagePage) override;
    QList<QVariant> getDeviceList(unsigned short vid, unsigned short pid, int usagePage, unsigned short usage, QString);
    // The device under its own ids first; only when nothing at all has those,
    // the maker's device under the second ids (a boot loader).
    QList<QVariant> getTwoDeviceList(unsigned short vid1, unsigned short pid1, unsigned short vid2, unsigned short pid2,
                                     int usagePage, unsigned short usage, QString);
    // The maker's USB interfaces named by maps with "vid", "pid" and "iface"
    // (-1: any interface).
    virtual QList<QVariant> getDeviceList(QList<QVariant> filters);
    // The maker's devices against the catalogue: one map per attached
    // device, with the model name and the connection ("wired", "wireless",
    // "ble"), in the order of the product id as text, then of the path.
    QList<QVariant> getDeviceList(unsigned short vid, const DeviceCatalogue& catalogue);
    // As above for the AI devices, Bluetooth entries included: those are
    // matched by product id and usage.
    QList<QVariant> getDeviceListAI(unsigned short vid, const DeviceCatalogue& catalogue);
    // Interfaces whose "|<vid><pid>|" (decimal) occurs in keys.
    QList<QVariant> getDeviceList(QString keys, int iface);
    int getDeviceCount(unsigned short vid, unsigned short pid);

    // One map per "pathID", its "path" and "path_report" taken from the
    // members whose path names collection 4 and 5.
    QList<QVariant> screenDeviceList(QList<QVariant> devices);
    // One map per model name; a wired connection takes precedence.
    QList<QVariant> filterDevices(QList<QVariant> devices);
    // The instance part of a path of the form ...#<instance>#{<class>}; empty
    // for paths without one, as hidraw paths are.
    static QString extractUniqueIdentifier(const QString& path);

private:
    using Handle = std::shared_ptr<HidConnection>;

    Handle mainHandle() const;
    Handle reportHandle() const;
    Handle inputHandle() const;
    void setHandles(Handle main, Handle report);
    void setPath(const QString& path);
    int readInput(unsigned char* data, unsigned short len, int ms);
    // Requests the input report whose id is in data[0] until the device is
    // no longer busy, at most attempts times.
    int requestWhileBusy(unsigned char* data, unsigned short len, int attempts, bool dropReportId);
    Handle openByIds(int vid, int pid, const QString& serial, QString* path);
    bool openBySerial(int vid, int pid, const QString& serial, const QString* reportSerial);
    bool replaceMainHandle(Handle device, const QString& path);
    // A device object's open succeeded: its listening loop follows.
    void expectLoop();
    // Routes one report read by the loop; false when the loop should go on
    // without its pause (a bulk transfer still collecting).
    bool routeReport(int length);
    bool appendBulkFrame(int length);
    void tellInputTaken(quint64 ask);

    QString m_sPath;
    Handle m_pHidDevice;
    Handle m_pReportDevice;
    // Guards the two handles and the path, which the transport thread sets
    // while requesters read them.
    mutable std::mutex m_handleLock;

    QWaitCondition* m_pCondition;
    QMutex* m_pMutex;
    bool* m_pWaitReply;
    // The last askQueuedInput, and on the loop's thread the last one told.
    std::atomic<quint64> m_inputAsked {0};
    quint64 m_inputTold = 0;

    // The debug log of the report traffic, a developer's switch: on when the
    // environment variable TAVIX_HID_DATA_LOG is set as the transport is made.
    void startDataLog();
    void logReport(const char* direction, const unsigned char* data, int length);
    const bool m_debugLog;
    std::unique_ptr<DataLogger> m_dataLogger;
    std::unique_ptr<WorkerThread> m_logThread;
};
