#include "TestMain.h"

#include "Bytes.h"
#include "CalibrationRecords.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "core/ModelData.h"
#include "keyboard/KeyboardTiming.h"
#include "keyboard/wch/KBForWCH585.h"
#include "keyboard/wch/KBForWCHUFX900.h"
#include "protocol/CommandId.h"

namespace {

const QString Model = ModelData::ch585KeyboardModels().first();

QVariantMap result(const char* code, const char* message, const QVariantMap& data)
{
    return BaseDevice::getReturnResults(code, QString::fromUtf8(message), data);
}

// A version reply from byte 1: the number, 32-bit little-endian, and the
// chip id in byte 7.
QByteArray versionReply(quint32 number, int chipId = 0)
{
    return Bytes::le32(number) + Bytes::of({0, 0, chipId});
}

// Answers the version command with the replies in turn (from byte 1 on),
// and records the selector byte each request carried.
std::shared_ptr<QList<int>> answerVersions(SimFirmware& firmware, unsigned short commandId,
                                           const QList<QByteArray>& replies)
{
    auto selectors = std::make_shared<QList<int>>();
    firmware.onCommand(commandId, [selectors, replies](const QByteArray&, const QByteArray& payload) {
        const QByteArray& data = replies.at(qMin(selectors->size(), replies.size() - 1));
        selectors->append(quint8(payload.at(0)));
        QByteArray report = SimDevice::status(SimFirmware::StatusOk);
        report.replace(1, data.size(), data);
        return SimReply {report, 0, {}};
    });
    return selectors;
}

class Ch585Keyboard : public KBForWCH585
{
public:
    using KBForWCH585::KBForWCH585;
    const KeyboardMemoryMap& addresses() const { return m_addresses; }
};

template<class Device>
void watchDecoding(SignalLog& log, const Device& keyboard)
{
    const BaseDevice* device = &keyboard;
    log.watch(device, &BaseDevice::emitBattreyChange, "battery");
    log.watch(device, &BaseDevice::emitCustomChange, "custom");
    log.watch(device, &BaseDevice::emitCalibrationData, "calibration");
    log.watch(device, &BaseDevice::emitAiKeyPressed, "aiKey");
}

// The signals a report pushed while the keyboard listens gives. A
// calibration record of the class's own report id follows it, whose key
// (the last of the last sensing chip) ends the wait for what came before.
template<class Device>
bool decode(const QByteArray& report, unsigned char ownId, QList<SignalLog::Entry>* entries)
{
    OpenedDevice<Device> keyboard(Model, QStringLiteral("wired"));
    if (!keyboard.open())
        return false;
    SignalLog log;
    watchDecoding(log, keyboard.device);
    keyboard.plugged.device->pushInputReport(report);
    keyboard.plugged.device->pushInputReport(SimDevice::report({ownId, 0x02, 0xFF, 0xFF}));
    const auto markerArrived = [&log] {
        const QList<QVariantList> calibrations = log.arguments("calibration");
        return !calibrations.isEmpty()
            && calibrations.last().first().toList().first().toMap().value("KeyID") == 7 * 22 + 31;
    };
    if (!QTest::qWaitFor(markerArrived, 5000))
        return false;
    *entries = log.entries();
    entries->removeLast();
    return true;
}

QVariantMap calibrationSample()
{
    return {{"KeyID", 25},    {"ATIError", 1},  {"ATIStatus", 1},          {"MaxDeltaStatus", 0}, {"ATIHavePress", 0},
            {"KeyDisErr", 1}, {"Save", 1},      {"NormalisedDelta", 9},    {"Movement", 8},       {"Counts", 0x0201},
            {"LTA", 0x0403},  {"MulDivPar", 5}, {"SampleMaxDelta", 0x0706}};
}

const QByteArray CalibrationRecord = Bytes::of({0x19, 0xC3, 9, 8, 0x01, 0x02, 0x03, 0x04, 5, 0, 0x06, 0x07});

QStringList names(const QList<SignalLog::Entry>& entries)
{
    QStringList result;
    for (const SignalLog::Entry& entry : entries)
        result << entry.name;
    return result;
}

} // namespace

