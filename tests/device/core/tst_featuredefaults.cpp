#include "TestMain.h"

#include "LogCapture.h"
#include "core/BaseDevice.h"

#include <functional>

namespace {

using D = BaseDevice;
using Call = std::function<QVariant(D&)>;

void row(const char* name, const Call& call, const QVariant& answer, const char* log = nullptr)
{
    QTest::newRow(name) << call << answer << (log ? QStringList {QString::fromUtf8(log)} : QStringList());
}

// False after the line "<name> function is not supported!".
void unsupported(const char* name, const Call& call)
{
    row(name, call, false, qPrintable(QString::fromLatin1(name) + " function is not supported!"));
}

// The failure map with its message, without a log line.
void failing(const char* name, const char* message, const Call& call)
{
    row(name, call, D::getReturnResults("0", QString::fromUtf8(message), QVariantMap()));
}

// Does nothing and logs nothing.
void nothing(const char* name, const std::function<void(D&)>& call)
{
    row(
        name,
        [call](D& d) {
            call(d);
            return QVariant();
        },
        QVariant());
}

} // namespace

Q_DECLARE_METATYPE(Call)

// Every operation of the feature interface on a device object that lacks
// them all: its fixed answer and log line, without a connection.
class TestFeatureDefaults : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QStringList>("log");

        // clang-format off
        // Life cycle
        nothing("loadDevice", [](D& d) { d.loadDevice(); });
        nothing("initDeviceData", [](D& d) { d.initDeviceData(); });
        nothing("unloadDeviceData", [](D& d) { d.unloadDeviceData(); });
        // Receiver state, versions, addresses and device matrix
        row("getPairedMsRFAddress", [](D& d) { return d.getPairedMsRFAddress(); }, 0);
        row("getDeviceRFBuffer", [](D& d) { return d.getDeviceRFBuffer(1).size(); }, 0);
        row("getDeviceArray", [](D& d) { return d.getDeviceArray().size(); }, 0);
        row("getDeviceID", [](D& d) { return d.getDeviceID(); }, 0);
        row("setDeviceArray", [](D& d) { QVector<int> v; return d.setDeviceArray(v); }, false);
        row("changeDeviceIndex", [](D& d) { return d.changeDeviceIndex(1); }, false);
        // Receiver lighting
        failing("getDgCurLightModel", "获取getDgCurLightModel信息失败！", [](D& d) { return d.getDgCurLightModel(); });
        unsupported("changeDgCurLightModel", [](D& d) { return d.changeDgCurLightModel(1); });
        failing("getDgLogoCurLightModel", "获取getDgLogoCurLightModel信息失败！", [](D& d) { return d.getDgLogoCurLightModel(); });
        unsupported("changeDgLogoCurLightModel", [](D& d) { return d.changeDgLogoCurLightModel(1); });
        failing("getDgLightModelInfo", "获取getDgLightModelInfo信息失败！", [](D& d) { return d.getDgLightModelInfo(1); });
        failing("getDgLogoLightModelInfo", "获取getDgLogoLightModelInfo信息失败！", [](D& d) { return d.getDgLogoLightModelInfo(1); });
        failing("getDgSingleLightModelInfo", "获取getDgSingLightModelInfo信息失败！", [](D& d) { return d.getDgSingleLightModelInfo(1); });
        unsupported("updateDgLightModeInfo", [](D& d) { return d.updateDgLightModeInfo({}); });
        unsupported("updateDgLogoLightModeInfo", [](D& d) { return d.updateDgLogoLightModeInfo({}); });
        unsupported("setDgChargeLightModeInfo", [](D& d) { return d.setDgChargeLightModeInfo({}); });
        unsupported("setDgLightModeOnOffInfo", [](D& d) { return d.setDgLightModeOnOffInfo({}); });
        unsupported("updateSingleDgLightModeInfo", [](D& d) { return d.updateSingleDgLightModeInfo({}); });
        // Identity, version, battery, profiles, capabilities and serial numbers
        failing("getBaseStationConfig", "获取底座配置失败！", [](D& d) { return d.getBaseStationConfig(); });
        nothing("setBaseScreenInit", [](D& d) { d.setBaseScreenInit(); });
        unsupported("inFirmwareUpgrade", [](D& d) { return d.inFirmwareUpgrade(1); });
        row("getPairedDgRFAddress", [](D& d) { return d.getPairedDgRFAddress(); }, 0);
        // Settings
        unsupported("setSleepTime", [](D& d) { return d.setSleepTime(1); });
        failing("getSleepTime", "获取SleepTime信息失败！", [](D& d) { return d.getSleepTime(); });
        unsupported("setPerformanceMode", [](D& d) { return d.setPerformanceMode(1); });
        failing("getPerformanceMode", "获取getPerformanceMode信息失败！", [](D& d) { return d.getPerformanceMode(); });
        row("getCurPerformanceModeName", [](D& d) { return d.getCurPerformanceModeName(); }, QString());
        unsupported("setAutoSupernucleus", [](D& d) { return d.setAutoSupernucleus(1); });
        unsupported("setAutoTopSpeed", [](D& d) { return d.setAutoTopSpeed(1); });
        unsupported("setEvaluationMode", [](D& d) { return d.setEvaluationMode(1); });
        failing("getEvaluationMode", "获取getEvaluationMode信息失败！", [](D& d) { return d.getEvaluationMode(); });
        unsupported("setDevicePerformanceMode", [](D& d) { return d.setDevicePerformanceMode(1); });
        failing("getDevicePerformanceMode", "获取getDevicePerformanceMode信息失败！", [](D& d) { return d.getDevicePerformanceMode(); });
        unsupported("setWaveFilter", [](D& d) { return d.setWaveFilter(1); });
        failing("getWaveFilter", "获取getWaveFilter信息失败！", [](D& d) { return d.getWaveFilter(); });
        unsupported("setWASDSwitch", [](D& d) { return d.setWASDSwitch(1); });
        failing("getWASDSwitch", "获取WASDSwitch信息失败！", [](D& d) { return d.getWASDSwitch(); });
        unsupported("setFullKeyLock", [](D& d) { return d.setFullKeyLock(1); });
        failing("getFullKeyLock", "获取FullKeyLock信息失败！", [](D& d) { return d.getFullKeyLock(); });
        unsupported("setWinLock", [](D& d) { return d.setWinLock(1); });
        failing("getWinLock", "获取WinLock信息失败！", [](D& d) { return d.getWinLock(); });
        unsupported("setRFStrengthenSwitch", [](D& d) { return d.setRFStrengthenSwitch(1); });
        failing("getRFStrengthenSwitch", "获取RFStrengthenSwitch信息失败！", [](D& d) { return d.getRFStrengthenSwitch(); });
        unsupported("setLowPowerSwitch", [](D& d) { return d.setLowPowerSwitch(1); });
        failing("getLowPowerSwitch", "获取LowPowerSwitch信息失败！", [](D& d) { return d.getLowPowerSwitch(); });
        unsupported("setDCSwitch", [](D& d) { return d.setDCSwitch(1); });
        failing("getDCSwitch", "获取DCSwitch信息失败！", [](D& d) { return d.getDCSwitch(); });
        unsupported("setReturnRate", [](D& d) { return d.setReturnRate(1, 1); });
        failing("getReturnRate", "获取getReturnRate信息失败！", [](D& d) { return d.getReturnRate(); });
        unsupported("setKeyScanRate", [](D& d) { return d.setKeyScanRate(1); });
        row("getKeyScanRate", [](D& d) { return d.getKeyScanRate(); }, -1, "getKeyScanRate function is not supported!");
        unsupported("setKeyType", [](D& d) { return d.setKeyType(1); });
        row("getKeyType", [](D& d) { return d.getKeyType(); }, -1, "getKeyType function is not supported!");
        unsupported("setRollerType", [](D& d) { return d.setRollerType(1); });
        row("getRollerType", [](D& d) { return d.getRollerType(); }, -1, "getRollerType function is not supported!");
        unsupported("setSendPackageType", [](D& d) { return d.setSendPackageType(1); });
        row("getSendPackageType", [](D& d) { return d.getSendPackageType(); }, -1, "getSendPackageType function is not supported!");
        unsupported("setWireless8KSwitch", [](D& d) { return d.setWireless8KSwitch(1); });
        unsupported("resDefaultSet", [](D& d) { return d.resDefaultSet(); });
        // Mouse sensor parameters
        unsupported("setSilentHeight", [](D& d) { return d.setSilentHeight(1); });
        failing("getSilentHeight", "获取当前静默高度信息失败！", [](D& d) { return d.getSilentHeight(); });
        unsupported("setMotionSync", [](D& d) { return d.setMotionSync(1); });
        failing("getMotionSync", "获取当前移动同步信息失败！", [](D& d) { return d.getMotionSync(); });
        unsupported("setRippleCorrection", [](D& d) { return d.setRippleCorrection(1); });
        failing("getRippleCorrection", "获取当前曲线修正信息失败！", [](D& d) { return d.getRippleCorrection(); });
        unsupported("setLinearCorrection", [](D& d) { return d.setLinearCorrection(1); });
        failing("getLinearCorrection", "获取当前直线修正信息失败！", [](D& d) { return d.getLinearCorrection(); });
        unsupported("setSensorAngle", [](D& d) { return d.setSensorAngle(1); });
        failing("getSensorAngle", "获取当前传感器角度信息失败！", [](D& d) { return d.getSensorAngle(); });
        unsupported("setGlassOver", [](D& d) { return d.setGlassOver(1); });
        failing("getGlassOver", "获取当前玻璃过面信息失败！", [](D& d) { return d.getGlassOver(); });
        unsupported("setBtnPressDelay", [](D& d) { return d.setBtnPressDelay(1); });
        failing("getBtnPressDelay", "获取当前按键按下延时信息失败！", [](D& d) { return d.getBtnPressDelay(); });
        unsupported("setBtnLiftDelay", [](D& d) { return d.setBtnLiftDelay(1); });
        failing("getBtnLiftDelay", "获取当前按键抬起延时信息失败！", [](D& d) { return d.getBtnLiftDelay(); });
        failing("getParameterListInfo", "获取参数列表信息", [](D& d) { return d.getParameterListInfo(); });
        failing("getSupportParameterInfo", "获取鼠参数支持信息", [](D& d) { return d.getSupportParameterInfo(); });
        unsupported("setSensorMode", [](D& d) { return d.setSensorMode(1, 1); });
        failing("getSensorModeInfo", "获取传感器模式信息", [](D& d) { return d.getSensorModeInfo(); });
        failing("getSensorModeMapping", "获取性能模式映射表", [](D& d) { return d.getSensorModeMapping(1); });
        // Lighting
        failing("getCurLightModel", "获取当前灯效模式信息失败！", [](D& d) { return d.getCurLightModel(); });
        row("changeCurLightModel", [](D& d) { return d.changeCurLightModel(1); }, false, "changeLightModel function is not supported!");
        failing("getTrendLightModelInfo", "获取动态灯效模式信息失败！", [](D& d) { return d.getTrendLightModelInfo(); });
        unsupported("updateTrendLightModeInfo", [](D& d) { return d.updateTrendLightModeInfo({}); });
        failing("getCustomLightModelInfo", "获取自定义灯效模式信息失败！", [](D& d) { return d.getCustomLightModelInfo(); });
        unsupported("addCustomLightModeInfo", [](D& d) { return d.addCustomLightModeInfo({}); });
        unsupported("updateCustomLightModeInfo", [](D& d) { return d.updateCustomLightModeInfo({}); });
        row("updateCustomLightModeConfigInfo", [](D& d) { return d.updateCustomLightModeConfigInfo({}); }, false, "updateCustomLightModeConfigInfo function is not supported");
        failing("getCustomLightModel(int)", "获取自定义灯效模式矩阵信息失败！", [](D& d) { return d.getCustomLightModel(1); });
        failing("getCustomLightModel(int, QVariantList)", "获取自定义灯效模式矩阵信息失败！", [](D& d) { return d.getCustomLightModel(1, {}); });
        unsupported("updateCustomLightMode", [](D& d) { return d.updateCustomLightMode({}); });
        unsupported("setCustomLighModeName", [](D& d) { return d.setCustomLighModeName(1, "x"); });
        row("setBacklightSwitch", [](D& d) { return d.setBacklightSwitch(1); }, false, "setBacklight function is not supported!");
        failing("getBacklightSwitch", "获取背光灯开关信息失败！", [](D& d) { return d.getBacklightSwitch(); });
        unsupported("updateLightModelInfo", [](D& d) { return d.updateLightModelInfo({}); });
        failing("getOtherlightSwitch", "获取其它灯开关信息失败！", [](D& d) { return d.getOtherlightSwitch(); });
        unsupported("setSidelightSwitch", [](D& d) { return d.setSidelightSwitch(1); });
        failing("getCurSideLightModel", "获取当前侧灯模式信息失败！", [](D& d) { return d.getCurSideLightModel(); });
        unsupported("changeCurSideLightModel", [](D& d) { return d.changeCurSideLightModel(1); });
        failing("getChargeLightModelInfo", "获取充电灯模式信息失败！", [](D& d) { return d.getChargeLightModelInfo(); });
        unsupported("updateChargeLightModeInfo", [](D& d) { return d.updateChargeLightModeInfo({}); });
        failing("getAtmosphereLightModelInfo", "获取氛围灯模式信息失败！", [](D& d) { return d.getAtmosphereLightModelInfo(); });
        unsupported("updateAtmosphereLightModeInfo", [](D& d) { return d.updateAtmosphereLightModeInfo({}); });
        failing("getSideLightModelInfo", "获取侧灯灯模式信息失败！", [](D& d) { return d.getSideLightModelInfo(); });
        unsupported("updateSideeLightModeInfo", [](D& d) { return d.updateSideeLightModeInfo({}); });
        // Keys
        failing("getKeyInfoList", "获取按键列表信息失败！", [](D& d) { return d.getKeyInfoList({}, 1); });
        failing("getRollerKeyInfoList", "获取旋钮按键列表信息失败！", [](D& d) { return d.getRollerKeyInfoList(); });
        unsupported("setKey", [](D& d) { return d.setKey({}); });
        unsupported("setRollerKey", [](D& d) { return d.setRollerKey({}); });
        row("setKeyNotCache", [](D& d) { return d.setKeyNotCache({}); }, false, "setKeyNotCache function is not supported");
        failing("getKeySupportInfo", "获取按键支持信息失败！", [](D& d) { return d.getKeySupportInfo(); });
        // Magnetic-switch travel, calibration, demo, work and test modes
        failing("getGlobalRTConfigID", "获取全局RT配置ID失败！", [](D& d) { return d.getGlobalRTConfigID(); });
        row("setGlobalRTConfigID", [](D& d) { return d.setGlobalRTConfigID(1); }, false, "设置全局RT配置ID失败！");
        failing("getGlobalRTConfigInfo", "设置全局RT配置ID失败！", [](D& d) { return d.getGlobalRTConfigInfo(1); });
        row("setGlobalRTConfigInfo", [](D& d) { return d.setGlobalRTConfigInfo({}); }, false, "设置触发列表信息失败！");
        failing("getTriggerInfoList()", "获取触发列表信息失败", [](D& d) { return d.getTriggerInfoList(); });
        failing("getTriggerInfoList(QVariantList)", "获取触发列表信息失败！", [](D& d) { return d.getTriggerInfoList({}); });
        row("setTriggerInfoList", [](D& d) { return d.setTriggerInfoList({}); }, false, "setTriggerInfoList is not supported");
        unsupported("setTriggerTravel", [](D& d) { return d.setTriggerTravel({}, 1); });
        row("setTriggerTravelNoCache", [](D& d) { return d.setTriggerTravelNoCache({}); }, false, "setTriggerTarvelNoCache function is not supported!");
        unsupported("setContRapidTrigger", [](D& d) { return d.setContRapidTrigger({}, 1); });
        row("setContRapidTriggerNoCache", [](D& d) { return d.setContRapidTriggerNoCache({}); }, false, "setConRapidTriggerNoCache function is not supported!");
        unsupported("setSensitivity", [](D& d) { return d.setSensitivity({}, 1, 1); });
        unsupported("setSensitivityNoCache", [](D& d) { return d.setSensitivityNoCache({}); });
        unsupported("setDeadZone", [](D& d) { return d.setDeadZone({}, 1); });
        unsupported("setDeadZoneNoCache", [](D& d) { return d.setDeadZoneNoCache({}); });
        row("inAdminConfigMode", [](D& d) { return d.inAdminConfigMode(); }, false, "inAdminConfigMode() is not supported!");
        row("exitAdminConfigMode", [](D& d) { return d.exitAdminConfigMode(); }, false, "exitAdminConfigMode() is not supported!");
        unsupported("inCalibration", [](D& d) { return d.inCalibration(1, true, true); });
        unsupported("exitCalibration", [](D& d) { return d.exitCalibration(); });
        unsupported("inMaxDeltaCalib", [](D& d) { return d.inMaxDeltaCalib(); });
        unsupported("saveMaxDeltaCalib", [](D& d) { return d.saveMaxDeltaCalib({}); });
        unsupported("inAtiCalib", [](D& d) { return d.inAtiCalib({}); });
        unsupported("saveAtiCalib", [](D& d) { return d.saveAtiCalib({}); });
        unsupported("keyRelease", [](D& d) { return d.keyRelease(); });
        unsupported("keyPressed", [](D& d) { return d.keyPressed(); });
        unsupported("saveKeyCalib", [](D& d) { return d.saveKeyCalib(); });
        failing("getKeyLevel", "获取按键等级失败！", [](D& d) { return d.getKeyLevel(); });
        unsupported("inDemoMode", [](D& d) { return d.inDemoMode(); });
        unsupported("exitDemoMode", [](D& d) { return d.exitDemoMode(); });
        // Analog mouse buttons
        unsupported("setLeftKeyRTSwitch", [](D& d) { return d.setLeftKeyRTSwitch(1); });
        failing("getLeftKeyRTSwitch", "获取左键RT开关失败！", [](D& d) { return d.getLeftKeyRTSwitch(); });
        unsupported("setLeftKeyTriggerLevel", [](D& d) { return d.setLeftKeyTriggerLevel(1); });
        failing("getLeftKeyTriggerLevel", "获取左键触发等级失败！", [](D& d) { return d.getLeftKeyTriggerLevel(); });
        unsupported("setLeftKeyRTTriggerLevel", [](D& d) { return d.setLeftKeyRTTriggerLevel(1); });
        unsupported("setRightKeyRTSwitch", [](D& d) { return d.setRightKeyRTSwitch(1); });
        failing("getRightKeyRTSwitch", "获取右键RT开关失败！", [](D& d) { return d.getRightKeyRTSwitch(); });
        unsupported("setRightKeyTriggerLevel", [](D& d) { return d.setRightKeyTriggerLevel(1); });
        failing("getRightKeyTriggerLevel", "获取右键触发等级失败！", [](D& d) { return d.getRightKeyTriggerLevel(); });
        unsupported("setRightKeyRTTriggerLevel", [](D& d) { return d.setRightKeyRTTriggerLevel(1); });
        unsupported("setLeftKeyMotorLevel", [](D& d) { return d.setLeftKeyMotorLevel(1); });
        failing("getLeftKeyMotorLevel", "获取左键马达震动等级失败！", [](D& d) { return d.getLeftKeyMotorLevel(); });
        unsupported("setRightKeyMotorLevel", [](D& d) { return d.setRightKeyMotorLevel(1); });
        failing("getRightKeyMotorLevel", "获取右键马达震动等级失败！", [](D& d) { return d.getRightKeyMotorLevel(); });
        // Macros and DPI
        failing("getMacroInfo", "获取宏信息失败失败！", [](D& d) { return d.getMacroInfo(); });
        failing("getMacro", "获取宏详细信息失败！", [](D& d) { return d.getMacro(1); });
        unsupported("setMacro", [](D& d) { return d.setMacro({}); });
        row("setMacroName", [](D& d) { return d.setMacroName(1, "x"); }, false, "setMacro function is not supported!");
        unsupported("deleteMacro", [](D& d) { return d.deleteMacro(1); });
        failing("getMultMacroInfo", "获取多宏信息失败失败！", [](D& d) { return d.getMultMacroInfo(); });
        failing("getMultMacro", "获取多宏详细信息失败！", [](D& d) { return d.getMultMacro(1); });
        unsupported("setMultMacroName", [](D& d) { return d.setMultMacroName(1, "x"); });
        unsupported("setMultMacro", [](D& d) { return d.setMultMacro({}); });
        unsupported("deleteMultMacro", [](D& d) { return d.deleteMultMacro(1); });
        unsupported("setDPIListInfo", [](D& d) { return d.setDPIListInfo({}); });
        failing("getDPIListInfo", "获取DPI列表信息失败！", [](D& d) { return d.getDPIListInfo(); });
        unsupported("setCurDPIGear", [](D& d) { return d.setCurDPIGear(1); });
        failing("getCurDPIGear", "获取当前DPI档位信息失败！", [](D& d) { return d.getCurDPIGear(); });
        failing("getDPISupportInfo", "获取DPI支持信息失败！", [](D& d) { return d.getDPISupportInfo(); });
        failing("getBleDPISupportInfo", "获取蓝牙DPI支持信息失败！", [](D& d) { return d.getBleDPISupportInfo(); });
        failing("getDPIKeyInfoList", "获取按键列表信息失败！", [](D& d) { return d.getDPIKeyInfoList({}, 1); });
        // Sensor diagnostics
        failing("getWASDShake", "获取WASD抖动失败！", [](D& d) { return d.getWASDShake(); });
        unsupported("changeWASDShake", [](D& d) { return d.changeWASDShake(); });
        unsupported("setWASDShake", [](D& d) { return d.setWASDShake(1); });
        failing("getChipControlInfo", "获取电感芯片控制信息失败！", [](D& d) { return d.getChipControlInfo(1); });
        unsupported("setChipControlInfo", [](D& d) { return d.setChipControlInfo({}); });
        failing("getChipConfigInfo", "获取电感芯片配置信息失败！", [](D& d) { return d.getChipConfigInfo(1); });
        unsupported("setChipConfigInfo", [](D& d) { return d.setChipConfigInfo({}); });
        failing("getSamplingInterval", "获取电感芯片采样间隔信息失败！", [](D& d) { return d.getSamplingInterval(1); });
        unsupported("setSamplingInterval", [](D& d) { return d.setSamplingInterval({}); });
        failing("getChannelInfo", "获取电感芯片通道信息失败！", [](D& d) { return d.getChannelInfo(1); });
        unsupported("setChannelInfo", [](D& d) { return d.setChannelInfo({}); });
        failing("getSystemStatus", "获取电感芯片状态失败！", [](D& d) { return d.getSystemStatus(1); });
        unsupported("setSystemStatus", [](D& d) { return d.setSystemStatus({}); });
        failing("getEffectiveMaxDelta", "获取有效最大增量信息失败！", [](D& d) { return d.getEffectiveMaxDelta(1); });
        unsupported("setEffectiveMaxDelta", [](D& d) { return d.setEffectiveMaxDelta(1, {}); });
        failing("getReferenceHaltThresh", "getReferenceHaltThresh失败！", [](D& d) { return d.getReferenceHaltThresh(1); });
        unsupported("setReferenceHaltThresh", [](D& d) { return d.setReferenceHaltThresh(1, {}); });
        row("setConfigure", [](D& d) { return d.setConfigure(1); }, false, "setConfiguresetConfigure function is not supported!");
        unsupported("setReseed", [](D& d) { return d.setReseed(1); });
        failing("getSamplesMaxDelta", "获取getSamplesMaxDelta失败！", [](D& d) { return d.getSamplesMaxDelta(1); });
        failing("getDelta", "获取getDelta失败！", [](D& d) { return d.getDelta(1); });
        failing("getNormalisedDelta", "获取Normalised Delta失败！", [](D& d) { return d.getNormalisedDelta(); });
        failing("getU6NormalisedDelta", "获取U6Normalised Delta失败！", [](D& d) { return d.getU6NormalisedDelta(); });
        failing("getWASDNormalisedDelta", "获取getWASDNormalisedDelta失败！", [](D& d) { return d.getWASDNormalisedDelta(1); });
        failing("getActivationThresholds", "获取getActivationThresholds失败！", [](D& d) { return d.getActivationThresholds(); });
        failing("getReferenceHaltThresholds", "获取getReferenceHaltThresholds失败！", [](D& d) { return d.getReferenceHaltThresholds(); });
        failing("getNegativeMovementThresholds", "获取getNegativeMovementThresholds失败！", [](D& d) { return d.getNegativeMovementThresholds(); });
        failing("getPositiveMovementThresholds", "获取getPositiveMovementThresholds失败！", [](D& d) { return d.getPositiveMovementThresholds(); });
        failing("getCounts", "获取getCount失败！", [](D& d) { return d.getCounts(1); });
        failing("getLTA", "获取getLTA失败！", [](D& d) { return d.getLTA(1); });
        failing("getRawCounts", "获取getRawCounts失败！", [](D& d) { return d.getRawCounts(1); });
        failing("getMovement", "获取getMovement失败！", [](D& d) { return d.getMovement(); });
        // AI device
        failing("getAIDeviceSN", "获取getAIDeviceSN失败！", [](D& d) { return d.getAIDeviceSN(); });
        failing("getAIDeviceSNMAC", "获取getAIDeviceSN失败！", [](D& d) { return d.getAIDeviceSNMAC(); });
        // Station screen
        unsupported("sendPictureInfo", [](D& d) { return d.sendPictureInfo("x", 1); });
        unsupported("setIntervalTime", [](D& d) { return d.setIntervalTime(1); });
        unsupported("inTestMode", [](D& d) { return d.inTestMode(); });
        unsupported("inScreenUpdateMode", [](D& d) { return d.inScreenUpdateMode(); });
        failing("getScreenVersion", "获取ScreenVersion信息失败！", [](D& d) { return d.getScreenVersion(); });
        failing("getScreenIsBootloader", "获取ScreenIsBootloader信息失败！", [](D& d) { return d.getScreenIsBootloader(); });
        row("setScreenSelfTest", [](D& d) { return d.setScreenSelfTest(); }, false);
        row("setLightTest", [](D& d) { return d.setLightTest(); }, false);
        unsupported("setScreenLight", [](D& d) { return d.setScreenLight(1); });
        row("getScreenLight", [](D& d) { return d.getScreenLight(); }, 0);
        unsupported("endScreenUpdate", [](D& d) { return d.endScreenUpdate(); });
        row("isBaseScreenNull", [](D& d) { return d.isBaseScreenNull(); }, false);
        unsupported("setHomeBackground", [](D& d) { return d.setHomeBackground(1); });
        failing("getHomeBackground", "获取HomeBackground失败！", [](D& d) { return d.getHomeBackground(); });
        failing("getPlayOrder", "获取getCount失败！", [](D& d) { return d.getPlayOrder(); });
        unsupported("setPlayOrder", [](D& d) { return d.setPlayOrder({}, 1); });
        unsupported("setImageName", [](D& d) { return d.setImageName(1, "x"); });
        failing("getImageName", "获取getCount失败！", [](D& d) { return d.getImageName(); });
        unsupported("deleteImage", [](D& d) { return d.deleteImage(1); });
        unsupported("setReplacement", [](D& d) { return d.setReplacement(); });
        failing("getScreenCvtTime", "获取getScreenCvtTime信息失败！", [](D& d) { return d.getScreenCvtTime(); });
        unsupported("setScreenCvtTime", [](D& d) { return d.setScreenCvtTime(1, 1); });
        failing("getBaseStandVersion", "获取baseStandVersion信息失败！", [](D& d) { return d.getBaseStandVersion(); });
        row("resStationDefaultSet", [](D& d) { return d.resStationDefaultSet(); }, false, "resDefaultSet function is not supported!");
        // Headset audio
        nothing("setMainVolumnValue", [](D& d) { d.setMainVolumnValue(1); });
        row("getMainVolumnValue", [](D& d) { return d.getMainVolumnValue(); }, 0);
        nothing("setLeftVolumnValue", [](D& d) { d.setLeftVolumnValue(1); });
        row("getLeftVolumnValue", [](D& d) { return d.getLeftVolumnValue(); }, 0);
        nothing("setRightVolumnValue", [](D& d) { d.setRightVolumnValue(1); });
        row("getRightVolumnValue", [](D& d) { return d.getRightVolumnValue(); }, 0);
        nothing("setLockVolStateValue", [](D& d) { d.setLockVolStateValue(1); });
        row("getLockVolStateValue", [](D& d) { return d.getLockVolStateValue(); }, 0);
        nothing("setEQStateValue", [](D& d) { d.setEQStateValue(1); });
        row("getEQStateValue", [](D& d) { return d.getEQStateValue(); }, 0);
        nothing("setVirtualBassState", [](D& d) { d.setVirtualBassState(1); });
        row("getVirtualBassState", [](D& d) { return d.getVirtualBassState(); }, 0);
        nothing("setVirtualBassLevel", [](D& d) { d.setVirtualBassLevel(1); });
        row("getVirtualBassLevel", [](D& d) { return d.getVirtualBassLevel(); }, 0);
        nothing("setVirtualBassCutOffFrequency", [](D& d) { d.setVirtualBassCutOffFrequency(1); });
        row("getVirtualBassCutOffFrequency", [](D& d) { return d.getVirtualBassCutOffFrequency(); }, 0);
        nothing("setAudioBrilliantState", [](D& d) { d.setAudioBrilliantState(1); });
        row("getAudioBrilliantState", [](D& d) { return d.getAudioBrilliantState(); }, 0);
        nothing("setAudioBrilliantLevel", [](D& d) { d.setAudioBrilliantLevel(1); });
        row("getAudioBrilliantLevel", [](D& d) { return d.getAudioBrilliantLevel(); }, 0);
        nothing("setSurroundOnOffValue", [](D& d) { d.setSurroundOnOffValue(1); });
        row("getSurroundOnOffValue", [](D& d) { return d.getSurroundOnOffValue(); }, 0);
        nothing("setXearSurroundMode", [](D& d) { d.setXearSurroundMode(1); });
        row("getXearSurroundMode", [](D& d) { return d.getXearSurroundMode(); }, 0);
        nothing("seGFSControl", [](D& d) { d.seGFSControl(1); });
        row("getGFSControl", [](D& d) { return d.getGFSControl(); }, 0);
        nothing("setSurroundValue", [](D& d) { d.setSurroundValue(1, 1); });
        row("getSurroundValue", [](D& d) { return d.getSurroundValue(1); }, 0);
        nothing("setSyncSurroundPannerValue", [](D& d) { d.setSyncSurroundPannerValue(1); });
        row("getSyncSurroundPannerValue", [](D& d) { return d.getSyncSurroundPannerValue(); }, 0);
        nothing("setRoomOnOffValue", [](D& d) { d.setRoomOnOffValue(1); });
        row("getRoomOnOffValue", [](D& d) { return d.getRoomOnOffValue(); }, 0);
        nothing("setRoomTypeValue", [](D& d) { d.setRoomTypeValue(1); });
        row("getRoomTypeValue", [](D& d) { return d.getRoomTypeValue(); }, 0);
        nothing("setVirtualOnOffValue", [](D& d) { d.setVirtualOnOffValue(1); });
        row("getVirtualOnOffValue", [](D& d) { return d.getVirtualOnOffValue(); }, 0);
        nothing("setEqValue", [](D& d) { d.setEqValue(1, 1); });
        row("getEqValues", [](D& d) { return d.getEqValues(); }, QVariantList());
        nothing("setENCStateValue", [](D& d) { d.setENCStateValue(1); });
        row("getENCStateValue", [](D& d) { return d.getENCStateValue(); }, 0);
        nothing("setENCIntensityValue", [](D& d) { d.setENCIntensityValue(1); });
        row("getENCIntensityValue", [](D& d) { return d.getENCIntensityValue(); }, 0);
        nothing("setMicOnOffValue", [](D& d) { d.setMicOnOffValue(1); });
        row("getMicOnOffValue", [](D& d) { return d.getMicOnOffValue(); }, 0);
        nothing("setMagicOnOffValue", [](D& d) { d.setMagicOnOffValue(1); });
        row("getMagicOnOffValue", [](D& d) { return d.getMagicOnOffValue(); }, 0);
        nothing("setMagicType", [](D& d) { d.setMagicType(1); });
        row("getMagicType", [](D& d) { return d.getMagicType(); }, 0);
        nothing("setMicInputValue", [](D& d) { d.setMicInputValue(1); });
        row("getMicInputValue", [](D& d) { return d.getMicInputValue(); }, 0);
        nothing("setMicSensitivityOnOffValue", [](D& d) { d.setMicSensitivityOnOffValue(1); });
        row("getMicSensitivityOnOffValue", [](D& d) { return d.getMicSensitivityOnOffValue(); }, 0);
        nothing("setMicSensitivityValue", [](D& d) { d.setMicSensitivityValue(1); });
        row("getMicSensitivityValue", [](D& d) { return d.getMicSensitivityValue(); }, 0);
        nothing("loadHpSettingInfo", [](D& d) { d.loadHpSettingInfo(); });
        // The bodies of the base that talk to the device, without one
        row("getFixedCustomLightNum", [](D& d) { return d.getFixedCustomLightNum(); }, -1, "getFixedCustomLightNum Fail!  false");
        row("inTestMode(QVariantMap)", [](D& d) { return d.inTestMode({}); }, false, "setChipControlInfo Fail!  false");
        row("deleteCustomLighMode", [](D& d) { return d.deleteCustomLighMode(1); }, false, "deleteCustomLighMode Fail!  false");
        row("inWorkMode", [](D& d) { return d.inWorkMode(1); }, false, "inWorkMode Fail!  false");
        row("setLightColor", [](D& d) { return d.setLightColor(1); }, false, "setLightColor Fail!  false");
        row("resetDevice", [](D& d) { return d.resetDevice(); }, false);
        // Generic bodies that need no device
        row("getChipInfo", [](D& d) { return d.getChipInfo(); }, 0);
        row("getBatteryLife", [](D& d) { return d.getBatteryLife(1, 1, 1, 1, 1); }, QString(), "setSensorMode function is not supported!");
        row("getLightModelInfo", [](D& d) { return d.getLightModelInfo(); }, QVariantMap(), "getLightModelInfo function is not supported!");
        // clang-format on
    }

    void defaults()
    {
        QFETCH(Call, call);
        QFETCH(QVariant, answer);
        QFETCH(QStringList, log);
        BaseDevice device(QStringLiteral("Nobody N1"), QStringLiteral("wired"));
        LogCapture capture(LogCapture::Quiet);
        const QVariant result = call(device);
        QCOMPARE(result, answer);
        QCOMPARE(capture.texts(QtDebugMsg), log);
    }
};

TAVIX_TEST_MAIN(TestFeatureDefaults)
#include "tst_featuredefaults.moc"
