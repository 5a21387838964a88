#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "core/DeviceTiming.h"
#include "core/ModelData.h"
#include "keyboard/KeyboardTiming.h"
#include "keyboard/telink/KBForTelink.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <memory>

namespace {

const QString Diy = QStringLiteral("K680diy 61");
const QString SystemMode = ModelData::systemModeModels().first();

using Keyboard = OpenedDevice<KBForTelink>;

std::unique_ptr<Keyboard> plugIn(const QString& model, const QString& connectType = QStringLiteral("wired"))
{
    auto keyboard = std::make_unique<Keyboard>(model, connectType);
    return keyboard->open() ? std::move(keyboard) : nullptr;
}

QVariantMap result(const char* code, const char* message, const QVariantMap& data)
{
    return BaseDevice::getReturnResults(code, QString::fromUtf8(message), data);
}

void watchDecoding(SignalLog& log, const BaseDevice& device)
{
    log.watch(&device, &BaseDevice::emitBattreyChange, "battery");
    log.watch(&device, &BaseDevice::emitCustomChange, "custom");
    log.watch(&device, &BaseDevice::emitConfigChange, "config");
    log.watch(&device, &BaseDevice::emitCalibrationData, "calibration");
    log.watch(&device, &BaseDevice::emitAiKeyPressed, "aiKey");
    log.watch(&device, &BaseDevice::emitStatusLightSwitch, "statusLight");
}

} // namespace

