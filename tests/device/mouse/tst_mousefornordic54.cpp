#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTestAccess.h"
#include "OpenedNordic54Mouse.h"
#include "RequestsAnswered.h"
#include "SignalLog.h"
#include "StatusSignals.h"
#include "core/DeviceTiming.h"
#include "core/QueryReply.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"
#include "transport/ThreadHandOff.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

namespace {

// Chip 6 with a second firmware, chip 3 without; a series whose second
// firmware of chip id 5 counts its major version as it is.
const QString Chip6 = QStringLiteral("Oskel X1");
const QString Chip3 = QStringLiteral("Vantri V3");
const QString PlainSeries = QStringLiteral("Oskel X4");

using Version = SimNordic54Mouse::Version;
using Fallback = BaseDevice::FallingBackDelete::Fallback;

// When the mouse's own button meets a delete: not at all, after the delete
// first read the selection word, or while its write of the word waits.
enum class Press { None, AfterTheFirstRead, AsTheWordIsWritten };

// A setting kept in every configuration area: where in the area, which byte
// of its word the setter changes, to what.
struct AreaSetting
{
    const char* name;
    quint32 offset;
    int byte;
    quint8 value;
    bool (*set)(ProbeNordic54Mouse& mouse);
};
const AreaSetting AreaSettings[] = {
    {"sleep time", 0x2C2, 0, 7, [](ProbeNordic54Mouse& m) { return m.setSleepTime(7); }},
    {"key scan rate", 0x280, 1, 5, [](ProbeNordic54Mouse& m) { return m.setKeyScanRate(5); }},
    {"press delay", 0x2C0, 0, 4, [](ProbeNordic54Mouse& m) { return m.setBtnPressDelay(4); }},
    {"sensor mode", 0x2DC, 1, 3, [](ProbeNordic54Mouse& m) { return m.setSensorMode(1, 3); }},
    {"trigger level", 0x2E8, 0, 9, [](ProbeNordic54Mouse& m) { return m.setLeftKeyTriggerLevel(9); }},
    {"motor level", 0x2F4, 0, 3, [](ProbeNordic54Mouse& m) { return m.setLeftKeyMotorLevel(3); }},
    {"RF strengthening", 0x2D8, 0, 1, [](ProbeNordic54Mouse& m) { return m.setRFStrengthenSwitch(1); }},
};

QVariantMap levels(const QVariantList& xs, const QVariantList& ys)
{
    return {{"DPIListX", xs}, {"DPIListY", ys}, {"CurDpiGear", 1}, {"Size", xs.size()}};
}

QVariantMap status(const QString& battery, int charge, int level, int configuration, int rate)
{
    return {{"Electricity", battery},       {"BatStatus", charge}, {"DpiCurrentLevel", level},
            {"CurConfigID", configuration}, {"DeviceName", Chip6}, {"ReturnRate", rate}};
}

// The device's requests run on a worker thread of their own, as the
// program's engine runs them, until this goes.
class RequestsOnAWorker
{
public:
    explicit RequestsOnAWorker(BaseDevice& device)
        : m_device(device)
    {
        m_onWorker.moveToThread(&m_worker);
        m_worker.start();
        m_device.setRequestRunner([this](BaseDevice::DeviceRequest request, const RequestEffect&) {
            invokeOrdered(&m_onWorker, std::move(request), Qt::QueuedConnection);
        });
    }
    ~RequestsOnAWorker()
    {
        m_device.setRequestRunner(nullptr);
        m_worker.quit();
        m_worker.wait();
    }

private:
    BaseDevice& m_device;
    QThread m_worker;
    QObject m_onWorker;
};

} // namespace

Q_DECLARE_METATYPE(SimNordic54Mouse::Version)
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Fallback)

