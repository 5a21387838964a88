#include "TestMain.h"

#include "LogCapture.h"
#include "MacroMaps.h"
#include "OpenedInternetMouse.h"
#include "OpenedMouse.h"
#include "OpenedNearLinkMouse.h"
#include "OpenedNordic54Mouse.h"
#include "OpenedTelink8373Mouse.h"
#include "SimMouse.h"
#include "SimTelink3228CMouse.h"
#include "SimTelinkMouse.h"
#include "SimWchMouse.h"
#include "mouse/MouseTiming.h"
#include "mouse/nordic/MouseForNordic52.h"
#include "mouse/realtek/MouseForRealtek.h"
#include "mouse/telink/MouseForTelink.h"
#include "mouse/telink/MouseForNearLink21E.h"
#include "mouse/telink/MouseForTelink3228C.h"
#include "mouse/telink/MouseForTelinkAi.h"
#include "mouse/wch/MouseForWCH.h"

#include <functional>
#include <iterator>

namespace {

// One failure path: the request that fails (1 is the operation's first),
// with which status, and the device log lines it leaves, in order.
template<typename Device>
struct FailureCase
{
    const char* name;
    int failing;
    std::function<void(Device&)> call;
    QStringList lines;
    unsigned char status = SimFirmware::StatusError;
};

const QVariantMap Levels {
    {"DPIListX", QVariantList {400, 800}}, {"DPIListY", QVariantList {400, 800}}, {"CurDpiGear", 1}, {"Size", 2}};
const QVariantMap Light {{"ID", 1}, {"Speed", 2}, {"Brightness", 3}, {"R", 4}, {"G", 5}, {"B", 6}};
const QVariantMap KeyA {{"KeyID", 1}, {"KeyType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}};
const QVariantMap MultMacroKey {{"KeyID", 1}, {"KeyType", 54}, {"KeyInfo", QVariantMap {}}};
// Small enough for one write: image, ending request, name, name ending.
const QVariantMap SmallMacro = MacroMaps::macro(0, {MacroMaps::key(4, 1), MacroMaps::key(4, 0)});

// The sensor modes, which the mouse base and the internet-bar mice keep each
// in their own way, word their failures alike.
const QList<FailureCase<Mouse>>& sensorModeCases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"setSensorMode read", 1, [](Mouse& m) { m.setSensorMode(1, 2); }, {"setSensorMode Fail!  false"}},
        {"setSensorMode write", 2, [](Mouse& m) { m.setSensorMode(1, 2); }, {"setSensorMode Fail!  false"}},
        {"getSensorModeInfo", 1, [](Mouse& m) { m.getSensorModeInfo(); }, {"getSensorModeInfo Fail!  false"}},
        {"getCurPerformanceModeName first read",
         1,
         [](Mouse& m) { m.getCurPerformanceModeName(); },
         {"getCurPerformanceModeName Fail!  false"}},
        {"getCurPerformanceModeName second read",
         2,
         [](Mouse& m) { m.getCurPerformanceModeName(); },
         {"getCurPerformanceModeName Fail!  true"}},
    };
    return cases;
}

