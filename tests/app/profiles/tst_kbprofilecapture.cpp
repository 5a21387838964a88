#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "keyboard/KeyRecordCodec.h"
#include "profiles/KbConfigManager.h"
#include "profiles/KbProfileCapture.h"
#include "shell/DeviceConfigEngine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>

#include <memory>

namespace {

QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// Read results as JSON text; the engine's numbers are ints, these doubles
// convert alike.
QVariantMap results(const QByteArray& text)
{
    QVariantMap map = json(text).toVariantMap();
    map.insert("deviceName", "K1");
    map.insert("chipType", 3);
    map.insert("deviceType", 0);
    return map;
}

QVariantMap keyRow(int keyId, int keyType, const QVariantMap& keyInfo)
{
    return {{"ID", 0}, {"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

QVariantMap layer(const QVariantList& rows)
{
    return {{"code", "1"}, {"msg", "ok"}, {"DataList", rows}};
}

// The device's tables, as the keyboards have them.
const CodeTable Modifiers {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
const CodeTable MouseButtons {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};

} // namespace

// The keyboard profile capture: a whole-profile read into the document of an
// upload file, and that file back into the write-task map.
class TestKbProfileCapture : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;

    QString uploadFile(const QString& name) const
    {
        return env->configLocation() + "/temp/K1/" + name + "_upload.json";
    }

    // Captured through the translator's slot, read back from the file.
    QVariantMap roundTrip(const QVariantMap& read)
    {
        KbConfigManager translator("K1", 3, nullptr);
        translator.onDeviceData(read, "Round");
        return translator.getAllDeviceContext(uploadFile("Round"));
    }

private slots:
    void init() { env = std::make_unique<TestAppEnvironment>(); }
    void cleanup() { env.reset(); }

    // One group per layer with rows, in name order; the file under the
    // profile's name, or the device's.
    void layersReachTheUploadFile()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        const QVariantMap read {
            {"deviceName", "K1"},
            {"chipType", 3},
            {"key",
             QVariantMap {{"Win Default", layer({keyRow(1, 2, {{"KeyCode", 0xE2}})})},
                          {"Win Fn", layer({keyRow(1, 0, {{"KeyCode", 0}}), keyRow(2, 3, {{"KeyCode", 0x81}})})},
                          {"Mac Fn", layer({})}}}};
        translator.onDeviceData(read, "Cloud 1");
        QCOMPARE(saved.count(), 1);
        QCOMPARE(DeviceConfigEngine::instance().getCloudDriverConfigPath(), uploadFile("Cloud 1"));
        const QJsonObject document = json(TestAppEnvironment::readFile(uploadFile("Cloud 1")));
        QCOMPARE(document, json(R"({"deviceName": "K1", "chipType": 3, "key": [
            {"Win Default": [{"KeyID": 1, "KeyType": 2, "KeyInfo": {"KeyCode": 226}}]},
            {"Win Fn": [{"KeyID": 1, "KeyType": 0}, {"KeyID": 2, "KeyType": 3, "KeyInfo": {"KeyCode": 129}}]}]})"));

        translator.onDeviceData(read, QString());
        QCOMPARE(saved.count(), 2);
        QCOMPARE(json(TestAppEnvironment::readFile(uploadFile("K1"))), document);
    }

    // A name that leaves the upload folder, or a disk that refuses the
    // write, saves nothing and announces nothing.
    void failedSavesAnnounceNothing()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        const QVariantMap read = results(R"({"sleepTime": {"DataMap": {"SleepTime": 5}}})");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Create Device Temp Config Error"));
        translator.onDeviceData(read, "../x");
        translator.onDeviceData(read, "Cloud");
        QCOMPARE(saved.count(), 1);
        {
            FileSizeLimit limit(8);
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deviceConfig is not created"));
            translator.onDeviceData(results("{}"), "Cloud");
        }
        QCOMPARE(saved.count(), 1);
        QCOMPARE(json(TestAppEnvironment::readFile(uploadFile("Cloud"))).value("sleepTime").toInt(), 5);
        QCOMPARE(TestAppEnvironment::filesBelow(env->configLocation() + "/temp"), QStringList {"K1/Cloud_upload.json"});
    }

