#include "TestMain.h"

#include "Bytes.h"
#include "OpenedInternetMouse.h"
#include "SignalLog.h"
#include "protocol/CommandId.h"

#include <memory>

namespace {

// A model with a receiver, and one of the cable-only models.
const QString Wireless = QStringLiteral("Ludex G8 Pro");
const QString Wired = QStringLiteral("Ludex G1");
constexpr quint32 KeyBase = 0x600;
constexpr quint32 SensorModes = 0x8DC;
constexpr quint32 RateWord = 0x880;

using Version = SimNordic54Mouse::Version;
using Signals = QList<QPair<QString, QVariant>>;

QVariantMap levels(const QVariantList& xs, const QVariantList& ys)
{
    return {{"DPIListX", xs}, {"DPIListY", ys}, {"CurDpiGear", 1}, {"Size", xs.size()}};
}

QVariantMap paired(const QString& battery, int code, int charge, int level, int levels, int pid)
{
    return {{"Electricity", battery},  {"code", code},    {"BatStatus", charge},    {"DpiCurrentLevel", level},
            {"DpiTotalCount", levels}, {"MousePid", pid}, {"DeviceName", Wireless}, {"OldName", "Ludex Station S1"},
            {"OldDeviceType", 5}};
}

QVariantMap keyMap(int keyId, int keyType, const QVariantMap& keyInfo)
{
    return {{"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

} // namespace

Q_DECLARE_METATYPE(SimNordic54Mouse::Version)

// The internet-bar mouse: its two host-side configurations, versions, the
// receiver's channel, its reduced settings, key records and macros, and the
// receiver's reports, on a simulated mouse behind its receiver.
class TestMouseForInternet : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedInternetMouse> m_mouse;

    void plug(const QString& model, const QString& connectType)
    {
        m_mouse = std::make_unique<OpenedInternetMouse>(model, connectType);
        QVERIFY(m_mouse->open());
    }
    ProbeInternetMouse& device() { return m_mouse->device; }
    SimInternetMouse& plugged() { return m_mouse->plugged; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList memoryRequests() { return firmware().memoryRequests(); }
    QList<int> receiverModes()
    {
        QList<int> modes;
        for (const QByteArray& payload : firmware().payloads(CommandId::ReceiverMode))
            modes.append(quint8(payload.at(0)));
        return modes;
    }

private slots:
    void cleanup() { m_mouse.reset(); }

    // The host alone chooses between the user and the factory
    // configuration: nothing is sent, and an index beyond them is refused
    // with the selection kept.
    void configurations()
    {
        plug(Wireless, "wireless");
        const auto row = [](int id, const QString& name) { return QVariantMap {{"ID", id}, {"Name", name}}; };
        QCOMPARE(device().getCurConfig().value("DataMap").toMap().value("ConfigID"), QVariant(0));
        QCOMPARE(device().getDefaultConfig().value("DataMap").toMap(), row(0, "User Config"));
        QCOMPARE(device().mouseAddresses().returnRate, 0x880u);

        device().cacheSettings(-1, 2, -1, levels({400, 800}, {400, 800}));
        QVERIFY(device().setCurConfig(1));
        QVERIFY(device().cachedDpiList().isEmpty());
        QCOMPARE(device().getCurConfig().value("DataMap").toMap().value("ConfigID"), QVariant(1));
        QCOMPARE(device().getDefaultConfig().value("DataMap").toMap(), row(1, "Factory Config"));
        QCOMPARE(device().getConfigInfo().value("DataList").toList(), QVariantList {row(1, "Factory Config")});
        QCOMPARE(device().mouseAddresses().returnRate, 0xC80u);

        for (int refused : {5, 2, -1}) {
            QVERIFY(!device().setCurConfig(refused));
            QCOMPARE(device().mouseAddresses().currentConfigBase, 0xA00u);
            QCOMPARE(device().mouseAddresses().returnRate, 0xC80u);
        }
        QVERIFY(device().setCurConfig(0));
        QCOMPARE(device().mouseAddresses().returnRate, 0x880u);

        QVERIFY(device().addConfigInfo({{"Name", "Mine"}}));
        QVERIFY(!device().setDefaultConfig(1));
        QVERIFY(!device().setConfigName(0, "Mine"));
        QVERIFY(!device().deleteConfigInfo(1));
        QCOMPARE(device().getConfigInfo().value("DataList").toList(), QVariantList {row(0, "User Config")});
        QVERIFY(firmware().received().isEmpty());
    }

    void memoryMap_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<quint32>("rateWord");

        QTest::newRow("wired") << "wired" << 0x880u;
        QTest::newRow("wireless") << "wireless" << 0x880u;
        QTest::newRow("ble") << "ble" << 0x480u;
    }
    void memoryMap()
    {
        QFETCH(QString, connectType);
        QFETCH(quint32, rateWord);
        ProbeInternetMouse mouse(Wireless, connectType);
        QCOMPARE(mouse.mouseAddresses().returnRate, rateWord);
        QCOMPARE(mouse.mouseAddresses().macroData, 0x1000u);
        QCOMPARE(mouse.mouseAddresses().multiMacroData, 0x11000u);
        QCOMPARE(mouse.getSupportParaInfo().value("DataMap").toMap().value("MaxConfigNum").toInt(), 2);
    }

    // Reply bytes 1-4 are one signed number, whatever byte 2 holds.
    void versions_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<Version>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("data");

        QTest::newRow("receiver") << true << Version {1, 105, 0} << "1"
                                  << "获取dongle版本信息成功！" << QVariantMap {{"Version", "V1.5"}};
        QTest::newRow("receiver, above 255") << true << Version {1, 0x169, 0} << "1"
                                             << "获取dongle版本信息成功！" << QVariantMap {{"Version", "V3.61"}};
        QTest::newRow("receiver busy") << true << Version {2, 105, 0} << "0"
                                       << "获取dongle版本信息超时！" << QVariantMap();
        QTest::newRow("receiver error") << true << Version {3, 105, 0} << "0"
                                        << "获取dongle版本信息失败！" << QVariantMap();
        QTest::newRow("mouse") << false << Version {1, 1203, 0} << "1"
                               << "获版本信息成功！" << QVariantMap {{"Version", "V12.3"}};
        QTest::newRow("mouse busy") << false << Version {2, 1203, 0} << "0"
                                    << "获版本信息超时！" << QVariantMap();
        QTest::newRow("mouse error") << false << Version {3, 1203, 0} << "0"
                                     << "获版本信息失败！" << QVariantMap();
    }
    void versions()
    {
        QFETCH(bool, receiver);
        QFETCH(Version, reply);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QVariantMap, data);
        plug(Wireless, "wireless");
        if (receiver)
            plugged().setReceiverVersion(0, reply);
        else
            plugged().setVersion(0, reply);
        const QVariantMap result = receiver ? device().getDgFWVersion() : device().getFWVersion();
        QCOMPARE(result.value("code").toString(), code);
        QCOMPARE(result.value("msg").toString(), message);
        QCOMPARE(result.value("DataMap").toMap(), data);
    }