// The mouse base's failure paths, as its operations word them.
const QList<FailureCase<Mouse>>& mouseCases()
{
    static const QList<FailureCase<Mouse>> own {
        {"getSleepTime", 1, [](Mouse& m) { m.getSleepTime(); }, {"getSleepTime Fail!  false"}},
        {"setLowPowerSwitch read", 1, [](Mouse& m) { m.setLowPowerSwitch(1); }, {"setLowPowerSwitch Fail!  false"}},
        {"setLowPowerSwitch write", 2, [](Mouse& m) { m.setLowPowerSwitch(1); }, {"setLowPowerSwitch Fail!  false"}},
        {"getLowPowerSwitch", 1, [](Mouse& m) { m.getLowPowerSwitch(); }, {"getLowPowerSwitch Fail!  false"}},
        {"setReturnRate read", 1, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail 0! "}},
        {"setReturnRate write", 2, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail! "}},
        {"getReturnRate", 1, [](Mouse& m) { m.getReturnRate(); }, {"getReturnRate Fail!  false"}},
        {"setKeyScanRate read", 1, [](Mouse& m) { m.setKeyScanRate(3); }, {"setKeyScanRate Fail 0! "}},
        {"setKeyScanRate write", 2, [](Mouse& m) { m.setKeyScanRate(3); }, {"setKeyScanRate Fail! "}},
        {"setWireless8KSwitch read", 1, [](Mouse& m) { m.setWireless8KSwitch(1); }, {"setWireless8KSwitch Fail 0! "}},
        {"setWireless8KSwitch write", 2, [](Mouse& m) { m.setWireless8KSwitch(1); }, {"setWireless8KSwitch Fail! "}},
        {"setKeyType", 1, [](Mouse& m) { m.setKeyType(1); }, {"setKeyType Fail! "}},
        {"getKeyType", 1, [](Mouse& m) { m.getKeyType(); }, {"getKeyType Fail!  false"}},
        {"setRollerType", 1, [](Mouse& m) { m.setRollerType(1); }, {"setRollerType Fail! "}},
        {"getRollerType", 1, [](Mouse& m) { m.getRollerType(); }, {"getRollerType Fail!  false"}},
        {"setSendPackageType", 1, [](Mouse& m) { m.setSendPackageType(1); }, {"setSendPackageType Fail! "}},
        {"getSendPackageType", 1, [](Mouse& m) { m.getSendPackageType(); }, {"getSendPackageType Fail!  false"}},
        {"setMotionSync read", 1, [](Mouse& m) { m.setMotionSync(1); }, {"setMotionSync Fail! "}},
        {"setGlassOver write", 2, [](Mouse& m) { m.setGlassOver(1); }, {"setGlassOver Fail! "}},
        {"getSensorAngle", 1, [](Mouse& m) { m.getSensorAngle(); }, {"getSensorAngle Fail! "}},
        {"getParameterListInfo", 2, [](Mouse& m) { m.getParameterListInfo(); }, {"getParameterListInfo Fail! "}},
        {"keyRelease", 1, [](Mouse& m) { m.keyRelease(); }, {"keyRelease Fail!  false"}},
        {"getKeyLevel error status", 1, [](Mouse& m) { m.getKeyLevel(); }, {"getKeyLevel Error! 3"}},
        {"setLeftKeyRTSwitch", 1, [](Mouse& m) { m.setLeftKeyRTSwitch(1); }, {"setLeftKeyRTSwitch Fail!  false"}},
        {"getRightKeyRTSwitch", 1, [](Mouse& m) { m.getRightKeyRTSwitch(); }, {"getRightKeyRTSwitch Fail!  false"}},
        {"setLeftKeyTriggerLevel read",
         1,
         [](Mouse& m) { m.setLeftKeyTriggerLevel(9); },
         {"setLeftKeyTriggerLevel Fail!  false"}},
        {"getLeftKeyTriggerLevel",
         1,
         [](Mouse& m) { m.getLeftKeyTriggerLevel(); },
         {"getLeftKeyTriggerLevel Fail!  false"}},
        {"setRightKeyMotorLevel",
         1,
         [](Mouse& m) { m.setRightKeyMotorLevel(2); },
         {"setRightKeyMotorLevel Fail!  false"}},
        {"getLeftKeyMotorLevel", 1, [](Mouse& m) { m.getLeftKeyMotorLevel(); }, {"getLeftKeyMotorLevel Fail!  false"}},
        {"setCurConfig read", 1, [](Mouse& m) { m.setCurConfig(0); }, {"setCurConfig Fail!  false"}},
        {"setDefaultConfig", 1, [](Mouse& m) { m.setDefaultConfig(0); }, {"setCurConfig Fail!  false"}},
        {"getCurConfig", 1, [](Mouse& m) { m.getCurConfig(); }, {"getCurConfig Fail!  false"}},
        {"setOnlyDefaultConfig write",
         2,
         [](Mouse& m) { m.setOnlyDefaultConfig(0); },
         {"setOnlyDefaultConfig Fail!  false"}},
        {"setConfigName ending", 2, [](Mouse& m) { m.setConfigName(0, "Work"); }, {"setConfigName Fail!  false"}},
        {"setDPIListInfo read", 1, [](Mouse& m) { m.setDPIListInfo(Levels); }, {"setDPIListInfo Fail 0! "}},
        {"setDPIListInfo write", 2, [](Mouse& m) { m.setDPIListInfo(Levels); }, {"setDPIListInfo Fail! "}},
        {"setCurDPIGear", 1, [](Mouse& m) { m.setCurDPIGear(2); }, {"setDPIGearInfo Fail! "}},
        {"getCurDPIGear", 1, [](Mouse& m) { m.getCurDPIGear(); }, {"getCurDPIGear Fail! "}},
        {"changeCurLightModel", 1, [](Mouse& m) { m.changeCurLightModel(2); }, {"changeCurLightModel Fail! "}},
        {"updateTrendLightModeInfo colour",
         2,
         [](Mouse& m) { m.updateTrendLightModeInfo(Light); },
         {"updateTrendLightModeInfo Fail! "}},
        {"getFWVersion error status", 1, [](Mouse& m) { m.getFWVersion(); }, {"getFWVersion Error! 3"}},
        {"setKey", 1, [](Mouse& m) { m.setKey(KeyA); }, {"setKey Fail!  false"}},
        {"setKey multi-macro", 0, [](Mouse& m) { m.setKey(MultMacroKey); }, {"setKey MultMacro! Fail"}},
        {"getMacroInfo", 1, [](Mouse& m) { m.getMacroInfo(); }, {"getMacroInfo Fail!  false"}},
    };
    static const QList<FailureCase<Mouse>> cases = own + sensorModeCases();
    return cases;
}

// What the nRF54 and NearLink families word apart from the mouse base: their
// macros' name line carries no further word.
const QList<FailureCase<Mouse>>& chipCases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"setBtnPressDelay read", 1, [](Mouse& m) { m.setBtnPressDelay(4); }, {"setBtnPressDelay Fail! "}},
        {"getBtnLiftDelay", 1, [](Mouse& m) { m.getBtnLiftDelay(); }, {"getBtnLiftDelay Fail! "}},
        {"getReturnRate", 1, [](Mouse& m) { m.getReturnRate(); }, {"getReturnRate Fail!  false"}},
        {"getParameterListInfo", 1, [](Mouse& m) { m.getParameterListInfo(); }, {"getParameterListInfo Fail! "}},
        {"setKey", 1, [](Mouse& m) { m.setKey(KeyA); }, {"setKey Fail!  false"}},
        {"setKey multi-macro", 0, [](Mouse& m) { m.setKey(MultMacroKey); }, {"setKey MultMacro! Fail"}},
        {"getMacro", 1, [](Mouse& m) { m.getMacro(0); }, {"getMacro Fail!  false"}},
        {"setMacro image", 1, [](Mouse& m) { m.setMacro(SmallMacro); }, {"setMacro Fail!  false"}},
        {"setMacro name",
         3,
         [](Mouse& m) { m.setMacro(SmallMacro); },
         {"setMacroName Fail!  false", "setMacroName Fail! "}},
        {"setMacro name ending",
         4,
         [](Mouse& m) { m.setMacro(SmallMacro); },
         {"setMacro Fail!  false", "setMacroName Fail! "}},
        {"setMacroName", 1, [](Mouse& m) { m.setMacroName(0, "M"); }, {"setMacroName Fail!  false"}},
        {"setDPIListInfo read", 1, [](Mouse& m) { m.setDPIListInfo(Levels); }, {"setDPIListInfo Fail 0! "}},
        {"setDPIListInfo X write", 2, [](Mouse& m) { m.setDPIListInfo(Levels); }, {"setDPIListInfo Fail! "}},
    };
    return cases;
}

