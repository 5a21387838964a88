#pragma once

#include "core/CodeTable.h"
#include "core/CopyableAtomic.h"
#include "core/DeviceCatalogue.h"
#include "core/DeviceMessages.h"
#include "core/KeyboardMemoryMap.h"
#include "core/RequestEffect.h"
#include "core/TavixDeviceGlobal.h"
#include "protocol/BaseProtocol.h"
#include "transport/ThreadHandOff.h"
#include "upgrade/UpgraderClass.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

class FirmwareUpgrade;
struct UpgradeFamily;
enum class UpgradeProcedure;
class Passage;
class JoinableThread;
class ListReadRecords;
class DeviceTestAccess;

// What a BaseDevice learns or is told while it is open. Kept together so
// that a device put back to its state at the open takes them all in one
// assignment: a value added here goes back with the rest.
struct TAVIX_DEVICE_EXPORT BaseDeviceKept
{
    explicit BaseDeviceKept(KeyboardMemoryMap addresses)
        : m_addresses(std::move(addresses))
    {
    }

    // The 0-based profile last read or reported; -1 until then. Written
    // under the device lock, read without it (getCurConfigRecord), so that
    // the GUI thread never waits for it behind an exchange.
    CopyableAtomic<int> m_curConfig {-1};
    // The memory area the addresses were last moved to (enterConfiguration):
    // at first the first configuration's own, where the constructors put them.
    int m_curArea = 1;
    // Kept by the mouse classes.
    int m_curDpiGear = -1;
    QVariantMap m_dpiListCache;
    int m_curReturnRateIndex = -1;
    // Set by the keyboard classes while the device is in these modes; closing
    // leaves them.
    CopyableAtomic<bool> m_calibrationMode {false};
    CopyableAtomic<bool> m_demoMode {false};
    KeyboardMemoryMap m_addresses;
    bool m_headPhone = false;
    bool m_nordicL15UpdateMethod = false;
};

