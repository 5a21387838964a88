#pragma once

#include "core/CodeTable.h"
#include "core/DeviceCatalogue.h"
#include "core/KeyboardMemoryMap.h"
#include "core/TavixDeviceGlobal.h"
#include "protocol/BaseProtocol.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <QWaitCondition>

#include <array>
#include <mutex>
#include <utility>

class Passage;
class QThread;

// The base of every device object and the program's one view of a device:
// its identity from the catalogue, its connection, the decoding of the
// reports it sends on its own, and the feature operations every device
// class answers (those it lacks harmlessly).
//
// A USB connection has a transport living in a thread of its own, which
// opens the device, runs the listening loop and hands unsolicited reports
// back to this object's thread, and a protocol object through which requests
// run on the caller's thread. A Bluetooth LE peripheral known only by its
// identifier gets the Bluetooth LE transport, on this object's thread.
//
// Operations come from the GUI thread and from the device-data thread. Every
// one that talks to the device holds the device lock (DeviceLock) for its
// whole run, read-modify-write included, so their exchanges, the request
// buffer and the protocol object are never shared at the same time.
class TAVIX_DEVICE_EXPORT BaseDevice : public QObject
{
    Q_OBJECT

public:
    BaseDevice(QString name, QString connectType, QObject* parent = nullptr);
    ~BaseDevice() override;

    // Starts opening; the outcome arrives as emitOpenDeviceSucceed or
    // emitOpenDeviceFail. A connection that is open is closed first. "ble"
    // with a HID path opens through the HID transport, "ble" with an
    // identifier alone through the Bluetooth LE transport.
    bool openDevice(QString path, QString reportPath, QString mac, QString connectType);
    // The same by vendor id, product id and serial number, the second with a
    // separate interface for the input reports.
    bool openDeviceBySerial(int vid, int pid, QString serial);
    bool openReportDeviceBySerial(int vid, int pid, QString serial, QString reportSerial);
    // Leaves demo and calibration mode, stops the listening loop and joins
    // the transport thread.
    bool closeDevice();
    void testCode();
    // Logs the receiver's RF test record.
    void testGetRF();
    // The battery percentage a Bluetooth LE transport reports.
    void bleBatteryValueChanged(int value);

    // The result map of every read: {"code", "msg", "DataMap" or "DataList"}.
    static QVariantMap getReturnResults(QString code, QString msg, QVariantMap data);
    static QVariantMap getReturnResults(QString code, QString msg, QVariantList data);
    QString getConnectType() const;

    // Life cycle. Subclasses read or drop their cached device data here.
    virtual void loadDevice();
    virtual void initDeviceData();
    virtual void unloadDeviceData();
    // The upgrade method of nRF54L15 devices: true over HID.
    virtual void setNordicL15UpdateMethod(bool method);
    virtual bool getNordicL15UpdateMethod();

    // Device information: the identity map the rest of the system sees.
    virtual QVariantMap getDeviceInfo();
    virtual void setDeviceInfo(QVariantMap map);

    // Receiver state, versions, addresses and device matrix. The matrix
    // operations belong to the mice that share one receiver.
    virtual QVariantMap getSystemDisplayMode();
    // "MSPaiState" and "KBPaiState": the pairing states of mouse and keyboard.
    virtual QVariantMap getDgPaiState();
    virtual bool clearDgPaiState(int which);
    virtual bool exitDgPaiState();
    virtual bool resetDongle();
    virtual bool resDgDefaultSet();
    virtual bool restoreAdminSettings();
    virtual QVariantMap getDgFWVersion();
    // 0 when unknown.
    virtual unsigned int getDgRFAddress();
    virtual unsigned int getPairedMsRFAddress();
    virtual QVector<unsigned int> getDeviceRFBuffer(int count);
    virtual QVector<int> getDeviceArray();
    virtual int getDeviceID();
    virtual bool setDeviceArray(QVector<int>& array);
    virtual bool changeDeviceIndex(const int& index);
    // true counts one failed exchange, false starts counting anew.
    virtual void setFailNumber(bool failed);

    // Receiver ids, channels and work modes of the 433 MHz receivers. The
    // pair list holds eight booleans, one per slot, or nothing; the getters
    // answer -1 when the receiver did not.
    virtual QVariantList getDevicePairlistID();
    virtual qint64 getDgID();
    virtual qint64 getDgNode();
    virtual qint64 getDgGateway();
    virtual qint64 getDgChannel();
    virtual bool setDgChannel(unsigned char channel);
    virtual bool set433MHzTestMode(unsigned char mode, unsigned char level);
    virtual bool inDgWorkModeTest();
    virtual bool setWorkModeSingle();
    virtual bool setWorkModeRF();
    virtual bool setWorkModeLF();
    virtual bool setWorkModeIF();
    virtual bool setWorkModeHF();
    virtual bool setDgNormalMode();