const QList<FailureCase<Mouse>>& nordic54Cases()
{
    static const QList<FailureCase<Mouse>> own {
        {"setRFStrengthenSwitch read",
         1,
         [](Mouse& m) { m.setRFStrengthenSwitch(1); },
         {"setRFStrengthenSwitch Fail!  false"}},
        {"setDCSwitch write", 2, [](Mouse& m) { m.setDCSwitch(1); }, {"setDCSwitch Fail!  false"}},
        {"getRFStrengthenSwitch",
         1,
         [](Mouse& m) { m.getRFStrengthenSwitch(); },
         {"getRFStrengthenSwitch Fail!  false"}},
        {"getDCSwitch", 1, [](Mouse& m) { m.getDCSwitch(); }, {"getDCSwitch Fail! "}},
        {"setReturnRate write", 2, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail! "}},
        {"deleteMacro record", 1, [](Mouse& m) { m.deleteMacro(0); }, {"DeleteMacro Fail!  false"}},
        {"deleteMacro ending", 2, [](Mouse& m) { m.deleteMacro(0); }, {"DeleteMacro Fail 2!  false"}},
        {"deleteMacro name", 3, [](Mouse& m) { m.deleteMacro(0); }, {"DeleteMacroName Fail!  false"}},
        {"deleteMacro name ending", 4, [](Mouse& m) { m.deleteMacro(0); }, {"DeleteMacroName Fail 2!  false"}},
    };
    static const QList<FailureCase<Mouse>> cases = own + chipCases();
    return cases;
}

// The NearLink mouse writes its rate without reading it first.
const QList<FailureCase<Mouse>>& nearLinkCases()
{
    static const QList<FailureCase<Mouse>> own {
        {"setReturnRate", 1, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail! "}},
    };
    static const QList<FailureCase<Mouse>> cases = own + chipCases();
    return cases;
}

// The internet-bar mice: their own parameter, sensor-mode and configuration
// operations.
const QList<FailureCase<Mouse>>& internetCases()
{
    static const QList<FailureCase<Mouse>> own {
        {"getParameterListInfo first read",
         1,
         [](Mouse& m) { m.getParameterListInfo(); },
         {"getParameterListInfo Fail! "}},
        {"getParameterListInfo second read",
         2,
         [](Mouse& m) { m.getParameterListInfo(); },
         {"getParameterListInfo Fail! "}},
        {"setKey", 1, [](Mouse& m) { m.setKey(KeyA); }, {"setKey Fail!  false"}},
        {"setDefaultConfig",
         0,
         [](Mouse& m) { m.setDefaultConfig(1); },
         {"setDefaultConfig function is not supported!"}},
        {"setConfigName",
         0,
         [](Mouse& m) { m.setConfigName(1, "Work"); },
         {"setConfigName function is not supported!"}},
    };
    static const QList<FailureCase<Mouse>> cases = own + sensorModeCases();
    return cases;
}

const QList<FailureCase<Mouse>>& internetNordic54Cases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"setCurConfig read", 1, [](Mouse& m) { m.setCurConfig(1); }, {"setCurConfig Fail!  false"}},
        {"setCurConfig write", 2, [](Mouse& m) { m.setCurConfig(1); }, {"setCurConfig Fail!  false"}},
        {"setDefaultConfig", 1, [](Mouse& m) { m.setDefaultConfig(1); }, {"setCurConfig Fail!  false"}},
        {"setOnlyDefaultConfig read",
         1,
         [](Mouse& m) { m.setOnlyDefaultConfig(1); },
         {"setOnlyDefaultConfig Fail!  false"}},
    };
    return cases;
}

