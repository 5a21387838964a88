#include "TestMain.h"

#include "LogCapture.h"
#include "MacroMaps.h"
#include "OpenedModel.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"

#include <functional>

namespace {

// A magnetic-switch keyboard: it has every operation below.
const QString Model = QStringLiteral("Morvi HE87");

// One failure path: the request that fails (1 is the operation's first once
// the profile is known) and the device log lines it leaves, in order.
struct FailureCase
{
    const char* name;
    int failing;
    std::function<void(KeyBoard&)> call;
    QStringList lines;
};

const QVariantMap Light {{"ID", 0}, {"Speed", 2}, {"Brightness", 3}, {"R", 4}, {"G", 5}, {"B", 6}};
const QVariantMap TrendLight {{"ID", 101}, {"Speed", 2}, {"Brightness", 3}, {"R", 4}, {"G", 5}, {"B", 6}};
const QVariantMap KeyA {
    {"ID", 1}, {"KeyID", 10}, {"LayoutID", 1}, {"KeyType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}};
// A key of the given type on layer 1 of key 10.
QVariantMap keyOfType(int keyType, const QVariantMap& info = {})
{
    return {{"ID", 1}, {"KeyID", 10}, {"LayoutID", 1}, {"KeyType", keyType}, {"KeyInfo", info}};
}
const QVariantMap FnKey = keyOfType(9, {{"KeyCode", 1}});
const QVariantMap RollerCode {{"KeyType", 2}, {"RollerType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}};
const QVariantMap RollerClicks {{"KeyType", 5},
                                {"RollerType", 5},
                                {"KeyInfo", QVariantMap {{"MouseKeyList", QVariantList {240}}, {"SKeyType", 0}}}};
const QVariantMap SmallMacro = MacroMaps::macro(0, {MacroMaps::key(4, 1), MacroMaps::key(4, 0)});

const QList<FailureCase>& cases()
{
    static const QList<FailureCase> cases {
        {"getSleepTime", 1, [](KeyBoard& k) { k.getSleepTime(); }, {"getSleepTime Fail!  false"}},
        {"setSleepTime read", 1, [](KeyBoard& k) { k.setSleepTime(3); }, {"setSleepTime Fail 0! "}},
        {"setSleepTime write", 2, [](KeyBoard& k) { k.setSleepTime(3); }, {"setSleepTime Fail! "}},
        {"setWaveFilter", 1, [](KeyBoard& k) { k.setWaveFilter(1); }, {"setWaveFilter Fail! "}},
        {"getReturnRate", 1, [](KeyBoard& k) { k.getReturnRate(); }, {"getReturnRate Fail!  false"}},
        {"setReturnRate read", 1, [](KeyBoard& k) { k.setReturnRate(0, 2); }, {"setReturnRate Fail 0! "}},
        {"getCurLightModel", 1, [](KeyBoard& k) { k.getCurLightModel(); }, {"getCurLightModel Fail!  false"}},
        {"changeCurLightModel", 1, [](KeyBoard& k) { k.changeCurLightModel(2); }, {"changeCurLightModel Fail! "}},
        {"getBacklightSwitch", 1, [](KeyBoard& k) { k.getBacklightSwitch(); }, {"getBacklight Fail!  false"}},
        {"setBacklightSwitch read", 1, [](KeyBoard& k) { k.setBacklightSwitch(1); }, {"setBacklight Fail 0! "}},
        {"setBacklightSwitch write", 2, [](KeyBoard& k) { k.setBacklightSwitch(1); }, {"setBacklight Fail! "}},
        {"setSidelightSwitch read", 1, [](KeyBoard& k) { k.setSidelightSwitch(1); }, {"setSidelightSwitch Fail! "}},
        {"setSidelightSwitch write", 2, [](KeyBoard& k) { k.setSidelightSwitch(1); }, {"setSidelightSwitch Fail! "}},
        {"changeCurSideLightModel read",
         1,
         [](KeyBoard& k) { k.changeCurSideLightModel(1); },
         {"changeCurSideLightModel Fail! "}},
        {"updateChargeLightModeInfo",
         1,
         [](KeyBoard& k) { k.updateChargeLightModeInfo(Light); },
         {"updateChargeLightModeInfo Fail!  false"}},
        {"getSideLightModelInfo",
         1,
         [](KeyBoard& k) { k.getSideLightModelInfo(); },
         {"getSideLightModelInfo Fail!  false"}},
        {"getTrendLightModelInfo",
         1,
         [](KeyBoard& k) { k.getTrendLightModelInfo(); },
         {"getTrendLightModelInfo Fail!  false"}},
        {"updateTrendLightModeInfo record",
         1,
         [](KeyBoard& k) { k.updateTrendLightModeInfo(TrendLight); },
         {"updateTrendLightModeInfo Fail!  false"}},
        {"updateTrendLightModeInfo global",
         2,
         [](KeyBoard& k) { k.updateTrendLightModeInfo(TrendLight); },
         {"updateGlobalLightModel Fail!  false"}},
        {"getCustomLightModelInfo", 1, [](KeyBoard& k) { k.getCustomLightModelInfo(); }, {}},
        {"getCustomLightModel", 1, [](KeyBoard& k) { k.getCustomLightModel(0); }, {"getCustomLightModel Fail!  false"}},
        {"getCustomLightModel of keys",
         1,
         [](KeyBoard& k) {
             k.getCustomLightModel(0, {1, 2});
         },
         {}},
        {"setCustomLighModeName",
         1,
         [](KeyBoard& k) { k.setCustomLighModeName(0, "Mine"); },
         {"setCustomLighModeName Fail!  false"}},
        {"getOtherlightSwitch", 1, [](KeyBoard& k) { k.getOtherlightSwitch(); }, {"getOtherlightSwitch Fail!  false"}},
        {"getCurSideLightModel",
         1,
         [](KeyBoard& k) { k.getCurSideLightModel(); },
         {"getCurSideLightModel Fail!  false"}},
        {"changeCurSideLightModel write",
         2,
         [](KeyBoard& k) { k.changeCurSideLightModel(1); },
         {"changeCurSideLightModel Fail! "}},
        {"getChargeLightModelInfo",
         1,
         [](KeyBoard& k) { k.getChargeLightModelInfo(); },
         {"getChargeLightModelInfo Fail!  false"}},
        {"getAtmosphereLightModelInfo",
         1,
         [](KeyBoard& k) { k.getAtmosphereLightModelInfo(); },
         {"getAtmosphereLightModelInfo Fail!  false"}},
        {"updateAtmosphereLightModeInfo",
         1,
         [](KeyBoard& k) { k.updateAtmosphereLightModeInfo(Light); },
         {"updateAtmosphereLightModeInfo Fail!  false"}},
        {"updateSideeLightModeInfo",
         1,
         [](KeyBoard& k) { k.updateSideeLightModeInfo(Light); },
         {"updateSideeLightModeInfo Fail!  false"}},
        {"setKeyNotCache", 1, [](KeyBoard& k) { k.setKeyNotCache(KeyA); }, {"setKey Fail!  false"}},
        {"setKeyNotCache DKS", 1, [](KeyBoard& k) { k.setKeyNotCache(keyOfType(12)); }, {"setKey DKS Fail!  false"}},
        {"setKeyNotCache RS", 1, [](KeyBoard& k) { k.setKeyNotCache(keyOfType(13)); }, {"setKey RS Fail!  false"}},
        {"setKeyNotCache SOCD", 1, [](KeyBoard& k) { k.setKeyNotCache(keyOfType(14)); }, {"setKey SOCD Fail!  false"}},
        {"setKeyNotCache Fn first layer",
         1,
         [](KeyBoard& k) { k.setKeyNotCache(FnKey); },
         {"setKey Fail Layout 1 FN!  false"}},
        {"setKeyNotCache Fn third layer",
         3,
         [](KeyBoard& k) { k.setKeyNotCache(FnKey); },
         {"setKey Fail Layout 3 FN! false"}},
        {"getKeyInfoList",
         2,
         [](KeyBoard& k) {
             k.getKeyInfoList({1, 2, 3}, 0);
         },
         {"getKeyInfoList Fail!  false"}},
        {"getRollerKeyInfoList", 2, [](KeyBoard& k) { k.getRollerKeyInfoList(); }, {"getRollerInfo Fail! RightRoller"}},
        {"setRollerKey", 1, [](KeyBoard& k) { k.setRollerKey(RollerCode); }, {"setRollerKey Fail!  false"}},
        {"setRollerKey clicks", 1, [](KeyBoard& k) { k.setRollerKey(RollerClicks); }, {"setKey Fail!  false"}},
        {"getMacroInfo", 1, [](KeyBoard& k) { k.getMacroInfo(); }, {"getMacroInfo Fail!  false"}},
        {"getMacro", 1, [](KeyBoard& k) { k.getMacro(0); }, {"getMacro Fail!  false"}},
        {"setMacro image", 1, [](KeyBoard& k) { k.setMacro(SmallMacro); }, {"setMacro Fail!  false"}},
        {"setMacro name",
         3,
         [](KeyBoard& k) { k.setMacro(SmallMacro); },
         {"setMacroName Fail!  false", "setMacroName Fail! "}},
        {"setMacro name ending",
         4,
         [](KeyBoard& k) { k.setMacro(SmallMacro); },
         {"setMacro Fail!  false", "setMacroName Fail! "}},
        {"deleteMacro ending", 2, [](KeyBoard& k) { k.deleteMacro(0); }, {"DeleteMacro Fail 2!  false"}},
        {"getGlobalRTConfigID",
         1,
         [](KeyBoard& k) { k.getGlobalRTConfigID(); },
         {"[ERROR] KeyBoard::getGlobalRTConfigID()"}},
        {"setGlobalRTConfigID read",
         1,
         [](KeyBoard& k) { k.setGlobalRTConfigID(1); },
         {"[ERROR]setGlobalRTConfigID(): Fail to read EEPROM"}},
        {"setGlobalRTConfigID write",
         2,
         [](KeyBoard& k) { k.setGlobalRTConfigID(1); },
         {"[ERROR]setGlobalRTConfigID(): Fail to write EEPROM"}},
        {"getGlobalRTConfigInfo",
         1,
         [](KeyBoard& k) { k.getGlobalRTConfigInfo(0); },
         {"[ERROR]getGlobalRTConfigInfo()"}},
        {"getWASDShake", 1, [](KeyBoard& k) { k.getWASDShake(); }, {}},
        {"inCalibration", 1, [](KeyBoard& k) { k.inCalibration(1, false, false); }, {"inCalibration Fail!  false"}},
        {"inAdminConfigMode", 1, [](KeyBoard& k) { k.inAdminConfigMode(); }, {"Failed to call inAdminConfigMode()"}},
    };
    return cases;
}

} // namespace

// The debug lines the keyboard leaves on each failure path, word for word.
class TestKeyboardFailureLogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void failures_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases().at(i).name) << i;
    }
    void failures()
    {
        QFETCH(int, index);
        const FailureCase& failure = cases().at(index);
        OpenedDevice<KeyBoard> keyboard(Model, QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        // The profile is read once; then each operation's requests are its own.
        keyboard.device.getSleepTime();
        keyboard.firmware().failRequest(failure.failing, SimFirmware::StatusError);
        LogCapture log(LogCapture::Quiet);
        failure.call(keyboard.device);
        QCOMPARE(log.texts(QtDebugMsg, QStringLiteral("tavix.device")), failure.lines);
    }
};

TAVIX_TEST_MAIN(TestKeyboardFailureLogs)
#include "tst_keyboardfailurelogs.moc"
