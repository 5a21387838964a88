#include "TestMain.h"

#include "Bytes.h"
#include "KeyboardLightingMemory.h"
#include "LogCapture.h"
#include "OpenedKeyboard.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "protocol/CommandId.h"

#include <QtEndian>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using Lighting = KeyboardLightingMemory;
constexpr auto header = &Lighting::header;
constexpr auto table = &Lighting::table;
// The simulated keyboard is on its second profile.
constexpr int Profile = 1;

const QString Standard = QStringLiteral("Korrin K104");
const QString Diy = QStringLiteral("K680diy 61");
const QString TwelveMode = QStringLiteral("Quenta Q75");
const QString ChipEight = QStringLiteral("Morvi HE87");

using Operation = std::function<QVariant(KeyBoard&)>;

quint32 page(quint32 offset)
{
    return SimFirmware::keyboardProfilePage(Profile) + offset;
}

QString read(int count, quint32 address)
{
    return QStringLiteral("read %1 at 0x%2").arg(count).arg(address, 0, 16);
}

QString write(int count, quint32 address, const QByteArray& data = QByteArray())
{
    const QString text = QStringLiteral("write %1 at 0x%2").arg(count).arg(address, 0, 16);
    return data.isEmpty() ? text : text + ": " + QString(data.toHex(' '));
}

QVariantMap light(int brightness, int speed, int colorType, int r, int g, int b)
{
    return {{"Brightness", brightness}, {"Speed", speed}, {"ColorType", colorType}, {"R", r}, {"G", g}, {"B", b}};
}

QVariantMap withId(QVariantMap map, int id)
{
    map.insert("ID", id);
    return map;
}

QVariantMap colour(int r, int g, int b)
{
    return {{"R", r}, {"G", g}, {"B", b}};
}

QVariantMap ofKey(QVariantMap colour, const QVariant& key)
{
    colour.insert("KeyID", key);
    return colour;
}

// Refused: false, or a result map that is not "code" "1".
bool isRefusal(const QVariant& result)
{
    return result.type() == QVariant::Bool ? !result.toBool()
                                           : result.toMap().value("code").toString() != QLatin1String("1");
}

} // namespace

Q_DECLARE_METATYPE(Operation)

// The keyboard's lighting against a simulated keyboard on its second
// profile: which bytes each operation reads and writes where, on the
// standard, twelve-mode and chip-8 layouts, and what it refuses unsent.
class TestKeyBoardLighting : public QObject
{
    Q_OBJECT

private:
    OpenedKeyboard<KeyBoard> m_keyboard;

    KeyBoard& device() { return m_keyboard.device(); }
    SimFirmware& firmware() { return m_keyboard.firmware(); }

