#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "profiles/KbConfigManager.h"
#include "shell/DeviceConfigEngine.h"

#include <QElapsedTimer>
#include <QJsonArray>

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

} // namespace

class TestKbConfigManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;

    QString deviceFile(const QString& config = "Default") const
    {
        return env->configurationsFolder() + "/K1/" + config + ".json";
    }

    QJsonObject storedFile(const QString& config = "Default") const
    {
        return json(TestAppEnvironment::readFile(deviceFile(config)));
    }

private slots:
    void init() { env = std::make_unique<TestAppEnvironment>(); }
    void cleanup() { env.reset(); }

    void settingsReachTheFile()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("sleepTime", {});
        translator.setDeviceContext("", {{"sleepTime", 30}});
        QCOMPARE(TestAppEnvironment::readFile(deviceFile()), QByteArray("{}"));

        translator.setDeviceContext("sleepTime", {{"sleepTime", 30}});
        QCOMPARE(storedFile(), json(R"({"sleepTime": 30, "deviceName": "K1", "chipType": 3})"));
        const QByteArray saved = TestAppEnvironment::readFile(deviceFile());
        translator.setDeviceContext("", {{"sleepTime", 40}});
        QCOMPARE(TestAppEnvironment::readFile(deviceFile()), saved);
    }

    // A name outside the members stores nothing but the identity.
    void unknownMembersRefreshTheIdentity()
    {
        TestAppEnvironment::writeFile(deviceFile(), R"({"deviceName": "Old", "chipType": 9, "curLightModel": 2})");
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("brightness", {{"Value", 5}});
        QCOMPARE(storedFile(), json(R"({"deviceName": "K1", "chipType": 3, "curLightModel": 2})"));
    }

    void storedMembers_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("setting");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("sleep time") << QByteArray("{}") << "sleepTime" << QVariantMap {{"sleepTime", 30}}
                                    << QByteArray(R"({"sleepTime": 30})");
        QTest::newRow("sleep time missing from the setting")
            << QByteArray("{}") << "sleepTime" << QVariantMap {{"Other", 1}} << QByteArray(R"({"sleepTime": 0})");
        QTest::newRow("performance mode replaced whole")
            << QByteArray(R"({"performanceMode": {"modelID": 2, "autoSupernucleus": 1}})") << "performanceMode"
            << QVariantMap {{"ModeID", 3}} << QByteArray(R"({"performanceMode": {"modelID": 3}})");
        QTest::newRow("other lights, atmosphere missing")
            << QByteArray("{}") << "otherLightSwitch" << QVariantMap {{"ChargeLight", 1}, {"SideLight", 1}}
            << QByteArray(R"({"otherLightSwitch": {"chargeLight": 1, "aumosphereLight": 0, "sideLight": 1}})");
        QTest::newRow("report rate over the read form")
            << QByteArray(R"({"returnRate": {"wirelessReturnRate": 2}})") << "returnRate"
            << QVariantMap {{"returnRate", 4}} << QByteArray(R"({"returnRate": 4})");
        QTest::newRow("dynamic mode appended") << QByteArray(R"({"trendLightModelInfo": [{"id": 1, "speed": 2}]})")
                                               << "trendLightModelInfo" << QVariantMap {{"ID", 2}, {"Brightness", 3}}
                                               << QByteArray(R"({"trendLightModelInfo": [{"id": 1, "speed": 2},
                {"id": 2, "brightness": 3, "speed": 0, "colorType": 0, "r": 0, "g": 0, "b": 0}]})");
        QTest::newRow("dynamic mode replaced in place, extra fields kept")
            << QByteArray(R"({"trendLightModelInfo": [{"id": 1, "extra": 7}, {"id": 2}]})") << "trendLightModelInfo"
            << QVariantMap {{"ID", 1}, {"Speed", 4}, {"R", 255}}
            << QByteArray(R"({"trendLightModelInfo": [{"id": 1, "extra": 7, "brightness": 0, "speed": 4,
                "colorType": 0, "r": 255, "g": 0, "b": 0}, {"id": 2}]})");
        QTest::newRow("charge light without speed")
            << QByteArray(R"({"chargeLightModelInfo": {"speed": 3, "old": 1}})") << "chargeLightModelInfo"
            << QVariantMap {{"Brightness", 2}}
            << QByteArray(R"({"chargeLightModelInfo": {"brightness": 2, "speed": 0, "colorType": 0,
                "r": 0, "g": 0, "b": 0}})");
        QTest::newRow("side mode into the read list")
            << QByteArray(R"({"sideLightModelInfo": [{"id": 0, "speed": 1}, {"id": 1, "speed": 1}]})")
            << "sideLightModelInfo" << QVariantMap {{"ID", 1}, {"Speed", 5}}
            << QByteArray(R"({"sideLightModelInfo": [{"id": 0, "speed": 1}, {"id": 1, "brightness": 0,
                "speed": 5, "colorType": 0, "r": 0, "g": 0, "b": 0}]})");
        QTest::newRow("custom mode added")
            << QByteArray("{}") << "customLight" << QVariantMap {{"ID", 4}, {"Type", 1}, {"StartR", 9}, {"EndB", 8}}
            << QByteArray(R"({"customLight": [{"id": 4, "type": 1, "startR": 9, "startG": 0, "startB": 0,
                "endR": 0, "endG": 0, "endB": 8}]})");
        QTest::newRow("custom mode saved without a name keeps it")
            << QByteArray(R"({"customLight": [{"id": 4, "type": 2, "name": "Dusk"}]})") << "customLight"
            << QVariantMap {{"ID", 4}, {"Brightness", 3}}
            << QByteArray(R"({"customLight": [{"id": 4, "type": 2, "name": "Dusk", "brightness": 3,
                "startR": 0, "startG": 0, "startB": 0, "endR": 0, "endG": 0, "endB": 0}]})");
        QTest::newRow("custom mode deleted")
            << QByteArray(R"({"customLight": [{"id": 4}, {"id": 5}]})") << "customLight"
            << QVariantMap {{"ID", 4}, {"delete", true}} << QByteArray(R"({"customLight": [{"id": 5}]})");
        QTest::newRow("deleting a mode that is not stored")
            << QByteArray(R"({"customLight": [{"id": 5}]})") << "customLight"
            << QVariantMap {{"ID", 4}, {"delete", true}} << QByteArray(R"({"customLight": [{"id": 5}]})");
        QTest::newRow("travel merged in place, order kept")
            << QByteArray(R"({"TriggerTravel": [{"ID": 7, "TTravel": 1}, {"ID": 8, "TTravel": 1},
                {"ID": 7, "TTravel": 9}]})")
            << "TriggerTravel" << QVariantMap {{"ID", 7}, {"TTravel", 20}}
            << QByteArray(R"({"TriggerTravel": [{"ID": 7, "TTravel": 20}, {"ID": 8, "TTravel": 1},
                {"ID": 7, "TTravel": 9}]})");
        QTest::newRow("travel into an absent list")
            << QByteArray("{}") << "TriggerTravel" << QVariantMap {{"ID", 7}, {"TTravel", 20}}
            << QByteArray(R"({"TriggerTravel": [{"ID": 7, "TTravel": 20}]})");
        QTest::newRow("continuous rapid trigger as a boolean")
            << QByteArray(R"({"ContRapidTrigger": 5})") << "ContRapidTrigger"
            << QVariantMap {{"ID", 3}, {"CRTSwitch", true}}
            << QByteArray(R"({"ContRapidTrigger": [{"ID": 3, "CRTSwitch": 1}]})");
        QTest::newRow("preset without its switch")
            << QByteArray("{}") << "globalRTConfigInfo"
            << QVariantMap {{"ID", 1}, {"KeyInfo", QVariantMap {{"TTravel", 5}, {"RTSwitch", 1}, {"DeadZone", 2}}}}
            << QByteArray(R"({"globalRTConfigInfo": [{"ID": 1, "KeyInfo": {"CRTSwitch": 0, "TTravel": 5,
                "PSensitivity": 0, "RSensitivity": 0, "DeadZone": 2}}]})");
        QTest::newRow("preset in use keeps the snapshot")
            << QByteArray(R"({"globalRTConfigID": {"CurrentID": 1, "InfoList": [{"ID": 0}]}})") << "globalRTConfigID"
            << QVariantMap {{"ID", 3}}
            << QByteArray(R"({"globalRTConfigID": {"CurrentID": 3, "InfoList": [{"ID": 0}]}})");
        QTest::newRow("macro saved without events")
            << QByteArray(R"({"macro": [{"ID": 2, "InfoList": [{"Type": 1}]}]})") << "macro"
            << QVariantMap {{"ID", 2}, {"Name", "Burst"}, {"IgnoreDelay", true}}
            << QByteArray(R"({"macro": [{"ID": 2, "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": true,
                "Name": "Burst", "InfoList": []}]})");
        QTest::newRow("macro events")
            << QByteArray("{}") << "macro"
            << QVariantMap {{"ID", 1}, {"InfoList", QVariantList {QVariantMap {{"Type", 1}, {"KeyCode", 4}}}}}
            << QByteArray(R"({"macro": [{"ID": 1, "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": false,
                "Name": "", "InfoList": [{"Type": 1, "Action": 0, "KeyCode": 4, "Delay": 0, "X": 0, "Y": 0}]}]})");
    }

    void storedMembers()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, key);
        QFETCH(QVariantMap, setting);
        QFETCH(QByteArray, expected);
        KbConfigManager translator("K1", 3, nullptr);
        QJsonObject document = json(stored);
        translator.KbValueToFunc(key, setting, document);
        QJsonObject wanted = json(expected);
        QVERIFY(!wanted.isEmpty());
        wanted.insert("deviceName", "K1");
        wanted.insert("chipType", 3);
        QCOMPARE(document, wanted);
    }

    void writeTaskEntries_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("report rate as a number")
            << QByteArray(R"({"returnRate": 4})") << QByteArray(R"({"WirelessReturnRate": 4, "Wireless8KSwitch": -1,
                                                     "WiredReturnRate": 4})");
        QTest::newRow("report rate as read")
            << QByteArray(R"({"returnRate": {"wirelessReturnRate": 2, "wireless8KSwitch": 1, "wiredReturnRate": 5}})")
            << QByteArray(R"({"WirelessReturnRate": 2, "Wireless8KSwitch": 1, "WiredReturnRate": 5})");
        QTest::newRow("report rate record without fields")
            << QByteArray(R"({"returnRate": {}})")
            << QByteArray(R"({"WirelessReturnRate": 0, "Wireless8KSwitch": 0, "WiredReturnRate": 0})");
        QTest::newRow("report rate null") << QByteArray(R"({"returnRate": null})") << QByteArray("{}");
        QTest::newRow("sleep time") << QByteArray(R"({"sleepTime": 30})") << QByteArray(R"({"SleepTime": 30})");
        QTest::newRow("sleep time as text") << QByteArray(R"({"sleepTime": "30"})") << QByteArray("{}");
        QTest::newRow("sleep time fraction") << QByteArray(R"({"sleepTime": 30.5})") << QByteArray("{}");
        QTest::newRow("sleep time beyond the integers") << QByteArray(R"({"sleepTime": 1e12})") << QByteArray("{}");
        QTest::newRow("a bad member leaves the others")
            << QByteArray(R"({"sleepTime": "30", "curLightModel": 3, "curSideLightModel": 2, "backLightSwitch": 1,
                "performanceMode": {"modelID": 2}})")
            << QByteArray(R"({"CurLightModel": 3, "CurSideLightModel": 2, "BackLightSwitch": 1,
                "PerformanceModelID": 2})");
        QTest::newRow("members without tasks")
            << QByteArray(R"({"deviceName": "K1", "chipType": 3, "fwVersion": "1.0", "dongleVersion": "1.1",
                "autoSupernucleus": 1, "otherLightSwitch": {"chargeLight": 1}})")
            << QByteArray("{}");
        QTest::newRow("side light null") << QByteArray(R"({"sideLightModelInfo": null})") << QByteArray("{}");
        QTest::newRow("side light as one mode")
            << QByteArray(R"({"sideLightModelInfo": {"id": 2, "speed": 3}})")
            << QByteArray(R"({"SideLightModelInfo": {"ID": 2, "Brightness": 0, "Speed": 3, "ColorType": 0,
                "R": 0, "G": 0, "B": 0}})");
        QTest::newRow("side light as read, a list of modes")
            << QByteArray(R"({"sideLightModelInfo": [{"id": 0, "r": 9}, 5, {"id": 1}]})")
            << QByteArray(R"({"SideLightModelInfo": [
                {"ID": 0, "Brightness": 0, "Speed": 0, "ColorType": 0, "R": 9, "G": 0, "B": 0},
                {"ID": 1, "Brightness": 0, "Speed": 0, "ColorType": 0, "R": 0, "G": 0, "B": 0}]})");
        QTest::newRow("atmosphere and charge")
            << QByteArray(R"({"atmoSphereLightModelInfo": {"brightness": 1}, "chargeLightModelInfo": {"g": 2},
                "atmosphereLightModelInfo": {"brightness": 9}})")
            << QByteArray(R"({"AtmosphereLightModelInfo": {"Brightness": 1, "Speed": 0, "ColorType": 0,
                "R": 0, "G": 0, "B": 0}, "ChargeLightModelInfo": {"Brightness": 0, "Speed": 0, "ColorType": 0,
                "R": 0, "G": 2, "B": 0}})");
        QTest::newRow("dynamic modes, a stray element skipped")
            << QByteArray(R"({"trendLightModelInfo": [{"id": 1, "speed": 12.5}, "x"]})")
            << QByteArray(R"({"trendLightModelInfo": [{"ID": 1, "Brightness": 0, "Speed": 0, "ColorType": 0,
                "R": 0, "G": 0, "B": 0}]})");
        QTest::newRow("custom modes: solid, read colours at their positions, then gradient")
            << QByteArray(R"({"customLight": [
                {"id": 1, "name": "Keys", "type": 1, "brightness": 2, "startR": 5,
                 "solidInfoList": [{"r": 1, "g": 2, "b": 3}, {"r": 4, "g": 5, "b": 6}, {"r": 7, "keyID": 9}]},
                {"id": 2, "name": "Fade", "type": 2, "brightness": 3, "startR": 5, "endB": 6,
                 "solidInfoList": [{"r": 1}]}]})")
            << QByteArray(R"({"customLightModelInfo": [
                {"ID": 1, "Name": "Keys", "Type": 1, "Brightness": 2, "SolidInfoLIst": [
                    {"R": 1, "G": 2, "B": 3, "KeyID": 0}, {"R": 4, "G": 5, "B": 6, "KeyID": 1},
                    {"R": 7, "G": 0, "B": 0, "KeyID": 9}]},
                {"ID": 2, "Name": "Fade", "Type": 2, "Brightness": 3, "StartR": 5, "StartG": 0, "StartB": 0,
                 "EndR": 0, "EndG": 0, "EndB": 6}]})");
        QTest::newRow("preset snapshot")
            << QByteArray(R"({"globalRTConfigID": {"CurrentID": 2, "InfoList": [{"ID": 0, "TTravel": 4,
                "RTSwitch": 1}]}})")
            << QByteArray(R"({"globalRTConfigID": 2, "globalRTInfoList": [{"ID": 0, "KeyInfo": {"TTravel": 4,
                "PSensitivity": 0, "RSensitivity": 0, "RTSwitch": 1, "CRTSwitch": 0, "DeadZone": 0}}]})");
        QTest::newRow("preset snapshot without presets")
            << QByteArray(R"({"globalRTConfigID": {"CurrentID": 2}})")
            << QByteArray(R"({"globalRTConfigID": 2, "globalRTInfoList": []})");
        QTest::newRow("preset snapshot as a number") << QByteArray(R"({"globalRTConfigID": 2})") << QByteArray("{}");
        QTest::newRow("edited presets")
            << QByteArray(R"({"globalRTConfigInfo": [{"ID": 1, "KeyInfo": {"TTravel": 5, "DeadZone": 2}}]})")
            << QByteArray(R"({"globalRTConfigInfo": [{"ID": 1, "KeyInfo": {"TTravel": 5, "PSensitivity": 0,
                "RSensitivity": 0, "RTSwitch": 0, "CRTSwitch": 0, "DeadZone": 2}}]})");
        QTest::newRow("trigger snapshot")
            << QByteArray(R"({"triggerInfoList": [{"TTravel": 3, "ID": 8}]})")
            << QByteArray(R"({"triggerInfoList": [{"TTravel": 3, "PSensitivity": 0, "RSensitivity": 0,
                "RTSwitch": 0, "CRTSwitch": 0, "DeadZone": 0}]})");
        QTest::newRow("per-key lists")
            << QByteArray(R"({"Sensitivity": [{"ID": 4, "PSensitivity": 2}], "DeadZone": [{"ID": 4, "DeadZone": 1}],
                "ContRapidTrigger": [{"ID": 4, "CRTSwitch": 1}], "TriggerTravel": []})")
            << QByteArray(R"({"Sensitivity": [{"ID": 4, "PSensitivity": 2, "RSensitivity": 0}],
                "DeadZone": [{"ID": 4, "DeadZone": 1}], "ContRapidTrigger": [{"ID": 4, "CRTSwitch": 1}],
                "TriggerTravel": []})");
        QTest::newRow("per-key list as a number") << QByteArray(R"({"TriggerTravel": 5})") << QByteArray("{}");
        QTest::newRow("macros: ignore delay as boolean, number or text; stray elements skipped")
            << QByteArray(R"({"macro": [
                {"ID": 1, "Name": "A", "IgnoreDelay": true, "InfoList": [{"Type": 1, "KeyCode": 4}, 7]},
                {"ID": 2, "Name": 5, "IgnoreDelay": 1}, "macro", {"ID": 3, "IgnoreDelay": "yes"}]})")
            << QByteArray(R"({"macro": [
                {"ID": 1, "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": true, "Name": "A",
                 "InfoList": [{"Type": 1, "Action": 0, "KeyCode": 4, "Delay": 0, "X": 0, "Y": 0}]},
                {"ID": 2, "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": true, "Name": "", "InfoList": []},
                {"ID": 3, "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": false, "Name": "", "InfoList": []}]})");
    }

    void writeTaskEntries()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        QVERIFY(QJsonDocument::fromJson(expected).isObject());
        LogCapture quiet(LogCapture::Quiet);
        QVariantMap map;
        KbConfigManager::transferAllFuncToKbValue(map, json(stored));
        QCOMPARE(jsonOf(map), json(expected));
    }

    void refusedMembersAreLogged()
    {
        LogCapture capture(LogCapture::Quiet);
        QVariantMap map;
        KbConfigManager::transferAllFuncToKbValue(map, json(R"({"sleepTime": "30", "sideLightModelInfo": null})"));
        QVERIFY(map.isEmpty());
        const QStringList lines = capture.texts(QtCriticalMsg);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().contains("sleepTime"));
        QVERIFY(lines.last().contains("sideLightModelInfo"));
    }

    void singleMembersRead_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("missing sleep time")
            << QByteArray(R"({"curLightModel": 1})") << "sleepTime" << QByteArray(R"({"SleepTime": 0})");
        QTest::newRow("sleep time as text")
            << QByteArray(R"({"sleepTime": "30"})") << "sleepTime" << QByteArray(R"({"SleepTime": 0})");
        QTest::newRow("auto super core") << QByteArray(R"({"autoSupernucleus": 1})") << "autoSupernucleus"
                                         << QByteArray("{}");
        QTest::newRow("report rate as a number")
            << QByteArray(R"({"returnRate": 4})") << "returnRate"
            << QByteArray(R"({"WirelessReturnRate": 4, "WiredReturnRate": 4, "Wireless8KSwitch": -1})");
        QTest::newRow("report rate as read")
            << QByteArray(R"({"returnRate": {"wirelessReturnRate": 2, "wireless8KSwitch": 1, "wiredReturnRate": 5}})")
            << "returnRate" << QByteArray(R"({"WirelessReturnRate": 2, "Wireless8KSwitch": 1, "WiredReturnRate": 5})");
        QTest::newRow("other lights") << QByteArray(R"({"otherLightSwitch": {"aumosphereLight": 1}})")
                                      << "otherLightSwitch"
                                      << QByteArray(R"({"ChargeLight": 0, "AtmosphereLight": 1, "SideLight": 0})");
        QTest::newRow("missing side light")
            << QByteArray(R"({"sleepTime": 1})") << "sideLightModelInfo"
            << QByteArray(R"({"SideLightModelInfo": {"ID": 0, "Brightness": 0, "Speed": 0, "ColorType": 0,
                "R": 0, "G": 0, "B": 0}})");
        QTest::newRow("custom modes as a page reads them")
            << QByteArray(R"({"customLight": [{"id": 1, "type": 1, "r": 3, "brightness": 2},
                {"id": 2, "type": 3, "name": "Up", "endG": 4}]})")
            << "customLight"
            << QByteArray(R"({"customLightModelInfo": [{"ID": 1, "Name": "", "Type": 1, "R": 3, "G": 0, "B": 0},
                {"ID": 2, "Name": "Up", "Type": 3, "Brightness": 0, "StartR": 0, "StartG": 0, "StartB": 0,
                 "EndR": 0, "EndG": 4, "EndB": 0}]})");
        QTest::newRow("missing travel list")
            << QByteArray(R"({"sleepTime": 1})") << "TriggerTravel" << QByteArray(R"({"TriggerTravel": []})");
        QTest::newRow("preset in use") << QByteArray(R"({"globalRTConfigID": {"CurrentID": 2}})") << "globalRTConfigID"
                                       << QByteArray(R"({"globalRTConfigID": 2, "globalRTInfoList": []})");
        QTest::newRow("trigger snapshot has no reading")
            << QByteArray(R"({"triggerInfoList": []})") << "triggerInfoList" << QByteArray("{}");
        QTest::newRow("unknown member") << QByteArray(R"({"sleepTime": 1})") << "brightness" << QByteArray("{}");
    }

    void singleMembersRead()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        QVariantMap map;
        KbConfigManager::funcToKbValue(key, map, json(stored));
        QCOMPARE(jsonOf(map), json(expected));

        QVariantMap untouched {{"kept", 1}};
        KbConfigManager::funcToKbValue(key, untouched, QJsonObject());
        QCOMPARE(untouched, (QVariantMap {{"kept", 1}}));
    }

    // Colouring keys merges into the mode's key colours; a rename keeps them.
    void keyColoursAccumulate()
    {
        TestAppEnvironment::writeFile(deviceFile(), R"({"customLight": [{"id": 6, "type": 1, "name": "Keys"}]})");
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("customLight", {{"ID", 6}, {"R", 255}, {"KeyInfo", QVariantList {3, 4}}});
        translator.setDeviceContext("customLight", {{"ID", 6}, {"B", 255}, {"KeyInfo", QVariantList {5}}});
        translator.setDeviceContext("customLight", {{"ID", 6}, {"R", 0}, {"G", 9}, {"KeyInfo", QVariantList {4}}});
        translator.setDeviceContext("customLight", {{"ID", 6}, {"Name", "Renamed"}});

        const QVariantList modes = translator.getAllDeviceContext(QString()).value("customLightModelInfo").toList();
        QCOMPARE(modes.size(), 1);
        const QVariantMap mode = modes.first().toMap();
        QCOMPARE(mode.value("Name").toString(), QString("Renamed"));
        QCOMPARE(QJsonArray::fromVariantList(mode.value("SolidInfoLIst").toList()),
                 QJsonDocument::fromJson(R"([{"R": 255, "G": 0, "B": 0, "KeyID": 3}, {"R": 0, "G": 9, "B": 0,
                    "KeyID": 4}, {"R": 0, "G": 0, "B": 255, "KeyID": 5}])")
                     .array());
    }

    // A profile read stores colours by position: colouring one key changes
    // that position, and a key past the table is added.
    void keyColoursOfAReadProfile()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QJsonObject document = json(R"({"customLight": [{"id": 1, "type": 1,
            "solidInfoList": [{"r": 1, "g": 1, "b": 1}, {"r": 2, "g": 2, "b": 2}]}]})");
        translator.KbValueToFunc("customLight", {{"ID", 1}, {"G", 7}, {"KeyInfo", QVariantList {1, 4}}}, document);
        QCOMPARE(document.value("customLight").toArray().first().toObject().value("solidInfoList").toArray(),
                 QJsonDocument::fromJson(R"([{"r": 1, "g": 1, "b": 1}, {"keyID": 1, "r": 0, "g": 7, "b": 0},
                    {"keyID": 4, "r": 0, "g": 7, "b": 0}])")
                     .array());
    }

    void wholeDocuments_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("converted");
        QTest::newRow("settings") << QByteArray(R"({"sleepTime": 5})") << true;
        QTest::newRow("empty object") << QByteArray("{}") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("array") << QByteArray(R"([{"sleepTime": 5}])") << false;
        QTest::newRow("broken") << QByteArray(R"({"sleepTime": )") << false;
    }

    // The current file, or a downloaded profile that leaves it alone.
    void wholeDocuments()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, converted);
        const QVariantMap expected = converted ? QVariantMap {{"SleepTime", 5}} : QVariantMap();
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        TestAppEnvironment::writeFile(deviceFile(), content);
        QCOMPARE(translator.getAllDeviceContext(QString()), expected);

        TestAppEnvironment::writeFile(deviceFile(), R"({"curLightModel": 1})");
        const QString download = env->configLocation() + "/download/profile.json";
        TestAppEnvironment::writeFile(download, content);
        QCOMPARE(translator.getAllDeviceContext(download), expected);
        QCOMPARE(TestAppEnvironment::readFile(deviceFile()), QByteArray(R"({"curLightModel": 1})"));
        QCOMPARE(DeviceConfigEngine::instance().currentFilePath(), deviceFile());
    }

    void deviceContextReadsTheFile()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.deviceContext("sleepTime").isEmpty());
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("sleepTime", {{"sleepTime", 30}});
        TestAppEnvironment::writeFile(deviceFile(), R"({"sleepTime": 12})");
        QCOMPARE(translator.deviceContext("sleepTime"), (QVariantMap {{"SleepTime", 12}}));
        TestAppEnvironment::writeFile(deviceFile(), "[1]");
        QVERIFY(translator.deviceContext("sleepTime").isEmpty());
    }

    // Travel edits of every key of a full keyboard, each saved at once:
    // figures for the cost of rewriting the whole file per setting.
    void perKeyEditsOnAFullDocument()
    {
        constexpr int Keys = 132;
        QJsonArray colours;
        QJsonArray triggers;
        for (int key = 0; key < Keys; ++key) {
            colours.append(QJsonObject {{"r", key}, {"g", 0}, {"b", 255 - key}});
            triggers.append(QJsonObject {{"TTravel", 20},
                                         {"PSensitivity", 3},
                                         {"RSensitivity", 3},
                                         {"RTSwitch", 1},
                                         {"CRTSwitch", 0},
                                         {"DeadZone", 1}});
        }
        QJsonArray modes;
        for (int id = 1; id <= 5; ++id)
            modes.append(
                QJsonObject {{"id", id}, {"name", "Mode"}, {"type", 1}, {"brightness", 4}, {"solidInfoList", colours}});
        const QJsonObject full {{"customLight", modes}, {"triggerInfoList", triggers}, {"sleepTime", 10}};
        TestAppEnvironment::writeFile(deviceFile(), QJsonDocument(full).toJson());
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));

        QElapsedTimer timer;
        timer.start();
        qint64 written = 0;
        for (int key = 0; key < Keys; ++key) {
            translator.setDeviceContext("TriggerTravel", {{"ID", key}, {"TTravel", 40}});
            written += QFileInfo(deviceFile()).size();
        }
        qInfo("%d per-key edits: %lld ms, %lld bytes written", Keys, timer.elapsed(), written);

        const QVariantList travel = translator.getAllDeviceContext(QString()).value("TriggerTravel").toList();
        QCOMPARE(travel.size(), Keys);
        QCOMPARE(travel.last().toMap(), (QVariantMap {{"ID", Keys - 1}, {"TTravel", 40}}));
        QCOMPARE(storedFile(), translator.configuration());
    }
};

TAVIX_TEST_MAIN(TestKbConfigManager)
#include "tst_kbconfigmanager.moc"