    // Identity, version, battery, profiles, capabilities and serial numbers.
    // Profiles are 0-based here; an index outside the device's profiles is
    // refused.
    virtual QVariantMap getFWVersion();
    virtual QVariantMap getDevicePid();
    virtual QVariantMap getBaseStationConfig();
    virtual void setBaseScreenInit();
    // Emits the battery signals when the device answered.
    virtual bool getElectricity();
    virtual bool setCurConfig(int index);
    virtual QVariantMap getCurConfig();
    virtual int getCurConfigRecord();
    // Makes index the current and the default profile.
    virtual bool setDefaultConfig(int index);
    virtual bool setOnlyDefaultConfig(int index);
    virtual QVariantMap getDefaultConfig();
    // Moves the keyboard memory map to profile 1-4; any other value keeps
    // the profile and recomputes the addresses from it.
    virtual void getCurConfigAdd(int profile);
    // The named profiles as "DataList" of {"ID", "Name"}.
    virtual QVariantMap getConfigInfo();
    virtual bool addConfigInfo(QVariantMap map);
    virtual bool setConfigName(int index, QString name);
    virtual QString getConfigName(int index);
    // Profile 0 is never deleted.
    virtual bool deleteConfigInfo(int index);
    virtual QVariantMap getSupportParaInfo();
    virtual QVariantMap getLightMCUInfo();
    virtual bool inLightMCU();
    virtual bool inFirmwareUpgrade(int value);
    virtual bool deleteConfig(int index);
    virtual QVariantMap getSN();
    // At most 8 Latin-1 characters; true when the device reads them back.
    virtual bool setProductSerialNumber(QString serial);
    virtual QVariantMap getProductSerialNumber();
    virtual unsigned int getRFAddress();
    virtual unsigned int getPairedDgRFAddress();
    virtual unsigned int getRFAddressFromModule();

    // Where the transport's signals arrive.
    virtual void deviceOpenSucceedSlot();
    virtual void deviceOpenFailSlot();
    virtual void deviceDisconnectSlot(QString path);
    // Decodes one unsolicited report of 65 bytes.
    virtual void RecvSlot(unsigned char* report);

signals:
    // To the transport, in its thread.
    void emitOpenDevice(QString path, QString reportPath);
    void emitLinkMACAddress(QString address, QString name);
    void emitOpenDeviceBySerial(int vid, int pid, QString serial);
    void emitOpenReportDeviceBySerial(int vid, int pid, QString serial, QString reportSerial);
    void emitlistenDevice();

    void emitOpenDeviceSucceed();
    void emitOpenDeviceFail();
    void emitDisconnect(QString m_sPath);
    // What the device reported or changed.
    void emitBattreyChange(QString battrey);
    void emitCustomChange(QVariantMap customData);
    void emitCalibrationData(QVariantList dataList);
    void emitRTChange(QVariantMap map);
    void emitConfigChange(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);
    void emitResDefaultSet();
    void emitLightChange(int id);
    void emitStatusLightSwitch(int status);
    void emitAiKeyPressed(QString sndata);
    // Relayed from the protocol object: repeated exchange failures.
    void emitFailNumber(int num);
    // Firmware upgrade.
    void emitSendUpdateProgress(int num);
    void emitUpdateDfuFinished();
    void updateError(int errorCode, QString errorMsg);
    void emitInternetChange(QVariantMap internetData);
    void updatePictureCompleted();

protected:
    // The device lock, held for the whole of every operation that talks to
    // the device. It is recursive: operations call one another.
    class DeviceLock
    {
    public:
        explicit DeviceLock(const BaseDevice* device)
            : m_guard(device->m_deviceMutex)
        {
        }

    private:
        std::lock_guard<std::recursive_mutex> m_guard;
    };