// The base of every device object and the program's one view of a device:
// its identity from the catalogue, its connection, the decoding of the
// reports it sends on its own, and the feature operations every device
// class answers (those it lacks harmlessly).
//
// A USB connection has a transport living in a thread of its own, which
// opens the device, runs the listening loop and hands unsolicited reports
// back to this object's thread, and a protocol object through which requests
// run on the caller's thread. A Bluetooth LE peripheral known only by its
// identifier gets the Bluetooth LE transport, in a thread of its own too.
//
// Operations come from the GUI thread and from the device-data thread. Every
// one that talks to the device holds the device lock (DeviceLock) for one
// consistent unit, a read-modify-write or one record of a list, so their
// exchanges, the request buffer and the protocol object are never shared at
// the same time; a list read frees it between its records (readList).
class TAVIX_DEVICE_EXPORT BaseDevice : public QObject, protected BaseDeviceKept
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
    // Whether the device is in demo or calibration mode, which closing it
    // leaves; and leaving them, a device exchange, for whoever closes it
    // to run where the device's requests run first.
    bool inHeldMode() const { return m_demoMode || m_calibrationMode; }
    void leaveHeldModes();
    void testCode();
    // Logs the receiver's RF test record.
    void testGetRF();
    // The battery percentage a Bluetooth LE transport reports.
    void bleBatteryValueChanged(int value);

    // The result map of every read: {"code", "msg", "DataMap" or "DataList"}.
    static QVariantMap getReturnResults(QString code, QString msg, QVariantMap data);
    // A device access without the device lock is reported to this handler
    // with what was accessed. The default aborts in debug builds and logs a
    // critical message otherwise. Null restores the default.
    using LockViolationHandler = void (*)(const char* access);
    static void setLockViolationHandler(LockViolationHandler handler);
    static QVariantMap getReturnResults(QString code, QString msg, QVariantList data);
    QString getConnectType() const;
    // True when the calling thread holds this device's lock.
    bool holdsDeviceLock() const;
    // Between two records of a multi-record write or a list read, whoever
    // waits for the lock goes first (a report decoder among them); nothing
    // when the caller holds it.
    void letWaitersIn() const;

    // The feature interface, which every device class answers. An operation
    // a class lacks answers harmlessly: false, -1, 0, nothing or an empty
    // value after the debug line "<name> function is not supported!" (a few
    // log a line of their own or another operation's name, as they always
    // have), or the failure map with its message and an empty "DataMap".

    // Life cycle. Subclasses read or drop their cached device data here.
    virtual void loadDevice() { }
    virtual void initDeviceData() { }
    virtual void unloadDeviceData() { }
    // The upgrade method of nRF54L15 devices: true over HID.
    virtual void setNordicL15UpdateMethod(bool method);
    virtual bool getNordicL15UpdateMethod();

    // Device information: the identity map the rest of the system sees.
    virtual QVariantMap getDeviceInfo();
    virtual void setDeviceInfo(QVariantMap map);

    // Firmware upgrade. An upgrader for the chip type takes the images of the
    // unpacked package folder in a thread of its own and reports through
    // emitSendUpdateProgress, then emitUpdateDfuFinished or updateError.
    // "code" is an integer here: 1 once the upgrader runs. A chip type of -1
    // and an empty info stand for the device's own.
    virtual QVariantMap firmwareUpgrade(QString folder, int chipType, const QVariantMap& info);
    virtual QVariantMap firmwareUpgradeForLight(QString folder, QVariantMap info);
    virtual QVariantMap firmwareUpgradeForTransparent(QString folder, QVariantMap info);
    virtual QVariantMap firmwareUpgradeForScreen(QString folder, QVariantMap info);
    virtual QVariantMap firmwareUpgradeForCmedia(QString folder, QVariantMap info);
    // The upgrader's end and error reports arrive here.
    virtual void updateDfuFinished();
    virtual void updateDeviceIsHeadPhone(bool headPhone);
    virtual void updateDfuError(int errorCode, QString errorMsg);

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
    virtual unsigned int getPairedMsRFAddress() { return 0; }
    virtual QVector<unsigned int> getDeviceRFBuffer(int) { return {}; }
    virtual QVector<int> getDeviceArray() { return {}; }
    virtual int getDeviceID() { return 0; }
    virtual bool setDeviceArray(QVector<int>&) { return false; }
    virtual bool changeDeviceIndex(const int&) { return false; }
    // true counts one failed exchange, false starts counting anew.
    virtual void setFailNumber(bool failed);

    // Receiver lighting: the effects of base-station receivers.
    virtual QVariantMap getDgCurLightModel() { return failure("获取getDgCurLightModel信息失败！"); }
    virtual bool changeDgCurLightModel(int) { return unsupported("changeDgCurLightModel"); }
    virtual QVariantMap getDgLogoCurLightModel() { return failure("获取getDgLogoCurLightModel信息失败！"); }
    virtual bool changeDgLogoCurLightModel(int) { return unsupported("changeDgLogoCurLightModel"); }
    virtual QVariantMap getDgLightModelInfo(int) { return failure("获取getDgLightModelInfo信息失败！"); }
    virtual QVariantMap getDgLogoLightModelInfo(int) { return failure("获取getDgLogoLightModelInfo信息失败！"); }
    virtual QVariantMap getDgSingleLightModelInfo(int) { return failure("获取getDgSingLightModelInfo信息失败！"); }
    virtual bool updateDgLightModeInfo(QVariantMap) { return unsupported("updateDgLightModeInfo"); }
    virtual bool updateDgLogoLightModeInfo(QVariantMap) { return unsupported("updateDgLogoLightModeInfo"); }
    virtual bool setDgChargeLightModeInfo(QVariantMap) { return unsupported("setDgChargeLightModeInfo"); }
    virtual bool setDgLightModeOnOffInfo(QVariantMap) { return unsupported("setDgLightModeOnOffInfo"); }
    virtual bool updateSingleDgLightModeInfo(QVariantMap) { return unsupported("updateSingleDgLightModeInfo"); }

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
    virtual QVariantMap getBaseStationConfig() { return failure("获取底座配置失败！"); }
    virtual void setBaseScreenInit() { }
    // Emits the battery signals when the device answered.
    virtual bool getElectricity();
    virtual bool setCurConfig(int index);
    // The profile switch for a caller on the GUI thread, which must not wait
    // for it: setCurConfig, pause included, runs where the request runner
    // puts the device's requests, and done hears on this object's thread
    // whether it switched.
    void setCurConfigAsync(int index, std::function<void(bool switched)> done = {});
    virtual QVariantMap getCurConfig();
    // The profile last read or reported, -1 before; asks the device nothing
    // and never waits for it.
    virtual int getCurConfigRecord();
    // Makes index the current and the default profile.
    virtual bool setDefaultConfig(int index);
    virtual bool setOnlyDefaultConfig(int index);
    virtual QVariantMap getDefaultConfig();
    // Why this object enters a configuration: the device reported it, a
    // read of the current configuration found it, or the program selected
    // it.
    enum class ConfigEntry { Reported, Read, Selected };
    // The one way the configuration this object works on moves, and its
    // memory addresses with it: the caches of the configuration left are
    // dropped, and a move the device made on its own (reported, or found by
    // a read) is told to the request runner, so that a profile run on the
    // device does not go on unaware. The addresses are those of area
    // index + areaOffset (1: the configuration's own), or, whatever the
    // cause, of the account's copy while the object works in the account's
    // copies. The program asks a move it makes as a switch (RequestEffect).
    // A switch reported before the program's last switch entered crossed it:
    // it moves nothing, and the device is asked where it is instead (the
    // move then as found by a read). Under the device lock.
    void enterConfiguration(int index, ConfigEntry cause, int areaOffset = 1);
    // Whether this model keeps an account's copy of its configurations.
    bool keepsAccountArea();
    // A signed-in administrator of the internet-bar edition works in the
    // account's copies (at ModelData::AccountAreaOffset) of a model that
    // keeps them: on, the configuration this object is in moves to its
    // copy, off, back to its own area. Under the device lock; the program
    // asks it as a switch.
    void useAccountCopies(bool on);
    bool worksInAccountCopies() const { return m_accountCopies; }
    // Moves whenever the configuration or the memory area this object works
    // in changes (enterConfiguration, a reopen), never back: values read at
    // one count are what the device holds only while the count is the same.
    // Asks the device nothing and never waits.
    quint64 entryCount() const { return m_entryCount; }
    // Runs unit with the configuration and the memory area held still (a
    // switch reported meanwhile is decoded after it), so that what it
    // compares with entryCount() and what it then writes go to one place.
    // Not through a pause that frees the lock (pauseFreeingLock, as the
    // NearLink levels write makes): the entry may move there, so a unit
    // that pauses compares entryCount() again after it.
    template<typename Unit>
    auto inOneEntry(Unit&& unit)
    {
        const DeviceLock lock(this);
        return unit();
    }
    // The configuration a read of the device found, entered (in the
    // account's copy while the object works in the copies); -1 when the
    // device did not answer (busy, timed out), and then nothing moves. reply
    // is the device's answer to the read.
    struct EnteredConfiguration
    {
        int index = -1;
        bool accountCopy = false;
        QVariantMap reply;
        // Where the entered configuration's name lies: the account's copy's
        // lies ModelData::AccountAreaOffset places on.
        int nameSlot() const;
    };
    EnteredConfiguration enterCurrentConfiguration();
    // Where a write lands: the entry count and the configuration (-1:
    // unknown) this object is in as it runs, in the account's copy or not.
    struct Landing
    {
        quint64 entry = 0;
        int index = -1;
        bool accountCopy = false;
        // Where the configuration's name lies, as EnteredConfiguration's.
        int nameSlot() const;
    };
    // Where a write made now lands; under the device lock to be exact.
    Landing landingHere() const;
    // While the answer of a write asked through askWrite runs, on this
    // object's thread: where that write landed. Empty otherwise. A setting
    // stored in the answer goes to the file of that configuration, wherever
    // the object moved since.
    std::optional<Landing> answeredWriteLanding() const { return m_answeredLanding; }
    // A pin holds, for a whole-profile run, the configuration and memory
    // area the device was in when it was made (a configuration unknown then:
    // the one first known in that area): left runs once, under the device
    // lock, as the device leaves them, whatever moves it and on whichever
    // thread. A write's pin also refuses, record by record, what would go
    // elsewhere. A read's refuses, once the device has left, the run's own
    // next memory read (one made on the pin's thread outside ServedInGap),
    // so the run stops there; what is served between its parts or records
    // still reaches the configuration moved to.
    class TAVIX_DEVICE_EXPORT ConfigurationPin
    {
    public:
        enum class Run { Write, Read };
        ConfigurationPin(BaseDevice& device, Run run, std::function<void()> left);
        ~ConfigurationPin();
        ConfigurationPin(const ConfigurationPin&) = delete;
        ConfigurationPin& operator=(const ConfigurationPin&) = delete;

    private:
        BaseDevice& m_device;
    };
    // While one lives, what its thread asks of any device is served in the
    // gap of a whole-profile run, not the run's own: a read's pin lets it
    // through.
    class TAVIX_DEVICE_EXPORT ServedInGap
    {
    public:
        ServedInGap();
        ~ServedInGap();
        ServedInGap(const ServedInGap&) = delete;
        ServedInGap& operator=(const ServedInGap&) = delete;
    };
    // Work that has the device to itself (an upgrade, a pairing through its
    // receiver) holds it while it lasts; a whole-profile run is refused then.
    void holdForTakeOver(bool held);
    bool isTakenOver() const { return m_takers.load() > 0; }
    // The named profiles as "DataList" of {"ID", "Name"}.
    virtual QVariantMap getConfigInfo();
    virtual bool addConfigInfo(QVariantMap map);
    virtual bool setConfigName(int index, QString name);
    virtual QString getConfigName(int index);
    // Profile 0 is never deleted.
    virtual bool deleteConfigInfo(int index);
    // What deleteFallingBack did: whether profile 0 had to be made current
    // and default, or only default, first (and was refused), and whether
    // the profile was deleted.
    struct FallingBackDelete
    {
        enum class Fallback { NotNeeded, Made, Refused };
        Fallback fallback = Fallback::NotNeeded;
        bool deleted = false;
    };
    // Deletes profile index in one unit: the device is asked which profile
    // it starts in and, last, where it is (entered as a read finds it); if
    // it is in the one deleted, profile 0 becomes current and default first,
    // if it only starts in it, profile 0 becomes the default. A switch it
    // reports meanwhile is decoded after the unit, so the device is never
    // left in, nor starting in, a profile deleted. Nothing is deleted while
    // either is unknown.
    FallingBackDelete deleteFallingBack(int index);
    virtual QVariantMap getSupportParaInfo();
    virtual QVariantMap getLightMCUInfo();
    virtual bool inLightMCU();
    virtual bool inFirmwareUpgrade(int) { return unsupported("inFirmwareUpgrade"); }
    virtual bool deleteConfig(int index);
    virtual QVariantMap getSN();
    // At most 8 Latin-1 characters; true when the device reads them back.
    virtual bool setProductSerialNumber(QString serial);
    virtual QVariantMap getProductSerialNumber();
    virtual unsigned int getRFAddress();
    virtual unsigned int getPairedDgRFAddress() { return 0; }
    virtual unsigned int getRFAddressFromModule();

    // Settings: power, performance, locks, radio, report rate, key scan and
    // resets.
    virtual bool setSleepTime(int) { return unsupported("setSleepTime"); }
    virtual QVariantMap getSleepTime() { return failure("获取SleepTime信息失败！"); }
    virtual bool setPerformanceMode(int) { return unsupported("setPerformanceMode"); }
    virtual QVariantMap getPerformanceMode() { return failure("获取getPerformanceMode信息失败！"); }
    virtual QString getCurPerformanceModeName() { return {}; }
    virtual bool setAutoSupernucleus(int) { return unsupported("setAutoSupernucleus"); }
    virtual bool setAutoTopSpeed(int) { return unsupported("setAutoTopSpeed"); }
    virtual bool setEvaluationMode(int) { return unsupported("setEvaluationMode"); }
    virtual QVariantMap getEvaluationMode() { return failure("获取getEvaluationMode信息失败！"); }
    virtual bool setDevicePerformanceMode(int) { return unsupported("setDevicePerformanceMode"); }
    virtual QVariantMap getDevicePerformanceMode() { return failure("获取getDevicePerformanceMode信息失败！"); }
    virtual bool setWaveFilter(int) { return unsupported("setWaveFilter"); }
    virtual QVariantMap getWaveFilter() { return failure("获取getWaveFilter信息失败！"); }
    virtual bool setWASDSwitch(int) { return unsupported("setWASDSwitch"); }
    virtual QVariantMap getWASDSwitch() { return failure("获取WASDSwitch信息失败！"); }
    virtual bool setFullKeyLock(int) { return unsupported("setFullKeyLock"); }
    virtual QVariantMap getFullKeyLock() { return failure("获取FullKeyLock信息失败！"); }
    virtual bool setWinLock(int) { return unsupported("setWinLock"); }
    virtual QVariantMap getWinLock() { return failure("获取WinLock信息失败！"); }
    virtual bool setRFStrengthenSwitch(int) { return unsupported("setRFStrengthenSwitch"); }
    virtual QVariantMap getRFStrengthenSwitch() { return failure("获取RFStrengthenSwitch信息失败！"); }
    virtual bool setLowPowerSwitch(int) { return unsupported("setLowPowerSwitch"); }
    virtual QVariantMap getLowPowerSwitch() { return failure("获取LowPowerSwitch信息失败！"); }
    virtual bool setDCSwitch(int) { return unsupported("setDCSwitch"); }
    virtual QVariantMap getDCSwitch() { return failure("获取DCSwitch信息失败！"); }
    virtual bool setReturnRate(int, int) { return unsupported("setReturnRate"); }
    virtual QVariantMap getReturnRate() { return failure("获取getReturnRate信息失败！"); }
    virtual bool setKeyScanRate(int) { return unsupported("setKeyScanRate"); }
    virtual int getKeyScanRate() { return unsupportedValue("getKeyScanRate"); }
    virtual bool setKeyType(int) { return unsupported("setKeyType"); }
    virtual int getKeyType() { return unsupportedValue("getKeyType"); }
    virtual bool setRollerType(int) { return unsupported("setRollerType"); }
    virtual int getRollerType() { return unsupportedValue("getRollerType"); }
    // The catalogue's chip type, whatever setDeviceInfo did.
    virtual int getChipInfo();
    virtual bool setSendPackageType(int) { return unsupported("setSendPackageType"); }
    virtual int getSendPackageType() { return unsupportedValue("getSendPackageType"); }
    virtual bool setWireless8KSwitch(int) { return unsupported("setWireless8KSwitch"); }
    virtual bool resetDevice();
    virtual bool resDefaultSet() { return unsupported("resDefaultSet"); }

    // Mouse sensor parameters, and the battery life they leave.
    virtual bool setSilentHeight(int) { return unsupported("setSilentHeight"); }
    virtual QVariantMap getSilentHeight() { return failure("获取当前静默高度信息失败！"); }
    virtual bool setMotionSync(int) { return unsupported("setMotionSync"); }
    virtual QVariantMap getMotionSync() { return failure("获取当前移动同步信息失败！"); }
    virtual bool setRippleCorrection(int) { return unsupported("setRippleCorrection"); }
    virtual QVariantMap getRippleCorrection() { return failure("获取当前曲线修正信息失败！"); }
    virtual bool setLinearCorrection(int) { return unsupported("setLinearCorrection"); }
    virtual QVariantMap getLinearCorrection() { return failure("获取当前直线修正信息失败！"); }
    virtual bool setSensorAngle(int) { return unsupported("setSensorAngle"); }
    virtual QVariantMap getSensorAngle() { return failure("获取当前传感器角度信息失败！"); }
    virtual bool setGlassOver(int) { return unsupported("setGlassOver"); }
    virtual QVariantMap getGlassOver() { return failure("获取当前玻璃过面信息失败！"); }
    virtual bool setBtnPressDelay(int) { return unsupported("setBtnPressDelay"); }
    virtual QVariantMap getBtnPressDelay() { return failure("获取当前按键按下延时信息失败！"); }
    virtual bool setBtnLiftDelay(int) { return unsupported("setBtnLiftDelay"); }
    virtual QVariantMap getBtnLiftDelay() { return failure("获取当前按键抬起延时信息失败！"); }
    virtual QVariantMap getParameterListInfo() { return failure("获取参数列表信息"); }
    virtual QVariantMap getSupportParameterInfo() { return failure("获取鼠参数支持信息"); }
    virtual bool setSensorMode(int, int) { return unsupported("setSensorMode"); }
    virtual QVariantMap getSensorModeInfo() { return failure("获取传感器模式信息"); }
    virtual QVariantMap getSensorModeMapping(int) { return failure("获取性能模式映射表"); }
    // The runtime the power settings leave, as text; empty without an estimate.
    virtual QString getBatteryLife(int, int, int, int, int);

    // Lighting: effects, custom effects and their keys, the backlight and the
    // side, charge and atmosphere lights.
    virtual QVariantMap getCurLightModel() { return failure("获取当前灯效模式信息失败！"); }
    virtual bool changeCurLightModel(int) { return unsupported("changeLightModel"); }
    virtual QVariantMap getTrendLightModelInfo()
    {
        return failure(DeviceMessages::text(DeviceMessages::DynamicLightsFailed));
    }
    virtual bool updateTrendLightModeInfo(QVariantMap) { return unsupported("updateTrendLightModeInfo"); }
    virtual QVariantMap getCustomLightModelInfo()
    {
        return failure(DeviceMessages::text(DeviceMessages::CustomLightsFailed));
    }
    virtual bool addCustomLightModeInfo(QVariantMap) { return unsupported("addCustomLightModeInfo"); }
    virtual bool updateCustomLightModeInfo(QVariantMap) { return unsupported("updateCustomLightModeInfo"); }
    virtual bool updateCustomLightModeConfigInfo(QVariantMap)
    {
        return unsupportedLine("updateCustomLightModeConfigInfo function is not supported");
    }
    // Custom effects the device keeps fixed: 5 unless it says otherwise, -1
    // when it did not answer.
    virtual int getFixedCustomLightNum();
    virtual QVariantMap getCustomLightModel(int) { return failure("获取自定义灯效模式矩阵信息失败！"); }
    virtual QVariantMap getCustomLightModel(int, QVariantList) { return failure("获取自定义灯效模式矩阵信息失败！"); }
    virtual bool updateCustomLightMode(QVariantMap) { return unsupported("updateCustomLightMode"); }
    virtual bool setCustomLighModeName(int, QString) { return unsupported("setCustomLighModeName"); }
    virtual bool deleteCustomLighMode(int index);
    virtual bool setBacklightSwitch(int) { return unsupported("setBacklight"); }
    virtual QVariantMap getBacklightSwitch() { return failure("获取背光灯开关信息失败！"); }
    virtual bool updateLightModelInfo(QVariantMap) { return unsupported("updateLightModelInfo"); }
    // A plain map, without "code".
    virtual QVariantMap getLightModelInfo();
    virtual QVariantMap getOtherlightSwitch() { return failure("获取其它灯开关信息失败！"); }
    virtual bool setSidelightSwitch(int) { return unsupported("setSidelightSwitch"); }
    virtual QVariantMap getCurSideLightModel() { return failure("获取当前侧灯模式信息失败！"); }
    virtual bool changeCurSideLightModel(int) { return unsupported("changeCurSideLightModel"); }
    virtual QVariantMap getChargeLightModelInfo() { return failure("获取充电灯模式信息失败！"); }
    virtual bool updateChargeLightModeInfo(QVariantMap) { return unsupported("updateChargeLightModeInfo"); }
    virtual QVariantMap getAtmosphereLightModelInfo() { return failure("获取氛围灯模式信息失败！"); }
    virtual bool updateAtmosphereLightModeInfo(QVariantMap) { return unsupported("updateAtmosphereLightModeInfo"); }
    virtual QVariantMap getSideLightModelInfo() { return failure("获取侧灯灯模式信息失败！"); }
    virtual bool updateSideeLightModeInfo(QVariantMap) { return unsupported("updateSideeLightModeInfo"); }

    // Keys: what keys, mouse buttons and the roller do.
    virtual QVariantMap getKeyInfoList(QVariantList, int) { return failure("获取按键列表信息失败！"); }
    virtual QVariantMap getRollerKeyInfoList() { return failure("获取旋钮按键列表信息失败！"); }
    virtual bool setKey(QVariantMap) { return unsupported("setKey"); }
    virtual bool setRollerKey(QVariantMap) { return unsupported("setRollerKey"); }
    virtual bool setKeyNotCache(QVariantMap) { return unsupportedLine("setKeyNotCache function is not supported"); }
    // Whether this class's key records can hold a key map as setKey or
    // setKeyNotCache take it; asks the device nothing. A class without such
    // a check lets its write decide.
    virtual bool canHoldKey(QVariantMap) { return true; }
    virtual QVariantMap getKeySupportInfo() { return failure("获取按键支持信息失败！"); }

    // Magnetic-switch travel, calibration, demo, work and test modes. The
    // per-key travel settings take positions in the trigger list with their
    // values; their NoCache twins take per-key maps with "ID", as a stored
    // profile holds them.
    virtual QVariantMap getGlobalRTConfigID()
    {
        return failure(DeviceMessages::text(DeviceMessages::GlobalRtConfigFailed));
    }
    virtual bool setGlobalRTConfigID(int) { return unsupportedLine("设置全局RT配置ID失败！"); }
    virtual QVariantMap getGlobalRTConfigInfo(int) { return failure("设置全局RT配置ID失败！"); }
    virtual bool setGlobalRTConfigInfo(QVariantMap) { return unsupportedLine("设置触发列表信息失败！"); }
    virtual QVariantMap getTriggerInfoList() { return failure("获取触发列表信息失败"); }
    virtual QVariantMap getTriggerInfoList(QVariantList) { return failure("获取触发列表信息失败！"); }
    virtual bool setTriggerInfoList(QVariantList) { return unsupportedLine("setTriggerInfoList is not supported"); }
    virtual bool setTriggerTravel(QHash<int, int>, int) { return unsupported("setTriggerTravel"); }
    virtual bool setTriggerTravelNoCache(QVariantList) { return unsupported("setTriggerTarvelNoCache"); }
    virtual bool setContRapidTrigger(QHash<int, int>, int) { return unsupported("setContRapidTrigger"); }
    virtual bool setContRapidTriggerNoCache(QVariantList) { return unsupported("setConRapidTriggerNoCache"); }
    virtual bool setSensitivity(QHash<int, int>, int, int) { return unsupported("setSensitivity"); }
    virtual bool setSensitivityNoCache(QVariantList) { return unsupported("setSensitivityNoCache"); }
    virtual bool setDeadZone(QHash<int, int>, int) { return unsupported("setDeadZone"); }
    virtual bool setDeadZoneNoCache(QVariantList) { return unsupported("setDeadZoneNoCache"); }
    virtual bool inAdminConfigMode() { return unsupportedLine("inAdminConfigMode() is not supported!"); }
    virtual bool exitAdminConfigMode() { return unsupportedLine("exitAdminConfigMode() is not supported!"); }
    virtual bool inCalibration(int, bool, bool) { return unsupported("inCalibration"); }
    virtual bool exitCalibration() { return unsupported("exitCalibration"); }
    virtual bool inMaxDeltaCalib() { return unsupported("inMaxDeltaCalib"); }
    virtual bool saveMaxDeltaCalib(QSet<int>) { return unsupported("saveMaxDeltaCalib"); }
    virtual bool inAtiCalib(QVariantMap) { return unsupported("inAtiCalib"); }
    virtual bool saveAtiCalib(QSet<int>) { return unsupported("saveAtiCalib"); }
    virtual bool keyRelease() { return unsupported("keyRelease"); }
    virtual bool keyPressed() { return unsupported("keyPressed"); }
    virtual bool saveKeyCalib() { return unsupported("saveKeyCalib"); }
    virtual QVariantMap getKeyLevel() { return failure("获取按键等级失败！"); }
    virtual bool inDemoMode() { return unsupported("inDemoMode"); }
    virtual bool exitDemoMode() { return unsupported("exitDemoMode"); }
    virtual bool inWorkMode(unsigned char mode);
    // The radio test mode: "Mode", "Channel", "Dbm" and "DataRate", a byte each.
    virtual bool inTestMode(QVariantMap parameters);
    virtual bool setLightColor(unsigned char color);

    // Analog mouse buttons: rapid trigger, trigger level and motor per button.
    virtual bool setLeftKeyRTSwitch(int) { return unsupported("setLeftKeyRTSwitch"); }
    virtual QVariantMap getLeftKeyRTSwitch() { return failure("获取左键RT开关失败！"); }
    virtual bool setLeftKeyTriggerLevel(int) { return unsupported("setLeftKeyTriggerLevel"); }
    virtual QVariantMap getLeftKeyTriggerLevel() { return failure("获取左键触发等级失败！"); }
    virtual bool setLeftKeyRTTriggerLevel(int) { return unsupported("setLeftKeyRTTriggerLevel"); }
    virtual bool setRightKeyRTSwitch(int) { return unsupported("setRightKeyRTSwitch"); }
    virtual QVariantMap getRightKeyRTSwitch() { return failure("获取右键RT开关失败！"); }
    virtual bool setRightKeyTriggerLevel(int) { return unsupported("setRightKeyTriggerLevel"); }
    virtual QVariantMap getRightKeyTriggerLevel() { return failure("获取右键触发等级失败！"); }
    virtual bool setRightKeyRTTriggerLevel(int) { return unsupported("setRightKeyRTTriggerLevel"); }
    virtual bool setLeftKeyMotorLevel(int) { return unsupported("setLeftKeyMotorLevel"); }
    virtual QVariantMap getLeftKeyMotorLevel() { return failure("获取左键马达震动等级失败！"); }
    virtual bool setRightKeyMotorLevel(int) { return unsupported("setRightKeyMotorLevel"); }
    virtual QVariantMap getRightKeyMotorLevel() { return failure("获取右键马达震动等级失败！"); }

    // Macros and DPI levels.
    virtual QVariantMap getMacroInfo() { return failure("获取宏信息失败失败！"); }
    virtual QVariantMap getMacro(int) { return failure("获取宏详细信息失败！"); }
    virtual bool setMacro(QVariantMap) { return unsupported("setMacro"); }
    virtual bool setMacroName(int, QString) { return unsupported("setMacro"); }
    virtual bool deleteMacro(int) { return unsupported("deleteMacro"); }
    virtual QVariantMap getMultMacroInfo() { return failure("获取多宏信息失败失败！"); }
    virtual QVariantMap getMultMacro(int) { return failure("获取多宏详细信息失败！"); }
    virtual bool setMultMacroName(int, QString) { return unsupported("setMultMacroName"); }
    virtual bool setMultMacro(QVariantMap) { return unsupported("setMultMacro"); }
    virtual bool deleteMultMacro(int) { return unsupported("deleteMultMacro"); }
    virtual bool setDPIListInfo(QVariantMap) { return unsupported("setDPIListInfo"); }
    virtual QVariantMap getDPIListInfo() { return failure("获取DPI列表信息失败！"); }
    virtual bool setCurDPIGear(int) { return unsupported("setCurDPIGear"); }
    virtual QVariantMap getCurDPIGear() { return failure("获取当前DPI档位信息失败！"); }
    virtual QVariantMap getDPISupportInfo() { return failure("获取DPI支持信息失败！"); }
    virtual QVariantMap getBleDPISupportInfo() { return failure("获取蓝牙DPI支持信息失败！"); }
    virtual QVariantMap getDPIKeyInfoList(QVariantList, int) { return failure("获取按键列表信息失败！"); }

    // Sensor diagnostics: the WASD shake settings and the registers and
    // readings of the analog-key sensor.
    virtual QVariantMap getWASDShake() { return failure("获取WASD抖动失败！"); }
    virtual bool changeWASDShake() { return unsupported("changeWASDShake"); }
    virtual bool setWASDShake(int) { return unsupported("setWASDShake"); }
    virtual QVariantMap getChipControlInfo(int) { return failure("获取电感芯片控制信息失败！"); }
    virtual bool setChipControlInfo(QVariantMap) { return unsupported("setChipControlInfo"); }
    virtual QVariantMap getChipConfigInfo(int) { return failure("获取电感芯片配置信息失败！"); }
    virtual bool setChipConfigInfo(QVariantMap) { return unsupported("setChipConfigInfo"); }
    virtual QVariantMap getSamplingInterval(int) { return failure("获取电感芯片采样间隔信息失败！"); }
    virtual bool setSamplingInterval(QVariantMap) { return unsupported("setSamplingInterval"); }
    virtual QVariantMap getChannelInfo(int) { return failure("获取电感芯片通道信息失败！"); }
    virtual bool setChannelInfo(QVariantMap) { return unsupported("setChannelInfo"); }
    virtual QVariantMap getSystemStatus(int) { return failure("获取电感芯片状态失败！"); }
    virtual bool setSystemStatus(QVariantMap) { return unsupported("setSystemStatus"); }
    virtual QVariantMap getEffectiveMaxDelta(int) { return failure("获取有效最大增量信息失败！"); }
    virtual bool setEffectiveMaxDelta(int, QVariantList) { return unsupported("setEffectiveMaxDelta"); }
    virtual QVariantMap getReferenceHaltThresh(int) { return failure("getReferenceHaltThresh失败！"); }
    virtual bool setReferenceHaltThresh(int, QVariantList) { return unsupported("setReferenceHaltThresh"); }
    virtual bool setConfigure(int) { return unsupportedLine("setConfiguresetConfigure function is not supported!"); }
    virtual bool setReseed(int) { return unsupported("setReseed"); }
    virtual QVariantMap getSamplesMaxDelta(int) { return failure("获取getSamplesMaxDelta失败！"); }
    virtual QVariantMap getDelta(int) { return failure("获取getDelta失败！"); }
    virtual QVariantMap getNormalisedDelta() { return failure("获取Normalised Delta失败！"); }
    virtual QVariantMap getU6NormalisedDelta() { return failure("获取U6Normalised Delta失败！"); }
    virtual QVariantMap getWASDNormalisedDelta(int) { return failure("获取getWASDNormalisedDelta失败！"); }
    virtual QVariantMap getActivationThresholds() { return failure("获取getActivationThresholds失败！"); }
    virtual QVariantMap getReferenceHaltThresholds() { return failure("获取getReferenceHaltThresholds失败！"); }
    virtual QVariantMap getNegativeMovementThresholds() { return failure("获取getNegativeMovementThresholds失败！"); }
    virtual QVariantMap getPositiveMovementThresholds() { return failure("获取getPositiveMovementThresholds失败！"); }
    virtual QVariantMap getCounts(int) { return failure("获取getCount失败！"); }
    virtual QVariantMap getLTA(int) { return failure("获取getLTA失败！"); }
    virtual QVariantMap getRawCounts(int) { return failure("获取getRawCounts失败！"); }
    virtual QVariantMap getMovement() { return failure("获取getMovement失败！"); }

    // The AI device's serial numbers.
    virtual QVariantMap getAIDeviceSN() { return failure("获取getAIDeviceSN失败！"); }
    virtual QVariantMap getAIDeviceSNMAC() { return failure("获取getAIDeviceSN失败！"); }

    // Station screen: pictures, their order and names, brightness, tests and
    // its firmware mode.
    virtual bool sendPictureInfo(QString, unsigned int) { return unsupported("sendPictureInfo"); }
    virtual bool setIntervalTime(int) { return unsupported("setIntervalTime"); }
    virtual bool inTestMode() { return unsupported("inTestMode"); }
    virtual bool inScreenUpdateMode() { return unsupported("inScreenUpdateMode"); }
    virtual QVariantMap getScreenVersion() { return failure("获取ScreenVersion信息失败！"); }
    virtual QVariantMap getScreenIsBootloader() { return failure("获取ScreenIsBootloader信息失败！"); }
    virtual bool setScreenSelfTest() { return false; }
    virtual bool setLightTest() { return false; }
    virtual bool setScreenLight(int) { return unsupported("setScreenLight"); }
    virtual int getScreenLight() { return 0; }
    virtual bool endScreenUpdate() { return unsupported("endScreenUpdate"); }
    virtual bool isBaseScreenNull() { return false; }
    virtual bool setHomeBackground(int) { return unsupported("setHomeBackground"); }
    virtual QVariantMap getHomeBackground() { return failure("获取HomeBackground失败！"); }
    virtual QVariantMap getPlayOrder() { return failure("获取getCount失败！"); }
    virtual bool setPlayOrder(QVariantList, int) { return unsupported("setPlayOrder"); }
    virtual bool setImageName(int, QString) { return unsupported("setImageName"); }
    virtual QVariantMap getImageName() { return failure("获取getCount失败！"); }
    virtual bool deleteImage(int) { return unsupported("deleteImage"); }
    virtual bool setReplacement() { return unsupported("setReplacement"); }
    virtual QVariantMap getScreenCvtTime() { return failure("获取getScreenCvtTime信息失败！"); }
    virtual bool setScreenCvtTime(int, int) { return unsupported("setScreenCvtTime"); }
    virtual QVariantMap getBaseStandVersion() { return failure("获取baseStandVersion信息失败！"); }
    virtual bool resStationDefaultSet() { return unsupported("resDefaultSet"); }

    // Headset audio. No device class has it: setters do nothing, getters answer 0.
    virtual void setMainVolumnValue(int) { }
    virtual int getMainVolumnValue() { return 0; }
    virtual void setLeftVolumnValue(int) { }
    virtual int getLeftVolumnValue() { return 0; }
    virtual void setRightVolumnValue(int) { }
    virtual int getRightVolumnValue() { return 0; }
    virtual void setLockVolStateValue(int) { }
    virtual int getLockVolStateValue() { return 0; }
    virtual void setEQStateValue(int) { }
    virtual int getEQStateValue() { return 0; }
    virtual void setVirtualBassState(int) { }
    virtual int getVirtualBassState() { return 0; }
    virtual void setVirtualBassLevel(int) { }
    virtual int getVirtualBassLevel() { return 0; }
    virtual void setVirtualBassCutOffFrequency(int) { }
    virtual int getVirtualBassCutOffFrequency() { return 0; }
    virtual void setAudioBrilliantState(int) { }
    virtual int getAudioBrilliantState() { return 0; }
    virtual void setAudioBrilliantLevel(int) { }
    virtual int getAudioBrilliantLevel() { return 0; }
    virtual void setSurroundOnOffValue(int) { }
    virtual int getSurroundOnOffValue() { return 0; }
    virtual void setXearSurroundMode(int) { }
    virtual int getXearSurroundMode() { return 0; }
    virtual void seGFSControl(int) { }
    virtual int getGFSControl() { return 0; }
    virtual void setSurroundValue(int, int) { }
    virtual int getSurroundValue(int) { return 0; }
    virtual void setSyncSurroundPannerValue(int) { }
    virtual int getSyncSurroundPannerValue() { return 0; }
    virtual void setRoomOnOffValue(int) { }
    virtual int getRoomOnOffValue() { return 0; }
    virtual void setRoomTypeValue(int) { }
    virtual int getRoomTypeValue() { return 0; }
    virtual void setVirtualOnOffValue(int) { }
    virtual int getVirtualOnOffValue() { return 0; }
    virtual void setEqValue(int, int) { }
    virtual QVariantList getEqValues() { return {}; }
    virtual void setENCStateValue(int) { }
    virtual int getENCStateValue() { return 0; }
    virtual void setENCIntensityValue(int) { }
    virtual int getENCIntensityValue() { return 0; }
    virtual void setMicOnOffValue(int) { }
    virtual int getMicOnOffValue() { return 0; }
    virtual void setMagicOnOffValue(int) { }
    virtual int getMagicOnOffValue() { return 0; }
    virtual void setMagicType(int) { }
    virtual int getMagicType() { return 0; }
    virtual void setMicInputValue(int) { }
    virtual int getMicInputValue() { return 0; }
    virtual void setMicSensitivityOnOffValue(int) { }
    virtual int getMicSensitivityOnOffValue() { return 0; }
    virtual void setMicSensitivityValue(int) { }
    virtual int getMicSensitivityValue() { return 0; }
    virtual void loadHpSettingInfo() { }

    // Where the transport's signals arrive.
    virtual void deviceOpenSucceedSlot();
    virtual void deviceOpenFailSlot();
    virtual void deviceDisconnectSlot(QString path);
    // Decodes one unsolicited report of 65 bytes into the signals. Reports too
    // short for their layout are dropped; overrides hold the device lock too.
    virtual void RecvSlot(unsigned char* report);
    // Reports of the current connection reach RecvSlot through here, padded
    // to a whole report; the default decoder knows their true length. Public
    // so that the report decoding can be fed without a connection. It never
    // waits for the device: while another thread holds the device lock the
    // report waits, in order, and is decoded once that thread lets go.
    void receiveReport(QByteArray report);
    // At the program's end: what the device reports from now on, and what
    // waits to be decoded, is dropped unread. Only the answers of what was
    // asked are served then.
    void stopDecodingReports();
    // The number of the last report this object heard the device send. A
    // read's answer that came after such a report is judged only once the
    // report is decoded (afterReportsDecoded): a switch it carries may have
    // made the answer stale.
    quint64 reportsHeard() const { return m_reportsHeard; }
    // Runs then once every report numbered up to heard is decoded, or
    // dropped unread: at once if they are, otherwise posted to context's
    // thread after the last of them (unless context is gone by then). A
    // report waits while another thread holds the device, and the answer
    // with it.
    void afterReportsDecoded(quint64 heard, QObject* context, std::function<void()> then);

    // The device reads a report decoder needs (the DPI list, a profile's
    // name) run where the device's exchanges run: the device-data worker
    // hands each request to its own thread through this runner, which must
    // run every request it takes, or drop it only with the device. A device
    // without a runner refuses them.
    using DeviceRequest = std::function<void()>;
    using RequestRunner = std::function<void(DeviceRequest request, const RequestEffect& effect)>;
    void setRequestRunner(RequestRunner runner);
    // Runs request where the device's requests run, through the request
    // runner. For work with the device that its owner's thread must not wait
    // for; effect says what it does to the device. Without a runner nothing
    // runs: the refusal is logged, and refused runs on this object's event
    // loop.
    void runRequest(DeviceRequest request, const RequestEffect& effect, DeviceRequest refused = {});
    // The same for a read whose result is wanted here: read(device) runs
    // where the device's requests run, answer(result) on this object's
    // thread, unless receiver is gone by then. read may be a getter of the
    // device (&BaseDevice::getReturnRate). effect states what it reads: a
    // read of a configuration's values (RequestEffect::readConfiguration) is
    // answered only while the device object is still where the read began
    // (entryCount()), and read again where the device is otherwise; reads
    // never move the count, so this ends. A refused read answers a failure:
    // the failure map, false, -1 or an empty value, by its type.
    template<typename Read, typename Answer>
    void askRequest(QObject* receiver, Read read, Answer answer, const RequestEffect& effect);
    // The same for a write of the user's change (effect names what it
    // changes), counted when asked (noteUserWrite): a read asked before it and
    // answered after it is asked again rather than shown over the change.
    template<typename Write, typename Answer>
    void askWrite(QObject* receiver, Write write, Answer answer, const RequestEffect& effect);
    // runRequest for such a write whose result nobody waits for.
    void runWrite(DeviceRequest write, const RequestEffect& effect);
    // What a refused askRequest answers.
    template<typename Result>
    static Result refusedAnswer();
    // A write's result with where it landed (askWrite).
    template<typename Result>
    struct Landed
    {
        Landing landing;
        Result result;
    };
    template<typename T>
    struct IsLanded : std::false_type
    {
    };
    template<typename Result>
    struct IsLanded<Landed<Result>> : std::true_type
    {
    };
    // Counts the writes of the user's changes: those asked of the data engine
    // or through askWrite and runWrite (noteUserWrite). A read asked before
    // the count moved may answer a value that is no longer held.
    quint64 userWrites() const { return m_userWrites; }
    void noteUserWrite() const { ++m_userWrites; }
    // Runs on the calling thread between two records of each of its list
    // reads, the device lock free: the device-data worker serves what the
    // user asked for there. Null: nothing runs.
    static void setBetweenRecords(std::function<void()> hook);

    // The device went away, or is let go: a pause inside a request on it
    // ends at once and later ones are skipped, so the request ends soon.
    // Its link ending, and closing it, mark it too; opening it clears it.
    void markGone();
    // Waits ms on the calling thread, less when the device goes meanwhile.
    void pauseUnlessGone(int ms) const;
    // The same with the device lock freed, however deep the caller holds
    // it, and taken again after: a pause a device wants between two records
    // holds up no other exchange. The entry may move meanwhile.
    void pauseFreeingLock(int ms) const;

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
    // The device lock, held for one consistent unit of every operation that
    // talks to the device. It is recursive: operations call one another. It knows its
    // owner, so that memory and protocol access can check the caller holds
    // it; what was deferred with afterUnlock runs once the outermost guard
    // has released it.
    class TAVIX_DEVICE_EXPORT DeviceLock
    {
    public:
        explicit DeviceLock(const BaseDevice* device);
        // Takes the lock only when no other thread holds it.
        DeviceLock(const BaseDevice* device, std::try_to_lock_t);
        ~DeviceLock();
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;
        bool ownsLock() const { return m_owns; }

    private:
        void enter();

        const BaseDevice* m_device;
        bool m_owns = true;
    };

    // The protocol object of the connection. Every use (-> and *) checks
    // that the caller holds the device lock; it converts to no pointer, so
    // none escapes the check. Testing it needs no lock.
    class TAVIX_DEVICE_EXPORT ProtocolAccess
    {
    public:
        explicit ProtocolAccess(const BaseDevice* owner)
            : m_owner(owner)
        {
        }
        BaseProtocol* operator->() const;
        BaseProtocol& operator*() const { return *operator->(); }
        explicit operator bool() const { return m_protocol != nullptr; }
        // The object itself, unchecked: for wiring and deleting it, and for
        // tests that drive the protocol alone; never for a device exchange.
        BaseProtocol* unchecked() const { return m_protocol; }
        ProtocolAccess& operator=(BaseProtocol* protocol)
        {
            m_protocol = protocol;
            return *this;
        }

    private:
        const BaseDevice* m_owner;
        BaseProtocol* m_protocol = nullptr;
    };

    // The request and reply buffer every operation of the device shares.
    // Every use checks that the caller holds the device lock; it converts
    // only to the sized report type, so no pointer to it is kept by mistake.
    class TAVIX_DEVICE_EXPORT SharedReport
    {
    public:
        explicit SharedReport(const BaseDevice* owner)
            : m_owner(owner)
        {
        }
        SharedReport(const SharedReport&) = delete;
        SharedReport& operator=(const SharedReport&) = delete;

        static constexpr int size() { return HidReport::Size; }
        ReportSpan span();
        operator ReportSpan() { return span(); }
        unsigned char& operator[](int index) { return span().data()[index]; }
        const unsigned char* bytes() const;
        // Zero-fills it for the next request.
        ReportSpan clear();

    private:
        const BaseDevice* m_owner;
        unsigned char m_bytes[HidReport::Size] = {};
    };

    // Reports a device access made without the device lock (see
    // setLockViolationHandler).
    void checkDeviceLock(const char* access) const;
    // Runs work once the caller's outermost device lock is released, at once
    // when it holds none: signals go out after the lock, so their receivers
    // never wait for the device or call back into it while it is held.
    void afterUnlock(std::function<void()> work) const;
    // Hands read (device I/O, which takes the device lock itself) to the
    // request runner as askRequest does, under its rule for the effect
    // stated (every caller states it): a non-empty map it answers goes out
    // as signal on this object's thread, a read of a configuration's values
    // only while the device is still where the read began. Without a runner
    // it is refused, and nothing goes out.
    void requestRead(std::function<QVariantMap()> read, void (BaseDevice::*signal)(QVariantMap),
                     const RequestEffect& effect);

    // The device-memory exchange over m_dataBuf, or the buffer given, with
    // the device lock held: count bytes read at address (data from byte 4 of
    // the buffer, memoryData()), or data written there. False without a
    // connection, for more than the buffer holds, or when the device did not
    // accept.
    static constexpr int MemoryHeader = 5; // [count][address, 32-bit little-endian]
    static constexpr int MemoryDataOffset = 4;
    bool readMemory(quint32 address, int count);
    bool readMemory(ReportSpan buffer, quint32 address, int count);
    bool writeMemory(quint32 address, const QByteArray& data);
    // A write whose count (0-255) is not the size of the data it carries:
    // count 0 with no data frames a table, a count above the data lets the
    // device fill the rest.
    bool writeMemory(quint32 address, const QByteArray& data, int count);
    const unsigned char* memoryData() const;

    // What a list's records belong to: the device as a whole, or the current
    // profile, whose list is read anew when the profile changes between two
    // of its records.
    enum class ListScope { Device, Profile };
    // A list read: count records, each read whole under the device lock,
    // which is freed between records, so that a setter waits at most one
    // record. readRecord(record) reads one and keeps what it read at the
    // record's position. It runs again for a record that a memory write
    // reached after it was read (at the end, under one lock), and for every
    // record of a profile's list when the profile changed. finish runs under
    // that last lock, so what it caches is what the device holds. False, at
    // once, when a record was not read. A caller that holds the lock already
    // keeps it for the whole list.
    bool readList(int count, ListScope scope, const std::function<bool(int record)>& readRecord,
                  const std::function<void()>& finish = {});
    // The rows {"ID", "Name"} of the names among the first count that are
    // not empty, in ID order: what a list of named records answers.
    static QVariantList namedRows(const QVector<QString>& names, int count);
    // A read of device memory that is not readMemory (a frame of a link's
    // own) tells the list read in progress what it read.
    void noteListRead(quint32 address, int count);

    // A report a device sends on its own, by id and sub-code (byte 1), with
    // the bytes its layout needs and its decoder. A device class decodes
    // with a table of these; a report no row names is dropped.
    static constexpr int AnySubcode = -1;
    template<class Device>
    struct ReportLayout
    {
        unsigned char id;
        int subcode;
        int length;
        void (Device::*decode)(const QByteArray& report);
    };
    // Decodes a copy of the report by the first row of its id and sub-code,
    // under the device lock; one shorter than its layout is dropped.
    template<class Device, std::size_t N>
    void decodeReport(const unsigned char* report, const ReportLayout<Device> (&layouts)[N]);

    // Decoders the device classes share. Profile switch with battery: profile
    // in byte 2, battery state in byte 7, battery in byte 8.
    void decodeProfileSwitch(const QByteArray& report);
    // The packed status of the keyboard variants: profile in the high nibble
    // of byte 2, battery in byte 9, the word of bytes 10-11 with the system
    // mode in bit 0 and the battery state in bits 14-15.
    void decodePackedStatus(const QByteArray& report);
    // One calibration record from byte 2 on.
    void decodeCalibration(const QByteArray& report);
    // The status of a mouse that reports its current DPI value: the level
    // whose X value it is becomes the gear, then the battery (percent, capped
    // at 100) and the status go out.
    void applyDpiStatus(int dpi, int batteryStatus, int battery);
    // The AI key's value in bytes 2-5.
    void decodeAiKey(const QByteArray& report);
    // Records a profile the device switched to and, when it changed, sends
    // its name a moment later; answers the profile this object is in then
    // (another for a switch that crossed the program's), none for a profile
    // the device cannot have.
    std::optional<int> switchProfile(int index);
    // Sends the name of the profile switched to, read a moment later.
    void announceProfileName(int index);
    // Hands announce the DPI list, cached or, when it is not, once the
    // request runner has read it; a non-empty map it answers goes out as
    // emitDpiChange, only while the device is still in the configuration
    // it was called in. Called under the device lock; announce runs under
    // it.
    void withDpiList(const std::function<QVariantMap(const QVariantMap& list)>& announce);
    // The one place a switch the device made (profile or configuration, by
    // its report) reaches the caches, under the device lock: each class drops
    // what it cached of the profile it left. No device I/O here.
    virtual void profileSwitched(int left, int entered);
    // Moves the keyboard memory map to profile 1-4; any other value keeps
    // the profile and recomputes the addresses from it. Only
    // enterConfiguration calls it (and the memory map's tests).
    virtual void getCurConfigAdd(int profile);
    // The program's switch entered, or a write that holds the device in the
    // profile it was read in: the reports the device queued before it are
    // numbered before its mark, which is taken once the listening loop has
    // taken them. Such a report of another profile is checked, not followed.
    void markSelection();

    // The firmware version of the device and of its receiver, the reply
    // (status in byte 0) shown by format.
    QVariantMap readDeviceVersion(const std::function<QString(const unsigned char* reply)>& format);
    QVariantMap readReceiverVersion(const std::function<QString(const unsigned char* reply)>& format);

    // Runs a protocol operation under the device lock: false without a
    // connection.
    template<typename... Params, typename... Args>
    bool forward(bool (BaseProtocol::*operation)(Params...), Args&&... args)
    {
        const DeviceLock lock(this);
        return m_protocol && ((*m_protocol).*operation)(std::forward<Args>(args)...);
    }
    // What a failure line carries after its text: most add the word
    // "false", some end with the text, a few say "true".
    enum class LogTail { False, None, True };
    // Logs text (and the tail) when result is false; returns result.
    static bool logged(bool result, const char* text, LogTail tail = LogTail::False);
    // Whether a setting's value fits the byte the device keeps it in
    // (0-255); a value outside is logged as refused by operation.
    static bool isByte(const char* operation, int value);
    // The answers of an operation the device lacks: the log line "<name>
    // function is not supported!" (or a line of its own), then false or -1;
    // or the failure map with its message.
    static bool unsupported(const char* name);
    static bool unsupportedLine(const char* line);
    static int unsupportedValue(const char* name);
    static QVariantMap failure(const char* message);

    // The upgrade dispatch hands an upgrader over: held and wired to this
    // device (progress passed on, queued when asked, end and error to the
    // slots), then started at the highest priority.
    void holdUpgrader(FirmwareUpgrade* upgrader, UpgraderClass type, bool queuedProgress = false);
    void startUpgrader();

    // A catalogue value of this model (elements 0-11 of its row; 0 for a
    // model the catalogue lacks).
    int catalogueValue(std::size_t field) const;
    int chipType() const;

    // The values the class keeps while open (its struct of kept values),
    // taken from made, of the same class and never opened. A class that
    // keeps values of its own takes them after its base's.
    virtual void takeKeptValues(const BaseDevice& made);

    // Limits the capability map reports.
    int m_maxConfigNum = 4;
    int m_maxMacroNum = 50;
    int m_maxMacroBufLen = 512;
    int m_maxLightNum = 15;
    // Between the first pages of two consecutive profiles.
    int m_configStride = 0x5000;
    // The configuration and memory area a whole-profile run holds
    // (ConfigurationPin); a configuration unknown as the pin was made is -1
    // until known in the area held. Written and read under the device lock.
    bool m_pinned = false;
    bool m_pinRefusesWrites = false;
    // A read's pin: the run's thread, whose own reads it refuses once left.
    bool m_pinRefusesRunReads = false;
    std::thread::id m_pinThread;
    int m_pinnedConfig = -1;
    int m_pinnedArea = -1;
    std::function<void()> m_pinLeft;
    // Set by the program (useAccountCopies), kept over a reopen; written
    // under the device lock, read without it by the pages.
    std::atomic<bool> m_accountCopies {false};
    // Moved under the device lock, read without it.
    std::atomic<quint64> m_entryCount {1};
    // How many upgrades or pairings hold the device.
    std::atomic<int> m_takers {0};

    Passage* m_transport = nullptr;
    ProtocolAccess m_protocol {this};
    // Present while a USB connection's transport has its thread.
    JoinableThread* m_transportThread = nullptr;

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
    bool m_screenUpgrade = false;
    // False for a registered class whose family's operations are not built:
    // its device-memory exchanges are refused, so no write lands at the
    // addresses of the family it borrows its code from.
    bool m_familyBuilt = true;
    // Where the device memory the class knows ends: an exchange reaching past
    // it is refused unsent. A class gives the settings its device does not
    // keep addresses from here on, so the operations it inherits for them
    // refuse rather than write over other data.
    quint32 m_memoryEnd = std::numeric_limits<quint32>::max();
    QVariantMap m_deviceInfo;

    // The request and reply buffer of the device-memory exchange.
    SharedReport m_dataBuf {this};
    // Bytes of the report RecvSlot is decoding that came from the device.
    int m_reportLength = HidReport::Size;

    CodeTable m_modifierCodes {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
    CodeTable m_mouseButtonCodes {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};
    // Report-rate index 0-6 and its device code.
    CodeTable m_returnRateCodes {0x08, 0x04, 0x02, 0x01, 0x84, 0x82, 0x81};
    // Not read here; some mouse families refill it with their own codes.
    CodeTable m_stepCodes {0x01, 0x02, 0x04, 0x08, 0x10, 0x18, 0x20};

    // The upgrader of the upgrade in progress, if any.
    FirmwareUpgrade* m_upgradeWorker = nullptr;
    UpgraderClass m_upgraderClass = UpgraderClass::Realtek;
    bool m_upgradeStartPending = false;
    bool m_upgradeSynchronous = false;
    // An upgrade runs on the device (its start pending, its thread started
    // or driven here): it holds the device. A held upgrader never started
    // does not.
    bool m_upgradeRunning = false;

private:
    // Puts a device kept open from test to test back to its state at the
    // open.
    friend class DeviceTestAccess;

    static CatalogueValues lookUp(const QString& name);

    // A profile's name record: name empty when the profile has none.
    struct ProfileNameRecord
    {
        bool read = false;
        QString name;
    };
    quint32 profileNameAddress(int index) const;
    // m_familyBuilt, logged when false.
    bool familyBuilt() const;
    // Whether count bytes at address lie before m_memoryEnd, logged when not.
    bool inKnownMemory(quint32 address, int count) const;
    // Whether the device is in the configuration a pin holds (true without
    // a pin); the first time it is not, the pin's left runs.
    bool inPinnedConfiguration();
    // Whether a read's pin refuses this memory read: the run's own, after
    // the device left. Under the lock.
    bool pinRefusesRead();
    ProfileNameRecord readProfileName(int index);
    bool readPairList(unsigned short address, int count);
    // The upgrade dispatch (UpgradeDispatch.cpp): the family's images, the
    // hand-over and the family's steps, answered as {"code", "msg"}.
    QVariantMap upgradeWith(const UpgradeFamily& family, const QString& folder, const QVariantMap& info);
    // An upgrader runs, starts soon or is driven synchronously.
    bool upgradeBusy() const;
    QVariantMap upgraderMap(const UpgradeFamily& family, const QVariantMap& info);
    bool handOver(const UpgradeFamily& family, const QVariantMap& map, const QMap<QString, QString>& imagePaths);
    using UpgradeStep = QVariantMap (BaseDevice::*)(const QVariantMap& map);
    static UpgradeStep upgradeStep(UpgradeProcedure procedure);
    QVariantMap startStep(const QVariantMap& map);
    QVariantMap initAndStartStep(const QVariantMap& map);
    QVariantMap headsetStep(const QVariantMap& map);
    QVariantMap checkedInitStep(const QVariantMap& map);
    QVariantMap ch585BootStep(const QVariantMap& map);
    QVariantMap lightBootStep(const QVariantMap& map);
    QVariantMap screenModeStep(const QVariantMap& map);
    QVariantMap nordicL15Step(const QVariantMap& map);
    QVariantMap nordic52Step(const QVariantMap& map);
    QVariantMap enterBootLoaderThenStart(int pauseMs);
    void startUpgraderAfter(int pauseMs);
    // Runs a synchronous upgrade; the upgrader, if released meanwhile, is
    // deleted only once drive has returned.
    void driveSynchronously(const std::function<void(FirmwareUpgrade&)>& drive);
    // Ends the held upgrader at its first report; deleted once its thread ends.
    void releaseUpgrader();
    // Takes the held upgrader away, handing the device back.
    FirmwareUpgrade* takeUpgrader();
    void setUpgradeRunning(bool running);
    // The held upgrader, unwired and deleted.
    void dropUpgrader();
    // Leaves the screen controller's update mode when an upgrade put it there.
    void endScreenUpgrade();
    // At destruction: the upgrader's thread gets a while to end, then is left
    // to delete itself when it does.
    void letUpgraderGo();

    // The default decoders of the reports a device sends on its own.
    void decodeStatus(const QByteArray& report);
    void decodeProfileStatus(const QByteArray& report);
    void decodeRapidTrigger(const QByteArray& report);
    // Makes the level whose X value is dpi the gear: the change to announce,
    // if any.
    QVariantMap matchDpiLevel(const QVariantMap& list, int dpi);
    // Signals of the decoders, sent once the device lock is released.
    void emitAfterUnlock(void (BaseDevice::*signal)(QVariantMap), const QVariantMap& map);
    void emitBattery(const QString& battery, const QVariantMap& status);
    // The report as the device sent it, and whether it is at least as long as
    // its layout.
    QByteArray receivedReport(const unsigned char* report) const;
    static bool fitsLayout(const QByteArray& report, int length);
    bool readReceiverRecord(bool (BaseProtocol::*read)(ReportSpan));

    void fillDeviceInfo(const QString& realName);
    template<typename Request, typename Open, typename... Args>
    void openHid(Request request, Open open, Args... args);
    void openBleDevice(const QString& mac);
    void createProtocol();
    void connectTransport();
    // heard: the report's number in m_reportsHeard.
    void queueReport(QByteArray report, quint64 heard);
    void decodePendingReports();
    // The reports numbered up to heard are decoded or dropped: what waited
    // on them runs.
    void reportsDone(quint64 heard);
    // Asks the device, on the worker, which configuration it is in, once
    // per device however many reports ask; a move found is told as the
    // device's own switch is.
    void settleConfiguration();
    void readWhereTheDeviceIs();
    void selectionInputTaken(quint64 ask);
    // After the outermost release: reports that waited are decoded on this
    // object's thread.
    void resumeWaitingReports() const;
    bool reportsWaiting() const;
    // Marks the records of the list reads in progress that a write reaches.
    void noteListWrite(quint32 address, int count);
    // Between two records of a list read: the threads waiting for the lock
    // take it first, as the lock alone, not being fair, would hand it back to
    // the list read at once.
    void handOverLock() const;
    // A new connection is not gone.
    void clearGone();
    mutable std::recursive_mutex m_deviceMutex;
    // Reports received while another thread held the device, oldest first,
    // with their numbers.
    mutable std::mutex m_reportsLock;
    std::deque<std::pair<QByteArray, quint64>> m_pendingReports;
    // Counts the reports the device sent as they are passed on, on the
    // transport's thread before the reply to any later request: a number
    // at most m_heardAtSelection came before the program's last switch
    // entered.
    std::atomic<quint64> m_reportsHeard {0};
    // Set on this object's thread while a write's answer runs (askWrite).
    std::optional<Landing> m_answeredLanding;
    // Under the device lock: the number of the report decoded, the largest
    // outside the decoding.
    quint64 m_decodedReport = std::numeric_limits<quint64>::max();
    // m_reportsHeard once the reports the device had queued as the program's
    // last switch entered were taken; the largest until then. Set under
    // m_reportsLock, with the ask it answers.
    std::atomic<quint64> m_heardAtSelection {0};
    quint64 m_selectionAsk = 0;
    bool m_reportsStopped = false;
    // Under m_reportsLock: the number up to which every report is decoded or
    // dropped, and what waits for a larger one.
    struct AfterDecode
    {
        quint64 heard;
        QPointer<QObject> context;
        std::function<void()> then;
    };
    quint64 m_reportsDone = 0;
    std::vector<AfterDecode> m_afterDecode;
    RequestRunner requestRunner() const;
    mutable std::mutex m_runnerLock;
    RequestRunner m_requestRunner;
    // Guarded by m_deviceMutex but the owner, which other threads read.
    mutable std::atomic<std::thread::id> m_lockOwner {};
    mutable int m_lockDepth = 0;
    // Threads blocked taking the device lock.
    mutable std::atomic<int> m_lockWaiters {0};
    mutable std::vector<std::function<void()>> m_afterUnlock;
    // The list reads in progress on any thread, guarded by the device lock:
    // every memory write is checked against the records they read.
    std::vector<ListReadRecords*> m_listReads;
    // Guards the identity (m_deviceInfo, m_deviceName) apart from the device
    // lock: a writer holds both, so a reader needs either, and getDeviceInfo
    // never waits behind a device exchange.
    mutable std::mutex m_identityLock;
    // Counts connections, so that signals a closed transport left queued are
    // not taken for those of the current one. Counted up where the device
    // closes (its worker), read where those signals arrive.
    std::atomic<quint64> m_connection {0};
    mutable std::atomic<quint64> m_userWrites {0};
    mutable std::mutex m_goneLock;
    mutable std::condition_variable m_goneChanged;
    bool m_gone = false;
};