// The single-bank macros of the nRF52 and Realtek mice and their one
// factory configuration. A macro image goes out as its piece, a closing
// request, then the key-record refresh, a read and a write.
const QList<FailureCase<Mouse>>& singleBankCases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"setCurConfig", 0, [](Mouse& m) { m.setCurConfig(1); }, {"setCurConfig function is not supported!"}},
        {"setDefaultConfig",
         0,
         [](Mouse& m) { m.setDefaultConfig(1); },
         {"setDefaultConfig function is not supported!"}},
        {"getMacroInfo", 1, [](Mouse& m) { m.getMacroInfo(); }, {"getMacroInfo Fail!  false"}},
        {"setMacro image", 1, [](Mouse& m) { m.setMacro(SmallMacro); }, {"setMacro Fail!  false"}},
        {"setMacro closing", 2, [](Mouse& m) { m.setMacro(SmallMacro); }, {"setMacro Fail!  false"}},
        {"setMacro refresh read",
         3,
         [](Mouse& m) { m.setMacro(SmallMacro); },
         {"setMacroName function is not supported!", "setMacro Fail!  false"}},
        {"setMacro refresh write",
         4,
         [](Mouse& m) { m.setMacro(SmallMacro); },
         {"setMacroName function is not supported!", "setMacro Fail!  false"}},
        {"setMacroName", 0, [](Mouse& m) { m.setMacroName(0, "M"); }, {"setMacroName function is not supported!"}},
        {"deleteMacro clearing", 1, [](Mouse& m) { m.deleteMacro(0); }, {"DeleteMacro Fail!  false"}},
        {"deleteMacro refresh", 2, [](Mouse& m) { m.deleteMacro(0); }, {"setMacro Fail!  false"}},
        {"setReturnRate write", 2, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail! "}},
        {"setKey", 1, [](Mouse& m) { m.setKey(KeyA); }, {"setKey Fail!  false"}},
    };
    return cases;
}

