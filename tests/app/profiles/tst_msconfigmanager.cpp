#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "mouse/MouseKeyRecord.h"
#include "profiles/MsConfigManager.h"
#include "shell/DeviceConfigEngine.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <memory>

namespace {

QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// Maps compared in their JSON form: numbers by value, lists as arrays.
QJsonObject jsonOf(const QVariantMap& map)
{
    return QJsonObject::fromVariantMap(map);
}

QVariantMap mapOf(const QByteArray& text)
{
    return json(text).toVariantMap();
}

QVariantMap keyRow(int keyId, int keyType, const QVariantMap& info)
{
    return {{"ID", keyId}, {"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", info}};
}

} // namespace

class TestMsConfigManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;

    QString deviceFile() const { return env->configurationsFolder() + "/M1/Default.json"; }
    QJsonObject storedFile() const { return json(TestAppEnvironment::readFile(deviceFile())); }

    // The profile file a capture of results writes, read back as write tasks
    // take it.
    QVariantMap capturedWriteMap(const QVariantMap& results)
    {
        MsConfigManager translator("M1", 2, nullptr);
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        translator.onDeviceData(results, "Round trip");
        if (saved.count() != 1)
            return {};
        return translator.getAllDeviceContext(DeviceConfigEngine::instance().getCloudDriverConfigPath());
    }

