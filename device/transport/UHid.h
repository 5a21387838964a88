#pragma once

#include "Passage.h"

#include <memory>
#include <mutex>

class HidConnection;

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

    virtual int setFeatureDevice(unsigned char* data, unsigned short len);
    virtual int getFeatureDevice(unsigned char* data, unsigned short len);
    virtual void delayMicroseconds(int us);

    // The path last opened (by path, by serial number or by openSingleDevice).
    QString path() const;

private:
    using Handle = std::shared_ptr<HidConnection>;

    Handle mainHandle() const;
    Handle reportHandle() const;
    void setHandles(Handle main, Handle report);
    void setPath(const QString& path);
    int readInput(unsigned char* data, unsigned short len, int ms);
    Handle openByIds(int vid, int pid, const QString& serial, QString* path);
    bool openBySerial(int vid, int pid, const QString& serial, const QString* reportSerial);
    bool replaceMainHandle(Handle device, const QString& path);
    // Routes one report read by the loop; false when the loop should go on
    // without its pause (a bulk transfer still collecting).
    bool routeReport(int length);
    bool appendBulkFrame(int length);

    QString m_sPath;
    Handle m_pHidDevice;
    Handle m_pReportDevice;
    // Guards the two handles and the path, which the transport thread sets
    // while requesters read them.
    mutable std::mutex m_handleLock;

    QWaitCondition* m_pCondition;
    QMutex* m_pMutex;
    bool* m_pWaitReply;
};