const QList<FailureCase<Mouse>>& nordic52Cases()
{
    static const QList<FailureCase<Mouse>> own {
        {"getFWVersion error status", 1, [](Mouse& m) { m.getFWVersion(); }, {"getFWVersion Error! 3"}},
        {"getConfigName", 0, [](Mouse& m) { m.getConfigName(3); }, {"getConfigName!"}},
    };
    static const QList<FailureCase<Mouse>> cases = own + singleBankCases();
    return cases;
}

// Unlike the nRF52 mouse's, the Realtek mouse's refusals end without an
// exclamation mark.
const QList<FailureCase<Mouse>>& realtekCases()
{
    static const QList<FailureCase<Mouse>> own {
        {"addConfigInfo", 0, [](Mouse& m) { m.addConfigInfo({}); }, {"addConfigInfo function is not supported"}},
        {"setConfigName", 0, [](Mouse& m) { m.setConfigName(0, "Work"); }, {"setConfigName function is not supported"}},
        {"deleteConfigInfo",
         0,
         [](Mouse& m) { m.deleteConfigInfo(0); },
         {"deleteConfigInfo function is not supported"}},
    };
    static const QList<FailureCase<Mouse>> cases = own + singleBankCases();
    return cases;
}

// The Telink mouse and its NearLink BS21E and AI variants: one factory
// configuration, no sleep time, a rate word for both links, one DPI block
// per link, four-byte macro pieces and the list of receivers it switches
// through.
const QList<FailureCase<Mouse>>& telinkCases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"getFWVersion error status", 1, [](Mouse& m) { m.getFWVersion(); }, {"getFWVersion Error! 3"}},
        {"getDgFWVersion error status", 1, [](Mouse& m) { m.getDgFWVersion(); }, {"getDgFWVersion Error! 3"}},
        {"setCurConfig", 0, [](Mouse& m) { m.setCurConfig(1); }, {"setCurConfig function is not supported!"}},
        {"addConfigInfo", 0, [](Mouse& m) { m.addConfigInfo({}); }, {"addConfigInfo function is not supported!"}},
        {"setConfigName",
         0,
         [](Mouse& m) { m.setConfigName(0, "Work"); },
         {"setConfigName function is not supported!"}},
        {"deleteConfigInfo",
         0,
         [](Mouse& m) { m.deleteConfigInfo(0); },
         {"deleteConfigInfo function is not supported!"}},
        {"getConfigName", 0, [](Mouse& m) { m.getConfigName(3); }, {"getConfigName!"}},
        {"setSleepTime", 0, [](Mouse& m) { m.setSleepTime(3); }, {"setSleepTime function is not supported!"}},
        {"setReturnRate read", 1, [](Mouse& m) { m.setReturnRate(0, 5); }, {"setReturnRate Fail 0! "}},
        {"setReturnRate write", 2, [](Mouse& m) { m.setReturnRate(0, 5); }, {"setReturnRate Fail! "}},
        {"getReturnRate", 1, [](Mouse& m) { m.getReturnRate(); }, {"getReturnRate Fail!  false"}},
        {"setDPIListInfo read", 1, [](Mouse& m) { m.setDPIListInfo(Levels); }, {"setDPIListInfo Fail 0! "}},
        {"setDPIListInfo write", 2, [](Mouse& m) { m.setDPIListInfo(Levels); }, {"setDPIListInfo Fail! "}},
        {"setCurDPIGear read", 1, [](Mouse& m) { m.setCurDPIGear(2); }, {"setDPIGearInfo Fail! "}},
        {"setCurDPIGear write", 2, [](Mouse& m) { m.setCurDPIGear(2); }, {"setDPIGearInfo Fail! "}},
        {"getCurDPIGear", 1, [](Mouse& m) { m.getCurDPIGear(); }, {"getCurDPIGear Fail! "}},
        {"getDPIListInfo", 1, [](Mouse& m) { m.getDPIListInfo(); }, {}},
        {"setKey", 1, [](Mouse& m) { m.setKey(KeyA); }, {"setKey Fail!  false"}},
        {"setKey multi-macro", 0, [](Mouse& m) { m.setKey(MultMacroKey); }, {"setKey MultMacro! Fail"}},
        {"getKeyInfoList",
         1,
         [](Mouse& m) {
             m.getKeyInfoList({0, 1}, 0);
         },
         {"getKeyInfoList Fail!  false"}},
        {"getMacroInfo", 1, [](Mouse& m) { m.getMacroInfo(); }, {"getMacroInfo Fail!  false"}},
        {"getMacro", 1, [](Mouse& m) { m.getMacro(0); }, {"getMacro Fail!  false"}},
        {"setMacro", 1, [](Mouse& m) { m.setMacro(SmallMacro); }, {"setMacro Fail!  false"}},
        {"setMacroName", 0, [](Mouse& m) { m.setMacroName(0, "M"); }, {"setMacroName function is not supported!"}},
        {"deleteMacro", 1, [](Mouse& m) { m.deleteMacro(0); }, {"DeleteMacro Fail!  false"}},
        {"getDeviceRFBuffer", 1, [](Mouse& m) { m.getDeviceRFBuffer(2); }, {"getDeviceRFBuffer Fail!  false"}},
        {"getDeviceID", 1, [](Mouse& m) { m.getDeviceID(); }, {"getDeviceID Fail!  false"}},
    };
    return cases;
}

