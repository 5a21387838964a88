#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "profiles/KbConfigManager.h"

#include <QJsonArray>

#include <memory>

namespace {

QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

QJsonArray jsonArray(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).array();
}

QJsonObject jsonOf(const QVariantMap& map)
{
    return QJsonObject::fromVariantMap(map);
}

} // namespace

// The "key" member of the keyboard configuration: what the remap page's
// settings store, and what the readers make of flat entries and layer groups.
class TestKbKeyEntries : public QObject
{
    Q_OBJECT

private slots:
    void storedEntries_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariantMap>("setting");
        QTest::addColumn<QByteArray>("expected");

        const QVariantMap combination {{"KeyID", 5},
                                       {"KeyType", 1},
                                       {"LayoutID", 0},
                                       {"ID", 9},
                                       {"KeyInfo",
                                        QVariantMap {{"KeyCodeList", QVariantList {4, 5}},
                                                     {"ModifyKeyList", QVariantList {0xE0}},
                                                     {"SKeyType", 1},
                                                     {"KeyCode", 3}}}};
        QTest::newRow("new key, combination flag as SkeyType")
            << QByteArray("{}") << combination << QByteArray(R"([{"KeyID": 5, "KeyType": 1, "LayoutID": 0,
                "KeyInfo": {"KeyCodeList": [4, 5], "ModifyKeyList": [224], "SkeyType": 1}}])");
        QTest::newRow("the same key on another layer is another entry")
            << QByteArray(R"({"key": [{"KeyID": 5, "KeyType": 2, "LayoutID": 1, "KeyInfo": {"KeyCode": 226}}]})")
            << combination << QByteArray(R"([{"KeyID": 5, "KeyType": 2, "LayoutID": 1, "KeyInfo": {"KeyCode": 226}},
                {"KeyID": 5, "KeyType": 1, "LayoutID": 0,
                 "KeyInfo": {"KeyCodeList": [4, 5], "ModifyKeyList": [224], "SkeyType": 1}}])");
        QTest::newRow("an entry without a layer is layer 0, replaced in place with the new kind's members")
            << QByteArray(R"({"key": [{"KeyID": 1}, {"KeyID": 5, "KeyType": 2, "KeyInfo": {"KeyCode": 226}}, 3]})")
            << combination << QByteArray(R"([{"KeyID": 1}, {"KeyID": 5, "KeyType": 1, "LayoutID": 0,
                "KeyInfo": {"KeyCodeList": [4, 5], "ModifyKeyList": [224], "SkeyType": 1}}, 3])");
        QTest::newRow("layer groups, other elements and entries without a key are never matched")
            << QByteArray(R"({"key": [{"Win Default": [{"KeyID": 0, "KeyType": 1}]}, 0, "x", {}]})")
            << QVariantMap {{"KeyID", 0}, {"KeyType", 3}, {"KeyInfo", QVariantMap {{"KeyCode", 0x81}}}}
            << QByteArray(R"([{"Win Default": [{"KeyID": 0, "KeyType": 1}]}, 0, "x", {},
                {"KeyID": 0, "KeyType": 3, "LayoutID": 0, "KeyInfo": {"KeyCode": 129}}])");
        QTest::newRow("no function keeps the stored parameters")
            << QByteArray(R"({"key": [{"KeyID": 2, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 226}}]})")
            << QVariantMap {{"KeyID", 2}, {"KeyType", 0}, {"KeyInfo", QVariantMap {{"KeyCode", 7}}}}
            << QByteArray(R"([{"KeyID": 2, "KeyType": 0, "LayoutID": 0, "KeyInfo": {"KeyCode": 226}}])");
        QTest::newRow("clicks without a count")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 3},
                            {"KeyType", 5},
                            {"KeyInfo",
                             QVariantMap {{"MouseKeyList", QVariantList {0xF0}}, {"SKeyType", 0}, {"PressTime", 9}}}}
            << QByteArray(R"([{"KeyID": 3, "KeyType": 5, "LayoutID": 0,
                "KeyInfo": {"MouseKeyList": [240], "SKeyType": 0}}])");
        QTest::newRow("clicks without buttons")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 3}, {"KeyType", 5}, {"KeyInfo", QVariantMap {{"ClickCount", 3}}}}
            << QByteArray(R"([{"KeyID": 3, "KeyType": 5, "LayoutID": 0,
                "KeyInfo": {"MouseKeyList": [], "SKeyType": 0}}])");
        QTest::newRow("repeated clicks")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 3},
                            {"KeyType", 5},
                            {"KeyInfo",
                             QVariantMap {{"MouseKeyList", QVariantList {0xF0}},
                                          {"SKeyType", 1},
                                          {"ClickCount", 3},
                                          {"PressTime", 20}}}}
            << QByteArray(R"([{"KeyID": 3, "KeyType": 5, "LayoutID": 0, "KeyInfo": {"MouseKeyList": [240],
                "SKeyType": 1, "ClickCount": 3, "PressTime": 20, "RelaseTime": 0}}])");
        QTest::newRow("keyboard function without its argument")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 8}, {"KeyType", 9}, {"KeyInfo", QVariantMap {{"KeyCode", 39}}}}
            << QByteArray(R"([{"KeyID": 8, "KeyType": 9, "LayoutID": 0, "KeyInfo": {"KeyCode": 39}}])");
        QTest::newRow("profile switch with its profile")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 8}, {"KeyType", 9}, {"KeyInfo", QVariantMap {{"KeyCode", 36}, {"Index", 0}}}}
            << QByteArray(R"([{"KeyID": 8, "KeyType": 9, "LayoutID": 0, "KeyInfo": {"KeyCode": 36, "Index": 0}}])");
        QTest::newRow("MT actions by sub-type")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 4},
                            {"KeyType", 10},
                            {"KeyInfo",
                             QVariantMap {{"TimeInterval", 200},
                                          {"SingleClick", QVariantMap {{"SKeyType", 1}, {"KeyCode", 4}}},
                                          {"LongPress",
                                           QVariantMap {{"SKeyType", 0},
                                                        {"KeyCode", 5},
                                                        {"ModifyKeyList", QVariantList {0xE1}}}}}}}
            << QByteArray(R"([{"KeyID": 4, "KeyType": 10, "LayoutID": 0, "KeyInfo": {"TimeInterval": 200,
                "SingleClick": {"SKeyType": 1, "ModifyKeyList": [], "KeyCode": 4},
                "LongPress": {"SKeyType": 0, "KeyCode": 5}}}])");
        QTest::newRow("TGL with an empty setting, and an action without a code")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 4},
                            {"KeyType", 11},
                            {"KeyInfo", QVariantMap {{"LongPress", QVariantMap {{"SKeyType", -1}, {"KeyCode", 5}}}}}}
            << QByteArray(R"([{"KeyID": 4, "KeyType": 11, "LayoutID": 0, "KeyInfo": {"TimeInterval": 0,
                "SingleClick": {"SKeyType": 0, "KeyCode": 0}, "LongPress": {"SKeyType": -1}}}])");
        QTest::newRow("DKS slots stored as given, a stray one as zeros")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 6},
                            {"KeyType", 12},
                            {"KeyInfo",
                             QVariantMap {{"PressOne", 10},
                                          {"KeyList", QVariantList {QVariantMap {{"KeyID", 7}, {"KeyCode", 4}}, 3}}}}}
            << QByteArray(R"([{"KeyID": 6, "KeyType": 12, "LayoutID": 0, "KeyInfo": {"PressOne": 10, "PressTwo": 0,
                "ReleaseOne": 0, "ReleaseTwo": 0, "KeyList": [
                {"KeyID": 7, "KeyCode": 4, "PositionOnePress": 0, "PositionOneRelease": 0, "PositionTwoPress": 0,
                 "PositionTwoRelease": 0, "PositionThreePress": 0, "PositionThreeRelease": 0,
                 "PositionFourPress": 0, "PositionFourRelease": 0},
                {"KeyID": 0, "KeyCode": 0, "PositionOnePress": 0, "PositionOneRelease": 0, "PositionTwoPress": 0,
                 "PositionTwoRelease": 0, "PositionThreePress": 0, "PositionThreeRelease": 0,
                 "PositionFourPress": 0, "PositionFourRelease": 0}]}}])");
        QTest::newRow("RS keeps its own key type")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 6},
                            {"KeyType", 13},
                            {"KeyInfo", QVariantMap {{"KeyType", 1}, {"CorrelationKeyID", 7}, {"ModeType", 2}}}}
            << QByteArray(R"([{"KeyID": 6, "KeyType": 13, "LayoutID": 0, "KeyInfo": {"RapidTrigger": 0,
                "CorrelationKeyID": 7, "KeyType": 1, "KeyCode": 0, "TriggerValue": 0}}])");
        QTest::newRow("a kind outside the table stores no parameters")
            << QByteArray("{}")
            << QVariantMap {{"KeyID", 6}, {"KeyType", 15}, {"KeyInfo", QVariantMap {{"KeyCode", 1}}}}
            << QByteArray(R"([{"KeyID": 6, "KeyType": 15, "LayoutID": 0}])");
    }

    void storedEntries()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QVariantMap, setting);
        QFETCH(QByteArray, expected);
        QVERIFY(QJsonDocument::fromJson(expected).isArray());
        KbConfigManager translator("K1", 3, nullptr);
        QJsonObject document = json(stored);
        translator.KbValueToFunc("key", setting, document);
        QCOMPARE(document.value("key").toArray(), jsonArray(expected));
    }

    void writeTaskEntries_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("combination flag as stored, and as older files hold it")
            << QByteArray(R"([{"KeyID": 1, "KeyType": 1, "LayoutID": 2, "KeyInfo": {"KeyCodeList": [4],
                    "ModifyKeyList": [224], "SkeyType": 1}},
                {"KeyID": 2, "KeyType": 1, "KeyInfo": {"KeyCodeList": [5], "SKeyType": 1}}])")
            << QByteArray(R"([{"KeyID": 1, "KeyType": 1, "LayoutID": 2, "KeyInfo": {"KeyCodeList": [4],
                    "ModifyKeyList": [224], "SKeyType": 1}},
                {"KeyID": 2, "KeyType": 1, "LayoutID": 0, "KeyInfo": {"KeyCodeList": [5], "ModifyKeyList": [],
                    "SKeyType": 1}}])");
        QTest::newRow("layer group with two layers; stray elements and entries skipped")
            << QByteArray(R"([{"Win Fn": [{"KeyID": 3, "KeyType": 2, "KeyInfo": {"KeyCode": 226}}, 4, {"KeyType": 1}],
                  "Xbox": "none"}, 7, "x", {}, {"Other": 1}])")
            << QByteArray(R"([{"Win Fn": [{"KeyID": 3, "KeyType": 2, "KeyInfo": {"KeyCode": 226}}],
                "Xbox": []}])");
        QTest::newRow("every member of a kind, 0 when missing; none for other kinds")
            << QByteArray(R"([{"KeyID": 1, "KeyType": 5, "KeyInfo": {"MouseKeyList": [240], "SKeyType": 0}},
                {"KeyID": 2, "KeyType": 9, "KeyInfo": {"KeyCode": 39}},
                {"KeyID": 3, "KeyType": 0, "KeyInfo": {"KeyCode": 7}},
                {"KeyID": 4, "KeyType": 15, "KeyInfo": {"KeyCode": 7}},
                {"KeyID": 5, "KeyType": 14, "KeyInfo": {"TriggerValue": 1.5, "KeyCode": "4"}}])")
            << QByteArray(R"([{"KeyID": 1, "KeyType": 5, "LayoutID": 0, "KeyInfo": {"MouseKeyList": [240],
                    "SKeyType": 0, "ClickCount": 0, "PressTime": 0, "RelaseTime": 0}},
                {"KeyID": 2, "KeyType": 9, "LayoutID": 0, "KeyInfo": {"KeyCode": 39, "Index": 0}},
                {"KeyID": 3, "KeyType": 0, "LayoutID": 0, "KeyInfo": {}},
                {"KeyID": 4, "KeyType": 15, "LayoutID": 0, "KeyInfo": {}},
                {"KeyID": 5, "KeyType": 14, "LayoutID": 0, "KeyInfo": {"ModeType": 0, "RapidTrigger": 0,
                    "BottomTogetherTrigger": 0, "CorrelationKeyID": 0, "KeyType": 0, "KeyCode": 0,
                    "PriorityTrigger": 0, "TriggerValue": 0}}])");
        QTest::newRow("MT actions: modifiers for combinations only, a code whatever the sub-type")
            << QByteArray(R"([{"KeyID": 1, "KeyType": 10, "KeyInfo": {"TimeInterval": 300,
                "SingleClick": {"ModifyKeyList": [225], "KeyCode": 4},
                "LongPress": {"SKeyType": 1, "KeyCode": 5}}}])")
            << QByteArray(R"([{"KeyID": 1, "KeyType": 10, "LayoutID": 0, "KeyInfo": {"TimeInterval": 300,
                "SingleClick": {"SKeyType": 0, "KeyCode": 4},
                "LongPress": {"SKeyType": 1, "ModifyKeyList": [], "KeyCode": 5}}}])");
    }

    void writeTaskEntries()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        QVERIFY(QJsonDocument::fromJson(expected).isArray());
        LogCapture quiet(LogCapture::Quiet);
        QVariantMap map;
        KbConfigManager::transferAllFuncToKbValue(map, QJsonObject {{"key", jsonArray(stored)}});
        QCOMPARE(QJsonArray::fromVariantList(map.value("key").toList()), jsonArray(expected));
    }

    void unreadableKeyMember()
    {
        LogCapture capture(LogCapture::Quiet);
        QVariantMap map;
        KbConfigManager::transferAllFuncToKbValue(map, json(R"({"key": {"KeyID": 1}})"));
        QVERIFY(map.isEmpty());
        QCOMPARE(capture.texts(QtCriticalMsg).size(), 1);

        KbConfigManager::transferAllFuncToKbValue(map, json(R"({"key": []})"));
        QCOMPARE(map, (QVariantMap {{"key", QVariantList()}}));
    }

    void dksSlots_data()
    {
        QTest::addColumn<QVariantList>("slotIds");
        QTest::addColumn<QVariantList>("kept");
        QTest::addColumn<int>("dropped");
        QTest::newRow("four") << QVariantList {0, 1, 2, 3} << QVariantList {0, 1, 2, 3} << 0;
        QTest::newRow("six") << QVariantList {0, 1, 2, 3, 4, 5} << QVariantList {0, 1, 2, 3} << 2;
        QTest::newRow("slot 7") << QVariantList {7, 1} << QVariantList {1} << 1;
        QTest::newRow("negative and twice") << QVariantList {-1, 2, 2, 0} << QVariantList {2, 0} << 2;
    }

    // A key record holds four slots numbered 0-3: no other reaches the key
    // write, whichever reader it goes through.
    void dksSlots()
    {
        QFETCH(QVariantList, slotIds);
        QFETCH(QVariantList, kept);
        QFETCH(int, dropped);
        QVariantList slotList;
        for (const QVariant& id : slotIds)
            slotList.append(QVariantMap {{"KeyID", id}, {"KeyCode", 4 + id.toInt()}});
        KbConfigManager translator("K1", 3, nullptr);
        QJsonObject document;
        translator.KbValueToFunc(
            "key", {{"KeyID", 9}, {"KeyType", 12}, {"KeyInfo", QVariantMap {{"KeyList", slotList}}}}, document);
        QJsonObject group = document;
        group.insert("key",
                     QJsonArray {QJsonObject {{"Win Fn", QJsonArray {document.value("key").toArray().first()}}}});

        LogCapture capture(LogCapture::Quiet);
        QVariantMap flat;
        KbConfigManager::transferAllFuncToKbValue(flat, document);
        QVariantMap grouped;
        KbConfigManager::transferAllFuncToKbValue(grouped, group);
        const QVariantMap entries[] = {
            flat.value("key").toList().first().toMap(),
            grouped.value("key").toList().first().toMap().value("Win Fn").toList().first().toMap()};
        for (const QVariantMap& entry : entries) {
            QVariantList ids;
            for (const QVariant& slot : entry.value("KeyInfo").toMap().value("KeyList").toList()) {
                ids.append(slot.toMap().value("KeyID"));
                QCOMPARE(slot.toMap().value("KeyCode").toInt(), 4 + slot.toMap().value("KeyID").toInt());
            }
            QCOMPARE(ids, kept);
        }
        QCOMPARE(capture.texts(QtCriticalMsg).size(), 2 * dropped);
    }

    // A page reads the flat entries back, each with its layer.
    void singleMemberRead()
    {
        QVariantMap map;
        KbConfigManager::funcToKbValue("key", map, json(R"({"sleepTime": 1})"));
        QCOMPARE(map, (QVariantMap {{"key", QVariantList()}}));
        KbConfigManager::funcToKbValue("key", map, json(R"({"key": [{"Win Fn": [{"KeyID": 1, "KeyType": 2}]}, 3,
                {"KeyID": 4, "KeyType": 3, "LayoutID": 1, "KeyInfo": {"KeyCode": 130}}]})"));
        QCOMPARE(jsonOf(map), json(R"({"key": [{"KeyID": 4, "KeyType": 3, "LayoutID": 1,
            "KeyInfo": {"KeyCode": 130}}]})"));
    }

    // A key set on one layer, then on another, keeps both assignments in the
    // device's file, and each is written back on its own layer.
    void keyOnTwoLayers()
    {
        TestAppEnvironment env;
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        LogCapture quiet(LogCapture::Quiet);
        translator.setDeviceContext(
            "key", {{"KeyID", 5}, {"KeyType", 2}, {"LayoutID", 0}, {"KeyInfo", QVariantMap {{"KeyCode", 0xE2}}}});
        translator.setDeviceContext(
            "key", {{"KeyID", 5}, {"KeyType", 3}, {"LayoutID", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 0x82}}}});
        QCOMPARE(QJsonArray::fromVariantList(translator.getAllDeviceContext(QString()).value("key").toList()),
                 jsonArray(R"([{"KeyID": 5, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 226}},
                    {"KeyID": 5, "KeyType": 3, "LayoutID": 1, "KeyInfo": {"KeyCode": 130}}])"));
    }
};

TAVIX_TEST_MAIN(TestKbKeyEntries)
#include "tst_kbkeyentries.moc"