// The CH585 keyboards against a simulated keyboard: two versions per read,
// the side-light preset, their capabilities and their reports.
class TestKBForWCH : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    // Where the chip type does not move them yet, the side lights are at the
    // CH585 offsets from the start.
    void sideLightPreset()
    {
        const Ch585Keyboard keyboard(Model, QStringLiteral("wireless"));
        QCOMPARE(keyboard.addresses().otherLight, 0x10002000u + 0xB0);
        QCOMPARE(keyboard.addresses().sideLight, 0x10002000u + 0xB4);
    }

    void receiverVersions_data()
    {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<int>("secondStatus"); // 1: as the reply says
        QTest::addColumn<QVariantMap>("expected");
        const QList<QByteArray> both {versionReply(305, 0x42), versionReply(305, 0x42)};
        QTest::newRow("both") << both << 1
                              << result("1", "获取dongle版本信息成功！",
                                        {{"Version", "V3.5"}, {"VersionSec", "V2.5"}, {"ChipID", 66}});
        QTest::newRow("second below 100: major number 0")
            << QList<QByteArray> {versionReply(305), versionReply(50, 7)} << 1
            << result("1", "获取dongle版本信息成功！", {{"Version", "V3.5"}, {"VersionSec", "V0.50"}, {"ChipID", 7}});
        QTest::newRow("second timed out") << both << 2 << result("0", "获版本信息超时！", {{"Version", "V3.5"}});
        QTest::newRow("second refused") << both << 3 << result("0", "获版本信息失败！", {{"Version", "V3.5"}});
    }

    void receiverVersions()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(int, secondStatus);
        QFETCH(QVariantMap, expected);
        OpenedDevice<KBForWCH585> keyboard(Model, QStringLiteral("wireless"));
        QVERIFY(keyboard.open());
        const auto selectors = answerVersions(keyboard.firmware(), CommandId::ReceiverVersion, replies);
        if (secondStatus != 1)
            keyboard.firmware().failRequest(2, quint8(secondStatus));
        QCOMPARE(keyboard.device.getDgFWVersion(), expected);
        QCOMPARE(keyboard.firmware().commands(),
                 (QList<unsigned short> {CommandId::ReceiverVersion, CommandId::ReceiverVersion}));
        if (secondStatus == 1)
            QCOMPARE(*selectors, (QList<int> {0, 1}));
    }

    void receiverVersionRefused()
    {
        OpenedDevice<KBForWCH585> keyboard(Model, QStringLiteral("wireless"));
        QVERIFY(keyboard.open());
        keyboard.firmware().failNext(3);
        QCOMPARE(keyboard.device.getDgFWVersion(), result("0", "获取dongle版本信息失败！", QVariantMap()));
        QCOMPARE(keyboard.firmware().received().size(), 1);
    }

    // The keyboard's second version only over a cable, and without the
    // receiver's offset.
    void deviceVersions_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QList<int>>("requests");
        QTest::newRow("wireless") << "wireless" << result("1", "获版本信息成功！", {{"Version", "V3.5"}})
                                  << QList<int> {0};
        QTest::newRow("wired") << "wired"
                               << result("1", "获版本信息成功！", {{"Version", "V3.5"}, {"VersionSec", "V3.5"}})
                               << QList<int> {0, 1};
    }

    void deviceVersions()
    {
        QFETCH(QString, connectType);
        QFETCH(QVariantMap, expected);
        QFETCH(QList<int>, requests);
        OpenedDevice<KBForWCH585> keyboard(Model, connectType);
        QVERIFY(keyboard.open());
        const auto selectors = answerVersions(keyboard.firmware(), CommandId::DeviceVersion, {versionReply(305)});
        QCOMPARE(keyboard.device.getFWVersion(), expected);
        QCOMPARE(*selectors, requests);

        keyboard.firmware().failNext(3);
        QCOMPARE(keyboard.device.getFWVersion(), result("0", "获取版本信息失败！", QVariantMap()));
    }

    // The version record read through the version command: its bytes, last
    // first.
    void ufx900Version()
    {
        OpenedDevice<KBForWCHUFX900> keyboard(Model, QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        keyboard.firmware().answerWith(CommandId::DeviceVersion, Bytes::of({1, 2, 3, 4}));
        QCOMPARE(keyboard.device.getFWVersion(), result("1", "获版本信息成功！", {{"Version", "V4.3.2.1"}}));
        QVERIFY(keyboard.firmware().received().last().bytes.contains(Bytes::of({8, 0x08, 0, 0, 0})));
        keyboard.firmware().failNext(3);
        QCOMPARE(keyboard.device.getFWVersion(), result("0", "获取版本信息失败！", QVariantMap()));
    }

    void ufx900ReceiverVersionAndColour()
    {
        OpenedDevice<KBForWCHUFX900> keyboard(Model, QStringLiteral("wireless"));
        QVERIFY(keyboard.open());
        keyboard.firmware().answerWith(CommandId::ReceiverVersion, Bytes::of({1, 2, 3, 4}));
        QCOMPARE(keyboard.device.getDgFWVersion(), result("1", "获取dongle版本信息成功！", {{"Version", "V1.2.3"}}));
        QVERIFY(keyboard.device.setLightColor(9));
        QCOMPARE(keyboard.firmware().received().last().commandId, CommandId::DeviceWorkMode);
        QVERIFY(keyboard.firmware().received().last().bytes.contains(Bytes::of({0x87, 9})));
    }

    void capabilities()
    {
        const QVariantMap ch585 = KBForWCH585(Model, QStringLiteral("wired")).getSupportParameterInfo();
        const QVariantMap ufx900 = KBForWCHUFX900(Model, QStringLiteral("wired")).getSupportParameterInfo();
        QCOMPARE(ch585.value("code").toString(), QStringLiteral("1"));
        QCOMPARE(ch585.value("msg").toString(), QStringLiteral("获取设备支持的参数信息成功!"));
        QVariantMap flags = ch585.value("DataMap").toMap();
        QCOMPARE(flags.size(), 22);
        QCOMPARE(flags.value("supGlobalRTConfigID"), QVariant(true));
        for (const char* key : {"supOtherLightSwitch", "supCurSideLightModel", "supChargeLightModelInfo",
                                "supAtmosphereLightModelInfo", "supSideLightModeInfo"}) {
            QCOMPARE(flags.value(key), QVariant(false));
            flags.remove(key);
        }
        flags.remove("supGlobalRTConfigID");
        for (const QVariant& flag : flags)
            QCOMPARE(flag, QVariant(true));
        QVariantMap differing = ch585.value("DataMap").toMap();
        differing.insert("supGlobalRTConfigID", false);
        QCOMPARE(ufx900.value("DataMap").toMap(), differing);
    }

    // Which class decodes which report: under 0x0C the CH585's packed status
    // and calibration, under 0x07 the other class's plain status,
    // calibration and AI key.
    void reports_data()
    {
        QTest::addColumn<bool>("ufx900");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("arguments");
        const QByteArray calibration0C = CalibrationRecords::report(0x0C, calibrationSample());
        const QByteArray calibration07 = CalibrationRecords::report(0x07, calibrationSample());
        const QVariantList sample {QVariant(QVariantList {calibrationSample()})};

        QTest::newRow("CH585 calibration") << false << calibration0C << QStringList {"calibration"} << sample;
        QTest::newRow("CH585 calibration cut short")
            << false << calibration0C.left(13) << QStringList() << QVariantList();
        QTest::newRow("CH585 packed status")
            << false << SimDevice::report({0x0C, 0x01, 0x35, 0, 0, 0, 0, 0, 0, 150, 0x01, 0xC0})
            << QStringList {"custom"}
            << QVariantList {QVariantMap {{"Electricity", 100},
                                          {"BatStatus", 3},
                                          {"DeviceName", Model},
                                          {"CurConfigID", 3},
                                          {"SystemMode", 1}}};
        QTest::newRow("CH585, calibration under 0x07") << false << calibration07 << QStringList() << QVariantList();
        QTest::newRow("CH585, AI key") << false << SimDevice::report({0x07, 0xA0, 1}) << QStringList()
                                       << QVariantList();

        QTest::newRow("UFX900 calibration") << true << calibration07 << QStringList {"calibration"} << sample;
        QTest::newRow("UFX900 plain status")
            << true << SimDevice::report({0x07, 0x01, 2, 0, 0, 0, 0, 1, 150}) << QStringList {"battery", "custom"}
            << QVariantList {
                   "100",
                   QVariantMap {{"CurConfigID", 2}, {"Electricity", "100"}, {"BatStatus", 1}, {"DeviceName", Model}}};
        QTest::newRow("UFX900 AI key") << true << SimDevice::report({0x07, 0xA0, 0x00, 0x01}) << QStringList {"aiKey"}
                                       << QVariantList {"100"};
        QTest::newRow("UFX900, calibration under 0x0C") << true << calibration0C << QStringList() << QVariantList();
        QTest::newRow("UFX900, status under 0x0C")
            << true << SimDevice::report({0x0C, 0x01, 0x35, 0, 0, 0, 0, 0, 0, 50}) << QStringList() << QVariantList();
    }

    void reports()
    {
        QFETCH(bool, ufx900);
        QFETCH(QByteArray, report);
        QFETCH(QStringList, names);
        QFETCH(QVariantList, arguments);
        // The builder's record is the one the keyboard sends.
        QCOMPARE(CalibrationRecords::record(calibrationSample()), CalibrationRecord);
        QList<SignalLog::Entry> entries;
        QVERIFY(ufx900 ? decode<KBForWCHUFX900>(report, 0x07, &entries) : decode<KBForWCH585>(report, 0x0C, &entries));
        QCOMPARE(::names(entries), names);
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(entries[i].arguments.first(), arguments[i]);
    }
};

TAVIX_TEST_MAIN(TestKBForWCH)
#include "tst_kbforwch.moc"