const QVariantMap DpiKey {{"KeyID", 3}, {"KeyType", 50}, {"KeyInfo", QVariantMap {{"KeyCode", 2}}}};
const QVariantMap ComboKey {{"KeyID", 4}, {"KeyType", 15}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}};
const QVariantMap RollerKey {{"KeyID", 6}, {"KeyType", 6}, {"KeyInfo", QVariantMap {}}};
const QVariantMap RollerOff {{"KeyID", 6}, {"KeyType", 0}, {"KeyInfo", QVariantMap {}}};
const QVariantMap CodeKey {{"KeyID", 20}, {"KeyType", 2}, {"KeyInfo", QVariantMap {{"KeyCode", 0x0102}}}};

// The TLSR8373 mouse: one rate word, and a failure line per kind of key.
const QList<FailureCase<Mouse>>& telink8373Cases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"getReturnRate", 1, [](Mouse& m) { m.getReturnRate(); }, {"getReturnRate Fail! false"}},
        {"setReturnRate read", 1, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail 0! "}},
        {"setReturnRate write", 2, [](Mouse& m) { m.setReturnRate(0, 3); }, {"setReturnRate Fail! "}},
        {"getCurDPIGear", 1, [](Mouse& m) { m.getCurDPIGear(); }, {"getCurDPIGear Fail! "}},
        {"setKey code", 1, [](Mouse& m) { m.setKey(CodeKey); }, {"setKey Fail!  false"}},
        {"setKey DPI", 1, [](Mouse& m) { m.setKey(DpiKey); }, {"setKey DPI Fail!  false"}},
        {"setKey combination",
         1,
         [](Mouse& m) { m.setKey(ComboKey); },
         {"MouseForTelink8373::setKey combo write failed 4"}},
        {"setKey roller",
         1,
         [](Mouse& m) { m.setKey(RollerKey); },
         {"MouseForTelink8373::setKey roller write failed 6 6"}},
        {"setKey roller off",
         1,
         [](Mouse& m) { m.setKey(RollerOff); },
         {"MouseForTelink8373::setKey roller disable failed 6"}},
    };
    return cases;
}

// The Telink 3228C mouse only reports its battery: its stub setters answer
// false without a line.
const QList<FailureCase<Mouse>>& telink3228CCases()
{
    static const QList<FailureCase<Mouse>> cases {
        {"resDefaultSet", 0, [](Mouse& m) { m.resDefaultSet(); }, {}},
        {"setDPIListInfo", 0, [](Mouse& m) { m.setDPIListInfo(Levels); }, {}},
        {"setCurDPIGear", 0, [](Mouse& m) { m.setCurDPIGear(2); }, {}},
        {"setKey", 0, [](Mouse& m) { m.setKey(KeyA); }, {}},
    };
    return cases;
}