template<class Device, std::size_t N>
void BaseDevice::decodeReport(const unsigned char* report, const ReportLayout<Device> (&layouts)[N])
{
    const QByteArray copy = receivedReport(report);
    if (copy.size() < 2)
        return;
    for (const ReportLayout<Device>& layout : layouts) {
        if (layout.id != quint8(copy[0]) || (layout.subcode != AnySubcode && layout.subcode != quint8(copy[1])))
            continue;
        if (!fitsLayout(copy, layout.length))
            return;
        const DeviceLock lock(this);
        (static_cast<Device*>(this)->*layout.decode)(copy);
        return;
    }
}

template<typename Read, typename Answer>
void BaseDevice::askRequest(QObject* receiver, Read read, Answer answer, const RequestEffect& effect)
{
    const QPointer<QObject> guard(receiver);
    using Result = std::decay_t<std::invoke_result_t<Read, BaseDevice&>>;
    // The request runs while this device is there, so it can post here.
    runRequest(
        [this, guard, read, answer, effect] {
            const quint64 entry = entryCount();
            auto result = std::invoke(read, *this);
            const quint64 heard = reportsHeard();
            invokeOrdered(
                this,
                [this, guard, read, answer, effect, entry, heard, result] {
                    const auto judge = [this, guard, read, answer, effect, entry, result] {
                        if (!guard)
                            return;
                        if (effect.answerStands(entry, entryCount()))
                            answer(result);
                        else
                            askRequest(guard.data(), read, answer, effect);
                    };
                    if (effect.ofConfiguration())
                        afterReportsDecoded(heard, this, judge);
                    else
                        judge();
                },
                Qt::QueuedConnection);
        },
        effect,
        [guard, answer] {
            if (guard)
                answer(refusedAnswer<Result>());
        });
}

