#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTestAccess.h"
#include "OpenedNearLinkMouse.h"
#include "SignalLog.h"
#include "StatusSignals.h"
#include "core/DeviceTiming.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace {

const QString Model = QStringLiteral("Nimbra NL1");

using Version = SimNearLinkMouse::Version;
using Memory = SimFirmware::Memory;

QVariantMap levels(const QVariantList& xs, const QVariantList& ys, int current, int size)
{
    return {{"DPIListX", xs}, {"DPIListY", ys}, {"CurDpiGear", current}, {"Size", size}};
}

QVariantMap status(const QString& battery, int charge, int level, int configuration, int rate)
{
    return {{"Electricity", battery},       {"BatStatus", charge}, {"DpiCurrentLevel", level},
            {"CurConfigID", configuration}, {"DeviceName", Model}, {"ReturnRate", rate}};
}

QVariantMap dpiChange(int level, int x, int y)
{
    return {{"DeviceName", Model}, {"DpiLevel", level}, {"DpiX", x}, {"DpiY", y}};
}

// A DPI X record of these levels, the first current.
QByteArray dpiRecord(std::initializer_list<quint16> values)
{
    QByteArray record(20, '\0');
    int i = 0;
    for (quint16 value : values)
        qToLittleEndian(value, record.data() + 2 * i++);
    record[14] = char(values.size() - 1);
    return record;
}

// A 12-byte radio-address record with the address 0x332211 in bytes 3-5.
const QByteArray AddressRecord = QByteArray::fromHex("a0a1a2112233a6a7a8a9aaab");
constexpr unsigned RecordAddress = 0x332211;

} // namespace

Q_DECLARE_METATYPE(SimNearLinkMouse::Version)
Q_DECLARE_METATYPE(SimFirmware::Memory)

