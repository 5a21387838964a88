#include "TestMain.h"

#include "OpenedKeyboard.h"
#include "core/DeviceClassRegistry.h"
#include "keyboard/KBForK680DIY.h"

#include <functional>

namespace {

using Write = std::function<bool(KBForK680DIY&)>;

QVariantMap row(int id, int keyId, int keyType, const QVariantMap& keyInfo)
{
    return {{"ID", id}, {"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

QVariantMap plainKey(int code)
{
    return {{"SKeyType", 0}, {"KeyCodeList", QVariantList {code}}, {"ModifyKeyList", QVariantList()}};
}

QVariantMap position(int code)
{
    return {{"KeyID", 0},
            {"KeyCode", code},
            {"PositionOnePress", 1},
            {"PositionOneRelease", 0},
            {"PositionTwoPress", 0},
            {"PositionTwoRelease", 1},
            {"PositionThreePress", 1},
            {"PositionThreeRelease", 0},
            {"PositionFourPress", 0},
            {"PositionFourRelease", 1}};
}

const QVariantMap FourPositionKey {{"PressOne", 10},
                                   {"PressTwo", 330},
                                   {"ReleaseOne", 330},
                                   {"ReleaseTwo", 10},
                                   {"KeyList", QVariantList {position(41), position(4)}}};

QVariantMap listed(const QVariantList& rows)
{
    return KeyBoard::getReturnResults("1", "获取键盘按键信息成功！", rows);
}

} // namespace

Q_DECLARE_METATYPE(Write)

// The fixed-data keyboard on a simulated keyboard: its fixed answers, the
// writes it accepts unsent, and the one write it sends.
class TestKBForK680DIY : public QObject
{
    Q_OBJECT

private:
    OpenedKeyboard<KBForK680DIY> m_keyboard;

    KBForK680DIY& device() { return m_keyboard.device(); }

private slots:
    void init() { QVERIFY(m_keyboard.open(QStringLiteral("K680diy 61"))); }
    void cleanup() { m_keyboard.close(); }

    void noFactoryMakesIt() { QVERIFY(!DeviceClassRegistry::find(QStringLiteral("KBForK680DIY"))); }

    void keyList_data()
    {
        QTest::addColumn<QVariantList>("keyIds");
        QTest::addColumn<int>("layer");
        QTest::addColumn<QVariantMap>("expected");

        QTest::newRow("layer 0: the last key has four positions")
            << QVariantList {5, 6, 7} << 0
            << listed({row(0, 5, 1, plainKey(41)), row(1, 6, 1, plainKey(41)), row(2, 7, 12, FourPositionKey)});
        QTest::newRow("layer 0, one key") << QVariantList {9} << 0 << listed({row(0, 9, 12, FourPositionKey)});
        QTest::newRow("layer 0, no keys") << QVariantList() << 0 << listed({});
        QTest::newRow("layer 1") << QVariantList {3} << 1 << listed({row(0, 3, 2, {{"KeyCode", 547}})});
        QVariantList macros;
        for (int i = 0; i < 4; ++i)
            macros << row(i, 10 + i, 3, {{"SKeyType", 0}, {"MacroID", i}, {"CycleNumber", 1}});
        QTest::newRow("layer 2: macros by row") << QVariantList {10, 11, 12, 13} << 2 << listed(macros);
        QTest::newRow("layer 3") << QVariantList {8} << 3 << listed({row(0, 8, 1, plainKey(29))});
        QTest::newRow("layer 4") << QVariantList {8} << 4 << listed({});
        QTest::newRow("layer -1") << QVariantList {8} << -1 << listed({});
    }

    void keyList()
    {
        QFETCH(QVariantList, keyIds);
        QFETCH(int, layer);
        QFETCH(QVariantMap, expected);
        QCOMPARE(device().getKeyInfoList(keyIds, layer), expected);
    }

    void fixedReads()
    {
        const int first = m_keyboard.requestCount();
        const QVariantMap capabilities = device().getSupportParameterInfo().value("DataMap").toMap();
        QCOMPARE(capabilities.size(), 22);
        QCOMPARE(capabilities.value("supSideLightModeInfo"), QVariant(true));
        QCOMPARE(capabilities.value("supWinLock"), QVariant(false));

        const QVariantList trends = device().getTrendLightModelInfo().value("DataList").toList();
        QCOMPARE(trends.size(), 7);
        QCOMPARE(
            trends.first().toMap(),
            QVariantMap(
                {{"ID", 100}, {"Brightness", 50}, {"Speed", 50}, {"ColorType", 0}, {"R", 0}, {"G", 255}, {"B", 21}}));
        QCOMPARE(trends.last().toMap().value("ID").toInt(), 106);

        const QVariantList customs = device().getCustomLightModelInfo().value("DataList").toList();
        QCOMPARE(customs.size(), 5);
        QCOMPARE(customs.at(4).toMap(),
                 QVariantMap({{"ID", 4},
                              {"Name", "4"},
                              {"Type", 3},
                              {"Brightness", 80},
                              {"StartR", 0},
                              {"StartG", 255},
                              {"StartB", 0},
                              {"EndR", 0},
                              {"EndG", 0},
                              {"EndB", 255}}));
        QCOMPARE(device().getCustomLightModel(9, {1, 2}),
                 KeyBoard::getReturnResults("1", "获取自定义灯效模式矩阵信息成功！",
                                            QVariantList {QVariantMap {{"R", 255}, {"G", 0}, {"B", 255}},
                                                          QVariantMap {{"R", 255}, {"G", 0}, {"B", 255}}}));

        const QVariantList macros = device().getMacroInfo().value("DataList").toList();
        QCOMPARE(macros.size(), 40);
        QCOMPARE(macros.last().toMap(), QVariantMap({{"ID", 39}, {"Name", "Macro39"}}));
        const QVariantMap empty {
            {"ID", 0}, {"PlayType", 1}, {"CycleNumber", 1}, {"IgnoreDelay", false}, {"InfoList", QVariantList()}};
        QCOMPARE(device().getMacro(7), empty);
        QCOMPARE(device().getMacro(-1), empty);
        QCOMPARE(device().getMacro(0).value("InfoList").toList().at(1).toMap(),
                 QVariantMap({{"Type", 1}, {"KeyCode", 240}, {"Action", 1}}));
        QCOMPARE(device().getMacro(1).value("CycleNumber").toInt(), 9);
        QCOMPARE(m_keyboard.requestCount(), first);
    }

    void acceptedUnsent_data()
    {
        QTest::addColumn<Write>("write");

        QTest::newRow("mode") << Write([](KBForK680DIY& k) { return k.changeCurLightModel(3); });
        QTest::newRow("trend") << Write([](KBForK680DIY& k) { return k.updateTrendLightModeInfo({{"ID", 100}}); });
        QTest::newRow("custom") << Write([](KBForK680DIY& k) { return k.addCustomLightModeInfo({{"ID", 99}}); });
        QTest::newRow("colours") << Write([](KBForK680DIY& k) { return k.updateCustomLightMode({{"ID", 1}}); });
        QTest::newRow("delete") << Write([](KBForK680DIY& k) { return k.deleteCustomLighMode(1); });
        QTest::newRow("key") << Write([](KBForK680DIY& k) { return k.setKey({}); });
        QTest::newRow("calibration") << Write([](KBForK680DIY& k) { return k.inCalibration(1, true, false); });
        QTest::newRow("macro") << Write([](KBForK680DIY& k) { return k.setMacro({}); });
        QTest::newRow("macro delete") << Write([](KBForK680DIY& k) { return k.deleteMacro(70); });
    }

    void acceptedUnsent()
    {
        QFETCH(Write, write);
        const int first = m_keyboard.requestCount();
        QVERIFY(write(device()));
        QCOMPARE(device().getCurLightModel().value("DataMap").toMap(), QVariantMap({{"ModelID", 0}}));
        QCOMPARE(m_keyboard.requestCount(), first);
    }

    // Sent at the constructor's address while the profile is unread; each
    // value as its low byte, a missing one as 0.
    void currentModeBlock()
    {
        const int first = m_keyboard.requestCount();
        QVERIFY(device().updateCurLightModel({}));
        QVERIFY(device().updateCurLightModel({{"ModelID", 3}, {"Speed", 2}, {"R", 300}, {"B", 255}}));
        QCOMPARE(
            m_keyboard.requestsFrom(first),
            QStringList({"write 8 at 0xa081: 00 00 00 00 00 00 00 00", "write 8 at 0xa081: 03 00 02 00 00 2c 00 ff"}));
        m_keyboard.firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().updateCurLightModel({}));
    }
};

TAVIX_TEST_MAIN(TestKBForK680DIY)
#include "tst_kbfork680diy.moc"