// The nRF54 mouse: its configuration areas, versions, settings, capability
// tables and status reports, on a simulated nRF54 mouse.
class TestMouseForNordic54 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedNordic54Mouse> m_mouse;

    void plug(const QString& model, const QString& connectType)
    {
        m_mouse = std::make_unique<OpenedNordic54Mouse>(model, connectType);
        QVERIFY(m_mouse->open());
    }
    ProbeNordic54Mouse& device() { return m_mouse->device; }
    SimNordic54Mouse& plugged() { return m_mouse->plugged; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList memoryRequests() { return firmware().memoryRequests(); }
    void watch(SignalLog* log) { watchStatusSignals(log, &device()); }

private slots:
    void cleanup() { m_mouse.reset(); }

    // Every entry that follows the configuration moves with it, the
    // analog-button words included, and stays inside its area; a number
    // beyond the areas the mouse has keeps the current one.
    void configurationAreas_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<quint32>("base");

        QTest::newRow("wired, as built") << "wired" << QList<int>() << 0x600u;
        QTest::newRow("wired, configuration 2") << "wired" << QList<int> {2} << 0xA00u;
        QTest::newRow("wired, configuration 8") << "wired" << QList<int> {8} << 0x2200u;
        QTest::newRow("wired, 0 and 9 keep 2") << "wired" << QList<int> {2, 0, 9} << 0xA00u;
        QTest::newRow("ble, as built") << "ble" << QList<int>() << 0x200u;
        QTest::newRow("ble, only one area") << "ble" << QList<int> {2, 8} << 0x200u;
    }
    void configurationAreas()
    {
        QFETCH(QString, connectType);
        QFETCH(QList<int>, selections);
        QFETCH(quint32, base);
        ProbeNordic54Mouse mouse(Chip6, connectType);
        for (int selection : selections)
            DeviceTestAccess::selectArea(mouse, selection);
        const MouseMemoryMap& map = mouse.mouseAddresses();
        QCOMPARE(map.currentConfigBase, base);
        QCOMPARE(map.keys[0], base);
        QCOMPARE(map.keys[7], base + 0x24);
        QCOMPARE(map.returnRate, base + 0x280);
        QCOMPARE(map.motionSync, base + 0x285);
        QCOMPARE(map.glassOver, base + 0x2C5);
        QCOMPARE(map.lowPowerSwitch, base + 0x2D8);
        QCOMPARE(map.sensorModes, base + 0x2DC);
        QCOMPARE(map.leftRTSwitch, base + 0x2E4);
        QCOMPARE(map.rightMotor, base + 0x2F8);
        QVERIFY(map.rightMotor + 4 <= base + 0x3EC);
    }

    // A derived class edits the layout as data: an entry it drops stays at
    // its fixed address.
    void layoutEdits()
    {
        ProbeNordic54Mouse mouse(Chip6, "wired");
        MouseConfigLayout layout = mouse.configLayout();
        layout.setOffset(&MouseMemoryMap::returnRate, 0x40);
        layout.drop(&MouseMemoryMap::leftRTSwitch);
        MouseMemoryMap map;
        layout.place(0x700, &map);
        QCOMPARE(map.returnRate, 0x740u);
        QCOMPARE(map.leftRTSwitch, MouseMemoryMap().leftRTSwitch);
        QCOMPARE(map.keys[12], 0x700u + 56);
        QCOMPARE(map.dpiList, 0x700u + 0x288);
    }

    void configurationReads()
    {
        plug(Chip6, "wired");
        DeviceTestAccess::selectArea(device(), 2);
        QCOMPARE(device().getReturnRate().value("code").toString(), QString("1"));
        QCOMPARE(memoryRequests(), QStringList {"read 8 at 0xc80"});
        QCOMPARE(device().getSupportParaInfo().value("DataMap").toMap().value("MaxConfigNum").toInt(), 8);

        firmware().writeMemory(0x78, Bytes::le32(123456));
        QCOMPARE(device().getSN().value("DataMap").toMap().value("SN").toUInt(), 123456u);

        firmware().writeMemory(SimNordic54Mouse::ConfigWord, Bytes::of({3, 1, 0, 0}));
        QCOMPARE(device().getCurConfig().value("code").toString(), QString("1"));
        QCOMPARE(device().mouseAddresses().returnRate, 0x1480u);
    }

    // The family's key records: shortcuts of three keys and three modifiers.
    void keyRecords()
    {
        MouseForNordic54 mouse(Chip6, "wired");
        const QVariantMap limits = mouse.getKeySupportInfo().value("DataMap").toMap();
        QCOMPARE(limits.value("MaxCodeNum").toInt(), 3);
        QCOMPARE(limits.value("MaxModifyNum").toInt(), 3);
    }

    void firmwareUpgrade()
    {
        plug(Chip6, "wired");
        QVERIFY(device().inFirmwareUpgrade(1));
        QTRY_VERIFY(firmware().commands().contains(CommandId::DeviceBootLoad));
    }

    void bleReadsItsOneArea()
    {
        plug(Chip6, "ble");
        QCOMPARE(device().getSupportParaInfo().value("DataMap").toMap().value("MaxConfigNum").toInt(), 1);
        device().getReturnRate();
        QCOMPARE(memoryRequests(), QStringList {"read 8 at 0x480"});
    }

    // Deleting clears the name alone; the first configuration stays.
    void deleteConfiguration()
    {
        plug(Chip6, "wired");
        firmware().writeMemory(0x15EC, QByteArray("Third").leftJustified(16, '\0'));
        QVERIFY(!device().deleteConfigInfo(0));
        QVERIFY(memoryRequests().isEmpty());
        QVERIFY(device().deleteConfigInfo(3));
        QCOMPARE(memoryRequests().value(0), QString("write 16 at 0x15ec: ") + QString(QByteArray(16, '\0').toHex(' ')));
        QCOMPARE(firmware().memory(0x15EC, 16), QByteArray(16, '\0'));
        QVERIFY(!device().deleteConfigInfo(8));
    }

    // Configuration 2 deleted as the mouse's own button goes to 1. A press
    // after the delete first read the selection word stays: profile 0
    // takes only what still names 2, current or default. A press while the
    // word's write waits is undone by that write (the word is written
    // whole), and the object then stays with the mouse rather than follow
    // the press's report. A mouse neither in 2 nor starting in it keeps
    // its word unwritten.
    void deleteMeetsTheMousesOwnSwitch_data()
    {
        QTest::addColumn<QByteArray>("word"); // current, default
        QTest::addColumn<Press>("press");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("objectIn");
        QTest::addColumn<Fallback>("fallback");

        QTest::newRow("in it, pressed after the first read")
            << Bytes::of({2, 2}) << Press::AfterTheFirstRead << Bytes::of({1, 0}) << 1 << Fallback::Made;
        QTest::newRow("starting in it, pressed after the first read")
            << Bytes::of({0, 2}) << Press::AfterTheFirstRead << Bytes::of({1, 0}) << 1 << Fallback::Made;
        QTest::newRow("in it, pressed as the word is written")
            << Bytes::of({2, 2}) << Press::AsTheWordIsWritten << Bytes::of({0, 0}) << 0 << Fallback::Made;
        QTest::newRow("starting in it, pressed as the word is written")
            << Bytes::of({0, 2}) << Press::AsTheWordIsWritten << Bytes::of({0, 0}) << 0 << Fallback::Made;
        QTest::newRow("neither") << Bytes::of({1, 0}) << Press::None << Bytes::of({1, 0}) << 1 << Fallback::NotNeeded;
    }
    void deleteMeetsTheMousesOwnSwitch()
    {
        QFETCH(QByteArray, word);
        QFETCH(Press, press);
        QFETCH(QByteArray, after);
        QFETCH(int, objectIn);
        QFETCH(Fallback, fallback);
        plug(Chip6, "wired");
        const quint32 name = plugged().area(2) + SimNordic54Mouse::ConfigName;
        firmware().writeMemory(name, QByteArray("Third").leftJustified(16, '\0'));
        firmware().writeMemory(SimNordic54Mouse::ConfigWord, word + QByteArray(2, '\0'));
        QCOMPARE(device().getCurConfig().value("code").toString(), QString("1"));
        const int before = memoryRequests().size();

        SimDevice& sim = *plugged().device;
        const SimFirmware& memory = firmware();
        const auto onTheWord = [&memory](const QByteArray& request, bool write) {
            const std::optional<SimFirmware::MemoryRequest> asked = memory.memoryRequestOf(request);
            return asked && asked->write == write && asked->address == SimNordic54Mouse::ConfigWord;
        };
        bool pressed = false;
        const auto pressTo1 = [this, &sim, &pressed] {
            pressed = true;
            plugged().pressConfigurationButton(1);
            sim.waitInputTaken(5000);
        };
        if (press == Press::AfterTheFirstRead) {
            sim.followRequests([&](const QByteArray& request) {
                if (!pressed && onTheWord(request, false))
                    pressTo1();
            });
        } else if (press == Press::AsTheWordIsWritten) {
            sim.holdRequestsFrom([&onTheWord](const QByteArray& request) { return onTheWord(request, true); });
        }
        BaseDevice::FallingBackDelete done;
        std::thread unit([this, &done] { done = device().deleteFallingBack(2); });
        {
            const auto joined = qScopeGuard([&sim, &unit] {
                sim.holdRequests(false);
                unit.join();
                sim.followRequests({});
            });
            if (press == Press::AsTheWordIsWritten) {
                QTRY_VERIFY(sim.requestsWaiting() > 0);
                pressTo1();
            }
        }
        QCOMPARE(pressed, press != Press::None);
        QTRY_VERIFY(!DeviceTestAccess::reportsWaiting(device()));
        QVERIFY(requestsAnswered(device()));

        QCOMPARE(firmware().memory(SimNordic54Mouse::ConfigWord, 4).toHex(' '),
                 (after + QByteArray(2, '\0')).toHex(' '));
        QCOMPARE(device().cachedConfig(), objectIn);
        QCOMPARE(done.fallback, fallback);
        QVERIFY(done.deleted);
        QCOMPARE(firmware().memory(name, 16), QByteArray(16, '\0'));
        const QStringList wordWrites = memoryRequests().mid(before).filter("write 4 at 0x10c");
        QCOMPARE(wordWrites.size(), fallback == Fallback::NotNeeded ? 0 : 1);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<Version>>("replies"); // main, second; status 0 for none
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantMap>("data");

        const Version none {0, 0, 0};
        QTest::newRow("main only") << Chip3 << "wired" << QList<Version> {{1, 105, 0}, none} << "1"
                                   << QVariantMap {{"Version", "V1.5"}};
        QTest::newRow("main fails") << Chip3 << "wired" << QList<Version> {{3, 105, 0}, none} << "0" << QVariantMap();
        QTest::newRow("second firmware") << Chip6 << "wired" << QList<Version> {{1, 1203, 0}, {1, 210, 7}} << "1"
                                         << QVariantMap {{"Version", "V12.3"}, {"VersionSec", "V2.10"}, {"ChipID", 7}};
        QTest::newRow("second busy drops the first")
            << Chip6 << "wired" << QList<Version> {{1, 105, 0}, {2, 210, 7}} << "0" << QVariantMap();
        QTest::newRow("second unanswered")
            << Chip6 << "wired" << QList<Version> {{1, 105, 0}, none} << "0" << QVariantMap();
        QTest::newRow("chip id 5 counts from one")
            << Chip6 << "wired" << QList<Version> {{1, 105, 0}, {1, 210, 5}} << "1"
            << QVariantMap {{"Version", "V1.5"}, {"VersionSec", "V1.10"}, {"ChipID", 5}};
        QTest::newRow("chip id 5, major never below 0")
            << Chip6 << "wired" << QList<Version> {{1, 105, 0}, {1, 42, 5}} << "1"
            << QVariantMap {{"Version", "V1.5"}, {"VersionSec", "V0.42"}, {"ChipID", 5}};
        QTest::newRow("chip id 5 of a plain series")
            << PlainSeries << "wired" << QList<Version> {{1, 105, 0}, {1, 210, 5}} << "1"
            << QVariantMap {{"Version", "V1.5"}, {"VersionSec", "V2.10"}, {"ChipID", 5}};
        QTest::newRow("ble, no second firmware")
            << Chip3 << "ble" << QList<Version> {{1, 105, 0}, none} << "1" << QVariantMap();
    }
    void versions()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QList<Version>, replies);
        QFETCH(QString, code);
        QFETCH(QVariantMap, data);
        plug(model, connectType);
        for (int selector = 0; selector < replies.size(); ++selector) {
            if (replies[selector].status != 0)
                plugged().setVersion(selector, replies[selector]);
            else
                plugged().leaveVersionUnanswered(selector);
        }
        const QVariantMap result = device().getFWVersion();
        QCOMPARE(result.value("code").toString(), code);
        QCOMPARE(result.value("DataMap").toMap(), data);
    }

    // Over Bluetooth LE only the second firmware is asked for.
    void bleVersion()
    {
        plug(Chip6, "ble");
        plugged().setVersion(0, {1, 105, 0});
        plugged().setVersion(1, {1, 210, 7});
        const QVariantMap result = device().getFWVersion();
        const QList<QByteArray> payloads = firmware().payloads(CommandId::DeviceVersion);
        QCOMPARE(payloads.size(), 1);
        QCOMPARE(payloads[0].at(0), char(1));
        QCOMPARE(result.value("DataMap").toMap(), (QVariantMap {{"VersionSec", "V2.10"}, {"ChipID", 7}}));
    }

    void receiverVersions_data()
    {
        QTest::addColumn<QList<Version>>("replies");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantMap>("data");

        QTest::newRow("chip id alone") << QList<Version> {{1, 105, 0}, {1, 210, 0x14}} << "1"
                                       << QVariantMap {{"Version", "V1.5"}, {"ChipID", 0x14}};
        QTest::newRow("second version") << QList<Version> {{1, 105, 0}, {1, 210, 0x20}} << "1"
                                        << QVariantMap {{"Version", "V1.5"}, {"VersionSec", "V2.10"}, {"ChipID", 0x20}};
        QTest::newRow("second busy") << QList<Version> {{1, 105, 0}, {2, 0, 0}} << "0" << QVariantMap();
        QTest::newRow("first refused") << QList<Version> {{3, 105, 0}, {1, 210, 0x20}} << "0" << QVariantMap();
    }
    void receiverVersions()
    {
        QFETCH(QList<Version>, replies);
        QFETCH(QString, code);
        QFETCH(QVariantMap, data);
        plug(Chip6, "wireless");
        for (int selector = 0; selector < replies.size(); ++selector)
            plugged().setReceiverVersion(selector, replies[selector]);
        const QVariantMap result = device().getDgFWVersion();
        QCOMPARE(result.value("code").toString(), code);
        QCOMPARE(result.value("DataMap").toMap(), data);
    }

    // One rate, in byte 0; the rest of the word kept. A rate the mouse has
    // is not sent again, one outside the table is refused unsent.
    void returnRate()
    {
        plug(Chip6, "wired");
        firmware().writeMemory(0x880, Bytes::of({0x01, 0x05, 0x06, 0x07}));
        SignalLog log;
        log.watch<BaseDevice>(&device(), &BaseDevice::emitReturnRateChange, "rate");
        device().getReturnRate();
        MouseTiming::setForTest({0});
        QVERIFY(device().resDefaultSet());
        MouseTiming::setForTest({});
        QCOMPARE(device().cachedReturnRate(), -1);
        const int before = memoryRequests().size();
        QVERIFY(device().setReturnRate(0, 6));
        QCOMPARE(firmware().memory(0x880, 4), Bytes::of({0x81, 0x05, 0x06, 0x07}));
        QTRY_COMPARE(log.count("rate"), 1);
        QCOMPARE(log.arguments("rate").at(0).at(0).toMap(),
                 (QVariantMap {{"DeviceName", Chip6}, {"ReturnRate", 8000}}));
        const int after = memoryRequests().size();
        QCOMPARE(after, before + 2);
        QVERIFY(device().setReturnRate(1, 6));
        QCOMPARE(memoryRequests().size(), after);

        QVERIFY(!device().setReturnRate(0, 7));
        QVERIFY(!device().setReturnRate(0, -1));
        QCOMPARE(memoryRequests().size(), after);
        QCOMPARE(log.count("rate"), 1);
    }

    void rateCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("125 Hz") << 0x08 << 0;
        QTest::newRow("1000 Hz") << 0x01 << 3;
        QTest::newRow("2000 Hz") << 0x84 << 4;
        QTest::newRow("8000 Hz") << 0x81 << 6;
        QTest::newRow("unknown: no rate") << 0x03 << -1;
    }
    void rateCodes()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        plug(Chip6, "wired");
        firmware().writeMemory(0x880, Bytes::of({code}));
        const QVariantMap result = device().getReturnRate();
        QCOMPARE(result.value("DataMap").toMap().value("ReturnRate").toInt(), index);
        QCOMPARE(device().cachedReturnRate(), index);
    }

    // The delays are stored as given and read back so; the parameter list
    // reads the silent height and the one-byte parameters.
    void parameters()
    {
        plug(Chip6, "wired");
        firmware().writeMemory(0x884, Bytes::of({0, 3}));
        firmware().writeMemory(0x8C0, Bytes::of({9, 9, 30, 0x02, 5, 1, 0x77, 0x66}));
        QVERIFY(device().setBtnPressDelay(4));
        QVERIFY(device().setBtnLiftDelay(6));
        QCOMPARE(firmware().memory(0x8C0, 8), Bytes::of({4, 6, 30, 0x02, 5, 1, 0x77, 0x66}));
        QCOMPARE(device().getBtnPressDelay().value("DataMap").toMap().value("BtnPressDelay").toInt(), 4);
        QCOMPARE(device().getParameterListInfo().value("DataMap").toMap(),
                 (QVariantMap {{"SilentHeight", -1},
                               {"MotionSync", 1},
                               {"BtnPressDelay", 4},
                               {"BtnLiftDelay", 6},
                               {"SleepTime", 30},
                               {"Linear", 1},
                               {"Ripple", 0},
                               {"SensorAngle", 5},
                               {"GlassOver", 1}}));
    }

    void switches()
    {
        plug(Chip6, "wired");
        firmware().writeMemory(0x8D8, Bytes::of({0, 1, 0, 9}));
        QVERIFY(device().setRFStrengthenSwitch(1));
        QVERIFY(device().setDCSwitch(1));
        QCOMPARE(firmware().memory(0x8D8, 4), Bytes::of({1, 1, 1, 9}));
        QCOMPARE(device().getRFStrengthenSwitch().value("DataMap").toMap().value("RFSwitchState").toInt(), 1);
        QCOMPARE(device().getDCSwitch().value("DataMap").toMap().value("DCSwitchState").toInt(), 1);

        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setDCSwitch(0));
        QCOMPARE(firmware().memory(0x8D8, 4), Bytes::of({1, 1, 1, 9}));
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getDCSwitch().value("code").toString(), QString("0"));
    }

    // The wide range is tested first, then the editions (a word or chip 3).
    void capabilities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("edition");

        QTest::newRow("wide range LUN A2") << "LUN A2 Pro" << 60000 << 1 << 1 << false;
        QTest::newRow("wide range FEN OKAZ O3") << "FEN OKAZ O3" << 60000 << 1 << 1 << false;
        QTest::newRow("wide range PAX E5, chip 17") << "PAX E5 Pro" << 60000 << 1 << 1 << false;
        QTest::newRow("wide range edition word") << "Tavix ACE" << 60000 << 1 << 1 << true;
        QTest::newRow("edition word") << "Vantri V2" << 45000 << 10 << 1 << true;
        QTest::newRow("chip 3") << Chip3 << 45000 << 10 << 1 << true;
        QTest::newRow("plain") << Chip6 << 26000 << 50 << 0 << false;
    }
    void capabilities()
    {
        QFETCH(QString, name);
        QFETCH(int, maxValue);
        QFETCH(int, minValue);
        QFETCH(int, type);
        QFETCH(bool, edition);
        MouseForNordic54 mouse(name, "wired");
        const QVariantMap dpi = mouse.getDPISupportInfo().value("DataMap").toMap();
        QCOMPARE(dpi.value("MaxValue").toInt(), maxValue);
        QCOMPARE(dpi.value("MinValue").toInt(), minValue);
        QCOMPARE(dpi.value("Type").toInt(), type);
        QCOMPARE(dpi.contains("SecMinValue"), type == 1);
        QCOMPARE(dpi.value("MaxGear").toInt(), 7);

        const QVariantMap support = mouse.getSupportParameterInfo().value("DataMap").toMap();
        QCOMPARE(support.value("supGlassOver").toBool(), edition);
        const QVariantList heights = support.value("silentHeightList").toList();
        QCOMPARE(heights.size(), 11);
        QCOMPARE(heights.first().toDouble(), edition ? 0.7 : 1.0);
        QCOMPARE(heights.last().toDouble(), edition ? 1.7 : 2.0);
        QCOMPARE(support.value("reportList").toList().last().toString(), QString("8000"));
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

        const auto report = &SimNordic54Mouse::statusReport;
        const QList<int> known {0, 2, 3};
        const QVariantMap three = levels({400, 800, 1600}, {400, 900, 1600});
        QTest::newRow("first report") << QList<int> {-1, -1, -1} << QVariantMap() << report(0, 1, 57, 1, 0x01)
                                      << Signals {{"battery", "57"}, {"custom", status("57", 1, 2, 0, 3)}}
                                      << QList<int> {0, 2, 3};
        QTest::newRow("configuration change")
            << known << three << report(1, 3, 80, 0, 0x84)
            << Signals {{"battery", "80"},
                        {"custom", status("80", 0, 4, 1, 4)},
                        {"config", QVariantMap {{"DeviceName", Chip6}, {"CurConfigID", 1}, {"ConfigName", "Second"}}}}
            << QList<int> {1, 4, 4};
        QTest::newRow("battery above 100")
            << known << three << report(0, 1, 150, 2, 0x01)
            << Signals {{"battery", "100"}, {"custom", status("100", 2, 2, 0, 3)}} << known;
        QTest::newRow("rate 2000 Hz") << known << three << report(0, 1, 50, 0, 0x84)
                                      << Signals {{"rate", QVariantMap {{"DeviceName", Chip6}, {"ReturnRate", 2000}}},
                                                  {"battery", "50"},
                                                  {"custom", status("50", 0, 2, 0, 4)}}
                                      << QList<int> {0, 2, 4};
        QTest::newRow("DPI level")
            << known << three << report(0, 2, 50, 0, 0x01)
            << Signals {{"dpi", QVariantMap {{"DeviceName", Chip6}, {"DpiLevel", 3}, {"DpiX", 1600}, {"DpiY", 1600}}},
                        {"battery", "50"},
                        {"custom", status("50", 0, 3, 0, 3)}}
            << QList<int> {0, 3, 3};
        QTest::newRow("DPI level beyond the levels")
            << known << three << report(0, 5, 50, 0, 0x01)
            << Signals {{"battery", "50"}, {"custom", status("50", 0, 6, 0, 3)}} << QList<int> {0, 6, 3};
        // The decoder reads nothing: the level follows the read it asks for.
        QTest::newRow("DPI level, levels read from the mouse")
            << known << QVariantMap() << report(0, 3, 50, 0, 0x01)
            << Signals {{"battery", "50"},
                        {"custom", status("50", 0, 4, 0, 3)},
                        {"dpi", QVariantMap {{"DeviceName", Chip6}, {"DpiLevel", 4}, {"DpiX", 3200}, {"DpiY", 3200}}}}
            << QList<int> {0, 4, 3};
        QVariantMap noRate = status("50", 0, 2, 0, 3);
        noRate.remove("ReturnRate");
        QTest::newRow("rate code the mouse lacks: no rate, none cached")
            << known << three << report(0, 1, 50, 0, 0x33) << Signals {{"battery", "50"}, {"custom", noRate}}
            << QList<int> {0, 2, -1};
        QTest::newRow("another report") << known << three << SimDevice::report({0x08, 0, 1, 0, 0, 0, 0, 0, 50})
                                        << Signals() << known;
        QTest::newRow("short report") << known << three << report(1, 1, 50, 0, 0x01).left(12) << Signals() << known;
        QTest::newRow("configuration the mouse lacks")
            << known << three << report(8, 1, 50, 0, 0x01)
            << Signals {{"battery", "50"}, {"custom", status("50", 0, 2, 8, 3)}} << known;
    }
    void reports()
    {
        QFETCH(QList<int>, cached);
        QFETCH(QVariantMap, dpiList);
        QFETCH(QByteArray, report);
        QFETCH(Signals, expected);
        QFETCH(QList<int>, cachedAfter);
        plug(Chip6, "wired");
        firmware().writeMemory(plugged().area(1) + SimNordic54Mouse::ConfigName,
                               QByteArray("Second").leftJustified(16, '\0'));
        device().cacheSettings(cached[0], cached[1], cached[2], dpiList);
        SignalLog log;
        watch(&log);

        plugged().device->pushInputReport(report);
        compareStatusSignals(log, expected);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(cachedStatus(device()), cachedAfter);
    }

    // A reset mouse has its factory levels: a level chosen afterwards is
    // never announced with a value of the levels read before the reset.
    void levelsAfterAFactoryReset()
    {
        MouseTiming::setForTest(MouseTiming {0});
        const auto timing = qScopeGuard([] { MouseTiming::setForTest(MouseTiming {}); });
        plug(Chip6, "wired");
        device().cacheSettings(0, 2, 3, levels({400, 800, 1600, 9000}, {400, 800, 1600, 9000}));
        QVERIFY(device().resDefaultSet());
        SignalLog log;
        watch(&log);
        QVERIFY(device().setCurDPIGear(4));
        QCOMPARE(device().getDPIListInfo().value("code").toString(), QString("1"));
        QVERIFY(device().setCurDPIGear(3));
        QTRY_COMPARE(log.count("dpi"), 1);
        QCOMPARE(log.arguments("dpi").at(0).at(0).toMap().value("DpiLevel").toInt(), 3);
    }

    // A level or rate chosen after the program switched the configuration
    // reaches the mouse, also when the configuration left was given the
    // same one: what the object kept was that configuration's.
    void settingChosenAfterASwitchIsWritten_data()
    {
        QTest::addColumn<bool>("level");
        QTest::newRow("DPI level") << true;
        QTest::newRow("report rate") << false;
    }
    void settingChosenAfterASwitchIsWritten()
    {
        QFETCH(bool, level);
        plug(Chip6, "wired");
        const auto choose = [this, level](int value) {
            return level ? device().setCurDPIGear(value) : device().setReturnRate(0, value);
        };
        const auto held = [this, level] {
            const QVariantMap read = level ? device().getCurDPIGear() : device().getReturnRate();
            return read.value("DataMap").toMap().value(level ? "CurDpiGear" : "ReturnRate").toInt();
        };
        QVERIFY(device().setCurConfig(0) && choose(2));
        QVERIFY(device().setCurConfig(1) && choose(1));
        QVERIFY(device().setCurConfig(0));
        const int before = memoryRequests().size();
        QVERIFY(choose(1));
        const QStringList sent = memoryRequests().mid(before);
        QVERIFY2(sent.join(' ').contains("write"), qPrintable(sent.join(", ")));
        QCOMPARE(held(), 1);
    }

    // A setting asked as the mouse's own switch is decoded lands in the
    // configuration the switch entered, whichever comes first: its address
    // is taken where the write holds the device, after the switch, not
    // before. The threads are ordered by relaxed flags alone, so a checking
    // build sees them as the program's are.
    void settingMeetsTheMousesOwnSwitch_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("askedFirst");
        for (std::size_t row = 0; row < std::size(AreaSettings); ++row) {
            QTest::addRow("%s, asked first", AreaSettings[row].name) << int(row) << true;
            QTest::addRow("%s, switched first", AreaSettings[row].name) << int(row) << false;
        }
    }
    void settingMeetsTheMousesOwnSwitch()
    {
        QFETCH(int, setting);
        QFETCH(bool, askedFirst);
        const AreaSetting& row = AreaSettings[setting];
        plug(Chip6, "wired");
        QVERIFY(device().setCurConfig(0));
        const quint32 left = plugged().area(0) + row.offset;
        const quint32 entered = plugged().area(1) + row.offset;
        const QByteArray leftBefore = firmware().memory(left, 4);
        QVERIFY(quint8(firmware().memory(entered + quint32(row.byte), 1).at(0)) != row.value);

        std::atomic<bool> ask {false};
        bool written = false;
        std::thread setter;
        device().holdUntilAskedFor([&] {
            setter = std::thread([&] {
                while (!ask.load(std::memory_order_relaxed))
                    std::this_thread::yield();
                written = row.set(device());
            });
            if (askedFirst) {
                ask.store(true, std::memory_order_relaxed);
                device().waitUntilAskedFor();
            }
            device().receiveReport(plugged().switchByButton(1));
            ask.store(true, std::memory_order_relaxed);
        });
        setter.join();

        QVERIFY(written);
        QCOMPARE(device().cachedConfig(), 1);
        QCOMPARE(quint8(firmware().memory(entered + quint32(row.byte), 1).at(0)), row.value);
        QCOMPARE(firmware().memory(left, 4).toHex(' '), leftBefore.toHex(' '));
    }

    // The switched mouse is given a moment before its name is read, without
    // holding anything up; the levels cached are the old configuration's.
    void configurationSwitchWaits()
    {
        plug(Chip6, "wired");
        device().cacheSettings(0, 2, 3, levels({400, 800}, {400, 800}));
        SignalLog log;
        watch(&log);
        const qint64 sent = SignalLog::nowMs();
        plugged().sendStatus(2, 1, 50, 0, 0x01);
        QTRY_COMPARE(log.count("config"), 1);
        const QList<SignalLog::Entry> entries = log.entries();
        QCOMPARE(entries.first().name, QString("battery"));
        QVERIFY(entries.first().atMs - sent < DeviceTiming::DefaultProfileNameDelayMs);
        QVERIFY(entries.last().atMs - sent >= DeviceTiming::DefaultProfileNameDelayMs);
        QVERIFY(device().cachedDpiList().isEmpty());
        QCOMPARE(memoryRequests(), QStringList {"read 16 at 0x11ec"});
    }

    // A status report that comes while the worker holds the device for
    // 500 ms costs the GUI thread nothing; the level it needs the list for
    // follows the worker's read of it, after the worker let go.
    void decodingNeverWaitsForTheDevice()
    {
        plug(Chip6, "wired");
        device().cacheSettings(0, 2, 3);
        const RequestsOnAWorker worker(device());
        SignalLog log;
        watch(&log);
        std::atomic<bool> held {false};
        std::atomic<qint64> releasedAt {0};
        // A plain thread holds the device: its start and join are hand-overs
        // the thread checker sees, unlike Qt's event queue.
        std::thread holder([this, &held, &releasedAt] {
            device().holdDevice(500, &held);
            releasedAt = SignalLog::nowMs();
        });
        const auto joined = qScopeGuard([&holder] { holder.join(); });
        QTRY_VERIFY(held);

        QElapsedTimer handling;
        handling.start();
        device().receiveReport(SimNordic54Mouse::statusReport(0, 3, 50, 0, 0x01));
        // Far below the 500 ms hold, with room for a checking build.
        QVERIFY2(handling.elapsed() < 50, qPrintable(QString::number(handling.elapsed())));

        QTRY_COMPARE_WITH_TIMEOUT(log.count("dpi"), 1, 3000);
        QVERIFY(log.entries().last().atMs >= releasedAt);
        QCOMPARE(log.entries().last().arguments.at(0).toMap().value("DpiX").toInt(), 3200);
        QVERIFY(memoryRequests().filter("read").size() >= 1);
    }

    // A level reported in one configuration is told with that
    // configuration's value or not at all: the mouse's own switch, decoded
    // while the levels are read for the level (the read held), leaves it
    // untold; the switch tells of itself.
    void aLevelReportedBeforeTheMousesSwitchIsNotToldAfterIt()
    {
        plug(Chip6, "wired");
        device().cacheSettings(0, 2, 3);
        const RequestsOnAWorker worker(device());
        const auto letGo = qScopeGuard([this] { plugged().device->holdRequests(false); });
        SignalLog log;
        watch(&log);
        const quint32 levels = plugged().area(0) + SimNordic54Mouse::DpiRecord;
        const SimFirmware& memory = firmware();
        plugged().device->holdRequestsFrom([&memory, levels](const QByteArray& request) {
            const std::optional<SimFirmware::MemoryRequest> read = memory.memoryRequestOf(request);
            return read && !read->write && read->address <= levels && levels < read->address + quint32(read->count);
        });

        device().receiveReport(SimNordic54Mouse::statusReport(0, 3, 50, 0, 0x01));
        QTRY_VERIFY(plugged().device->requestsWaiting() > 0);
        device().receiveReport(plugged().switchByButton(1));
        QVERIFY(DeviceTestAccess::reportsWaiting(device()));
        plugged().device->holdRequests(false);
        // The name is read after the levels, and told after what they told.
        QTRY_COMPARE(log.count("config"), 1);

        QCOMPARE(device().cachedConfig(), 1);
        QStringList told;
        for (const QVariantList& arguments : log.arguments("dpi")) {
            const QVariantMap change = arguments.at(0).toMap();
            told << QString("level %1 at %2/%3 DPI")
                        .arg(change.value("DpiLevel").toInt())
                        .arg(change.value("DpiX").toInt())
                        .arg(change.value("DpiY").toInt());
        }
        QCOMPARE(told.join("; "), QString());
    }

    // A reply the protocol did not read is never taken for status 1, nor a
    // command the connection lacks, whatever the buffer holds.
    void statusReplies_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("outcome");

        QTest::newRow("status 1") << 1 << 1 << int(ReplyOutcome::Succeeded);
        QTest::newRow("busy") << 0 << 2 << int(ReplyOutcome::TimedOut);
        QTest::newRow("error status") << 0 << 3 << int(ReplyOutcome::Error);
        QTest::newRow("no reply") << 0 << 0 << int(ReplyOutcome::Failed);
        QTest::newRow("status 1 without a reply") << 0 << 1 << int(ReplyOutcome::Failed);
        QTest::newRow("no command") << -1 << 1 << int(ReplyOutcome::Failed);
    }
    void statusReplies()
    {
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(int, outcome);
        unsigned char reply[65] = {quint8(status)};
        QCOMPARE(int(judgeStatusReply(result, reply, "test")), outcome);
    }
};

TAVIX_TEST_MAIN(TestMouseForNordic54)
#include "tst_mousefornordic54.moc"