    // The device-memory exchange over m_dataBuf, or the buffer given, with
    // the device lock held: count bytes read at address (data from byte 4 of
    // the buffer, memoryData()), or data written there. False without a
    // connection, for more than the buffer holds, or when the device did not
    // accept.
    static constexpr int MemoryHeader = 5; // [count][address, 32-bit little-endian]
    static constexpr int MemoryDataOffset = 4;
    bool readMemory(quint32 address, int count);
    bool readMemory(unsigned char* buffer, quint32 address, int count);
    bool writeMemory(quint32 address, const QByteArray& data);
    const unsigned char* memoryData() const;

    // Runs a protocol operation under the device lock: false without a
    // connection.
    template<typename... Params, typename... Args>
    bool forward(bool (BaseProtocol::*operation)(Params...), Args&&... args)
    {
        const DeviceLock lock(this);
        return m_protocol && (m_protocol->*operation)(std::forward<Args>(args)...);
    }
    // Logs text with "false" when result is false; returns result.
    static bool logged(bool result, const char* text);
    // The answers of an operation the device lacks: the log line "<name>
    // function is not supported!" (or a line of its own), then false or -1;
    // or the failure map with its message.
    static bool unsupported(const char* name);
    static bool unsupportedLine(const char* line);
    static int unsupportedValue(const char* name);
    static QVariantMap failure(const char* message);

    // A catalogue value of this model (elements 0-11 of its row; 0 for a
    // model the catalogue lacks).
    int catalogueValue(std::size_t field) const;
    int chipType() const;

    // Limits the capability map reports.
    int m_maxConfigNum = 4;
    int m_maxMacroNum = 50;
    int m_maxMacroBufLen = 512;
    int m_maxLightNum = 15;
    // Between the first pages of two consecutive profiles.
    int m_configStride = 0x5000;
    // The 0-based profile last read or reported; -1 until then.
    int m_curConfig = -1;
    // Kept by the mouse classes.
    int m_curDpiGear = -1;
    QVariantMap m_dpiListCache;
    int m_curReturnRateIndex = -1;

    Passage* m_transport = nullptr;
    BaseProtocol* m_protocol = nullptr;
    // Present while a USB connection's transport has its thread.
    QThread* m_transportThread = nullptr;

    // Shared by the transport and the requests of this device for the reply
    // hand-off; they live as long as the object.
    QWaitCondition m_replyCondition;
    QMutex m_replyMutex;
    bool m_replyAwaited = false;

    // The model name without any suffix from its first underscore on.
    QString m_deviceName;
    QString m_connectType;
    // Elements 0-11 of the model's catalogue row, in its order.
    using CatalogueValues = std::array<int, 12>;
    const CatalogueValues m_catalogue;
    bool m_headPhone = false;
    // Set by the keyboard classes while the device is in these modes; closing
    // leaves them.
    bool m_calibrationMode = false;
    bool m_demoMode = false;
    bool m_nordicL15UpdateMethod = false;
    bool m_screenUpgrade = false;
    QVariantMap m_deviceInfo;

    // The request and reply buffer of the device-memory exchange.
    unsigned char m_dataBuf[65] = {};
    // Bytes of the report RecvSlot is decoding that came from the device.
    int m_reportLength = sizeof m_dataBuf;

    CodeTable m_modifierCodes {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
    CodeTable m_mouseButtonCodes {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};
    // Report-rate index 0-6 and its device code.
    CodeTable m_returnRateCodes {0x08, 0x04, 0x02, 0x01, 0x84, 0x82, 0x81};
    // Not read here; some mouse families refill it with their own codes.
    CodeTable m_stepCodes {0x01, 0x02, 0x04, 0x08, 0x10, 0x18, 0x20};

    KeyboardMemoryMap m_addresses;

private:
    static CatalogueValues lookUp(const QString& name);

    // A profile's name record: name empty when the profile has none.
    struct ProfileNameRecord
    {
        bool read = false;
        QString name;
    };
    quint32 profileNameAddress(int index) const;
    ProfileNameRecord readProfileName(int index);
    bool readPairList(unsigned short address, int count);
    bool readReceiverRecord(bool (BaseProtocol::*read)(unsigned char*));

    void fillDeviceInfo(const QString& realName);
    template<typename Request, typename Open, typename... Args>
    void openHid(Request request, Open open, Args... args);
    void openBleDevice(const QString& mac);
    void createProtocol();
    void connectTransport();
    // Reports of the current connection reach RecvSlot through here, padded
    // to a whole report; the default decoder knows their true length.
    void receiveReport(QByteArray report);

    mutable std::recursive_mutex m_deviceMutex;
    // Counts connections, so that signals a closed transport left queued are
    // not taken for those of the current one.
    quint64 m_connection = 0;
};