// The device's own log lines (the protocol logs apart).
QStringList deviceLines(const LogCapture& log)
{
    return log.texts(QtDebugMsg, QStringLiteral("tavix.device"));
}

template<typename Opened>
void runCase(const char* model, const FailureCase<Mouse>& failure)
{
    Opened opened(model, "wired");
    QVERIFY(opened.open());
    if (failure.failing > 0)
        opened.firmware().failRequest(failure.failing, failure.status);
    LogCapture log(LogCapture::Quiet);
    failure.call(opened.device);
    QCOMPARE(deviceLines(log), failure.lines);
}

// A class family: its cases, run on a model of it.
struct Family
{
    const char* name;
    const QList<FailureCase<Mouse>>& (*cases)();
    void (*run)(const char* model, const FailureCase<Mouse>& failure);
    const char* model;
};

const Family Families[] = {
    {"mouse base", mouseCases, runCase<OpenedMouse>, "Vantri V2"},
    {"nRF54", nordic54Cases, runCase<OpenedNordic54Mouse>, "Oskel X1"},
    {"NearLink", nearLinkCases, runCase<OpenedNearLinkMouse>, "Nimbra NL1"},
    {"WCH", nordic54Cases, runCase<OpenedDevice<MouseForWCH, SimWchMouse>>, "Zendra W1"},
    {"internet bar", internetCases, runCase<OpenedInternetMouse>, "Ludex G1"},
    {"internet-bar nRF54", internetNordic54Cases, runCase<OpenedInternetNordic54Mouse>, "Ludex N1"},
    {"nRF52", nordic52Cases, runCase<OpenedDevice<MouseForNordic52, SimMouse>>, "Rivel R1"},
    {"Realtek", realtekCases, runCase<OpenedDevice<MouseForRealtek, SimMouse>>, "Astrel A1"},
    {"Telink", telinkCases, runCase<OpenedDevice<MouseForTelink, SimTelinkMouse>>, "Pellix P1"},
    {"NearLink BS21E", telinkCases, runCase<OpenedDevice<MouseForNearLink21E, SimTelinkMouse>>, "Nimbra NL2"},
    {"Telink AI", telinkCases, runCase<OpenedDevice<MouseForTelinkAi, SimTelinkMouse>>, "Pellix AI1"},
    {"TLSR8373", telink8373Cases, runCase<OpenedTelink8373Mouse>, "Pellix T1"},
    {"Telink 3228C", telink3228CCases, runCase<OpenedDevice<MouseForTelink3228C, SimTelink3228CMouse>>, "Pellix C1"},
};

} // namespace

// The debug lines the mouse classes leave on each failure path, word for
// word: a support engineer reads them in the log.
class TestMouseFailureLogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MouseTiming::setForTest(MouseTiming {0}); }
    void cleanupTestCase() { MouseTiming::setForTest(MouseTiming {}); }

    void failures_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("index");
        for (int f = 0; f < int(std::size(Families)); ++f) {
            const QList<FailureCase<Mouse>>& cases = Families[f].cases();
            for (int i = 0; i < cases.size(); ++i)
                QTest::addRow("%s: %s", Families[f].name, cases.at(i).name) << f << i;
        }
    }
    void failures()
    {
        QFETCH(int, family);
        QFETCH(int, index);
        const Family& chosen = Families[family];
        chosen.run(chosen.model, chosen.cases().at(index));
    }

    // A version read that never completed is no line; a live-level reply
    // that never came reads as status 0, which the status decides.
    void unansweredQueries()
    {
        ProbeMouse mouse("Vantri V2", "wired");
        LogCapture log(LogCapture::Quiet);
        mouse.getFWVersion();
        QCOMPARE(deviceLines(log), QStringList());
        mouse.getKeyLevel();
        QCOMPARE(deviceLines(log), QStringList {"getKeyLevel Error! 0"});
    }
};

TAVIX_TEST_MAIN(TestMouseFailureLogs)
#include "tst_mousefailurelogs.moc"
