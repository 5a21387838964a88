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
const QVariantMap KeyA {
    {"ID", 1}, {"KeyID", 10}, {"LayoutID", 1}, {"KeyType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}};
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
        {"setKeyNotCache", 1, [](KeyBoard& k) { k.setKeyNotCache(KeyA); }, {"setKey Fail!  false"}},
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