    // Opens the model with its profile known, so that the requests after it
    // are the operation's own.
    bool start(const QString& model = Standard, const QMap<quint32, QByteArray>& words = {})
    {
        if (!m_keyboard.open(model))
            return false;
        firmware().seedKeyboardProfiles(Profile, words);
        return device().getCurConfig().value("code").toString() == QLatin1String("1");
    }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }
    void cleanup() { m_keyboard.close(); }

    void currentMode()
    {
        QVERIFY(start(Standard, {{Lighting::CurrentMode, Bytes::of({7, 50, 60, 0})}}));
        const int first = m_keyboard.requestCount();
        QCOMPARE(device().getCurLightModel(),
                 KeyBoard::getReturnResults("1", "获取当前灯效模式成功！", QVariantMap {{"ModelID", 7}}));
        QVERIFY(device().changeCurLightModel(3));
        QVERIFY(device().updateGlobalLightModel({{"Brightness", 5}, {"Speed", 6}}));
        QCOMPARE(
            m_keyboard.requestsFrom(first),
            QStringList({read(8, page(Lighting::CurrentMode)), write(4, page(Lighting::CurrentMode), Bytes::of({3})),
                         write(8, page(Lighting::CurrentMode + 1), Bytes::of({5, 6}))}));
    }

    void trendRead_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<quint32>("extra");
        QTest::addColumn<int>("lastId");
        QTest::addColumn<quint32>("lastRecord");

        QTest::newRow("standard") << Standard << 4 << page(0x8C) << 110 << page(0x8C + 16);
        QTest::newRow("DIY series") << Diy << 5 << page(0xBC) << 111 << page(0xBC + 8);
        QTest::newRow("twelve-mode model") << TwelveMode << 5 << page(0xBC) << 111 << page(0xBC + 8);
    }

    void trendRead()
    {
        QFETCH(QString, model);
        QFETCH(int, blocks);
        QFETCH(quint32, extra);
        QFETCH(int, lastId);
        QFETCH(quint32, lastRecord);
        QVERIFY(start(model));
        firmware().writeMemory(page(Lighting::TrendModes + 8), Bytes::of({10, 20, 1, 0xEE, 4, 5, 6, 0xEE}));
        firmware().writeMemory(lastRecord, Bytes::of({30, 40, 2, 0xEE, 7, 8, 9, 0xEE}));
        const int first = m_keyboard.requestCount();

        const QVariantMap answer = device().getTrendLightModelInfo();
        QStringList reads;
        for (int block = 0; block < blocks; ++block)
            reads << read(16, page(Lighting::TrendModes + 16 * quint32(block)));
        reads << read(24, extra);
        QCOMPARE(m_keyboard.requestsFrom(first), reads);
        QCOMPARE(answer.value("code").toString(), QStringLiteral("1"));
        QCOMPARE(answer.value("msg").toString(), QStringLiteral("获取动态灯效模式信息成功！"));
        const QVariantList rows = answer.value("DataList").toList();
        QCOMPARE(rows.size(), lastId - 99);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).toMap().value("ID").toInt(), 100 + i);
        QCOMPARE(rows.at(1).toMap(), withId(light(10, 20, 1, 4, 5, 6), 101));
        QCOMPARE(rows.last().toMap(), withId(light(30, 40, 2, 7, 8, 9), lastId));
    }

    void trendWrite_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<quint32>("record"); // 0: refused

        QTest::newRow("standard 107") << Standard << 107 << page(Lighting::TrendModes + 56);
        QTest::newRow("standard 108") << Standard << 108 << page(0x8C);
        QTest::newRow("standard 110") << Standard << 110 << page(0x8C + 16);
        QTest::newRow("twelve-mode 108") << Diy << 108 << page(Lighting::TrendModes + 64);
        QTest::newRow("twelve-mode 110") << Diy << 110 << page(0xBC);
        QTest::newRow("twelve-mode 111") << TwelveMode << 111 << page(0xBC + 8);
        QTest::newRow("standard 99") << Standard << 99 << quint32(0);
        QTest::newRow("standard 111") << Standard << 111 << quint32(0);
        QTest::newRow("twelve-mode 112") << Diy << 112 << quint32(0);
    }

    // The record, then its brightness and speed as the global ones.
    void trendWrite()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(quint32, record);
        QVERIFY(start(model));
        const int first = m_keyboard.requestCount();
        LogCapture log(LogCapture::Quiet);

        QCOMPARE(device().updateTrendLightModeInfo(withId(light(30, 40, 2, 1, 2, 3), id)), record != 0);
        const QStringList sent = record == 0
            ? QStringList()
            : QStringList({write(8, record, Bytes::of({30, 40, 2, 0, 1, 2, 3, 0})),
                           write(8, page(Lighting::CurrentMode + 1), Bytes::of({30, 40}))});
        QCOMPARE(m_keyboard.requestsFrom(first), sent);
    }

    void trendWriteStopsAtAFailedRecord()
    {
        QVERIFY(start());
        firmware().failNext(SimFirmware::StatusError);
        const int first = m_keyboard.requestCount();
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!device().updateTrendLightModeInfo(withId(light(1, 1, 1, 1, 1, 1), 100)));
        QCOMPARE(m_keyboard.requestCount() - first, 1);
    }

    // Empty slots (type 0 or 0xFF) are left out; a name missing or erased
    // reads as the default one.
    void customModes()
    {
        QVERIFY(start());
        // No slot holds a mode but those written here.
        m_keyboard.blank();
        firmware().seedKeyboardProfiles(Profile, {});
        QVERIFY(device().addCustomLightModeInfo({{"ID", 3},
                                                 {"Name", ""},
                                                 {"Type", 1},
                                                 {"Brightness", 90},
                                                 {"ColorType", 2},
                                                 {"R", 1},
                                                 {"G", 2},
                                                 {"B", 3}}));
        QCOMPARE(firmware().memory(header(3), 20),
                 QByteArray("MY Light3\0\0\0", 12) + Bytes::of({1, 90, 0xFF, 0xFF, 2, 1, 2, 3}));
        const QVariantMap fade {{"ID", 5},      {"Name", "Fade"}, {"Type", 2},  {"Brightness", 70}, {"StartR", 11},
                                {"StartG", 12}, {"StartB", 13},   {"EndR", 14}, {"EndG", 15},       {"EndB", 16}};
        QVERIFY(device().updateCustomLightModeInfo(fade));
        firmware().writeMemory(header(7) + 12, Bytes::of({0xFF}));
        firmware().writeMemory(header(8), QByteArray(12, char(0xFF)) + Bytes::of({3}));
        firmware().writeMemory(header(9), QByteArray("Twelve bytes") + Bytes::of({1}));
        const int first = m_keyboard.requestCount();

        const QVariantMap answer = device().getCustomLightModelInfo();
        QStringList reads;
        for (int slot = 0; slot < 15; ++slot)
            reads << read(24, header(slot));
        QCOMPARE(m_keyboard.requestsFrom(first), reads);
        QCOMPARE(answer.value("msg").toString(), QStringLiteral("获取自定义灯效模式信息成功！"));
        const QVariantList rows = answer.value("DataList").toList();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).toMap(),
                 QVariantMap({{"ID", 3},
                              {"Name", "MY Light3"},
                              {"Type", 1},
                              {"Brightness", 90},
                              {"ColorType", 2},
                              {"R", 1},
                              {"G", 2},
                              {"B", 3},
                              {"StartR", 204},
                              {"StartG", 204},
                              {"StartB", 204},
                              {"EndR", 204},
                              {"EndG", 204},
                              {"EndB", 204}}));
        QVariantMap fadeRow = fade;
        for (const char* unused : {"ColorType", "R", "G", "B"})
            fadeRow.insert(unused, 204);
        QCOMPARE(rows.at(1).toMap(), fadeRow);
        QCOMPARE(rows.at(2).toMap().value("Name").toString(), QStringLiteral("LightModel8"));
        QCOMPARE(rows.at(3).toMap().value("Name").toString(), QStringLiteral("Twelve bytes"));
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");

        QTest::newRow("13 bytes") << "Thirteen byte" << QByteArray("Thirteen byt");
        QTest::newRow("a character across the end")
            << QString::fromUtf8("Eleven byte€") << QByteArray("Eleven byte\0", 12);
        QTest::newRow("empty, renamed") << QString() << QByteArray(12, '\0');
    }

    // Names are cut at a character within 12 bytes, so they read back as
    // valid UTF-8.
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QVERIFY(start());
        QVERIFY(device().setCustomLighModeName(2, name));
        QCOMPARE(m_keyboard.requestsFrom(m_keyboard.requestCount() - 1), QStringList({write(12, header(2), stored)}));
        if (!name.isEmpty()) {
            QVERIFY(device().addCustomLightModeInfo({{"ID", 4}, {"Name", name}, {"Type", 1}}));
            QCOMPARE(firmware().memory(header(4), 12), stored);
        }
    }

    void keyColourWrites_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("per-key colours, one without a key id")
            << Operation([](KeyBoard& k) {
                   return k.updateCustomLightModeConfigInfo(
                       {{"ID", 2},
                        {"SolidInfoLIst",
                         QVariantList {ofKey(colour(1, 2, 3), 5), colour(4, 5, 6), ofKey(colour(7, 8, 9), 255)}}});
               })
            << QStringList({write(0, table(2)), write(4, table(2) + 20, Bytes::of({1, 2, 3, 0})),
                            write(4, table(2) + 4, Bytes::of({4, 5, 6, 0})),
                            write(4, table(2) + 1020, Bytes::of({7, 8, 9, 0})), write(0, table(2) + 1)});
        QTest::newRow("one colour for listed keys")
            << Operation([](KeyBoard& k) {
                   return k.updateCustomLightMode(
                       {{"ID", 14}, {"R", 10}, {"G", 11}, {"B", 300}, {"KeyInfo", QVariantList {9, 0}}});
               })
            << QStringList({write(0, table(14)), write(4, table(14) + 36, Bytes::of({10, 11, 44, 0})),
                            write(4, table(14), Bytes::of({10, 11, 44, 0})), write(0, table(14) + 1)});
        QTest::newRow("no keys: the framing alone") << Operation([](KeyBoard& k) {
            return k.updateCustomLightModeConfigInfo({{"ID", 0}});
        }) << QStringList({write(0, table(0)), write(0, table(0) + 1)});
    }

    void keyColourWrites()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, sent);
        QVERIFY(start());
        const int first = m_keyboard.requestCount();
        QVERIFY(operation(device()).toBool());
        QCOMPARE(m_keyboard.requestsFrom(first), sent);
    }

    // A key write that fails leaves the table unclosed.
    void keyColourWriteFailure()
    {
        QVERIFY(start());
        firmware().failRequest(2, SimFirmware::StatusError);
        const int first = m_keyboard.requestCount();
        QVERIFY(!device().updateCustomLightMode({{"ID", 1}, {"KeyInfo", QVariantList {1, 2, 3}}}));
        QCOMPARE(m_keyboard.requestsFrom(first).size(), 2);
    }

    void keyColourReads()
    {
        QVERIFY(start());
        firmware().writeMemory(table(4), Bytes::of({1, 2, 3, 0xEE}));
        firmware().writeMemory(table(4) + 24, Bytes::of({4, 5, 6, 0xEE}));
        firmware().writeMemory(table(4) + 4 * 131, Bytes::of({7, 8, 9, 0xEE}));
        QStringList reads;
        for (int chunk = 0; chunk < 22; ++chunk)
            reads << read(24, table(4) + 24 * quint32(chunk));

        int first = m_keyboard.requestCount();
        const QVariantMap whole = device().getCustomLightModel(4);
        QCOMPARE(m_keyboard.requestsFrom(first), reads);
        QCOMPARE(whole.value("msg").toString(), QStringLiteral("获取灯效模式详细信息失成功！"));
        const QVariantList colours = whole.value("DataList").toList();
        QCOMPARE(colours.size(), 132);
        QCOMPARE(colours.at(0).toMap(), colour(1, 2, 3));
        QCOMPARE(colours.at(6).toMap(), colour(4, 5, 6));
        QCOMPARE(colours.at(131).toMap(), colour(7, 8, 9));

        first = m_keyboard.requestCount();
        QCOMPARE(device().getCustomLightModel(4, {131, 0, 131}),
                 KeyBoard::getReturnResults("1", "获取灯效模式详细信息成功！",
                                            QVariantList {colour(7, 8, 9), colour(1, 2, 3), colour(7, 8, 9)}));
        QCOMPARE(device().getCustomLightModel(4, {}),
                 KeyBoard::getReturnResults("1", "获取灯效模式详细信息成功！", QVariantList()));
        QCOMPARE(m_keyboard.requestsFrom(first), reads + reads);
    }

    void readFailures_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("message");

        QTest::newRow("trend, third block")
            << Operation([](KeyBoard& k) { return k.getTrendLightModelInfo(); }) << 3 << "获取动态灯效模式信息失败！";
        QTest::newRow("trend, extra records")
            << Operation([](KeyBoard& k) { return k.getTrendLightModelInfo(); }) << 5 << "获取动态灯效模式信息失败！";
        QTest::newRow("custom headers") << Operation([](KeyBoard& k) { return k.getCustomLightModelInfo(); }) << 2
                                        << "获取自定义灯效模式信息失败！";
        QTest::newRow("key colours") << Operation([](KeyBoard& k) { return k.getCustomLightModel(1); }) << 5
                                     << "获取灯效模式详细信息失败！";
        QTest::newRow("side lights, second block")
            << Operation([](KeyBoard& k) { return k.getSideLightModelInfo(); }) << 2 << "获取侧边灯效模式信息失败！";
    }

    // Rows read before a failure are dropped, and nothing more is read.
    void readFailures()
    {
        QFETCH(Operation, operation);
        QFETCH(int, failing);
        QFETCH(QString, message);
        QVERIFY(start());
        firmware().failRequest(failing, SimFirmware::StatusError);
        const int first = m_keyboard.requestCount();
        LogCapture log(LogCapture::Quiet);
        QCOMPARE(operation(device()).toMap(), KeyBoard::getReturnResults("0", message, QVariantList()));
        QCOMPARE(m_keyboard.requestCount() - first, failing);
    }

    void refusals_data()
    {
        QTest::addColumn<Operation>("operation");

        QTest::newRow("add, slot 15") << Operation([](KeyBoard& k) { return k.addCustomLightModeInfo({{"ID", 15}}); });
        QTest::newRow("add, slot -1") << Operation([](KeyBoard& k) { return k.addCustomLightModeInfo({{"ID", -1}}); });
        QTest::newRow("name, slot 15") << Operation([](KeyBoard& k) { return k.setCustomLighModeName(15, "x"); });
        QTest::newRow("colours, slot 15") << Operation([](KeyBoard& k) {
            return k.updateCustomLightModeConfigInfo({{"ID", 15}});
        });
        QTest::newRow("colours, key 300") << Operation([](KeyBoard& k) {
            return k.updateCustomLightModeConfigInfo(
                {{"ID", 1}, {"SolidInfoLIst", QVariantList {colour(1, 1, 1), ofKey(colour(1, 1, 1), 300)}}});
        });
        QTest::newRow("colours, key -1") << Operation([](KeyBoard& k) {
            return k.updateCustomLightModeConfigInfo(
                {{"ID", 1}, {"SolidInfoLIst", QVariantList {ofKey(colour(1, 1, 1), -1)}}});
        });
        QTest::newRow("one colour, key 256") << Operation([](KeyBoard& k) {
            return k.updateCustomLightMode({{"ID", 1}, {"KeyInfo", QVariantList {3, 256}}});
        });
        QTest::newRow("one colour, key not a number") << Operation([](KeyBoard& k) {
            return k.updateCustomLightMode({{"ID", 1}, {"KeyInfo", QVariantList {"Esc"}}});
        });
        QTest::newRow("read, slot 15") << Operation([](KeyBoard& k) { return k.getCustomLightModel(15); });
        QTest::newRow("read, key 132") << Operation([](KeyBoard& k) { return k.getCustomLightModel(0, {0, 132}); });
        QTest::newRow("side light 4") << Operation(
            [](KeyBoard& k) { return k.updateSideeLightModeInfo(withId(light(1, 1, 1, 1, 1, 1), 4)); });
        QTest::newRow("side light -1") << Operation(
            [](KeyBoard& k) { return k.updateSideeLightModeInfo(withId(light(1, 1, 1, 1, 1, 1), -1)); });
        QTest::newRow("side-light switch 256") << Operation([](KeyBoard& k) { return k.setSidelightSwitch(256); });
    }

    void refusals()
    {
        QFETCH(Operation, operation);
        QVERIFY(start());
        const int first = m_keyboard.requestCount();
        QVERIFY(isRefusal(operation(device())));
        QCOMPARE(m_keyboard.requestCount(), first);
    }

    void secondaryLights_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("other");
        QTest::addColumn<quint32>("side");

        QTest::newRow("common") << Standard << page(Lighting::OtherLights) << page(Lighting::SideLights);
        QTest::newRow("chip 8") << ChipEight << page(Lighting::ChipEightOtherLights)
                                << page(Lighting::ChipEightSideLights);
    }

    // The switches and the side-light mode share a word and keep each
    // other; the charge and atmosphere lights stay where they are.
    void secondaryLights()
    {
        QFETCH(QString, model);
        QFETCH(quint32, other);
        QFETCH(quint32, side);
        QVERIFY(start(model, {{0x04, Bytes::of({9, 8, 7, 6})}}));
        firmware().writeMemory(other, Bytes::of({1, 2, 3, 4}));
        firmware().writeMemory(side + 24, Bytes::of({50, 60, 1, 0xEE, 7, 8, 9, 0xEE}));

        int first = m_keyboard.requestCount();
        QVERIFY(device().setSidelightSwitch(0));
        QVERIFY(device().changeCurSideLightModel(5));
        QCOMPARE(m_keyboard.requestsFrom(first),
                 QStringList({read(4, other), write(4, other, Bytes::of({1, 2, 3, 0})), read(4, other),
                              write(4, other, Bytes::of({1, 2, 5, 0}))}));
        QCOMPARE(
            device().getOtherlightSwitch(),
            KeyBoard::getReturnResults("1", "获取其它灯效开关信息成功！",
                                       QVariantMap {{"ChargeLight", 1}, {"AtmosphereLight", 2}, {"SideLight", 0}}));
        QCOMPARE(device().getCurSideLightModel(),
                 KeyBoard::getReturnResults("1", "获取侧边灯当前灯效模式成功！", QVariantMap {{"ModelID", 5}}));

        QVERIFY(device().setBacklightSwitch(0));
        QCOMPARE(firmware().memory(page(0x04), 4), Bytes::of({9, 8, 7, 0}));
        QCOMPARE(device().getBacklightSwitch(),
                 KeyBoard::getReturnResults("1", "获取背光灯锁定状态成功！", QVariantMap {{"State", 0}}));

        first = m_keyboard.requestCount();
        const QVariantMap sides = device().getSideLightModelInfo();
        QCOMPARE(m_keyboard.requestsFrom(first), QStringList({read(16, side), read(16, side + 16)}));
        const QVariantList rows = sides.value("DataList").toList();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).toMap().value("ID").toInt(), 0);
        QCOMPARE(rows.at(3).toMap(), withId(light(50, 60, 1, 7, 8, 9), 3));

        first = m_keyboard.requestCount();
        QVERIFY(device().updateSideeLightModeInfo(withId(light(1, 2, 3, 4, 5, 6), 2)));
        QVERIFY(device().updateChargeLightModeInfo(light(11, 12, 1, 13, 14, 15)));
        QVERIFY(device().updateAtmosphereLightModeInfo(light(21, 22, 2, 23, 24, 25)));
        QCOMPARE(m_keyboard.requestsFrom(first),
                 QStringList({write(8, side + 16, Bytes::of({1, 2, 3, 0, 4, 5, 6, 0})),
                              write(8, page(0x88), Bytes::of({11, 12, 1, 0, 13, 14, 15, 0})),
                              write(8, page(0x90), Bytes::of({21, 22, 2, 0, 23, 24, 25, 0}))}));
        QCOMPARE(device().getChargeLightModelInfo(),
                 KeyBoard::getReturnResults("1", "获取充电灯效模式信息成功！", light(11, 12, 1, 13, 14, 15)));
        QCOMPARE(device().getAtmosphereLightModelInfo(),
                 KeyBoard::getReturnResults("1", "获取氛围灯效模式信息成功！", light(21, 22, 2, 23, 24, 25)));
    }

    void backlightReadFailureSendsNoWrite()
    {
        QVERIFY(start());
        firmware().failNext(SimFirmware::StatusError);
        const int first = m_keyboard.requestCount();
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!device().setBacklightSwitch(1));
        QCOMPARE(m_keyboard.requestsFrom(first), QStringList({read(4, page(0x04))}));
    }

    // Another thread's read waits until the framed table is closed.
    void keyColourWritesHoldTheDeviceThroughout()
    {
        QVERIFY(start());
        firmware().onCommand(CommandId::WriteDeviceMemory,
                             [this](const QByteArray& request, const QByteArray& payload) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                 firmware().writeMemory(qFromLittleEndian<quint32>(payload.constData() + 1),
                                                        payload.mid(5, payload.at(0)));
                                 return SimFirmware::answer(SimFirmware::StatusOk, request);
                             });
        const int first = m_keyboard.requestCount();
        bool written = false;
        std::thread gui([this, &written] {
            written = device().updateCustomLightMode({{"ID", 1}, {"KeyInfo", QVariantList {1, 2, 3}}});
        });
        while (m_keyboard.requestCount() == first)
            std::this_thread::yield();
        const QVariantMap mode = device().getCurLightModel();
        gui.join();
        QVERIFY(written);
        QCOMPARE(mode.value("code").toString(), QStringLiteral("1"));
        const QStringList requests = m_keyboard.requestsFrom(first);
        QCOMPARE(requests.size(), 6);
        QCOMPARE(requests.last(), read(8, page(Lighting::CurrentMode)));
    }
};

TAVIX_TEST_MAIN(TestKeyBoardLighting)
#include "tst_keyboardlighting.moc"