    void readChannel()
    {
        plug(Wireless, "wireless");
        plugged().setChannel(23);
        QCOMPARE(device().getDgChannel(), 23);
        QCOMPARE(firmware().commands(), QList<unsigned short> {CommandId::ReadReceiverMemory});
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getDgChannel(), -1);
        firmware().failNext(2);
        QCOMPARE(device().getDgChannel(), -1);
    }

    // Once in MTP mode the receiver is always returned to normal mode; any
    // step that failed makes the change fail.
    void setChannel_data()
    {
        QTest::addColumn<int>("failedRequest"); // 0 for none
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("channel");

        const QList<int> both {0x85, 0x80};
        QTest::newRow("set") << 0 << false << true << both << 40;
        QTest::newRow("channel write refused") << 0 << true << false << both << 10;
        QTest::newRow("MTP mode refused") << 1 << false << false << QList<int> {0x85} << 10;
        QTest::newRow("normal mode refused") << 3 << false << false << both << 40;
    }
    void setChannel()
    {
        QFETCH(int, failedRequest);
        QFETCH(bool, refused);
        QFETCH(bool, result);
        QFETCH(QList<int>, modes);
        QFETCH(int, channel);
        plug(Wireless, "wireless");
        plugged().refuseChannelWrites(refused);
        if (failedRequest)
            firmware().failRequest(failedRequest, SimFirmware::StatusError);
        QCOMPARE(device().setDgChannel(40), result);
        QCOMPARE(receiverModes(), modes);
        QCOMPARE(plugged().channel(), channel);
        if (failedRequest != 3)
            QCOMPARE(plugged().receiverMode(), SimInternetMouse::NormalMode);
    }

    // One word of four rates: index 0 keeps the mode, 1-3 the mode less one.
    // An index outside the word is refused unsent.
    void sensorModes_data()
    {
        QTest::addColumn<int>("rateIndex");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QVariantList>("modes");

        const QByteArray before = Bytes::of({2, 0, 1, 3});
        QTest::newRow("125 Hz") << 0 << 4 << Bytes::of({4, 0, 1, 3}) << QVariantList {4, 1, 2, 4};
        QTest::newRow("1000 Hz") << 3 << 4 << Bytes::of({2, 0, 1, 3}) << QVariantList {2, 1, 2, 4};
        QTest::newRow("500 Hz, mode 0") << 2 << 0 << Bytes::of({2, 0, 0xFF, 3}) << QVariantList {2, 1, 0, 4};
        QTest::newRow("index 4") << 4 << 1 << before << QVariantList {2, 1, 2, 4};
        QTest::newRow("index -1") << -1 << 1 << before << QVariantList {2, 1, 2, 4};
    }
    void sensorModes()
    {
        QFETCH(int, rateIndex);
        QFETCH(int, mode);
        QFETCH(QByteArray, word);
        QFETCH(QVariantList, modes);
        plug(Wired, "wired");
        firmware().writeMemory(SensorModes, Bytes::of({2, 0, 1, 3, 9, 9}));
        const bool refused = rateIndex < 0 || rateIndex > 3;
        QCOMPARE(device().setSensorMode(rateIndex, mode), !refused);
        QCOMPARE(memoryRequests().isEmpty(), refused);
        QCOMPARE(firmware().memory(SensorModes, 6), word + Bytes::of({9, 9}));
        QCOMPARE(device().getSensorModeInfo().value("DataList").toList(), modes);
    }

    void performanceModeName_data()
    {
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("name");

        const QByteArray word = Bytes::of({2, 0, 1, 3});
        QTest::newRow("1000 Hz") << 0x01 << word << "Gaming hyper core";
        QTest::newRow("125 Hz") << 0x08 << word << "Fire";
        QTest::newRow("250 Hz") << 0x04 << word << "Balance";
        QTest::newRow("no mode at an unknown code") << 0x03 << word << "";
        QTest::newRow("no mode at 2000 Hz") << 0x84 << word << "";
        QTest::newRow("stored mode 0") << 0x04 << Bytes::of({2, 0xFF, 1, 3}) << "Office";
        QTest::newRow("no such mode") << 0x08 << Bytes::of({5, 0, 1, 3}) << "";
    }
    void performanceModeName()
    {
        QFETCH(int, rateCode);
        QFETCH(QByteArray, word);
        QFETCH(QString, name);
        plug(Wired, "wired");
        firmware().writeMemory(RateWord, Bytes::of({rateCode}));
        firmware().writeMemory(SensorModes, word);
        QCOMPARE(device().getCurPerformanceModeName(), name);
    }

    void failedReads()
    {
        plug(Wired, "wired");
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getCurPerformanceModeName(), QString());
        firmware().failRequest(2, SimFirmware::StatusError);
        QCOMPARE(device().getCurPerformanceModeName(), QString());
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getSensorModeInfo().value("code").toString(), QString("0"));
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setSensorMode(1, 2));
        firmware().failRequest(2, SimFirmware::StatusError);
        QCOMPARE(device().getParameterListInfo().value("code").toString(), QString("0"));
    }

    // The silent height, motion sync and corrections are read; the rest is
    // fixed, whatever the mouse holds.
    void parameters()
    {
        plug(Wired, "wired");
        firmware().writeMemory(0x884, Bytes::of({3, 1}));
        firmware().writeMemory(0x8C0, Bytes::of({9, 9, 30, 0x02, 5, 1}));
        QCOMPARE(device().getParameterListInfo().value("DataMap").toMap(),
                 (QVariantMap {{"SilentHeight", 2},
                               {"MotionSync", 1},
                               {"Linear", 1},
                               {"Ripple", 0},
                               {"BtnPressDelay", 1},
                               {"BtnLiftDelay", 1},
                               {"SleepTime", 0},
                               {"SensorAngle", 0},
                               {"GlassOver", 0}}));
        QCOMPARE(memoryRequests(), (QStringList {"read 4 at 0x884", "read 8 at 0x8c0"}));

        QVERIFY(device().setSleepTime(20));
        QCOMPARE(device().getSleepTime().value("DataMap").toMap(), (QVariantMap {{"SleepTime", 0}}));
        const QVariantMap lowPower = device().getLowPowerSwitch();
        QCOMPARE(lowPower.value("code").toString(), QString("1"));
        QVERIFY(lowPower.value("DataMap").toMap().isEmpty());
    }

    // A name ending in a capital S takes the edition's heights and range.
    void capabilities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("heights");
        QTest::addColumn<int>("maxDpi");

        QTest::newRow("S model") << "Ludex G5S" << 11 << 45000;
        QTest::newRow("lower-case s") << "Ludex G5s" << 3 << 26000;
        QTest::newRow("S elsewhere") << "Ludex S5" << 3 << 26000;
    }
    void capabilities()
    {
        QFETCH(QString, name);
        QFETCH(int, heights);
        QFETCH(int, maxDpi);
        MouseForInternet mouse(name, "wired");
        const QVariantMap support = mouse.getSupportParameterInfo().value("DataMap").toMap();
        const QVariantList heightList = support.value("silentHeightList").toList();
        QCOMPARE(heightList.size(), heights);
        QCOMPARE(heightList.first().toDouble(), heights == 11 ? 0.7 : 1.0);
        QCOMPARE(heightList.last().toDouble(), heights == 11 ? 1.7 : 3.0);
        QCOMPARE(support.value("reportList").toList(), (QVariantList {"125", "250", "500", "1000"}));
        QCOMPARE(support.value("supSensorMode").toBool(), true);
        QCOMPARE(support.value("supSleepTime").toBool(), false);
        QCOMPARE(support.value("supMulMacro").toBool(), false);

        const QVariantMap dpi = mouse.getDPISupportInfo().value("DataMap").toMap();
        QCOMPARE(dpi.value("MaxValue").toInt(), maxDpi);
        QCOMPARE(dpi.value("MaxGear").toInt(), 7);
        QCOMPARE(dpi.contains("SecMinValue"), heights == 11);

        const QVariantMap keys = mouse.getKeySupportInfo().value("DataMap").toMap();
        QCOMPARE(keys.value("MaxCodeNum").toInt(), 1);
        QCOMPARE(keys.value("MaxModifyNum").toInt(), 1);
    }

    // What the mouse cannot keep as asked is refused, not stored as
    // something else.
    void keys_data()
    {
        QTest::addColumn<QVariantMap>("key");
        QTest::addColumn<QByteArray>("record"); // empty when refused
        QTest::addColumn<QVariantMap>("readBack");

        const QVariantMap shortcut {{"ModifyKeyList", QVariantList {0xE1}}, {"KeyCodeList", QVariantList {0x04, 0x05}}};
        QTest::newRow("shortcut keeps the last key")
            << keyMap(2, 15, shortcut) << Bytes::of({0x02, 0, 0x02, 0x05})
            << QVariantMap {
                   {"KeyType", 15},
                   {"KeyInfo",
                    QVariantMap {{"KeyCodeList", QVariantList {0, 5}}, {"ModifyKeyList", QVariantList {0xE1}}}}};
        QTest::newRow("unknown modifier skipped")
            << keyMap(2, 15, {{"ModifyKeyList", QVariantList {0x99, 0xE2}}, {"KeyCodeList", QVariantList {0x04}}})
            << Bytes::of({0x02, 0, 0x04, 0x04}) << QVariantMap();
        QTest::newRow("no modifier, no key")
            << keyMap(2, 15, {{"ModifyKeyList", QVariantList {0x99}}}) << Bytes::of({0x02, 0, 0, 0}) << QVariantMap();
        QTest::newRow("wheel back on its key")
            << keyMap(10, 6, {{"VerticalRoller", 255}}) << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF})
            << QVariantMap {{"KeyType", 6}, {"VerticalRoller", 255}};
        QTest::newRow("wheel forward on its key")
            << keyMap(9, 6, {{"VerticalRoller", 1}}) << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF})
            << QVariantMap {{"KeyType", 6}, {"VerticalRoller", 1}};
        QTest::newRow("wheel forward on the back key")
            << keyMap(10, 6, {{"VerticalRoller", 1}}) << QByteArray() << QVariantMap();
        QTest::newRow("wheel on a button") << keyMap(3, 6, {{"VerticalRoller", 1}}) << QByteArray() << QVariantMap();
        QTest::newRow("switch function") << keyMap(4, 52, {{"KeyCode", 1}}) << QByteArray() << QVariantMap();
        QTest::newRow("keyboard key") << keyMap(0, 1, {{"KeyCodeList", QVariantList {0x04}}})
                                      << Bytes::of({0x00, 0, 0x04, 0}) << QVariantMap();
        QTest::newRow("shortcut past the records") << keyMap(15, 15, shortcut) << QByteArray() << QVariantMap();
    }
    void keys()
    {
        QFETCH(QVariantMap, key);
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, readBack);
        plug(Wired, "wired");
        const int keyId = key.value("KeyID").toInt();
        QCOMPARE(device().setKey(key), !record.isEmpty());
        if (record.isEmpty()) {
            QVERIFY(memoryRequests().isEmpty());
            return;
        }
        QCOMPARE(firmware().memory(KeyBase + quint32(4 * keyId), 4), record);
        if (readBack.isEmpty())
            return;
        const QVariantMap row = device().getKeyInfoList({keyId}, 0).value("DataList").toList().value(0).toMap();
        QCOMPARE(row.value("KeyType"), readBack.value("KeyType"));
        const QVariantMap info = row.value("KeyInfo").toMap();
        if (readBack.contains("KeyInfo"))
            QCOMPARE(info, readBack.value("KeyInfo").toMap());
        else
            QCOMPARE(info.value("VerticalRoller"), readBack.value("VerticalRoller"));
    }

    // Single-bank slots from 0x1000, each 4 KB; no names.
    void macros()
    {
        plug(Wired, "wired");
        const QVariantMap macro {{"ID", 1},
                                 {"Name", "Mine"},
                                 {"PlayType", 1},
                                 {"CycleNumber", 1},
                                 {"IgnoreDelay", false},
                                 {"InfoList",
                                  QVariantList {QVariantMap {{"Type", 0}, {"KeyCode", 4}, {"Action", 1}},
                                                QVariantMap {{"Type", 2}, {"Delay", 100}},
                                                QVariantMap {{"Type", 0}, {"KeyCode", 4}, {"Action", 0}}}}};
        QVERIFY(device().setMacro(macro));
        QVERIFY(firmware().memory(0x2000, 2) != QByteArray(2, '\0'));
        QCOMPARE(device().getMacroInfo().value("DataList").toList(),
                 (QVariantList {QVariantMap {{"ID", 1}, {"Name", "Macro2"}}}));
        QCOMPARE(device().getMacro(1).value("InfoList").toList().size(), 3);
        QVERIFY(device().setMacroName(1, "Other"));
        QVERIFY(device().deleteMacro(1));
        QVERIFY(device().getMacroInfo().value("DataList").toList().isEmpty());
        QVERIFY(!device().deleteMacro(12));
    }

    // The receiver tells which mouse is paired, its battery and DPI level;
    // a changed level is announced with its values from the second report
    // on.
    void reports_data()
    {
        QTest::addColumn<int>("cachedLevel");
        QTest::addColumn<QVariantMap>("dpiList");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<Signals>("expected");
        QTest::addColumn<int>("levelAfter");

        const auto report = &SimInternetMouse::receiverStatus;
        const QVariantMap three = levels({400, 800, 1600}, {400, 900, 1600});
        const QVariantMap first = paired("85", 0xB3, 1, 3, 5, 0x1234);
        QTest::newRow("first report") << -1 << three
                                      << SimDevice::report({0xBB, 0xB3, 0x00, 0x02, 0x04, 0x01, 0x55, 0x34, 0x12})
                                      << Signals {{"battery", "85"}, {"custom", first}, {"internet", first}} << 3;
        QTest::newRow("same level") << 3 << three << report(0xB3, 2, 5, 1, 0x55, 0x1234)
                                    << Signals {{"battery", "85"}, {"custom", first}, {"internet", first}} << 3;
        const QVariantMap lowest = paired("40", 0xB1, 0, 1, 3, 0x50A0);
        QTest::newRow("level change")
            << 3 << three << report(0xB1, 0, 3, 0, 40, 0x50A0)
            << Signals {{"dpi", QVariantMap {{"DeviceName", Wireless}, {"DpiLevel", 1}, {"DpiX", 400}, {"DpiY", 400}}},
                        {"battery", "40"},
                        {"custom", lowest},
                        {"internet", lowest}}
            << 1;
        const QVariantMap second = paired("40", 0xB0, 0, 2, 3, 0x50A0);
        // The read is no part of the decoding: its answer comes after.
        QTest::newRow("levels read from the mouse")
            << 3 << QVariantMap() << report(0xB0, 1, 3, 0, 40, 0x50A0)
            << Signals {{"battery", "40"},
                        {"custom", second},
                        {"internet", second},
                        {"dpi", QVariantMap {{"DeviceName", Wireless}, {"DpiLevel", 2}, {"DpiX", 800}, {"DpiY", 800}}}}
            << 2;
        const QVariantMap beyond = paired("100", 0xB0, 2, 4, 4, 0x50A0);
        QTest::newRow("level beyond the list, battery above 100")
            << 1 << three << report(0xB0, 3, 4, 2, 0xC8, 0x50A0)
            << Signals {{"battery", "100"}, {"custom", beyond}, {"internet", beyond}} << 4;
        QTest::newRow("another report") << 1 << three << SimNordic54Mouse::statusReport(0, 2, 50, 0, 0x01) << Signals()
                                        << 1;
        QTest::newRow("short report") << 1 << three << report(0xB0, 2, 4, 0, 50, 0x50A0).left(8) << Signals() << 1;
    }
    void reports()
    {
        QFETCH(int, cachedLevel);
        QFETCH(QVariantMap, dpiList);
        QFETCH(QByteArray, report);
        QFETCH(Signals, expected);
        QFETCH(int, levelAfter);
        plug(Wireless, "wireless");
        QVariantMap info = device().getDeviceInfo();
        info.insert("OldName", "Ludex Station S1");
        info.insert("OldDeviceType", 5);
        device().setDeviceInfo(info);
        device().cacheSettings(-1, cachedLevel, -1, dpiList);
        SignalLog log;
        const BaseDevice* mouse = &device();
        log.watch(mouse, &BaseDevice::emitDpiChange, "dpi");
        log.watch(mouse, &BaseDevice::emitBattreyChange, "battery");
        log.watch(mouse, &BaseDevice::emitCustomChange, "custom");
        log.watch(mouse, &BaseDevice::emitInternetChange, "internet");
        log.watch(mouse, &BaseDevice::emitConfigChange, "config");
        log.watch(mouse, &BaseDevice::emitReturnRateChange, "rate");

        plugged().device->pushInputReport(report);
        QStringList names;
        for (const auto& entry : expected)
            names.append(entry.first);
        if (names.isEmpty())
            QTest::qWait(200);
        else
            QTRY_COMPARE(log.names(), names);
        QCOMPARE(log.names(), names);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(log.entries().at(i).arguments.at(0), expected[i].second);
        QCOMPARE(device().cachedDpiLevel(), levelAfter);
        QCOMPARE(device().cachedConfig(), -1);
    }
};

TAVIX_TEST_MAIN(TestMouseForInternet)
#include "tst_mouseforinternet.moc"