template<typename Result>
Result BaseDevice::refusedAnswer()
{
    if constexpr (IsLanded<Result>::value)
        return {Landing {}, refusedAnswer<decltype(Result::result)>()};
    else if constexpr (std::is_same_v<Result, QVariantMap>)
        return failure("The device has no request runner: the request was refused.");
    else if constexpr (std::is_same_v<Result, bool>)
        return false;
    else if constexpr (std::is_integral_v<Result> && std::is_signed_v<Result>)
        return -1;
    else
        return Result {};
}

template<typename Write, typename Answer>
void BaseDevice::askWrite(QObject* receiver, Write write, Answer answer, const RequestEffect& effect)
{
    noteUserWrite();
    // Only a change is stored; other writes (a take-over) keep the lock as
    // they take it.
    if (effect.kind() != RequestEffect::Kind::Change) {
        askRequest(receiver, std::move(write), std::move(answer), effect);
        return;
    }
    using Result = std::decay_t<std::invoke_result_t<Write, BaseDevice&>>;
    askRequest(
        receiver,
        [write](BaseDevice& device) {
            return device.inOneEntry(
                [&] { return Landed<Result> {device.landingHere(), std::invoke(write, device)}; });
        },
        [this, answer](const Landed<Result>& landed) {
            const std::optional<Landing> outer = std::exchange(m_answeredLanding, landed.landing);
            answer(landed.result);
            m_answeredLanding = outer;
        },
        effect);
}