private slots:
    void init() { env = std::make_unique<TestAppEnvironment>(); }
    void cleanup() { env.reset(); }

    void firstSeenDevice()
    {
        MsConfigManager translator("M1", 2, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile()), QByteArray("{}"));
        translator.setDeviceContext("dpiGear", {});
        translator.setDeviceContext("", {{"dpiGear", 3}});
        QCOMPARE(TestAppEnvironment::readFile(deviceFile()), QByteArray("{}"));

        translator.setDeviceContext("dpiGear", {{"dpiGear", 3}});
        QCOMPARE(storedFile(), json(R"({"dpi": {"CurDpiGear": 3}, "deviceName": "M1", "chipType": 2})"));
        // Only the level is known: the write tasks set just that.
        QCOMPARE(jsonOf(translator.getAllDeviceContext("")),
                 json(R"({"DPIListX": [], "DPIListY": [], "CurDpiGear": 3, "Size": 0})"));
    }

    void storedSettings_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("setting");
        QTest::addColumn<QByteArray>("expected");

        const QVariantMap levels {{"DPIListX", QVariantList {400, 800, 1600}},
                                  {"DPIListY", QVariantList {400, 800, 1600}},
                                  {"CurDpiGear", 2},
                                  {"Size", 3}};
        const QByteArray table =
            R"({"DPIListX": [{"dpiX": 400}, {"dpiX": 800}, {"dpiX": 1600}],)"
            R"( "DPIListY": [{"dpiY": 400}, {"dpiY": 800}, {"dpiY": 1600}], "CurDpiGear": 2, "Size": 3})";
        QTest::newRow("dpi levels") << QByteArray(R"({"dpi": {"Old": 1}})") << "dpi" << levels
                                    << R"({"dpi": )" + table + "}";
        QTest::newRow("dpi level keeps the table")
            << R"({"dpi": )" + table + "}"
            << "dpiGear" << QVariantMap {{"dpiGear", 1}}
            << QByteArray(table).replace(R"("CurDpiGear": 2)", R"("CurDpiGear": 1)").prepend(R"({"dpi": )").append("}");
        QVariantMap beyond = levels;
        beyond.insert("Size", 4);
        QTest::newRow("dpi size beyond its levels") << R"({"dpi": )" + table + "}"
                                                    << "dpi" << beyond << R"({"dpi": )" + table + "}";
        QTest::newRow("silent height") << QByteArray("{}") << "silentHeight" << QVariantMap {{"silentHeight", 1.5}}
                                       << QByteArray(R"({"silentHeight": 1.5})");
        QTest::newRow("motion sync") << QByteArray(R"({"motionSync": 0})") << "motionSync"
                                     << QVariantMap {{"motionSync", 1}} << QByteArray(R"({"motionSync": 1})");
        QTest::newRow("sensor mode replaces the profile's list")
            << QByteArray(R"({"sensorMode": [{"sensorModeValue": 3}]})") << "sensorMode"
            << QVariantMap {{"id", 1}, {"modeID", 4}} << QByteArray(R"({"sensorMode": {"id": 1, "modeID": 4}})");
        QTest::newRow("letter case differs") << QByteArray("{}") << "DPI" << levels << QByteArray("{}");
        QTest::newRow("no such setting") << QByteArray(R"({"ripple": 1})") << "brightness"
                                         << QVariantMap {{"brightness", 5}} << QByteArray(R"({"ripple": 1})");

        const QByteArray two = R"({"key": [{"KeyID": 1, "KeyType": 2, "KeyInfo": {"KeyCode": 233}},)"
                               R"( {"KeyID": 2, "KeyType": 8, "KeyInfo": {"MacroID": 1}}]})";
        QTest::newRow("new button appended")
            << two << "key"
            << QVariantMap {{"ID", 4},
                            {"KeyID", 5},
                            {"LayoutID", 0},
                            {"KeyType", 4},
                            {"KeyInfo", QVariantMap {{"MouseKeyList", QVariantList {241}}, {"X", 3}}}}
            << QByteArray(two).replace("]}", R"(, {"KeyID": 5, "KeyType": 4, "KeyInfo": {"MouseKeyList": [241]}}]})");
        QTest::newRow("button changed in place")
            << two << "key"
            << QVariantMap {{"KeyID", 1}, {"KeyType", 55}, {"KeyInfo", QVariantMap {{"Type", 1}, {"SubType", 4}}}}
            << QByteArray(two).replace(R"("KeyType": 2, "KeyInfo": {"KeyCode": 233})",
                                       R"("KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 4})");
        QTest::newRow("type change drops the old parameters")
            << two << "key" << QVariantMap {{"KeyID", 1}, {"KeyType", 53}}
            << QByteArray(two).replace(R"("KeyType": 2, "KeyInfo": {"KeyCode": 233})", R"("KeyType": 53)");
        QTest::newRow("power key keeps its code")
            << QByteArray("{}") << "key"
            << QVariantMap {{"KeyID", 3},
                            {"KeyType", 9},
                            {"KeyInfo", QVariantMap {{"KeyCode", 36}, {"Index", 2}, {"Name", "P"}}}}
            << QByteArray(R"({"key": [{"KeyID": 3, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 2}}]})");

        QTest::newRow("macro without steps")
            << QByteArray(R"({"macro": [{"ID": 2, "Name": "Old", "Extra": 1}]})") << "macro"
            << QVariantMap {{"ID", 2}, {"Name", "Burst"}, {"PlayType", 1}, {"CycleNumber", 3}, {"IgnoreDelay", true}}
            << QByteArray(R"({"macro": [{"ID": 2, "Name": "Burst", "Extra": 1, "PlayType": 1, "CycleNumber": 3,)"
                          R"( "IgnoreDelay": true, "InfoList": []}]})");
        QTest::newRow("macro steps hold six numbers")
            << QByteArray("{}") << "macro"
            << QVariantMap {{"ID", 1}, {"InfoList", QVariantList {QVariantMap {{"Type", 2}, {"Delay", 30}}}}}
            << QByteArray(R"({"macro": [{"ID": 1, "Name": "", "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": false,)"
                          R"( "InfoList": [{"Type": 2, "Action": 0, "KeyCode": 0, "Delay": 30, "X": 0, "Y": 0}]}]})");
    }

    void storedSettings()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, key);
        QFETCH(QVariantMap, setting);
        QFETCH(QByteArray, expected);
        TestAppEnvironment::writeFile(deviceFile(), stored);
        MsConfigManager translator("M1", 2, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        LogCapture quiet(LogCapture::Quiet);
        translator.setDeviceContext(key, setting);
        QJsonObject identity = json(expected);
        identity.insert("deviceName", "M1");
        identity.insert("chipType", 2);
        QCOMPARE(storedFile(), identity);
    }

    // The acceptance path through the file: what the pages store is what a
    // restore writes.
    void storedSettingsComeBackAsWriteTasks()
    {
        MsConfigManager translator("M1", 2, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("dpi",
                                    {{"DPIListX", QVariantList {400, 800, 1600}},
                                     {"DPIListY", QVariantList {400, 800, 1600}},
                                     {"CurDpiGear", 2},
                                     {"Size", 3}});
        translator.setDeviceContext("silentHeight", {{"silentHeight", 2}});
        translator.setDeviceContext("wireless8KSwitch", {{"wireless8KSwitch", 1}});
        translator.setDeviceContext("sensorMode", {{"id", 1}, {"modeID", 2}});
        QCOMPARE(jsonOf(translator.getAllDeviceContext("")),
                 json(R"({"DPIListX": [400, 800, 1600], "DPIListY": [400, 800, 1600], "CurDpiGear": 2, "Size": 3,)"
                      R"( "SilentHeight": 2, "wireless8KSwitch": 1, "rateVariantList": []})"));
    }

    void writeMaps_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("identity only") << QByteArray(R"({"deviceName": "M1", "chipType": 2})") << QByteArray("{}");
        QTest::newRow("numbers") << QByteArray(R"({"motionSync": 1, "silentHeight": 1.5, "sleepTime": 30,)"
                                               R"( "rfStrength": 1, "switchState": 0, "keyScanRate": 2})")
                                 << QByteArray(R"({"MotionSync": 1, "SilentHeight": 1.5, "SleepTime": 30,)"
                                               R"( "rfStrength": 1, "SwitchState": 0, "KeyScanRate": 2})");
        QTest::newRow("mistyped and null numbers")
            << QByteArray(R"({"motionSync": 1.5, "linear": "1", "ripple": null, "glassOver": true,)"
                          R"( "silentHeight": "1.5", "sensorAngle": 3000000000})")
            << QByteArray("{}");
        QTest::newRow("rates") << QByteArray(R"({"returnRate": 3, "wiredReturnRate": 4, "wirelessReturnRate": 2})")
                               << QByteArray(R"({"returnRate": 3, "wiredReturnRate": 4, "wirelessReturnRate": 2})");
        QTest::newRow("8K switch alone") << QByteArray(R"({"wireless8KSwitch": 1})")
                                         << QByteArray(R"({"wireless8KSwitch": 1})");
        QTest::newRow("lighting")
            << QByteArray(R"({"modelID": 2, "speed": 3, "brightness": 4, "R": 5, "G": 6, "B": 7})")
            << QByteArray(R"({"ModelID": 2, "Speed": 3, "Brightness": 4, "R": 5, "G": 6, "B": 7})");
        QTest::newRow("light mode without colours") << QByteArray(R"({"modelID": 2, "speed": 3})") << QByteArray("{}");
        QTest::newRow("colours without light mode") << QByteArray(R"({"speed": 3, "R": 5})") << QByteArray("{}");
        QTest::newRow("dpi size fits")
            << QByteArray(R"({"dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}], "DPIListY": [{"dpiY": 400},)"
                          R"( {"dpiY": 800}], "CurDpiGear": 2, "Size": 1}})")
            << QByteArray(R"({"DPIListX": [400, 800], "DPIListY": [400, 800], "CurDpiGear": 2, "Size": 1})");
        QTest::newRow("dpi size beyond the lists")
            << QByteArray(R"({"dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}], "CurDpiGear": 2, "Size": 2}})")
            << QByteArray("{}");
        QTest::newRow("dpi without a size")
            << QByteArray(R"({"dpi": {"DPIListX": [{"dpiX": 400}], "DPIListY": [{"dpiY": 400}], "CurDpiGear": 1}})")
            << QByteArray("{}");
        QTest::newRow("dpi not an object") << QByteArray(R"({"dpi": [1, 2]})") << QByteArray("{}");
        QTest::newRow("sensor modes") << QByteArray(R"({"sensorMode": [{"sensorModeValue": 3}, {}]})")
                                      << QByteArray(R"({"rateVariantList": [3, 0]})");
        QTest::newRow("sensor mode of a page")
            << QByteArray(R"({"sensorMode": {"id": 1, "modeID": 2}})") << QByteArray(R"({"rateVariantList": []})");
        QTest::newRow("sensor mode null") << QByteArray(R"({"sensorMode": null})") << QByteArray("{}");
        QTest::newRow("keys")
            << QByteArray(R"({"key": [{"KeyID": 1, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 4, "X": 2}},)"
                          R"( {"KeyID": 2, "KeyType": 3, "KeyInfo": {"KeyCode": 112, "Note": "x"}}, 7,)"
                          R"( {"KeyID": "3", "KeyType": 2}, {"KeyID": 4, "KeyType": 53},)"
                          R"( {"KeyID": 5, "KeyType": 15, "KeyInfo": {"KeyCodeList": [4, 5.5]}}]})")
            << QByteArray(R"({"key": [{"KeyID": 1, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 4}},)"
                          R"( {"KeyID": 2, "KeyType": 3, "KeyInfo": {"KeyCode": 112}}, {"KeyID": 4, "KeyType": 53},)"
                          R"( {"KeyID": 5, "KeyType": 15, "KeyInfo": {"KeyCodeList": [4, 0], "ModifyKeyList": []}}]})");
        QTest::newRow("keys not a list") << QByteArray(R"({"key": 5})") << QByteArray("{}");
        QTest::newRow("macros")
            << QByteArray(R"({"macro": [{"ID": 1, "Name": "A", "IgnoreDelay": "true",)"
                          R"( "InfoList": [{"Type": 2, "Delay": 20}, 4]}, 3, {"ID": 2}]})")
            << QByteArray(
                   R"({"macro": [{"ID": 1, "Name": "A", "IgnoreDelay": false, "PlayType": 0, "CycleNumber": 0,)"
                   R"( "InfoList": [{"Type": 2, "Action": 0, "KeyCode": 0, "Delay": 20, "X": 0, "Y": 0}]},)"
                   R"( {"ID": 2, "Name": "", "IgnoreDelay": false, "PlayType": 0, "CycleNumber": 0, "InfoList": []}]})");
    }

    void writeMaps()
    {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, expected);
        const QString file = env->configLocation() + "/download/profile.json";
        TestAppEnvironment::writeFile(file, document);
        MsConfigManager translator("M1", 2, nullptr);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(jsonOf(translator.getAllDeviceContext(file)), json(expected));
    }

    void unreadableProfiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("broken") << QByteArray(R"({"motionSync": )");
        QTest::newRow("empty object") << QByteArray("{}");
    }

    void unreadableProfiles()
    {
        QFETCH(QByteArray, content);
        const QString file = env->configLocation() + "/download/profile.json";
        TestAppEnvironment::writeFile(file, content);
        MsConfigManager translator("M1", 2, nullptr);
        QCOMPARE(translator.getAllDeviceContext(file), QVariantMap());
        QCOMPARE(translator.getAllDeviceContext(file + ".missing"), QVariantMap());
        // Before any load there is no file of its own.
        QCOMPARE(translator.getAllDeviceContext(""), QVariantMap());
    }

    void settingsReadBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("dpi level") << "dpiGear" << QByteArray(R"({"CurDpiGear": 3})");
        QTest::newRow("dpi") << "dpi"
                             << QByteArray(R"({"DPIListX": [400], "DPIListY": [800], "CurDpiGear": 3, "Size": 1})");
        QTest::newRow("missing number") << "motionSync" << QByteArray(R"({"MotionSync": 0})");
        QTest::newRow("rf switch") << "rfStrength" << QByteArray(R"({"RfStrengthSwitch": 1})");
        QTest::newRow("no result for sleep") << "sleepTime" << QByteArray("{}");
        QTest::newRow("profile's sensor modes") << "sensorMode" << QByteArray(R"({"id": 0, "modeID": 0})");
        QTest::newRow("flat keys") << "key"
                                   << QByteArray(R"({"key": [{"KeyID": 4, "KeyType": 6, "VerticalRoller": 2},)"
                                                 R"( {"KeyID": 5, "KeyType": 55, "Type": 1, "SubType": 3}]})");
        QTest::newRow("no macros") << "macro" << QByteArray(R"({"macro": []})");
        QTest::newRow("unknown") << "DPI" << QByteArray("{}");
    }

    void settingsReadBack()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        TestAppEnvironment::writeFile(
            deviceFile(),
            R"({"dpi": {"DPIListX": [{"dpiX": 400}], "DPIListY": [{"dpiY": 800}], "CurDpiGear": 3, "Size": 1},)"
            R"( "rfStrength": 1, "sleepTime": 30, "sensorMode": [{"sensorModeValue": 3}],)"
            R"( "key": [{"KeyID": 4, "KeyType": 6, "KeyInfo": {"VerticalRoller": 2}},)"
            R"( {"KeyID": 5, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 3}}]})");
        MsConfigManager translator("M1", 2, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        QCOMPARE(jsonOf(translator.deviceContext(key)), json(expected));
    }

    void captures_data()
    {
        QTest::addColumn<QVariantMap>("results");
        QTest::addColumn<QByteArray>("expected");
        const QVariantMap identity {{"deviceName", "M1"}, {"chipType", 2}, {"deviceType", 1}};
        const auto with = [&](const QByteArray& results) {
            QVariantMap map = identity;
            map.insert(mapOf(results));
            return map;
        };

        QTest::newRow("nothing read") << identity << QByteArray("{}");
        QTest::newRow("dpi")
            << with(R"({"dpi": {"code": "1", "DataMap": {"DPIListX": [400, 800, 1600, 3200],)"
                    R"( "DPIListY": [400, 800, 1600, 3200], "CurDpiGear": 1, "Size": 2}}})")
            << QByteArray(R"({"dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}, {"dpiX": 1600}, {"dpiX": 3200}],)"
                          R"( "DPIListY": [{"dpiY": 400}, {"dpiY": 800}, {"dpiY": 1600}, {"dpiY": 3200}],)"
                          R"( "CurDpiGear": 1, "Size": 2}})");
        QTest::newRow("dpi size beyond the levels")
            << with(R"({"dpi": {"DataMap": {"DPIListX": [1, 2, 3, 4], "DPIListY": [1, 2, 3, 4], "Size": 5}}})")
            << QByteArray("{}");
        QTest::newRow("dpi size beyond the Y levels")
            << with(R"({"dpi": {"DataMap": {"DPIListX": [1, 2], "DPIListY": [1], "Size": 2}}})") << QByteArray("{}");
        QTest::newRow("dpi without levels")
            << with(R"({"dpi": {"DataMap": {"DPIListX": [], "DPIListY": [], "Size": 0}}})") << QByteArray("{}");
        QTest::newRow("parameters")
            << with(
                   R"({"parameter": {"code": "1", "DataMap": {"MotionSync": 1, "Linear": 0, "Ripple": 1,)"
                   R"( "SilentHeight": 2, "BtnPressDelay": 8, "BtnLiftDelay": 4, "SensorAngle": 254, "GlassOver": 0}}})")
            << QByteArray(R"({"motionSync": 1, "linear": 0, "ripple": 1, "silentHeight": 2, "btnPressDelay": 8,)"
                          R"( "btnLiftDelay": 4, "sensorAngle": 254, "glassOver": 0})");
        QTest::newRow("parameters not read")
            << with(R"({"parameter": {"code": "2", "DataMap": {"MotionSync": 1, "SleepTime": 5}}})")
            << QByteArray("{}");
        QTest::newRow("rates") << with(R"({"returnRate": {"returnRate": 3}})") << QByteArray(R"({"returnRate": 3})");
        QTest::newRow("rates per connection")
            << with(R"({"returnRate": {"wiredReturnRate": 4}, "wireless8KSwitch": {"code": "1",)"
                    R"( "DataMap": {"Wireless8KSwitch": 1, "WiredReturnRate": 4}}})")
            << QByteArray(R"({"wiredReturnRate": 4, "wireless8KSwitch": 1})");
        QTest::newRow("lighting") << with(
            R"({"lightModelInfo": {"DataMap": {"ModelID": 2, "Speed": 3, "Brightness": 4, "R": 5, "G": 6, "B": 7}}})")
                                  << QByteArray(
                                         R"({"modelID": 2, "speed": 3, "brightness": 4, "R": 5, "G": 6, "B": 7})");
        QTest::newRow("lighting without a mode")
            << with(R"({"lightModelInfo": {"DataMap": {"Speed": 3}}})") << QByteArray("{}");
        QTest::newRow("rf switch in DataMap")
            << with(R"({"rfStrength": {"DataMap": {"RFSwitchState": 1}}})") << QByteArray(R"({"rfStrength": 1})");
        QTest::newRow("rf switch in DataList")
            << with(R"({"rfStrength": {"DataList": [{"RFSwitchState": 1}]}})") << QByteArray(R"({"rfStrength": 1})");
        QTest::newRow("rf switch nowhere")
            << with(R"({"rfStrength": {"code": "1", "DataList": []}})") << QByteArray("{}");
        QTest::newRow("versions") << with(
            R"({"CurFWVersion": {"DataMap": {"Version": ""}}, "CurDongleVersion": {"DataMap": {"Version": ""}}})")
                                  << QByteArray(R"({"dongleVersion": ""})");
        QTest::newRow("settings") << with(
            R"({"SwitchState": {"DataMap": {"SwitchState": 1}}, "keyScanRate": {"DataMap": {"KeyScanRate": 3}},)"
            R"( "sendPackageType": {"DataMap": {"SendPackageType": 2}}, "rateVariantList": {"DataList": [2, 0]}})")
                                  << QByteArray(R"({"switchState": 1, "keyScanRate": 3, "sendPackageType": 2,)"
                                                R"( "sensorMode": [{"sensorModeValue": 2}, {"sensorModeValue": 0}]})");
        QTest::newRow("keys")
            << with(
                   R"({"key": {"code": "1", "DataList": [{"KeyID": 0, "KeyType": 4, "KeyInfo": {"MouseKeyList": [240],)"
                   R"( "X": 1, "Y": 2}}, {"KeyID": 1, "KeyType": 0, "KeyInfo": {"KeyCode": 0}},)"
                   R"( {"KeyID": 2, "KeyType": 53, "KeyInfo": {}}]}})")
            << QByteArray(R"({"key": [{"KeyID": 0, "KeyType": 4, "KeyInfo": {"MouseKeyList": [240]}},)"
                          R"( {"KeyID": 1, "KeyType": 0, "KeyInfo": {"KeyCode": 0}}, {"KeyID": 2, "KeyType": 53}]})");
        QTest::newRow("no keys read") << with(R"({"key": {"code": "0", "DataList": []}})") << QByteArray("{}");
        QTest::newRow("macros")
            << with(R"({"macro": {"DataList": [{"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2,)"
                    R"( "IgnoreDelay": true, "InfoList": [{"Type": 2, "Delay": 20}]}]}})")
            << QByteArray(R"({"macro": [{"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2, "IgnoreDelay": true,)"
                          R"( "InfoList": [{"Type": 2, "Action": 0, "KeyCode": 0, "Delay": 20, "X": 0, "Y": 0}]}]})");
    }

    void captures()
    {
        QFETCH(QVariantMap, results);
        QFETCH(QByteArray, expected);
        MsConfigManager translator("M1", 2, nullptr);
        QJsonObject document = json(expected);
        document.insert("deviceName", "M1");
        document.insert("chipType", 2);
        QCOMPARE(translator.captureDocument(results), document);
    }

    void captureIsSavedAndAnnounced()
    {
        MsConfigManager translator("M1", 2, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        const QVariantMap results {{"deviceName", "M1"},
                                   {"chipType", 2},
                                   {"keyScanRate", QVariantMap {{"DataMap", QVariantMap {{"KeyScanRate", 3}}}}}};
        translator.onDeviceData(results, "");
        QCOMPARE(saved.count(), 1);
        const QString copy = DeviceConfigEngine::instance().getCloudDriverConfigPath();
        QCOMPARE(copy, env->configLocation() + "/temp/M1/M1_upload.json");
        QCOMPARE(json(TestAppEnvironment::readFile(copy)),
                 json(R"({"deviceName": "M1", "chipType": 2, "keyScanRate": 3})"));
        // The translator's own document is not touched.
        QCOMPARE(TestAppEnvironment::readFile(deviceFile()), QByteArray("{}"));

        {
            FileSizeLimit limit(8);
            LogCapture quiet(LogCapture::Quiet);
            translator.onDeviceData(results, "Full disk");
        }
        QCOMPARE(saved.count(), 1);
    }

    // What the capture writes, the restore reads as the write tasks need it.
    void capturedProfilesComeBack()
    {
        const QVariantList keys {
            keyRow(0, 2, {{"KeyCode", 233}, {"Index", 0}}), keyRow(1, 3, {{"KeyCode", 130}, {"Index", 0}}),
            keyRow(2, 9, {{"KeyCode", 36}, {"Index", 2}}), keyRow(3, 55, {{"Type", 1}, {"SubType", 4}})};
        const QVariantMap results {{"deviceName", "M1"},
                                   {"chipType", 2},
                                   {"key", QVariantMap {{"code", "1"}, {"DataList", keys}}},
                                   {"rfStrength", mapOf(R"({"code": "1", "DataList": [{"RFSwitchState": 1}]})")},
                                   {"wireless8KSwitch", mapOf(R"({"code": "1", "DataMap": {"Wireless8KSwitch": 1}})")},
                                   {"parameter", mapOf(R"({"code": "1", "DataMap": {"SilentHeight": 2}})")}};
        QCOMPARE(jsonOf(capturedWriteMap(results)),
                 json(R"({"key": [{"KeyID": 0, "KeyType": 2, "KeyInfo": {"KeyCode": 233}},)"
                      R"( {"KeyID": 1, "KeyType": 3, "KeyInfo": {"KeyCode": 130, "Index": 0}},)"
                      R"( {"KeyID": 2, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 2}},)"
                      R"( {"KeyID": 3, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 4}}],)"
                      R"( "rfStrength": 1, "wireless8KSwitch": 1, "SilentHeight": 2})"));
    }

    // Buttons read from an nRF54 mouse, captured and restored, make the
    // records they came from.
    void capturedButtonsEncodeAsRead_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("keyId");
        QTest::newRow("disabled") << QByteArray::fromHex("07000000") << 1;
        QTest::newRow("key") << QByteArray::fromHex("00000400") << 2;
        QTest::newRow("shortcut") << QByteArray::fromHex("02040105") << 3;
        QTest::newRow("buttons") << QByteArray::fromHex("03000200") << 4;
        QTest::newRow("multimedia") << QByteArray::fromHex("040000e9") << 5;
        QTest::newRow("macro") << QByteArray::fromHex("05000300") << 6;
        QTest::newRow("dpi") << QByteArray::fromHex("08000100") << 7;
        QTest::newRow("switch") << QByteArray::fromHex("0a000200") << 8;
        QTest::newRow("wheel") << QByteArray::fromHex("0bff01ff") << 9;
        QTest::newRow("tilt") << QByteArray::fromHex("0cff00ff") << 11;
        QTest::newRow("erased") << QByteArray::fromHex("00010000") << 13;
    }

    void capturedButtonsEncodeAsRead()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, keyId);
        const CodeTable modifiers {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
        const CodeTable buttons {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};
        const MouseKeyRecord codec(MouseKeyRecord::Nordic54, modifiers, buttons);
        const MouseKeyRecord::Decoded read = codec.decode(reinterpret_cast<const uchar*>(record.constData()), keyId);
        const MouseKeyRecord::Encoded original = codec.encode(read.keyType, read.keyInfo, keyId);

        const QVariantMap results {
            {"key",
             QVariantMap {{"code", "1"}, {"DataList", QVariantList {keyRow(keyId, read.keyType, read.keyInfo)}}}}};
        const QVariantList restored = capturedWriteMap(results).value("key").toList();
        QCOMPARE(restored.size(), 1);
        const QVariantMap key = restored.first().toMap();
        const MouseKeyRecord::Encoded encoded =
            codec.encode(key.value("KeyType").toInt(), key.value("KeyInfo").toMap(), key.value("KeyID").toInt());
        QCOMPARE(encoded.outcome, MouseKeyRecord::Outcome::Record);
        QCOMPARE(encoded.bytes.toHex(), original.bytes.toHex());
    }
};

TAVIX_TEST_MAIN(TestMsConfigManager)
#include "tst_msconfigmanager.moc"