// The NearLink mouse: its configuration areas, versions, radio addresses,
// settings, DPI levels, capability table and status reports, on a simulated
// NearLink mouse.
class TestMouseForNearLink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedNearLinkMouse> m_mouse;

    void plug(const QString& connectType = QStringLiteral("wired"))
    {
        m_mouse = std::make_unique<OpenedNearLinkMouse>(Model, connectType);
        QVERIFY(m_mouse->open());
    }
    ProbeNearLinkMouse& device() { return m_mouse->device; }
    SimNearLinkMouse& plugged() { return m_mouse->plugged; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList memoryRequests() { return firmware().memoryRequests(); }
    void watch(SignalLog* log) { watchStatusSignals(log, &device()); }

private slots:
    void cleanup()
    {
        m_mouse.reset();
        MouseTiming::setForTest(MouseTiming {});
    }

    // Four areas whatever the connection; the analog-button words never
    // move, and a number beyond the areas keeps the current one.
    void configurationAreas_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::newRow("wired") << "wired";
        QTest::newRow("ble") << "ble";
    }
    void configurationAreas()
    {
        QFETCH(QString, connectType);
        ProbeNearLinkMouse mouse(Model, connectType);
        const MouseMemoryMap& map = mouse.mouseAddresses();
        QCOMPARE(map.returnRate, 0x880u);
        QCOMPARE(map.keys[7], 0x624u);
        const QVariantMap limits = mouse.getSupportParaInfo().value("DataMap").toMap();
        QCOMPARE(limits.value("MaxConfigNum"), QVariant(4));
        QCOMPARE(limits.value("MaxMacroNum"), QVariant(16));
        QCOMPARE(limits.value("MaxMacroBufLen"), QVariant(4096));

        for (int configuration : {3, 0, 5}) {
            DeviceTestAccess::selectArea(mouse, configuration);
            QCOMPARE(map.currentConfigBase, 0xE00u);
            QCOMPARE(map.returnRate, 0x1080u);
            QCOMPARE(map.yDpiList, 0x10C8u);
            QCOMPARE(map.dpiLevel, 0x1098u);
            QCOMPARE(map.lowPowerSwitch, 0x10D8u);
            QCOMPARE(map.keys[0], 0xE00u);
            QCOMPARE(map.leftRTSwitch, 0x8E4u);
            QCOMPARE(map.rightMotor, 0x8F8u);
        }
        DeviceTestAccess::selectArea(mouse, 4);
        QCOMPARE(map.sensorModes, 0x1200u + 0x2DC);
    }

    // Configuration reads and names run on this chip's word and areas.
    void configurations()
    {
        plug();
        firmware().writeMemory(SimNearLinkMouse::ConfigWord, Bytes::of({2, 1, 0, 0}));
        firmware().writeMemory(SimNearLinkMouse::area(2) + SimNearLinkMouse::ConfigName,
                               QByteArray("Third").leftJustified(16, '\0'));
        QCOMPARE(device().getCurConfig().value("DataMap").toMap().value("ConfigID"), QVariant(2));
        QCOMPARE(device().mouseAddresses().returnRate, 0x1080u);
        QCOMPARE(device().getConfigName(2), QString("Third"));
        QCOMPARE(memoryRequests(), (QStringList {"read 4 at 0x104", "read 16 at 0x11ec"}));
    }

    void versions_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<Version>("version");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");

        const QByteArray bytes = QByteArray::fromHex("0a0b0c");
        QTest::newRow("mouse") << false << Version {1, bytes} << "1"
                               << "获版本信息成功！"
                               << "V12.11.10";
        QTest::newRow("mouse, zero in the middle") << false << Version {1, QByteArray::fromHex("090002")} << "1"
                                                   << "获版本信息成功！"
                                                   << "V2.0.9";
        QTest::newRow("mouse times out") << false << Version {2, bytes} << "0"
                                         << "获版本信息超时！" << QString();
        QTest::newRow("mouse error") << false << Version {3, bytes} << "0"
                                     << "获版本信息失败！" << QString();
        QTest::newRow("receiver") << true << Version {1, bytes} << "1"
                                  << "获取dongle版本信息成功！"
                                  << "V12.11.10";
        QTest::newRow("receiver times out") << true << Version {2, bytes} << "0"
                                            << "获取dongle版本信息超时！" << QString();
        QTest::newRow("receiver error") << true << Version {3, bytes} << "0"
                                        << "获取dongle版本信息失败！" << QString();
    }
    void versions()
    {
        QFETCH(bool, receiver);
        QFETCH(Version, version);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, text);
        plug();
        if (receiver)
            plugged().setReceiverVersion(version);
        else
            plugged().setVersion(version);

        const QVariantMap answer = receiver ? device().getDgFWVersion() : device().getFWVersion();
        QCOMPARE(answer.value("code").toString(), code);
        QCOMPARE(answer.value("msg").toString(), message);
        const QVariantMap data = answer.value("DataMap").toMap();
        QCOMPARE(data, (text.isEmpty() ? QVariantMap() : QVariantMap {{"Version", text}}));
    }

    // Each query reads its 12 bytes, from the receiver or from the mouse,
    // and answers bytes 3-5 of them; a status other than 1 answers 0.
    void radioAddresses_data()
    {
        QTest::addColumn<int>("query");
        QTest::addColumn<SimFirmware::Memory>("memory");
        QTest::addColumn<int>("address");
        QTest::newRow("receiver's own") << 0 << Memory::Receiver << 0x18;
        QTest::newRow("mouse paired to the receiver") << 1 << Memory::Receiver << 0x1E;
        QTest::newRow("mouse's own") << 2 << Memory::Device << 0x2A;
        QTest::newRow("receiver paired to the mouse") << 3 << Memory::Device << 0x48;
    }
    void radioAddresses()
    {
        QFETCH(int, query);
        QFETCH(SimFirmware::Memory, memory);
        QFETCH(int, address);
        plug();
        firmware().writeMemory(quint32(address), AddressRecord, memory);
        const auto ask = [this, query] {
            switch (query) {
            case 0:
                return device().getDgRFAddress();
            case 1:
                return device().getPairedMsRFAddress();
            case 2:
                return device().getRFAddress();
            default:
                return device().getPairedDgRFAddress();
            }
        };
        QCOMPARE(ask(), RecordAddress);
        const unsigned short command =
            memory == Memory::Receiver ? CommandId::ReadReceiverMemory : CommandId::ReadDeviceMemory;
        QCOMPARE(firmware().payloads(command).last().left(5), Bytes::of({12}) + Bytes::le32(quint32(address)));

        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(ask(), 0u);
    }

    void firmwareUpgrade()
    {
        plug();
        QVERIFY(device().inFirmwareUpgrade(1));
        QTRY_VERIFY(firmware().commands().contains(CommandId::DeviceBootLoad));
    }

    // The X record, kept bytes after it, then the Y record a pause later;
    // the list reads back with seven entries per axis.
    void dpiLevels()
    {
        plug();
        firmware().writeMemory(0x899, QByteArray::fromHex("aabbcc"));
        const QVariantMap three = levels({400, 800, 1600}, {400, 800, 1600}, 2, 3);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(device().setDPIListInfo(three));
        QVERIFY(clock.elapsed() >= MouseTiming::DefaultDpiListPauseMs);
        QCOMPARE(memoryRequests(),
                 (QStringList {"read 4 at 0x898",
                               "write 20 at 0x888: 90 01 20 03 40 06 00 00 00 00 00 00 00 00 02 00 01 aa bb cc",
                               "write 16 at 0x8c8: 90 01 20 03 40 06 00 00 00 00 00 00 00 00 00 00"}));
        QVERIFY(device().cachedDpiList().isEmpty());

        const QVariantMap read = device().getDPIListInfo();
        QCOMPARE(read.value("code").toString(), QString("1"));
        const QVariantMap seven = levels({400, 800, 1600, 0, 0, 0, 0}, {400, 800, 1600, 0, 0, 0, 0}, 2, 3);
        QCOMPARE(read.value("DataMap").toMap(), seven);
        QCOMPARE(device().cachedDpiList(), seven);
    }

    // Levels the records cannot hold are refused before anything is sent.
    void dpiLevelsRefused_data()
    {
        QTest::addColumn<QVariantMap>("map");
        const QVariantList three {400, 800, 1600};
        const QVariantList eight {400, 800, 1600, 3200, 6400, 8000, 12000, 16000};
        QTest::newRow("no levels") << levels(three, three, 1, 0);
        QTest::newRow("eight levels") << levels(three, three, 1, 8);
        QTest::newRow("current level 0") << levels(three, three, 0, 3);
        QTest::newRow("current level past the count") << levels(three, three, 4, 3);
        QTest::newRow("eight X values") << levels(eight, three, 1, 3);
        QTest::newRow("eight Y values") << levels(three, eight, 1, 3);
        QTest::newRow("value past 16 bits") << levels({400, 0x10000, 1600}, three, 1, 3);
        QTest::newRow("negative value") << levels(three, {400, -800, 1600}, 1, 3);
        QTest::newRow("empty map") << QVariantMap();
    }
    void dpiLevelsRefused()
    {
        QFETCH(QVariantMap, map);
        plug();
        QVERIFY(!device().setDPIListInfo(map));
        QCOMPARE(firmware().received().size(), 0);
    }

    // A write that fails stops there; a stored count past seven levels is
    // no list.
    void dpiFailures()
    {
        plug();
        const QVariantMap two = levels({500, 1000}, {500, 1000}, 1, 2);
        // Refused: the current-level read, the X record, the Y record.
        for (int refused = 1; refused <= 3; ++refused) {
            const int before = memoryRequests().size();
            firmware().failRequest(refused, SimFirmware::StatusError);
            QVERIFY(!device().setDPIListInfo(two));
            QCOMPARE(memoryRequests().size() - before, refused);
        }
        // The X record stays written.
        QCOMPARE(firmware().memory(0x888, 4), QByteArray::fromHex("f401e803"));
        QCOMPARE(firmware().memory(0x8C8, 4), QByteArray::fromHex("90012003"));

        firmware().writeMemory(0x896, Bytes::of({7}));
        const QVariantMap read = device().getDPIListInfo();
        QCOMPARE(read.value("code").toString(), QString("0"));
        QCOMPARE(read.value("msg").toString(), QString("获取DPI信息失败！"));
        QCOMPARE(read.value("DataMap").toMap(), QVariantMap());
    }

    // The rate word is written whole, without reading it, and only for a
    // rate that changes.
    void returnRate()
    {
        plug();
        firmware().writeMemory(0x880, QByteArray::fromHex("01aabbcc"));
        SignalLog log;
        watch(&log);
        QVERIFY(device().setReturnRate(1, 6));
        QCOMPARE(memoryRequests(), QStringList {"write 4 at 0x880: 81 00 00 00"});
        QCOMPARE(log.entries().last().arguments.at(0),
                 QVariant(QVariantMap {{"DeviceName", Model}, {"ReturnRate", 8000}}));
        QVERIFY(device().setReturnRate(0, 6));
        QVERIFY(!device().setReturnRate(0, 7));
        QVERIFY(!device().setReturnRate(0, -1));
        QCOMPARE(memoryRequests().size(), 1);
        QCOMPARE(log.count("rate"), 1);

        firmware().writeMemory(0x880, Bytes::of({0x02}));
        // One rate, under every rate key.
        const auto rates = [](int index) {
            return QVariantMap {{"ReturnRate", index}, {"WirelessReturnRate", index}, {"WiredReturnRate", index}};
        };
        QCOMPARE(device().getReturnRate().value("DataMap").toMap(), rates(2));
        QCOMPARE(device().cachedReturnRate(), 2);
        firmware().writeMemory(0x880, Bytes::of({0x03}));
        QCOMPARE(device().getReturnRate().value("DataMap").toMap(), rates(-1));
        QCOMPARE(memoryRequests().last(), QString("read 8 at 0x880"));

        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setReturnRate(0, 3));
        QCOMPARE(device().cachedReturnRate(), -1);
    }

    // Delays are stored as given and read back so, alone and in the list.
    void parameters()
    {
        plug();
        QVERIFY(device().setBtnPressDelay(4));
        QVERIFY(device().setBtnLiftDelay(9));
        QCOMPARE(firmware().memory(0x8C0, 2), Bytes::of({4, 9}));
        QCOMPARE(device().getBtnPressDelay().value("DataMap").toMap(), (QVariantMap {{"BtnPressDelay", 4}}));
        QCOMPARE(device().getBtnLiftDelay().value("msg").toString(), QString("获取当前抬起消抖延时成功！"));
        const QVariantMap list = device().getParameterListInfo().value("DataMap").toMap();
        QCOMPARE(list.value("BtnPressDelay"), QVariant(4));
        QCOMPARE(list.value("BtnLiftDelay"), QVariant(9));
        firmware().failNext(SimFirmware::StatusError);
        const QVariantMap failed = device().getBtnPressDelay();
        QCOMPARE(failed.value("msg").toString(), QString("获取当前按下消抖延时错误！"));
        QCOMPARE(failed.value("DataMap").toMap(), QVariantMap());
    }

    void capabilities()
    {
        ProbeNearLinkMouse mouse(Model, "wired");
        const QVariantMap answer = mouse.getSupportParameterInfo();
        QCOMPARE(answer.value("code").toString(), QString("1"));
        QCOMPARE(answer.value("msg").toString(), QString("获取设备支持的参数信息成功!"));
        const QVariantMap support = answer.value("DataMap").toMap();
        for (const char* key : {"supSilentHeight", "supMotionSync", "supBtnPressDelay", "supBtnLiftDelay",
                                "supSleepTime", "supLinear", "supRipple", "supSensorAngle", "supGlassOver", "supMacro",
                                "supKey", "supDPIList", "supCurFwVersion", "supCurDongleFwVersion", "supReturnRate"})
            QVERIFY2(support.value(key).toBool(), key);
        for (const char* key : {"supRFStrengthenSwitch", "supSensorMode", "supLowPowerSwitch", "supWireless8KSwitch",
                                "supCurLightModel", "supMulMacro", "supKeyScanRate", "supSendPackageType"})
            QVERIFY2(support.contains(key) && !support.value(key).toBool(), key);
        QCOMPARE(support.value("reportList").toList(),
                 (QVariantList {"125", "250", "500", "1000", "2000", "4000", "8000"}));
        const QVariantList heights = support.value("silentHeightList").toList();
        QCOMPARE(heights.size(), 11);
        QCOMPARE(heights.first().toDouble(), 0.7);
        QCOMPARE(heights.last().toDouble(), 1.7);
    }

    // Status reports: a configuration switch alone, or the DPI level and
    // rate that changed; then always the battery and the whole status.
    void reports_data()
    {
        QTest::addColumn<QList<int>>("cached"); // configuration, level, rate
        QTest::addColumn<QVariantMap>("dpiList");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<Signals>("expected");
        QTest::addColumn<QList<int>>("cachedAfter");

        const auto report = [](int configuration, int level, int charge, unsigned char rateCode) {
            return SimNearLinkMouse::statusReport(configuration, level, charge, 1, rateCode);
        };
        const QList<int> known {1, 3, 3};
        const QVariantList sevenX {400, 800, 1600, 3200, 6400, 0, 0};
        const QVariantList sevenY {400, 900, 1600, 3300, 6500, 0, 0};
        const QVariantMap cached = levels(sevenX, sevenY, 3, 5);
        QTest::newRow("answer frame") << known << cached << SimNearLinkMouse::statusReport(1, 4, 50, 1, 0x01, 0xFF)
                                      << Signals() << known;
        QTest::newRow("another report") << known << cached << SimDevice::report({0x07, 0, 4, 0, 0, 0, 0, 1, 50})
                                        << Signals() << known;
        QTest::newRow("short report") << known << cached << report(1, 4, 50, 0x01).left(12) << Signals() << known;
        QTest::newRow("first report") << QList<int> {-1, -1, -1} << QVariantMap() << report(1, 2, 57, 0x01)
                                      << Signals {{"battery", "57"}, {"custom", status("57", 1, 3, 1, 3)}}
                                      << QList<int> {1, 3, 3};
        QTest::newRow("configuration change")
            << known << cached << report(2, 5, 80, 0x84)
            << Signals {{"battery", "80"},
                        {"custom", status("80", 1, 6, 2, 4)},
                        {"config", QVariantMap {{"DeviceName", Model}, {"CurConfigID", 2}, {"ConfigName", "Third"}}}}
            << QList<int> {2, 6, 4};
        QTest::newRow("DPI level") << known << cached << report(1, 4, 50, 0x01)
                                   << Signals {{"dpi", dpiChange(5, 6400, 6500)},
                                               {"battery", "50"},
                                               {"custom", status("50", 1, 5, 1, 3)}}
                                   << QList<int> {1, 5, 3};
        QTest::newRow("DPI level beyond the lists")
            << known << cached << report(1, 7, 50, 0x01)
            << Signals {{"battery", "50"}, {"custom", status("50", 1, 8, 1, 3)}} << QList<int> {1, 8, 3};
        QTest::newRow("DPI level, levels read from the mouse")
            << known << QVariantMap() << report(1, 1, 50, 0x01)
            << Signals {{"battery", "50"}, {"custom", status("50", 1, 2, 1, 3)}, {"dpi", dpiChange(2, 1200, 1300)}}
            << QList<int> {1, 2, 3};
        QTest::newRow("charge above 100")
            << known << cached << report(1, 2, 120, 0x01)
            << Signals {{"battery", "100"}, {"custom", status("100", 1, 3, 1, 3)}} << known;
        // A code the mouse lacks announces no rate and leaves it unknown.
        QVariantMap noRate = status("50", 1, 3, 1, 0);
        noRate.remove("ReturnRate");
        QTest::newRow("unknown rate code") << known << cached << report(1, 2, 50, 0x20)
                                           << Signals {{"battery", "50"}, {"custom", noRate}} << QList<int> {1, 3, -1};
    }
    void reports()
    {
        QFETCH(QList<int>, cached);
        QFETCH(QVariantMap, dpiList);
        QFETCH(QByteArray, report);
        QFETCH(Signals, expected);
        QFETCH(QList<int>, cachedAfter);
        plug();
        firmware().writeMemory(SimNearLinkMouse::area(2) + SimNearLinkMouse::ConfigName,
                               QByteArray("Third").leftJustified(16, '\0'));
        // Configuration 2's levels, which the mouse reports in.
        const quint32 second = SimNearLinkMouse::area(1);
        firmware().writeMemory(second + SimNearLinkMouse::DpiRecord, dpiRecord({1100, 1200}));
        firmware().writeMemory(second + SimNearLinkMouse::YDpiRecord, dpiRecord({1100, 1300}).left(16));
        device().cacheSettings(cached[0], cached[1], cached[2], dpiList);
        SignalLog log;
        watch(&log);

        plugged().device->pushInputReport(report);
        compareStatusSignals(log, expected);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(cachedStatus(device()), cachedAfter);
    }

    // The switched mouse's name is read from its area, and the levels cached
    // are the old configuration's, so they go.
    void configurationSwitch()
    {
        plug();
        device().cacheSettings(1, 2, 3, levels({400, 800}, {400, 800}, 2, 2));
        SignalLog log;
        watch(&log);
        plugged().sendStatus(2, 1, 50, 0, 0x01);
        QTRY_COMPARE(log.count("config"), 1);
        QVERIFY(device().cachedDpiList().isEmpty());
        QCOMPARE(memoryRequests(), QStringList {"read 16 at 0x11ec"});
    }

    // The GUI thread writing levels while the device-data thread reads them
    // on the same mouse: no read sees the X record of one list with the Y
    // record of the other.
    void levelsNeverMixed()
    {
        plug();
        MouseTiming::setForTest(MouseTiming {MouseTiming::DefaultResetSettleMs, MouseTiming::DefaultMacroSettleMs, 20});
        const QVariantMap first = levels({400, 800, 1600}, {401, 801, 1601}, 1, 3);
        const QVariantMap second = levels({500, 1000, 2000}, {501, 1001, 2001}, 2, 3);
        QVERIFY(device().setDPIListInfo(first));

        std::atomic<bool> stop {false};
        std::atomic<int> reads {0};
        QStringList mixed;
        std::thread reader([&] {
            while (!stop) {
                const QVariantMap data = device().getDPIListInfo().value("DataMap").toMap();
                const QVariantList xs = data.value("DPIListX").toList();
                const QVariantList ys = data.value("DPIListY").toList();
                for (int i = 0; i < 3 && xs.size() == 7 && ys.size() == 7; ++i) {
                    if (ys.at(i).toInt() != xs.at(i).toInt() + 1)
                        mixed.append(QStringLiteral("%1/%2").arg(xs.at(i).toInt()).arg(ys.at(i).toInt()));
                }
                if (xs.size() != 7 || ys.size() != 7)
                    mixed.append(QStringLiteral("unread"));
                ++reads;
            }
        });
        int failed = 0;
        for (int round = 0; round < 12; ++round)
            failed += !device().setDPIListInfo(round % 2 ? first : second);
        stop = true;
        reader.join();

        QCOMPARE(failed, 0);
        QCOMPARE(mixed, QStringList());
        QVERIFY(reads > 0);
    }
};

TAVIX_TEST_MAIN(TestMouseForNearLink)
#include "tst_mousefornearlink.moc"