// The Telink keyboards against a simulated keyboard: their own addresses,
// versions, light colour, capabilities and status reports.
class TestKBForTelink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    // The forward and back rollers' records lie elsewhere in the profile.
    void rollerKeys()
    {
        const auto keyboard = plugIn(Diy);
        QVERIFY(keyboard);
        keyboard->firmware().seedKeyboardProfiles(0, {});
        QCOMPARE(keyboard->device.getRollerKeyInfoList().value("code").toString(), QStringLiteral("1"));
        QStringList reads = keyboard->firmware().memoryRequests();
        QVERIFY(!reads.isEmpty());
        reads.removeFirst(); // the profile
        QStringList expected;
        for (quint32 offset : {0x520, 0x530, 0x100, 0x110, 0x540})
            expected << QStringLiteral("read 16 at 0x%1").arg(SimFirmware::keyboardProfilePage(0) + offset, 0, 16);
        QCOMPARE(reads, expected);
    }

    void systemDisplayMode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("requests");
        const QStringList read {"read 4 at 0x38"};
        QTest::newRow("system-mode model")
            << SystemMode << 1 << result("1", "获取系统模式成功！", QVariantMap {{"SystemMode", 7}}) << read;
        QTest::newRow("read refused") << SystemMode << 3 << result("0", "获取系统模式失败！", QVariantMap()) << read;
        QTest::newRow("DIY series, nothing read")
            << Diy << 1 << result("1", "获取系统模式成功！", QVariantMap {{"SystemMode", 0}}) << QStringList();
    }

    void systemDisplayMode()
    {
        QFETCH(QString, model);
        QFETCH(int, status);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, requests);
        const auto keyboard = plugIn(model);
        QVERIFY(keyboard);
        keyboard->firmware().writeMemory(0x38, Bytes::of({7, 9, 9, 9}));
        if (status != 1)
            keyboard->firmware().failNext(quint8(status));
        QCOMPARE(keyboard->device.getSystemDisplayMode(), expected);
        QCOMPARE(keyboard->firmware().memoryRequests(), requests);
    }

    // A name that only contains a system-mode model is read like any other
    // Telink keyboard's: nothing is asked of the device.
    void containedNameReadsNothing()
    {
        KBForTelink keyboard(SystemMode + " Lite", QStringLiteral("wired"));
        QCOMPARE(keyboard.getSystemDisplayMode(), result("1", "获取系统模式成功！", QVariantMap {{"SystemMode", 0}}));
    }

    void versions()
    {
        const auto keyboard = plugIn(Diy, QStringLiteral("wireless"));
        QVERIFY(keyboard);
        keyboard->firmware().answerWith(CommandId::ReceiverVersion, Bytes::of({1, 2, 3, 4}));
        keyboard->firmware().writeMemory(0x08, Bytes::of({4, 5, 6, 7}));
        QCOMPARE(keyboard->device.getDgFWVersion(),
                 result("1", "获取dongle版本信息成功！", QVariantMap {{"Version", "V1.2.3"}}));
        QCOMPARE(keyboard->device.getFWVersion(), result("1", "获版本信息成功！", QVariantMap {{"Version", "V4.5.6"}}));
        QCOMPARE(keyboard->firmware().memoryRequests(), QStringList {"read 8 at 0x8"});

        keyboard->firmware().failNext(2);
        QCOMPARE(keyboard->device.getDgFWVersion(), result("0", "获取dongle版本信息超时！", QVariantMap()));
        keyboard->firmware().failNext(3);
        QCOMPARE(keyboard->device.getFWVersion(), result("0", "获取版本信息失败！", QVariantMap()));
    }

    // Sent as work mode 0x87, not with the light-colour command.
    void lightColour()
    {
        const auto keyboard = plugIn(Diy);
        QVERIFY(keyboard);
        QVERIFY(keyboard->device.setLightColor(5));
        const SimFirmware::Received sent = keyboard->firmware().received().last();
        QCOMPARE(sent.commandId, CommandId::DeviceWorkMode);
        QVERIFY(sent.bytes.contains(Bytes::of({0x87, 5})));
        keyboard->firmware().failNext(3);
        QVERIFY(!keyboard->device.setLightColor(5));
    }

    void capabilities_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVariant>("sideLightModeInfo"); // invalid: no such key
        QTest::newRow("DIY series") << Diy << QVariant(true);
        QTest::newRow("side light off") << ModelData::sideLightOffModels().first() << QVariant(false);
        QTest::newRow("other system-mode model") << ModelData::systemModeModels().last() << QVariant();
        QTest::newRow("name containing the side-light-off model")
            << ModelData::sideLightOffModels().first() + " Lite" << QVariant();
    }

    void capabilities()
    {
        QFETCH(QString, model);
        QFETCH(QVariant, sideLightModeInfo);
        const QVariantMap result = KBForTelink(model, QStringLiteral("wired")).getSupportParameterInfo();
        QCOMPARE(result.value("code").toString(), QStringLiteral("1"));
        const QVariantMap offered = result.value("DataMap").toMap();
        QCOMPARE(offered.value("supSideLightModeInfo"), sideLightModeInfo);
        QCOMPARE(offered.size(), 16 + (sideLightModeInfo.isValid() ? 1 : 0));
        for (const char* key : {"supPerformanceMode", "supGlobalRTConfigID", "supTriggerInfoList"})
            QCOMPARE(offered.value(key), QVariant(false));
        for (const char* key : {"supSleepTime", "supOtherLightSwitch", "supMacro"})
            QCOMPARE(offered.value(key), QVariant(true));
    }

    // Reports pushed while the keyboard listens. Each ends with an AI-key
    // report, so that what a report left out shows before the test looks.
    void reports_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("arguments");

        const QByteArray packed = SimDevice::report({0xBD, 0x01, 0x35, 0, 0, 0, 0, 0, 0, 150, 0x01, 0xC0});
        QTest::newRow("packed status") << SystemMode << packed << QStringList {"custom"}
                                       << QVariantList {QVariantMap {{"Electricity", 100},
                                                                     {"BatStatus", 3},
                                                                     {"DeviceName", SystemMode},
                                                                     {"CurConfigID", 3},
                                                                     {"SystemMode", 1}}};
        QTest::newRow("packed status cut short") << SystemMode << packed.left(11) << QStringList() << QVariantList();

        const QByteArray plain = SimDevice::report({0xBD, 0x01, 0x02, 0, 0, 0, 0, 1, 150, 1});
        const QVariantMap plainStatus {
            {"CurConfigID", 2}, {"Electricity", "100"}, {"BatStatus", 1}, {"DeviceName", Diy}};
        QTest::newRow("plain status") << Diy << plain << QStringList {"battery", "custom"}
                                      << QVariantList {"100", plainStatus};
        const QString lightModel = ModelData::statusLightModels().first();
        QVariantMap lightStatus = plainStatus;
        lightStatus.insert("DeviceName", lightModel);
        QTest::newRow("plain status with the status light")
            << lightModel << plain << QStringList {"battery", "custom", "statusLight"}
            << QVariantList {"100", lightStatus, 1};
        QTest::newRow("plain status of a profile the keyboard cannot have")
            << lightModel << SimDevice::report({0xBD, 0x01, 0x09, 0, 0, 0, 0, 1, 50, 1}) << QStringList()
            << QVariantList();
        QTest::newRow("a contained name takes the plain layout")
            << SystemMode + " Lite" << plain << QStringList {"battery", "custom"}
            << QVariantList {"100",
                             QVariantMap {{"CurConfigID", 2},
                                          {"Electricity", "100"},
                                          {"BatStatus", 1},
                                          {"DeviceName", SystemMode + " Lite"}}};

        QTest::newRow("AI key") << Diy << SimDevice::report({0xBD, 0xA0, 0xCD, 0xAB, 0, 0}) << QStringList {"aiKey"}
                                << QVariantList {"abcd"};
        QTest::newRow("calibration is not decoded")
            << Diy << SimDevice::report({0xBD, 0x02, 0x19, 0xC3}) << QStringList() << QVariantList();
        QTest::newRow("profile report of the device base")
            << Diy << SimDevice::report({0x07, 0x01, 0x02, 0, 0, 0, 0, 1, 50}) << QStringList() << QVariantList();
        QTest::newRow("mouse status") << Diy << SimDevice::report({0xBB, 0, 0, 0x20, 0x03, 1, 50}) << QStringList()
                                      << QVariantList();
    }

    void reports()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, report);
        QFETCH(QStringList, names);
        QFETCH(QVariantList, arguments);

        // A name the catalogue lacks runs on a catalogue keyboard's firmware.
        Keyboard keyboard(ModelData::findModel(model) ? model : Diy, QStringLiteral("wired"));
        KBForTelink device(model, QStringLiteral("wired"));
        QVERIFY(openAndWait(device, keyboard.plugged.path()));
        SignalLog log;
        watchDecoding(log, device);
        keyboard.plugged.device->pushInputReport(report);
        keyboard.plugged.device->pushInputReport(SimDevice::report({0xBD, 0xA0, 0xFF}));
        QTRY_VERIFY(log.names().contains("aiKey") && log.arguments("aiKey").last() == QVariantList {"ff"});
        log.dropLast("aiKey", {"ff"});
        QCOMPARE(log.names(), names);
        QVariantList received;
        for (const SignalLog::Entry& entry : log.entries())
            received << entry.arguments.first();
        QCOMPARE(received, arguments);
    }

    // The first status report gives the profile; a later one with another
    // profile announces it with its name, read a moment later; the same
    // profile again announces nothing.
    void profileSwitch()
    {
        Keyboard keyboard(SystemMode, QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        keyboard.firmware().writeMemory(0x10002000 + 0xF0 + 2 * 0x5000, QByteArray("Work").leftJustified(16, '\0'));
        SignalLog log;
        const BaseDevice* device = &keyboard.device;
        log.watch(device, &BaseDevice::emitConfigChange, "config");
        log.watch(device, &BaseDevice::emitCustomChange, "custom");
        const auto status = [](int profile) {
            return SimDevice::report({0xBD, 0x01, profile << 4, 0, 0, 0, 0, 0, 0, 50, 0, 0});
        };

        QElapsedTimer clock;
        clock.start();
        for (int profile : {1, 2, 2})
            keyboard.plugged.device->pushInputReport(status(profile));
        QTRY_COMPARE(log.count("custom"), 3);
        QTRY_COMPARE(log.count("config"), 1);
        QVERIFY(clock.elapsed() >= DeviceTiming::DefaultProfileNameDelayMs);
        QCOMPARE(log.arguments("config").first().first().toMap(),
                 QVariantMap({{"DeviceName", SystemMode}, {"CurConfigID", 2}, {"ConfigName", "Work"}}));
        QTest::qWait(DeviceTiming::DefaultProfileNameDelayMs + 50);
        QCOMPARE(log.count("config"), 1);
        QCOMPARE(keyboard.device.getCurConfigRecord(), 2);
        // The settings are those of the profile the keyboard switched to.
        keyboard.device.getSleepTime();
        QCOMPARE(keyboard.firmware().memoryRequests().last(),
                 QStringLiteral("read 8 at 0x%1").arg(0x10002000 + 2 * 0x5000 + 0x30, 0, 16));
    }
};

TAVIX_TEST_MAIN(TestKBForTelink)
#include "tst_kbfortelink.moc"