    void capturedMembers_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("nothing read") << QByteArray("{}") << QByteArray("{}");
        QTest::newRow("versions, a blank one left out")
            << QByteArray(R"({"CurFWVersion": {"DataMap": {"Version": " 1.2 "}},
                "CurDongleVersion": {"DataMap": {"Version": "  "}}})")
            << QByteArray(R"({"fwVersion": " 1.2 "})");
        QTest::newRow("sleep time not available")
            << QByteArray(R"({"sleepTime": {"DataMap": {"SleepTime": -1}}})") << QByteArray("{}");
        QTest::newRow("sleep time 0") << QByteArray(R"({"sleepTime": {"DataMap": {"SleepTime": 0}}})")
                                      << QByteArray(R"({"sleepTime": 0})");
        QTest::newRow("report rate without the 8K switch")
            << QByteArray(R"({"returnRate": {"DataMap": {"WirelessReturnRate": 3, "WiredReturnRate": 3}}})")
            << QByteArray("{}");
        QTest::newRow("settings and their groups")
            << QByteArray(R"({"performanceMode": {"DataMap": {"ModeID": 2, "AutoSupernucleus": true}},
                "returnRate": {"DataMap": {"WirelessReturnRate": 3, "Wireless8KSwitch": 0, "WiredReturnRate": 4}},
                "curLightModel": {"DataMap": {"ModelID": 5}}, "backLightSwitch": {"DataMap": {"State": 1}},
                "otherLightSwitch": {"DataMap": {"ChargeLight": 0, "AtmosphereLight": 1, "SideLight": 1}},
                "CurSideLightModel": {"DataMap": {"ModelID": 2}}})")
            << QByteArray(R"({"performanceMode": {"modelID": 2, "autoSupernucleus": 1},
                "returnRate": {"wirelessReturnRate": 3, "wireless8KSwitch": 0, "wiredReturnRate": 4},
                "curLightModel": 5, "backLightSwitch": 1,
                "otherLightSwitch": {"chargeLight": 0, "aumosphereLight": 1, "sideLight": 1},
                "curSideLightModel": 2})");
        QTest::newRow("a group with one member missing")
            << QByteArray(R"({"otherLightSwitch": {"DataMap": {"ChargeLight": 0, "SideLight": 1}},
                "performanceMode": {"DataMap": {"ModeID": 2}}})")
            << QByteArray("{}");
        QTest::newRow("light records, missing fields as 0")
            << QByteArray(R"({"trendLightModelInfo": {"DataList": [{"ID": 1, "Speed": 2, "R": 9}, {"ID": 2}]},
                "chargeLightModelInfo": {"DataMap": {"Brightness": 3}},
                "atmosphereLightModelInfo": {"DataMap": {"ColorType": 1}},
                "sideLightModelInfo": {"DataList": []}})")
            << QByteArray(R"({"trendLightModelInfo": [
                {"id": 1, "brightness": 0, "speed": 2, "colorType": 0, "r": 9, "g": 0, "b": 0},
                {"id": 2, "brightness": 0, "speed": 0, "colorType": 0, "r": 0, "g": 0, "b": 0}],
                "chargeLightModelInfo": {"brightness": 3, "speed": 0, "colorType": 0, "r": 0, "g": 0, "b": 0},
                "atmoSphereLightModelInfo": {"brightness": 0, "speed": 0, "colorType": 1, "r": 0, "g": 0, "b": 0}})");
        QTest::newRow("custom lights: key colours at their key numbers, gradients")
            << QByteArray(R"({"customLight": {"DataList": [
                {"ID": 1, "Type": 1, "Name": "Keys", "Brightness": 2, "DataList": [{"R": 1, "G": 2, "B": 3}, {"R": 4}]},
                {"ID": 2, "Type": 1, "Name": "Blank"},
                {"ID": 3, "Type": 2, "Name": "Fade", "Brightness": 3, "StartR": 5, "EndB": 6}]}})")
            << QByteArray(R"({"customLight": [
                {"id": 1, "type": 1, "name": "Keys", "brightness": 2, "solidInfoList": [
                    {"r": 1, "g": 2, "b": 3, "keyID": 0}, {"r": 4, "g": 0, "b": 0, "keyID": 1}]},
                {"id": 2, "type": 1, "name": "Blank", "brightness": 0, "solidInfoList": []},
                {"id": 3, "type": 2, "name": "Fade", "brightness": 3, "startR": 5, "startG": 0, "startB": 0,
                 "endR": 0, "endG": 0, "endB": 6}]})");
        QTest::newRow("key entries by kind") << QByteArray(R"({"key": {"Win Default": {"DataList": [
                {"KeyID": 1, "KeyType": 5, "KeyInfo": {"MouseKeyList": [241], "SKeyType": 1, "ClickCount": 3,
                    "PressTime": 20, "RelaseTime": 30}},
                {"KeyID": 2, "KeyType": 5, "KeyInfo": {"MouseKeyList": [241], "SKeyType": 0}},
                {"KeyID": 3, "KeyType": 5, "KeyInfo": {"SKeyType": 2}},
                {"KeyID": 4, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 0}},
                {"KeyID": 5, "KeyType": 9, "KeyInfo": {"KeyCode": 39}},
                {"KeyID": 6, "KeyType": 11, "KeyInfo": {"TimeInterval": 9, "SingleClick": {"SKeyType": 7},
                    "LongPress": {"SKeyType": 0, "KeyCode": 4}}},
                {"KeyID": 7, "KeyType": 12, "KeyInfo": {"PressOne": 1}},
                {"KeyID": 8, "KeyType": 15, "KeyInfo": {"sKeyCode": 1}},
                {"KeyID": 9, "KeyType": -1},
                {"KeyID": 10, "KeyType": 8, "KeyInfo": {"SKeyType": 2, "MacroID": 3, "CycleNumber": 65534}}]}}})")
                                             << QByteArray(R"({"key": [{"Win Default": [
                {"KeyID": 1, "KeyType": 5, "KeyInfo": {"MouseKeyList": [241], "SKeyType": 1, "ClickCount": 3,
                    "PressTime": 20, "RelaseTime": 30}},
                {"KeyID": 2, "KeyType": 5, "KeyInfo": {"MouseKeyList": [241], "SKeyType": 0}},
                {"KeyID": 3, "KeyType": 5, "KeyInfo": {"MouseKeyList": [], "SKeyType": 2}},
                {"KeyID": 4, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 0}},
                {"KeyID": 5, "KeyType": 9, "KeyInfo": {"KeyCode": 39}},
                {"KeyID": 6, "KeyType": 11, "KeyInfo": {"TimeInterval": 9, "SingleClick": {"SKeyType": 7},
                    "LongPress": {"SKeyType": 0, "KeyCode": 4}}},
                {"KeyID": 7, "KeyType": 12, "KeyInfo": {"PressOne": 1, "PressTwo": 0, "ReleaseOne": 0,
                    "ReleaseTwo": 0, "KeyList": []}},
                {"KeyID": 8, "KeyType": 15},
                {"KeyID": 9, "KeyType": -1},
                {"KeyID": 10, "KeyType": 8, "KeyInfo": {"SKeyType": 2, "MacroID": 3, "CycleNumber": 65534}}]}]})");
        QTest::newRow("layers without rows")
            << QByteArray(R"({"key": {"Win Default": {"DataList": []}, "Win Fn": {"code": "1"}}})")
            << QByteArray(R"({"key": []})");
        QTest::newRow("presets numbered by their place")
            << QByteArray(R"({"globalRTConfigID": {"DataMap": {"ID": 2, "InfoList": [
                {"TTravel": 5, "RTSwitch": true, "ID": 9}, {}, 3]}}})")
            << QByteArray(R"({"globalRTConfigID": {"CurrentID": 2, "InfoList": [
                {"ID": 0, "TTravel": 5, "PSensitivity": 0, "RSensitivity": 0, "RTSwitch": 1, "CRTSwitch": 0,
                 "DeadZone": 0},
                {"ID": 1, "TTravel": 0, "PSensitivity": 0, "RSensitivity": 0, "RTSwitch": 0, "CRTSwitch": 0,
                 "DeadZone": 0},
                {"ID": 2, "TTravel": 0, "PSensitivity": 0, "RSensitivity": 0, "RTSwitch": 0, "CRTSwitch": 0,
                 "DeadZone": 0}]}})");
        QTest::newRow("presets without a list")
            << QByteArray(R"({"globalRTConfigID": {"DataMap": {"ID": 2}}})")
            << QByteArray(R"({"globalRTConfigID": {"CurrentID": 2, "InfoList": []}})");
        QTest::newRow("trigger records, switches as numbers")
            << QByteArray(R"({"triggerInfoList": {"DataList": [{"TTravel": 3, "CRTSwitch": true}]}})")
            << QByteArray(R"({"triggerInfoList": [{"TTravel": 3, "PSensitivity": 0, "RSensitivity": 0,
                "RTSwitch": 0, "CRTSwitch": 1, "DeadZone": 0}]})");
        QTest::newRow("macros, every event field") << QByteArray(R"({"macro": {"DataList": [
                {"ID": 1, "Name": "Burst", "PlayType": 1, "CycleNumber": 5, "IgnoreDelay": true,
                 "InfoList": [{"Type": 1, "KeyCode": 4, "Action": 1}, {"Type": 2, "Delay": 30}]},
                {"ID": 2, "IgnoreDelay": false}]}})")
                                                   << QByteArray(R"({"macro": [
                {"ID": 1, "Name": "Burst", "PlayType": 1, "CycleNumber": 5, "IgnoreDelay": true, "InfoList": [
                    {"Type": 1, "Action": 1, "KeyCode": 4, "Delay": 0, "X": 0, "Y": 0},
                    {"Type": 2, "Action": 0, "KeyCode": 0, "Delay": 30, "X": 0, "Y": 0}]},
                {"ID": 2, "Name": "", "PlayType": 0, "CycleNumber": 0, "IgnoreDelay": false, "InfoList": []}]})");
        QTest::newRow("empty lists") << QByteArray(R"({"macro": {"DataList": []}, "customLight": {"DataList": []},
                "triggerInfoList": {"code": "1"}, "globalRTConfigID": {"DataMap": {}}})")
                                     << QByteArray("{}");
    }

    void capturedMembers()
    {
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, expected);
        QVERIFY(QJsonDocument::fromJson(read).isObject());
        QJsonObject wanted = json(expected);
        QVERIFY(QJsonDocument::fromJson(expected).isObject());
        wanted.insert("deviceName", "K1");
        wanted.insert("chipType", 3);
        LogCapture quiet(LogCapture::Quiet);
        KbConfigManager translator("K1", 3, nullptr);
        QCOMPARE(KbProfileCapture(translator, results(read)).document(), wanted);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("key combination") << QByteArray(
            R"({"key": {"Win Fn": {"DataList": [{"ID": 0, "KeyID": 4, "KeyType": 1,
                "KeyInfo": {"KeyCodeList": [4, 5], "ModifyKeyList": [224], "SKeyType": 1}}]}}})")
                                         << QByteArray(R"({"key": [{"Win Fn": [{"KeyID": 4, "KeyType": 1,
                "KeyInfo": {"KeyCodeList": [4, 5], "ModifyKeyList": [224], "SKeyType": 1}}]}]})");
        QTest::newRow("MT with a combination click")
            << QByteArray(R"({"key": {"Win Fn": {"DataList": [{"ID": 0, "KeyID": 4, "KeyType": 10,
                "KeyInfo": {"TimeInterval": 200, "SingleClick": {"SKeyType": 1, "KeyCode": 4, "ModifyKeyList": [224]},
                    "LongPress": {"SKeyType": 2, "KeyCode": 226}}}]}}})")
            << QByteArray(R"({"key": [{"Win Fn": [{"KeyID": 4, "KeyType": 10,
                "KeyInfo": {"TimeInterval": 200, "SingleClick": {"SKeyType": 1, "KeyCode": 4, "ModifyKeyList": [224]},
                    "LongPress": {"SKeyType": 2, "KeyCode": 226}}}]}]})");
        QTest::newRow("repeated clicks of a button")
            << QByteArray(R"({"key": {"Win Fn": {"DataList": [{"ID": 0, "KeyID": 4, "KeyType": 5,
                "KeyInfo": {"MouseKeyList": [240], "SKeyType": 1, "ClickCount": 3, "PressTime": 20,
                    "RelaseTime": 30}}]}}})")
            << QByteArray(R"({"key": [{"Win Fn": [{"KeyID": 4, "KeyType": 5,
                "KeyInfo": {"MouseKeyList": [240], "SKeyType": 1, "ClickCount": 3, "PressTime": 20,
                    "RelaseTime": 30}}]}]})");
        QByteArray slotRecords;
        for (int slot = 0; slot < 4; ++slot)
            slotRecords += QByteArray(slot ? "," : "") + R"({"KeyID": )" + QByteArray::number(slot) + R"(, "KeyCode": )"
                + QByteArray::number(4 + slot)
                + R"(, "PositionOnePress": 1, "PositionOneRelease": 0, "PositionTwoPress": 0,
                    "PositionTwoRelease": 1, "PositionThreePress": 0, "PositionThreeRelease": 0,
                    "PositionFourPress": 0, "PositionFourRelease": 1})";
        const QByteArray dks =
            R"({"PressOne": 10, "PressTwo": 20, "ReleaseOne": 30, "ReleaseTwo": 40, "KeyList": [)" + slotRecords + "]}";
        QTest::newRow("DKS with four slots")
            << QByteArray(R"({"key": {"Win Fn": {"DataList": [{"ID": 0, "KeyID": 4, "KeyType": 12, "KeyInfo": )" + dks
                          + "}]}}}")
            << QByteArray(R"({"key": [{"Win Fn": [{"KeyID": 4, "KeyType": 12, "KeyInfo": )" + dks + "}]}]}");
        QTest::newRow("macro ignoring delays")
            << QByteArray(R"({"macro": {"DataList": [{"ID": 1, "Name": "Burst", "PlayType": 1, "CycleNumber": 3,
                "IgnoreDelay": true, "InfoList": [{"Type": 1, "KeyCode": 4, "Action": 1}]}]}})")
            << QByteArray(R"({"macro": [{"ID": 1, "Name": "Burst", "PlayType": 1, "CycleNumber": 3,
                "IgnoreDelay": true, "InfoList": [{"Type": 1, "Action": 1, "KeyCode": 4, "Delay": 0, "X": 0,
                "Y": 0}]}]})");
        QTest::newRow("key colours with their key numbers")
            << QByteArray(R"({"customLight": {"DataList": [{"ID": 1, "Type": 1, "Name": "Keys", "Brightness": 2,
                "DataList": [{"R": 1, "G": 2, "B": 3}, {"R": 4, "G": 5, "B": 6}]}]}})")
            << QByteArray(R"({"customLightModelInfo": [{"ID": 1, "Name": "Keys", "Type": 1, "Brightness": 2,
                "SolidInfoLIst": [{"R": 1, "G": 2, "B": 3, "KeyID": 0}, {"R": 4, "G": 5, "B": 6, "KeyID": 1}]}]})");
        QTest::newRow("settings")
            << QByteArray(R"({"sleepTime": {"DataMap": {"SleepTime": 0}},
                "returnRate": {"DataMap": {"WirelessReturnRate": 3, "Wireless8KSwitch": 1, "WiredReturnRate": 4}},
                "performanceMode": {"DataMap": {"ModeID": 2, "AutoSupernucleus": 1}},
                "globalRTConfigID": {"DataMap": {"ID": 1, "InfoList": [{"TTravel": 5}]}}})")
            << QByteArray(R"({"SleepTime": 0, "WirelessReturnRate": 3, "Wireless8KSwitch": 1, "WiredReturnRate": 4,
                "PerformanceModelID": 2, "globalRTConfigID": 1, "globalRTInfoList": [{"ID": 0, "KeyInfo": {
                "TTravel": 5, "PSensitivity": 0, "RSensitivity": 0, "RTSwitch": 0, "CRTSwitch": 0, "DeadZone": 0}}]})");
    }

    // What the device reported comes back as the write tasks take it.
    void roundTrip()
    {
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, expected);
        QVERIFY(QJsonDocument::fromJson(read).isObject());
        QVERIFY(QJsonDocument::fromJson(expected).isObject());
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(QJsonObject::fromVariantMap(roundTrip(results(read))), json(expected));
    }

    void keyRecordsSurvive_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("0 no function") << QByteArray("00");
        QTest::newRow("1 single key") << QByteArray("01010004");
        QTest::newRow("1 combination") << QByteArray("0102010405");
        QTest::newRow("2 media") << QByteArray("02e200");
        QTest::newRow("3 power") << QByteArray("0382");
        QTest::newRow("4 mouse") << QByteArray("0402 00050a 0203");
        QTest::newRow("5 repeated clicks") << QByteArray("050103 1400 1e00");
        QTest::newRow("5 held") << QByteArray("050100 ffff");
        QTest::newRow("6 vertical scroll") << QByteArray("060103c800");
        QTest::newRow("7 horizontal scroll") << QByteArray("0702022c01");
        QTest::newRow("8 macro") << QByteArray("08030002");
        QTest::newRow("8 macro toggled") << QByteArray("08feff05");
        QTest::newRow("9 profile switch") << QByteArray("092402");
        QTest::newRow("10 MT") << QByteArray("0ac800 010104 02e200");
        QTest::newRow("11 TGL") << QByteArray("0b2c01 000500 038100");
        QTest::newRow("12 DKS") << QByteArray("0c 64800c 324006 030c30c0 04050607");
        QTest::newRow("13 RS") << QByteArray("0d01 0007 01 0400 6400");
        QTest::newRow("14 SOCD") << QByteArray("0e020100 0007 01 0400 01 6400");
    }

    // Each kind of key record, read from a keyboard, captured and converted
    // back, encodes into the record it was.
    void keyRecordsSurvive()
    {
        QFETCH(QByteArray, record);
        const QByteArray bytes = QByteArray::fromHex(record).leftJustified(KeyRecordCodec::RecordSize, '\0');
        const KeyRecordCodec codec(Modifiers, MouseButtons);
        const int keyType = quint8(bytes.at(0));
        const auto payload = reinterpret_cast<const unsigned char*>(bytes.constData()) + 1;
        const QVariantMap read {
            {"key", QVariantMap {{"Win Fn", layer({keyRow(7, keyType, codec.decode(keyType, payload))})}}}};

        const QVariantList layers = roundTrip(read).value("key").toList();
        QCOMPARE(layers.size(), 1);
        const QVariantMap entry = layers.first().toMap().value("Win Fn").toList().value(0).toMap();
        QCOMPARE(entry.value("KeyID").toInt(), 7);
        QCOMPARE(entry.value("KeyType").toInt(), keyType);
        const std::optional<QByteArray> encoded = codec.encode(keyType, entry.value("KeyInfo").toMap());
        QVERIFY(encoded);
        QCOMPARE(encoded->toHex(), bytes.toHex());
    }

    // A full profile: four layers of 128 keys and 50 macros of 64 events.
    // Figures for the capture's time and the upload file's size.
    void fullProfileCapture()
    {
        constexpr int Keys = 128;
        constexpr int Macros = 50;
        constexpr int Events = 64;
        QVariantMap layers;
        for (const char* name : {"Win Default", "Win Fn", "Mac Default", "Mac Fn"}) {
            QVariantList rows;
            for (int key = 0; key < Keys; ++key)
                rows.append(
                    keyRow(key, 10,
                           {{"TimeInterval", 200},
                            {"SingleClick",
                             QVariantMap {{"SKeyType", 1}, {"KeyCode", 4}, {"ModifyKeyList", QVariantList {0xE0}}}},
                            {"LongPress", QVariantMap {{"SKeyType", 2}, {"KeyCode", 0xE2}}}}));
            layers.insert(name, layer(rows));
        }
        QVariantList macros;
        for (int id = 0; id < Macros; ++id) {
            QVariantList events;
            for (int event = 0; event < Events; ++event)
                events.append(QVariantMap {{"Type", 1}, {"KeyCode", 4 + event % 20}, {"Action", event % 2}});
            macros.append(QVariantMap {{"ID", id},
                                       {"Name", QString("Macro %1").arg(id)},
                                       {"PlayType", 1},
                                       {"CycleNumber", 1},
                                       {"IgnoreDelay", false},
                                       {"InfoList", events}});
        }
        const QVariantMap read {{"deviceName", "K1"},
                                {"chipType", 3},
                                {"key", layers},
                                {"macro", QVariantMap {{"code", "1"}, {"DataList", macros}}}};
        KbConfigManager translator("K1", 3, nullptr);
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        QElapsedTimer timer;
        qint64 elapsed = 0;
        {
            LogCapture quiet(LogCapture::Quiet);
            timer.start();
            translator.onDeviceData(read, "Full");
            elapsed = timer.elapsed();
        }
        QCOMPARE(saved.count(), 1);
        qInfo("capture of 4 x %d keys and %d macros: %lld ms, %lld bytes", Keys, Macros, elapsed,
              QFileInfo(uploadFile("Full")).size());

        LogCapture quiet(LogCapture::Quiet);
        const QVariantMap map = translator.getAllDeviceContext(uploadFile("Full"));
        QCOMPARE(map.value("key").toList().size(), 4);
        QCOMPARE(map.value("macro").toList().size(), Macros);
    }
};

TAVIX_TEST_MAIN(TestKbProfileCapture)
#include "tst_kbprofilecapture.moc"
