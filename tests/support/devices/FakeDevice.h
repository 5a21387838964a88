#pragma once

#include "FixtureMutex.h"
#include "core/BaseDevice.h"
#include "core/GuiThreadExchanges.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

class JoinableThread;
class QThread;

// An override of the operation name that logs the call and answers what is
// scripted: without parameters, or with parameters of these types.
#define FAKE_OPERATION(Result, name)                                                                                   \
    Result name() override                                                                                             \
    {                                                                                                                  \
        return answer<Result>(#name, {}, [this] { return BaseDevice::name(); });                                       \
    }
#define FAKE_OPERATION_1(Result, name, Type1)                                                                          \
    Result name(Type1 a1) override                                                                                     \
    {                                                                                                                  \
        return answer<Result>(#name, {QVariant::fromValue(a1)}, [&] { return BaseDevice::name(a1); });                 \
    }
#define FAKE_OPERATION_3(Result, name, Type1, Type2, Type3)                                                            \
    Result name(Type1 a1, Type2 a2, Type3 a3) override                                                                 \
    {                                                                                                                  \
        return answer<Result>(#name, {QVariant::fromValue(a1), QVariant::fromValue(a2), QVariant::fromValue(a3)},      \
                              [&] { return BaseDevice::name(a1, a2, a3); });                                           \
    }
#define FAKE_OPERATION_2(Result, name, Type1, Type2)                                                                   \
    Result name(Type1 a1, Type2 a2) override                                                                           \
    {                                                                                                                  \
        return answer<Result>(#name, {QVariant::fromValue(a1), QVariant::fromValue(a2)},                               \
                              [&] { return BaseDevice::name(a1, a2); });                                               \
    }

// A device object for the code that drives devices (data engine, task
// tables, translators): its operations answer what the test scripts, every
// call is logged, and calls can be held until the test lets them go, so that
// a test can act while an operation is in progress. Thread-safe: the
// operations may run on any thread.
//
//     FakeDevice device;
//     device.setInfo({{"DeviceType", 1}, {"ConnectType", "wireless"}});
//     device.setAnswer("getConfigInfo", FakeDevice::success({{"ID", 0}}));
//     device.hold("getConfigInfo");
//     ... something calls getConfigInfo on another thread ...
//     QVERIFY(device.waitUntilHeld("getConfigInfo"));
//     ... act while the call is in progress ...
//     device.release("getConfigInfo");
//     QCOMPARE(device.callCount("getConfigInfo"), 1);
//
// An operation without a scripted answer answers as the base class does for
// a device that is not connected. Covering one more operation takes one line
// in the class, one of the macros below.
class FakeDevice : public BaseDevice
{
public:
    struct Call
    {
        QString operation;
        QVariantList arguments;
        // When it was made, in monotonic milliseconds, and on which thread.
        qint64 atMs;
        Qt::HANDLE thread;
    };

    explicit FakeDevice(const QString& name = QStringLiteral("Fake Device"),
                        const QString& connectType = QStringLiteral("wired"));
    ~FakeDevice() override;

    // Sets these entries of the device-information map, keeping the others.
    void setInfo(const QVariantMap& entries);

    // The answer to every call of operation, converted to its result type.
    void setAnswer(const QString& operation, const QVariant& answer);
    // Answers to the next calls, one each, before the answer above.
    void queueAnswers(const QString& operation, const QVariantList& answers);
    // Result maps as the devices give them.
    static QVariantMap success(const QVariantMap& data);
    static QVariantMap successList(const QVariantList& data);
    static QVariantMap failed(const QString& message = QStringLiteral("failed"));

    // Calls of operation block from now until release(operation).
    void hold(const QString& operation);
    void release(const QString& operation);
    void releaseAll();
    // True once a call of operation is blocked by hold().
    bool waitUntilHeld(const QString& operation, int timeoutMs = 5000);

    // Waits until the requests asked of the device (askRequest, askWrite,
    // runRequest), and those their answers asked in turn, are answered on
    // this thread; false on time-out.
    bool settle(int timeoutMs = 5000);
    // Blocks this thread until every request asked of the device so far has
    // run where its requests run, without taking their answers: they wait
    // for this thread's loop, behind what the test does next (a report
    // decoded once a request was served, before its answer came). False on
    // time-out.
    bool waitUntilServed(int timeoutMs = 5000);

    QList<Call> callLog() const;
    QList<Call> callsOf(const QString& operation) const;
    // The operations called, oldest first.
    QStringList calls() const;
    int callCount(const QString& operation) const;
    void clearCalls();

    FAKE_OPERATION(QVariantMap, getDeviceInfo)
    // Life cycle.
    FAKE_OPERATION(void, loadDevice)
    FAKE_OPERATION(void, unloadDeviceData)
    // Identity, versions, profiles.
    FAKE_OPERATION(QVariantMap, getFWVersion)
    FAKE_OPERATION(QVariantMap, getDgFWVersion)
    FAKE_OPERATION(QVariantMap, getBaseStandVersion)
    FAKE_OPERATION(QVariantMap, getLightMCUInfo)
    FAKE_OPERATION(QVariantMap, getSupportParaInfo)
    FAKE_OPERATION(QVariantMap, getSupportParameterInfo)
    FAKE_OPERATION(QVariantMap, getConfigInfo)
    FAKE_OPERATION(QVariantMap, getDefaultConfig)
    // As a device does, a current configuration answered is entered.
    QVariantMap getCurConfig() override
    {
        const QVariantMap reply =
            answer<QVariantMap>("getCurConfig", {}, [this] { return BaseDevice::getCurConfig(); });
        if (reply.value(QStringLiteral("code")).toInt() == 1)
            enterConfiguration(reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ConfigID")).toInt(),
                               ConfigEntry::Read);
        return reply;
    }
    // As a device does, a configuration made current is entered.
    bool setCurConfig(int index) override
    {
        return selected(answer<bool>("setCurConfig", {index}, [&] { return BaseDevice::setCurConfig(index); }), index);
    }
    FAKE_OPERATION_1(QString, getConfigName, int)
    // The configurations page's direct calls.
    bool setDefaultConfig(int index) override
    {
        return selected(answer<bool>("setDefaultConfig", {index}, [&] { return BaseDevice::setDefaultConfig(index); }),
                        index);
    }
    FAKE_OPERATION_1(bool, setOnlyDefaultConfig, int)
    FAKE_OPERATION_1(bool, addConfigInfo, QVariantMap)
    FAKE_OPERATION_2(bool, setConfigName, int, QString)
    FAKE_OPERATION_1(bool, deleteConfigInfo, int)
    FAKE_OPERATION(QVariantMap, getDevicePid)
    // Administrator configuration mode.
    FAKE_OPERATION(bool, restoreAdminSettings)
    FAKE_OPERATION(bool, inAdminConfigMode)
    FAKE_OPERATION(bool, exitAdminConfigMode)
    // Settings.
    FAKE_OPERATION(QVariantMap, getSleepTime)
    FAKE_OPERATION(QVariantMap, getWinLock)
    FAKE_OPERATION(QVariantMap, getPerformanceMode)
    FAKE_OPERATION_1(bool, setPerformanceMode, int)
    FAKE_OPERATION(QVariantMap, getReturnRate)
    FAKE_OPERATION(QVariantMap, getLowPowerSwitch)
    FAKE_OPERATION(QVariantMap, getRFStrengthenSwitch)
    FAKE_OPERATION(int, getKeyScanRate)
    FAKE_OPERATION(int, getSendPackageType)
    FAKE_OPERATION(QVariantMap, getParameterListInfo)
    FAKE_OPERATION(QString, getCurPerformanceModeName)
    FAKE_OPERATION(QVariantMap, getSensorModeInfo)
    // Lighting.
    FAKE_OPERATION(QVariantMap, getCurLightModel)
    FAKE_OPERATION(QVariantMap, getTrendLightModelInfo)
    FAKE_OPERATION(QVariantMap, getCustomLightModelInfo)
    FAKE_OPERATION(int, getFixedCustomLightNum)
    FAKE_OPERATION(QVariantMap, getBacklightSwitch)
    FAKE_OPERATION(QVariantMap, getLightModelInfo)
    FAKE_OPERATION(QVariantMap, getOtherlightSwitch)
    FAKE_OPERATION(QVariantMap, getCurSideLightModel)
    FAKE_OPERATION(QVariantMap, getChargeLightModelInfo)
    FAKE_OPERATION(QVariantMap, getAtmosphereLightModelInfo)
    FAKE_OPERATION(QVariantMap, getSideLightModelInfo)
    FAKE_OPERATION_1(QVariantMap, getCustomLightModel, int)
    FAKE_OPERATION_2(QVariantMap, getCustomLightModel, int, QVariantList)
    // Lighting writes of a profile.
    FAKE_OPERATION_1(bool, changeCurLightModel, int)
    FAKE_OPERATION_1(bool, updateTrendLightModeInfo, QVariantMap)
    FAKE_OPERATION_1(bool, addCustomLightModeInfo, QVariantMap)
    FAKE_OPERATION_1(bool, updateCustomLightModeConfigInfo, QVariantMap)
    FAKE_OPERATION_1(bool, setBacklightSwitch, int)
    FAKE_OPERATION_1(bool, changeCurSideLightModel, int)
    FAKE_OPERATION_1(bool, updateChargeLightModeInfo, QVariantMap)
    FAKE_OPERATION_1(bool, updateAtmosphereLightModeInfo, QVariantMap)
    FAKE_OPERATION_1(bool, updateSideeLightModeInfo, QVariantMap)
    // Lighting editing: custom modes, per-key colours, the side-light switch.
    FAKE_OPERATION_1(bool, updateCustomLightModeInfo, QVariantMap)
    FAKE_OPERATION_1(bool, updateCustomLightMode, QVariantMap)
    FAKE_OPERATION_1(bool, deleteCustomLighMode, int)
    FAKE_OPERATION_1(bool, setSidelightSwitch, int)
    // Keys, triggers, macros, DPI.
    FAKE_OPERATION_2(QVariantMap, getKeyInfoList, QVariantList, int)
    FAKE_OPERATION(QVariantMap, getRollerKeyInfoList)
    FAKE_OPERATION(QVariantMap, getKeySupportInfo)
    FAKE_OPERATION_1(bool, setKey, QVariantMap)
    FAKE_OPERATION_1(bool, setKeyNotCache, QVariantMap)
    FAKE_OPERATION_1(bool, canHoldKey, QVariantMap)
    FAKE_OPERATION_1(bool, setGlobalRTConfigInfo, QVariantMap)
    FAKE_OPERATION_1(bool, setTriggerInfoList, QVariantList)
    FAKE_OPERATION_1(bool, setTriggerTravelNoCache, QVariantList)
    FAKE_OPERATION_1(bool, setContRapidTriggerNoCache, QVariantList)
    FAKE_OPERATION_1(bool, setSensitivityNoCache, QVariantList)
    FAKE_OPERATION_1(bool, setDeadZoneNoCache, QVariantList)
    FAKE_OPERATION(QVariantMap, getGlobalRTConfigID)
    FAKE_OPERATION_1(bool, setGlobalRTConfigID, int)
    FAKE_OPERATION(QVariantMap, getTriggerInfoList)
    FAKE_OPERATION_1(QVariantMap, getTriggerInfoList, QVariantList)
    FAKE_OPERATION(bool, inDemoMode)
    FAKE_OPERATION(bool, exitDemoMode)
    // Switch calibration.
    FAKE_OPERATION_3(bool, inCalibration, int, bool, bool)
    FAKE_OPERATION(bool, exitCalibration)
    FAKE_OPERATION(bool, inMaxDeltaCalib)
    FAKE_OPERATION_1(bool, saveMaxDeltaCalib, QSet<int>)
    FAKE_OPERATION(QVariantMap, getMacroInfo)
    FAKE_OPERATION_1(QVariantMap, getMacro, int)
    FAKE_OPERATION_1(bool, setMacro, QVariantMap)
    FAKE_OPERATION_2(bool, setMacroName, int, QString)
    FAKE_OPERATION_1(bool, deleteMacro, int)
    FAKE_OPERATION(QVariantMap, getDPIListInfo)
    FAKE_OPERATION(QVariantMap, getCurDPIGear)
    FAKE_OPERATION_2(QVariantMap, getDPIKeyInfoList, QVariantList, int)
    // The DPI page: capabilities and writes.
    FAKE_OPERATION(QVariantMap, getDPISupportInfo)
    FAKE_OPERATION(QVariantMap, getBleDPISupportInfo)
    FAKE_OPERATION_1(bool, setDPIListInfo, QVariantMap)
    FAKE_OPERATION_1(bool, setCurDPIGear, int)
    // The travel page's edits: key slots by cache position, then the values.
    using KeySlots = QHash<int, int>;
    FAKE_OPERATION_2(bool, setTriggerTravel, KeySlots, int)
    FAKE_OPERATION_3(bool, setSensitivity, KeySlots, int, int)
    FAKE_OPERATION_2(bool, setContRapidTrigger, KeySlots, int)
    FAKE_OPERATION_2(bool, setDeadZone, KeySlots, int)
    FAKE_OPERATION_1(QVariantMap, getGlobalRTConfigInfo, int)
    FAKE_OPERATION(QVariantMap, getWASDShake)
    FAKE_OPERATION_1(bool, setWASDShake, int)
    // Receiver.
    FAKE_OPERATION(unsigned int, getDgRFAddress)
    FAKE_OPERATION_1(QVector<unsigned int>, getDeviceRFBuffer, int)
    FAKE_OPERATION(QVector<int>, getDeviceArray)
    FAKE_OPERATION(QVariantList, getDevicePairlistID)
    FAKE_OPERATION(int, getDeviceID)
    // Station lighting and screen.
    FAKE_OPERATION(QVariantMap, getBaseStationConfig)
    FAKE_OPERATION(QVariantMap, getDgCurLightModel)
    FAKE_OPERATION(QVariantMap, getDgLogoCurLightModel)
    FAKE_OPERATION_1(QVariantMap, getDgLightModelInfo, int)
    FAKE_OPERATION_1(QVariantMap, getDgLogoLightModelInfo, int)
    FAKE_OPERATION_1(QVariantMap, getDgSingleLightModelInfo, int)
    FAKE_OPERATION(QVariantMap, getScreenVersion)
    FAKE_OPERATION(QVariantMap, getScreenIsBootloader)
    FAKE_OPERATION(int, getScreenLight)
    FAKE_OPERATION(bool, isBaseScreenNull)
    FAKE_OPERATION(QVariantMap, getHomeBackground)
    FAKE_OPERATION(QVariantMap, getPlayOrder)
    FAKE_OPERATION(QVariantMap, getImageName)
    FAKE_OPERATION(QVariantMap, getScreenCvtTime)
    // Mouse performance page.
    FAKE_OPERATION_2(bool, setReturnRate, int, int)
    FAKE_OPERATION_1(bool, setRFStrengthenSwitch, int)
    FAKE_OPERATION_1(bool, setKeyScanRate, int)
    FAKE_OPERATION_1(bool, setSendPackageType, int)
    FAKE_OPERATION_2(bool, setSensorMode, int, int)
    FAKE_OPERATION_1(QVariantMap, getSensorModeMapping, int)
    QString getBatteryLife(int rate, int mode, int rfSwitch, int scanRate, int packageType) override
    {
        return answer<QString>("getBatteryLife", {rate, mode, rfSwitch, scanRate, packageType},
                               [&] { return BaseDevice::getBatteryLife(rate, mode, rfSwitch, scanRate, packageType); });
    }
    // Mouse settings page.
    FAKE_OPERATION_1(bool, setSleepTime, int)
    FAKE_OPERATION_1(bool, setLowPowerSwitch, int)
    FAKE_OPERATION(bool, resDefaultSet)
    // Keyboard performance and settings pages.
    FAKE_OPERATION_1(bool, setAutoSupernucleus, int)
    FAKE_OPERATION_1(bool, setAutoTopSpeed, int)
    FAKE_OPERATION_1(bool, setWaveFilter, int)
    FAKE_OPERATION_1(bool, setEvaluationMode, int)
    FAKE_OPERATION_1(bool, setWASDSwitch, int)
    FAKE_OPERATION(QVariantMap, getWASDSwitch)
    // Firmware upgrade. A call answered with "code" 1 plays the next
    // scripted run, as an upgrader does: progress from a thread of its own,
    // then its end or error through the device's thread, the device taken
    // over until then. Unscripted, an
    // upgrade is refused as by a device without an upgrader.
    FAKE_OPERATION_1(void, setNordicL15UpdateMethod, bool)
    FAKE_OPERATION(bool, inLightMCU)
    QVariantMap firmwareUpgrade(QString folder, int chipType, const QVariantMap& info) override;
    QVariantMap firmwareUpgradeForTransparent(QString folder, QVariantMap info) override;

    // The next run: these progress values, then the end, or with an
    // errorCode other than 0 that error.
    void scriptUpgrade(const QList<int>& progress, int errorCode = 0, const QString& errorMsg = QString());
    // The answer of an upgrader that started.
    static QVariantMap upgradeStarted();

    // Mouse parameter page.
    FAKE_OPERATION_1(bool, setMotionSync, int)
    FAKE_OPERATION_1(bool, setLinearCorrection, int)
    FAKE_OPERATION_1(bool, setRippleCorrection, int)
    FAKE_OPERATION_1(bool, setGlassOver, int)
    FAKE_OPERATION_1(bool, setSensorAngle, int)
    FAKE_OPERATION_1(bool, setSilentHeight, int)
    FAKE_OPERATION_1(bool, setBtnPressDelay, int)
    FAKE_OPERATION_1(bool, setBtnLiftDelay, int)
    FAKE_OPERATION_1(bool, setWireless8KSwitch, int)
    FAKE_OPERATION_1(bool, setDCSwitch, int)

protected:
    // Logs the call, blocks while the operation is held, and answers what
    // was scripted or else what the base class answers.
    // An operation without a result runs the base class's body unless an
    // answer (any) is scripted.
    template<typename Result, typename BaseAnswer>
    Result answer(const char* operation, QVariantList arguments, BaseAnswer baseAnswer)
    {
        if (asksDevice(operation))
            GuiThreadExchanges::check(operation);
        const QVariant scripted = enter(QLatin1String(operation), std::move(arguments));
        if constexpr (std::is_void_v<Result>) {
            if (!scripted.isValid())
                baseAnswer();
        } else {
            if (scripted.isValid())
                return qvariant_cast<Result>(scripted);
            return baseAnswer();
        }
    }

private:
    bool selected(bool made, int index)
    {
        if (made)
            enterConfiguration(index, ConfigEntry::Selected);
        return made;
    }
    // Whether the real device classes ask the device for the operation.
    static bool asksDevice(const char* operation);
    QVariant enter(const QString& operation, QVariantList arguments);
    struct UpgradeRun
    {
        QList<int> progress;
        int errorCode;
        QString errorMsg;
    };
    QVariantMap upgrade(const char* operation, const QVariantList& arguments,
                        const std::function<QVariantMap()>& baseAnswer);
    void play(const UpgradeRun& run);

    mutable FixtureMutex m_lock;
    std::condition_variable m_changed;
    QHash<QString, QVariant> m_answers;
    QHash<QString, QVariantList> m_queued;
    QSet<QString> m_held;
    QHash<QString, int> m_blocked;
    QList<Call> m_calls;
    QList<UpgradeRun> m_upgradeRuns;
    std::vector<std::unique_ptr<QThread>> m_upgraders;
    // Requests asked of the device (askRequest, askWrite, runRequest) run
    // here, as the data engine runs those of a listed device, unless a test
    // gives it another runner.
    std::unique_ptr<JoinableThread> m_requestWorker;
    std::unique_ptr<QObject> m_requestContext;
    std::atomic<int> m_requestsAsked {0};
    // The marks waitUntilServed asked, and the last one served.
    int m_servedAsked = 0;
    int m_servedUpTo = 0;
};
