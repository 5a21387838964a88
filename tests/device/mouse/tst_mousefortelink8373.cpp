#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTestAccess.h"
#include "OpenedTelink8373Mouse.h"
#include "SignalLog.h"
#include "StatusSignals.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"

#include <memory>

namespace {

const QString Model = QStringLiteral("Pellix T1");
// The model that keeps key 3 in the aux slot.
const QString AuxModel = QStringLiteral("Pellix T7");

using Sim = SimTelink8373Mouse;

QString read(int count, quint32 address)
{
    return SimFirmware::readRequest(count, address);
}

QString write(int count, quint32 address, const QByteArray& data)
{
    return SimFirmware::writeRequest(count, address, data);
}

QVariantMap status(const QString& battery, int level, int configuration, int rate)
{
    return {{"Electricity", battery},
            {"BatStatus", 1},
            {"DpiCurrentLevel", level},
            {"CurConfigID", configuration},
            {"DeviceName", Model},
            {"ReturnRate", rate},
            {"code", 1}};
}

QVariantMap key(int keyId, int keyType, const QVariantMap& info)
{
    return {{"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", info}};
}

} // namespace

Q_DECLARE_METATYPE(QVector<RequestEffect::Kind>)

// The TLSR8373 mouse: its compact map and two configurations, versions, DPI
// block, report rate, capability map, key records and status reports, on a
// simulated TLSR8373 mouse.
class TestMouseForTelink8373 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedTelink8373Mouse> m_mouse;

    void plug(const QString& model = Model)
    {
        m_mouse = std::make_unique<OpenedTelink8373Mouse>(model, QStringLiteral("wireless"));
        QVERIFY(m_mouse->open());
    }
    ProbeTelink8373Mouse& device() { return m_mouse->device; }
    Sim& plugged() { return m_mouse->plugged; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList memoryRequests() { return firmware().memoryRequests(); }

private slots:
    void initTestCase() { MouseTiming::setForTest(MouseTiming {0, 0, 0, 0}); }
    void cleanup() { m_mouse.reset(); }

    // Every per-configuration entry follows the block chosen; a number
    // other than 1 or 2 keeps it.
    void configurationBlocks()
    {
        plug();
        device().getDPIListInfo();
        device().getReturnRate();
        device().getConfigInfo();
        QCOMPARE(memoryRequests(), (QStringList {read(20, 0x38), read(4, 0x34), read(16, 0x48), read(16, 0x90)}));
        for (int configuration : {2, 3, 0}) {
            DeviceTestAccess::selectArea(device(), configuration);
            const int before = memoryRequests().size();
            device().getDPIListInfo();
            device().getReturnRate();
            QVERIFY(device().setKey(key(20, 2, {{"KeyCode", 0x0102}})));
            QVERIFY(device().setKey(key(3, 50, {{"KeyCode", 2}})));
            QCOMPARE(memoryRequests().mid(before),
                     (QStringList {read(20, 0x80), read(4, 0x7c), write(4, 0x64, Bytes::of({4, 0, 1, 2})),
                                   write(4, 0x78, Bytes::of({8, 0, 2, 0}))}));
        }
        DeviceTestAccess::selectArea(device(), 1);
        QCOMPARE(device().mouseAddresses().dpiList, 0x38u);
        QCOMPARE(device().mouseAddresses().keys[0], 0x10u);
    }

    void configurationList_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QVariantList>("rows");

        const QVariantMap factory {{"ID", 0}, {"Name", "Factory Config"}};
        const QByteArray erased(16, char(0xFF));
        const auto field = [](const QByteArray& name) { return name.leftJustified(16, '\0'); };
        for (const char* name : {"CFG1", "Default", "CFG_TABLE_01"})
            QTest::newRow(name) << field(name) << erased << QVariantList {factory};
        QTest::newRow("empty") << field("") << erased << QVariantList {factory};
        QTest::newRow("first erased") << erased << erased << QVariantList {factory};
        QTest::newRow("own names") << field("  Work ") << field("Play")
                                   << QVariantList {QVariantMap {{"ID", 0}, {"Name", "Work"}},
                                                    QVariantMap {{"ID", 1}, {"Name", "Play"}}};
        QTest::newRow("second byte erased")
            << field(QByteArray("W\xff", 2)) << field(QByteArray("P\xff", 2)) << QVariantList();
    }
    void configurationList()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QVariantList, rows);
        plug();
        firmware().writeMemory(Sim::block(0) + Sim::ConfigName, first);
        firmware().writeMemory(Sim::block(1) + Sim::ConfigName, second);
        const QVariantMap list = device().getConfigInfo();
        QCOMPARE(list.value("code").toString(), QString("1"));
        QCOMPARE(list.value("DataList").toList(), rows);
    }

    // A failed second read keeps the first row.
    void configurationListFails()
    {
        plug();
        firmware().failRequest(2, SimFirmware::StatusError);
        const QVariantMap list = device().getConfigInfo();
        QCOMPARE(list.value("code").toString(), QString("0"));
        QCOMPARE(list.value("DataList").toList().size(), 1);
    }

    void versions_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("version");
        QTest::newRow("read") << 1 << "1"
                              << "获取固件版本信息成功！"
                              << "V1.2.13";
        QTest::newRow("timed out") << 2 << "0"
                                   << "获取固件版本信息超时！"
                                   << "";
        QTest::newRow("refused") << 0 << "0"
                                 << "获取固件版本信息失败！"
                                 << "";
    }
    void versions()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, msg);
        QFETCH(QString, version);
        plug();
        firmware().onCommand(CommandId::DeviceVersion, [status](const QByteArray&, const QByteArray&) {
            QByteArray report = SimDevice::status(quint8(status));
            report.replace(1, 3, Bytes::of({1, 2, 13}));
            return SimReply {report, 0, {}};
        });
        const QVariantMap answer = device().getFWVersion();
        QCOMPARE(answer.value("code").toString(), code);
        QCOMPARE(answer.value("msg").toString(), msg);
        QCOMPARE(answer.value("DataMap").toMap().value("Version").toString(), version);
    }

    // One value per level, under both lists.
    void dpiRead()
    {
        plug();
        firmware().writeMemory(Sim::block(0) + Sim::DpiBlock, Sim::dpiBlock({800, 1600, 3200}, 1));
        const QVariantMap levels = device().getDPIListInfo().value("DataMap").toMap();
        const QVariantList values {800, 1600, 3200, 0, 0, 0, 0};
        QCOMPARE(levels, (QVariantMap {{"Size", 3}, {"CurDpiGear", 2}, {"DPIListX", values}, {"DPIListY", values}}));
    }

    // The block alone is written: the name after it stays. The levels and
    // their current one are cached once the mouse took them.
    void dpiWrite()
    {
        plug();
        const QVariantMap map {{"DPIListX", QVariantList {400, 800}}, {"MaxStage", 2}};
        QVERIFY(device().setDPIListInfo(map));
        QCOMPARE(memoryRequests(),
                 QStringList {write(16, 0x38, Bytes::of({1, 0, 0x90, 1, 0x20, 3}) + QByteArray(10, '\0'))});
        QCOMPARE(firmware().memory(0x48, 4), QByteArray("CFG1"));
        QCOMPARE(device().cachedDpiList(), map);
        QCOMPARE(device().cachedDpiLevel(), 1);
        // "Size" and "CurDpiGear" win over the other names.
        QVERIFY(device().setDPIListInfo({{"DPIListX", QVariantList {400, 800, 1600}},
                                         {"Size", 3},
                                         {"MaxStage", 2},
                                         {"CurDpiGear", 3},
                                         {"CurIndex", 1}}));
        QCOMPARE(firmware().memory(0x38, 2), Bytes::of({2, 2}));
        QCOMPARE(device().cachedDpiLevel(), 3);
    }

    void dpiWriteRefused_data()
    {
        QTest::addColumn<QVariantMap>("map");
        const QVariantList two {400, 800};
        QTest::newRow("no level") << QVariantMap {{"DPIListX", QVariantList()}, {"Size", 0}};
        QTest::newRow("eight levels") << QVariantMap {
            {"DPIListX", QVariantList {400, 400, 400, 400, 400, 400, 400, 400}}, {"Size", 8}};
        QTest::newRow("current past the count") << QVariantMap {{"DPIListX", two}, {"Size", 2}, {"CurDpiGear", 3}};
        QTest::newRow("current 0") << QVariantMap {{"DPIListX", two}, {"Size", 2}, {"CurDpiGear", 0}};
        QTest::newRow("value above the range") << QVariantMap {{"DPIListX", QVariantList {400, 5000}}, {"Size", 2}};
        QTest::newRow("value below the range") << QVariantMap {{"DPIListX", QVariantList {10, 800}}, {"Size", 2}};
        QTest::newRow("fewer values than levels") << QVariantMap {{"DPIListX", two}, {"Size", 3}};
    }
    void dpiWriteRefused()
    {
        QFETCH(QVariantMap, map);
        plug();
        QVERIFY(!device().setDPIListInfo(map));
        QVERIFY(memoryRequests().isEmpty());
        QVERIFY(device().cachedDpiList().isEmpty());
    }

    // A refused write leaves the cache as it was.
    void dpiWriteFails()
    {
        plug();
        firmware().refuseWrites();
        QVERIFY(!device().setDPIListInfo({{"DPIListX", QVariantList {400, 800}}, {"Size", 2}}));
        QVERIFY(device().cachedDpiList().isEmpty());
        QCOMPARE(device().cachedDpiLevel(), -1);
    }

    // The 20 bytes go back with the level changed, the name's first four
    // among them; a cached level is not written again.
    void currentLevel()
    {
        plug();
        QVERIFY(device().setCurDPIGear(3));
        QCOMPARE(firmware().memory(0x38, 2), Bytes::of({4, 2}));
        QCOMPARE(firmware().memory(0x48, 4), QByteArray("CFG1"));
        // Chosen again, it is written again: the mouse may have left it.
        const int requests = memoryRequests().size();
        QVERIFY(device().setCurDPIGear(3));
        QCOMPARE(memoryRequests().size(), requests + 2);
        QVERIFY(!device().setCurDPIGear(6));
        QCOMPARE(device().getCurDPIGear().value("DataMap").toMap().value("CurDpiGear").toInt(), 3);
        firmware().writeMemory(0x38, QByteArray(16, '\0'));
        QVERIFY(!device().setCurDPIGear(1));
    }

    // Four rates in byte 0 of the word; the other bytes go back as read.
    void reportRate()
    {
        plug();
        SignalLog log;
        watchStatusSignals(&log, &device());
        firmware().writeMemory(0x34, Bytes::of({0x08, 0x07, 0xAA, 0x55}));
        QVERIFY(!device().setReturnRate(0, 4));
        QVERIFY(memoryRequests().isEmpty());
        QVERIFY(device().setReturnRate(1, 2));
        QCOMPARE(firmware().memory(0x34, 4), Bytes::of({0x02, 0x07, 0xAA, 0x55}));
        QTRY_COMPARE(log.names(), QStringList {"rate"});
        QCOMPARE(log.entries().at(0).arguments.at(0).toMap(),
                 (QVariantMap {{"DeviceName", Model}, {"ReturnRate", 500}}));
        const QVariantMap rates {{"ReturnRate", 2}, {"WirelessReturnRate", 2}, {"WiredReturnRate", 2}};
        QCOMPARE(device().getReturnRate().value("DataMap").toMap(), rates);
        // 2000 Hz is read as such; a code outside the table is no rate.
        firmware().writeMemory(0x34, Bytes::of({0x84}));
        QCOMPARE(device().getReturnRate().value("DataMap").toMap().value("WiredReturnRate").toInt(), 4);
        firmware().writeMemory(0x34, Bytes::of({0x10}));
        QCOMPARE(device().getReturnRate().value("DataMap").toMap().value("WiredReturnRate").toInt(), -1);
    }

    // Settings the mouse keeps nowhere, or in block 2's key slots, are
    // refused unsent and not offered.
    void settingsElsewhere()
    {
        plug();
        QVERIFY(!device().setSendPackageType(1));
        QCOMPARE(device().getSendPackageType(), -1);
        QVERIFY(!device().setKeyType(1));
        QVERIFY(!device().setRollerType(1));
        QVERIFY(!device().setSilentHeight(1));
        QVERIFY(!device().setLowPowerSwitch(1));
        QVERIFY(!device().setMacro({{"ID", 0}, {"Name", "m"}}));
        QVERIFY(memoryRequests().isEmpty());
        const QVariantMap offered = device().getSupportParameterInfo().value("DataMap").toMap();
        QCOMPARE(offered.value("supSendPackageType").toBool(), false);
        QCOMPARE(offered.value("supDPIList").toBool(), true);
        const QVariantMap limits = device().getSupportParaInfo().value("DataMap").toMap();
        QVERIFY(!limits.isEmpty());
        QCOMPARE(limits.value("MaxConfigNum").toInt(), 2);
        QCOMPARE(limits.value("MaxMacroNum").toInt(), 0);
    }

    void keyWrites_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QStringList>("requests");
        const QVariantList empty;
        QTest::newRow("combination")
            << Model << key(1, 15, {{"ModifyKeyList", QVariantList {0xE0}}, {"KeyCodeList", QVariantList {4, 5}}})
            << QStringList {write(4, 0x14, Bytes::of({0x0D, 0xE0, 4, 5}))};
        QTest::newRow("code as text, zero dropped")
            << Model << key(2, 15, {{"ModifyKeyList", empty}, {"KeyCodeList", QVariantList {"0x04", 0, -3}}})
            << QStringList {write(4, 0x18, Bytes::of({0x0D, 4, 0, 0}))};
        QTest::newRow("four values")
            << Model << key(0, 15, {{"ModifyKeyList", QVariantList {0xE0, 0xE1}}, {"KeyCodeList", QVariantList {4, 5}}})
            << QStringList {write(4, 0x10, Bytes::of({0x02, 0, 0x03, 4}))};
        QTest::newRow("vertical roller on key 6") << Model << key(6, 6, {{"VerticalRoller", 255}})
                                                  << QStringList {write(4, 0x28, Bytes::of({0x0B, 0xFF, 1, 0xFF}))};
        QTest::newRow("vertical roller on key 7") << Model << key(7, 6, {{"VerticalRoller", 255}})
                                                  << QStringList {write(4, 0x2C, Bytes::of({0x0B, 0xFF, 0, 0xFF}))};
        QTest::newRow("wheel step disabled")
            << Model << key(7, 0, {}) << QStringList {write(4, 0x2C, Bytes::of({7, 0, 0, 0}))};
        QTest::newRow("key 3, listed model")
            << AuxModel << key(3, 2, {{"KeyCode", 0x0104}}) << QStringList {write(4, 0x1C, Bytes::of({4, 0, 1, 4}))};
        QTest::newRow("key 3") << Model << key(3, 2, {{"KeyCode", 0x0104}})
                               << QStringList {write(4, 0x30, Bytes::of({4, 0, 1, 4}))};
        QTest::newRow("key 8") << Model << key(8, 2, {{"KeyCode", 4}}) << QStringList();
        QTest::newRow("key 9 disabled, the rate word") << Model << key(9, 0, {}) << QStringList();
        QTest::newRow("key 20 other than a key code")
            << Model << key(20, 15, {{"KeyCodeList", QVariantList {4}}}) << QStringList();
        QTest::newRow("key -1") << Model << key(-1, 2, {{"KeyCode", 4}}) << QStringList();
    }
    void keyWrites()
    {
        QFETCH(QString, model);
        QFETCH(QVariantMap, map);
        QFETCH(QStringList, requests);
        plug(model);
        QCOMPARE(device().setKey(map), !requests.isEmpty());
        QCOMPARE(memoryRequests(), requests);
    }

    // The area is read in two pieces; each key's row from its own slot.
    void keyList()
    {
        plug();
        firmware().writeMemory(0x10, Bytes::of({0x0D, 0xE0, 4, 5}));
        firmware().writeMemory(0x1C, Bytes::of({4, 0, 0, 0x2A}));
        firmware().writeMemory(0x28, Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}));
        firmware().writeMemory(0x2C, Bytes::of({0x0B, 0xFF, 0, 0xFF}));
        firmware().writeMemory(0x30, Bytes::of({8, 0, 2, 0}));
        const QVariantMap list = device().getKeyInfoList({0, 6, 7, 3, 8, 20, 9}, 0);
        QCOMPARE(memoryRequests(), (QStringList {read(20, 0x10), read(20, 0x24)}));
        const QVariantList rows = list.value("DataList").toList();
        QCOMPARE(rows.size(), 5);
        const auto row = [&rows](int i) { return rows.at(i).toMap(); };
        QCOMPARE(row(0).value("KeyType").toInt(), 15);
        QCOMPARE(row(0).value("KeyInfo").toMap(),
                 (QVariantMap {{"ModifyKeyList", QVariantList {0xE0}}, {"KeyCodeList", QVariantList {4, 5}}}));
        QCOMPARE(row(1).value("KeyInfo").toMap().value("VerticalRoller").toInt(), 1);
        // A roller record reads as its direction alone.
        QCOMPARE(row(2).value("KeyInfo").toMap(),
                 (QVariantMap {{"MouseKeyList", QVariantList()},
                               {"X", 0},
                               {"Y", 0},
                               {"VerticalRoller", 255},
                               {"HorizontalRoller", 0}}));
        QCOMPARE(row(3).value("KeyType").toInt(), 50);
        QCOMPARE(row(4).value("KeyID").toInt(), 20);
        QCOMPARE(row(4).value("KeyInfo").toMap().value("KeyCode").toInt(), 0x2A);
        QCOMPARE(device().getKeyInfoList({}, 0).value("msg").toString(), QString("按键列表为空"));
        QCOMPARE(device().getKeySupportInfo().value("DataMap").toMap().value("MaxCodeNum").toInt(), 3);
        QCOMPARE(memoryRequests().size(), 2);
    }

    // Same configuration: a new level and rate; a switch: the configuration
    // alone, once its name is read; then always battery and status.
    void reports_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<Signals>("expected");
        QTest::addColumn<QStringList>("requests");
        // What the requests the reports brought said they do: the check of a
        // switch may switch the mouse back.
        QTest::addColumn<QVector<RequestEffect::Kind>>("asked");
        using Asked = QVector<RequestEffect::Kind>;
        const QVariantMap dpi {{"DeviceName", Model}, {"DpiLevel", 3}, {"DpiX", 1600}, {"DpiY", 1600}};
        QTest::newRow("level and rate") << Sim::statusReport(0, 2, 70, 1, 0x02)
                                        << Signals {{"dpi", dpi},
                                                    {"rate", QVariantMap {{"DeviceName", Model}, {"ReturnRate", 500}}},
                                                    {"battery", "70"},
                                                    {"custom", status("70", 3, 0, 2)}}
                                        << QStringList() << Asked();
        QTest::newRow("2000 Hz: cached, not announced")
            << Sim::statusReport(0, 1, 70, 1, 0x84) << Signals {{"battery", "70"}, {"custom", status("70", 2, 0, 4)}}
            << QStringList() << Asked();
        QTest::newRow("battery above 100")
            << Sim::statusReport(0, 1, 120, 1, 0x01) << Signals {{"battery", "100"}, {"custom", status("100", 2, 0, 3)}}
            << QStringList() << Asked();
        QTest::newRow("switch to an unnamed configuration")
            << Sim::statusReport(1, 0, 50, 1, 0x01) << Signals()
            << QStringList {read(16, 0x48), read(16, 0x90), read(4, 0xc), write(4, 0xc, Bytes::of({0, 0, 0, 0}))}
            << Asked {RequestEffect::Kind::Switch};
    }
    void reports()
    {
        QFETCH(QByteArray, report);
        QFETCH(Signals, expected);
        QFETCH(QStringList, requests);
        QFETCH(QVector<RequestEffect::Kind>, asked);
        plug();
        device().cacheSettings(0, 2, 3, device().getDPIListInfo().value("DataMap").toMap());
        const int before = memoryRequests().size();
        const int askedBefore = m_mouse->worker.asked().size();
        SignalLog log;
        watchStatusSignals(&log, &device());
        plugged().device->pushInputReport(report);
        compareStatusSignals(log, expected);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(memoryRequests().mid(before), requests);
        QVERIFY(m_mouse->worker.asked().mid(askedBefore) == asked);
    }

    // A rate the mouse does not offer is cached: the next report of an
    // offered one announces it; one outside the table leaves no rate.
    void unofferedRates()
    {
        plug();
        device().cacheSettings(0, 2, 3);
        SignalLog log;
        watchStatusSignals(&log, &device());
        for (unsigned char code : {0x81, 0x01, 0x77, 0x02})
            plugged().sendStatus(0, 1, 70, 1, code);
        QTRY_COMPARE(device().cachedReturnRate(), 2);
        QCOMPARE(log.count("rate"), 1);
        QCOMPARE(log.arguments("rate").at(0).at(0).toMap().value("ReturnRate").toInt(), 1000);
    }

    // A named configuration is announced after the wait, then the battery;
    // the levels cached were the other configuration's.
    void switchToNamedConfiguration()
    {
        plug();
        plugged().setConfigName(1, "Play");
        device().cacheSettings(0, 2, 3, {{"DPIListX", QVariantList {800}}});
        SignalLog log;
        watchStatusSignals(&log, &device());
        plugged().sendStatus(1, 0, 50, 1, 0x01);
        QTRY_COMPARE(log.names(), (QStringList {"config", "battery", "custom"}));
        QCOMPARE(log.entries().at(0).arguments.at(0).toMap(),
                 (QVariantMap {{"DeviceName", Model}, {"CurConfigID", 1}, {"ConfigName", "Play"}}));
        QCOMPARE(cachedStatus(device()), (QList<int> {1, 1, 3}));
        QVERIFY(device().cachedDpiList().isEmpty());
        QCOMPARE(device().mouseAddresses().dpiList, 0x80u);
    }

    // A read that failed shows nothing unnamed: the switch stands.
    void switchWithFailedRead()
    {
        plug();
        device().cacheSettings(0, 2, 3);
        SignalLog log;
        watchStatusSignals(&log, &device());
        firmware().failNext(SimFirmware::StatusError);
        plugged().sendStatus(1, 0, 50, 1, 0x01);
        QTRY_COMPARE(log.names(), (QStringList {"config", "battery", "custom"}));
        QCOMPARE(log.entries().at(0).arguments.at(0).toMap().value("ConfigName").toString(), QString());
        QCOMPARE(device().cachedConfig(), 1);
        QVERIFY(!firmware().memoryRequests().contains(write(4, 0xc, Bytes::of({0, 0, 0, 0}))));
    }
};

TAVIX_TEST_MAIN(TestMouseForTelink8373)
#include "tst_mousefortelink8373.moc"
