#include "TestMain.h"

#include "GuiExchangeCheck.h"
#include "OpenedNordic54Mouse.h"
#include "SignalLog.h"
#include "SimModel.h"
#include "TestAppEnvironment.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "keyboard/KeyBoard.h"
#include "profiles/KbConfigManager.h"
#include "profiles/MsConfigManager.h"
#include "shell/DeviceConfigEngine.h"

#include <optional>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
const QString MouseModel = QStringLiteral("Oskel X1");

QVariantMap dataMap(const QVariantMap& result)
{
    return result.value("DataMap").toMap();
}

QVariantList dataList(const QVariantMap& result)
{
    return result.value("DataList").toList();
}

// The mouse's read as its translator captures it into a profile file and
// reads that file back.
QVariantMap mouseWriteMap(const QVariantMap& profile)
{
    MsConfigManager translator(MouseModel, 0, nullptr);
    translator.onDeviceData(profile, "roundtrip");
    return translator.getAllDeviceContext(DeviceConfigEngine::instance().getCloudDriverConfigPath());
}

// The engine's whole-profile runs against one device after the other.
struct Engine
{
    Engine()
    {
        log.watch(&engine, &ReadDataHandler::emitReadDeviceData, "profile");
        log.watch(&engine, &ReadDataHandler::readDataError, "error");
        log.watch(&engine, &ReadDataHandler::writeProgressChanged, "progress");
        log.watch(&engine, &ReadDataHandler::writeDataError, "error");
        engine.start();
    }
    ~Engine() { engine.setDevice(nullptr); }

    QVariantMap read(BaseDevice& device)
    {
        engine.setDevice(&device);
        engine.getDeviceData("roundtrip");
        if (!QTest::qWaitFor([this] { return log.count("profile") + log.count("error") > 0; }, 30000))
            return QVariantMap();
        return log.count("profile") ? log.arguments("profile").at(0).at(0).toMap() : QVariantMap();
    }

    bool write(BaseDevice& device, const QVariantMap& data)
    {
        engine.setDevice(&device);
        engine.setWriteLocalConfig(data);
        const auto ended = [this] {
            const QList<QVariantList> progress = log.arguments("progress");
            return log.count("error") > 0 || (!progress.isEmpty() && progress.last().at(0).toInt() == 100);
        };
        return QTest::qWaitFor(ended, 30000) && log.count("error") == 0;
    }

    ReadDataHandler engine;
    SignalLog log;
};

} // namespace

// A whole profile read from one simulated device, converted as a stored
// profile holds it and written into a second of the same model, leaves the
// second as the first.
class TestProfileRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DataEngineTiming timing;
        timing.readTaskPauseMs = 1;
        timing.keyboardWriteTaskPauseMs = 1;
        timing.mouseWriteTaskPauseMs = 1;
        DataEngineTiming::setForTest(timing);
    }

    void keyboard()
    {
        SimHidBackend backend;
        SimModel source(backend, Keyboard, "wired", "/dev/hidraw-sim0");
        SimModel target(backend, Keyboard, "wired", "/dev/hidraw-sim1");
        KeyBoard from(Keyboard, "wired");
        KeyBoard to(Keyboard, "wired");
        QVERIFY(openAndWait(from, source.path()));
        QVERIFY(openAndWait(to, target.path()));
        // The test's own: the keyboard's settings before, and what each
        // holds after.
        std::optional<GuiExchangeCheck::TestOwnExchanges> own;
        own.emplace();
        QVERIFY(from.setKeyNotCache(
            {{"LayoutID", 1}, {"KeyID", 10}, {"KeyType", 3}, {"KeyInfo", QVariantMap {{"KeyCode", 0x82}}}}));
        const QVariantMap combination {
            {"SKeyType", 1}, {"KeyCodeList", QVariantList {4}}, {"ModifyKeyList", QVariantList {0xE0}}};
        QVERIFY(from.setKeyNotCache({{"LayoutID", 0}, {"KeyID", 1}, {"KeyType", 1}, {"KeyInfo", combination}}));
        const QVariantMap tapHold {
            {"TimeInterval", 200},
            {"SingleClick", QVariantMap {{"SKeyType", 1}, {"KeyCode", 4}, {"ModifyKeyList", QVariantList {0xE0}}}},
            {"LongPress", QVariantMap {{"SKeyType", 2}, {"KeyCode", 0xE2}}}};
        QVERIFY(from.setKeyNotCache({{"LayoutID", 2}, {"KeyID", 21}, {"KeyType", 10}, {"KeyInfo", tapHold}}));
        QVERIFY(from.changeCurLightModel(3));
        QVariantList triggers = dataList(from.getTriggerInfoList());
        QVERIFY(!triggers.isEmpty());
        QVariantMap first = triggers.first().toMap();
        first.insert("TTravel", first.value("TTravel").toInt() + 10);
        triggers[0] = first;
        QVERIFY(from.setTriggerInfoList(triggers));
        own.reset();

        TestAppEnvironment home;
        Engine engine;
        const QVariantMap profile = engine.read(from);
        QVERIFY2(!profile.isEmpty(), qPrintable(engine.log.arguments("error").value(0).value(0).toString()));
        KbConfigManager translator(Keyboard, 0, nullptr);
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        translator.onDeviceData(profile, "roundtrip");
        QCOMPARE(saved.count(), 1);
        const QVariantMap stored =
            translator.getAllDeviceContext(DeviceConfigEngine::instance().getCloudDriverConfigPath());
        QVERIFY(engine.write(to, stored));

        own.emplace();
        const QVariantMap tables = profile.value("key").toMap();
        QCOMPARE(tables.size(), 4);
        const QVariantList ids = {1, 10, 20, 21};
        for (int layer = 0; layer < 4; ++layer)
            QCOMPARE(dataList(to.getKeyInfoList(ids, layer)), dataList(from.getKeyInfoList(ids, layer)));
        QCOMPARE(dataMap(to.getCurLightModel()), dataMap(from.getCurLightModel()));
        QCOMPARE(dataList(to.getTriggerInfoList()), triggers);
        from.closeDevice();
        to.closeDevice();
    }

    void mouse()
    {
        SimHidBackend backend;
        SimNordic54Mouse source(backend, MouseModel, "wired", "/dev/hidraw-sim0");
        SimNordic54Mouse target(backend, MouseModel, "wired", "/dev/hidraw-sim1");
        ProbeNordic54Mouse from(MouseModel, "wired");
        ProbeNordic54Mouse to(MouseModel, "wired");
        for (SimNordic54Mouse* mouse : {&source, &target}) {
            mouse->setVersion(0, {1, 105, 0});
            mouse->setVersion(1, {1, 210, 0});
        }
        QVERIFY(openAndWait(from, source.path()));
        QVERIFY(openAndWait(to, target.path()));
        const QVariantList levels {400, 800, 1600};
        std::optional<GuiExchangeCheck::TestOwnExchanges> own;
        own.emplace();
        QVERIFY(from.setDPIListInfo({{"DPIListX", levels}, {"DPIListY", levels}, {"CurDpiGear", 2}, {"Size", 3}}));
        QVERIFY(from.setKey({{"KeyID", 2}, {"KeyType", 8}, {"KeyInfo", QVariantMap {{"MacroID", 3}}}}));
        QVERIFY(from.setSilentHeight(1));
        QVERIFY(from.setMotionSync(1));
        own.reset();

        TestAppEnvironment files;
        Engine engine;
        const QVariantMap profile = engine.read(from);
        QVERIFY2(!profile.isEmpty(), qPrintable(engine.log.arguments("error").value(0).value(0).toString()));
        QVERIFY(engine.write(to, mouseWriteMap(profile)));

        own.emplace();
        QCOMPARE(dataMap(to.getDPIListInfo()).value("DPIListX"), QVariant(levels));
        QCOMPARE(dataMap(to.getDPIListInfo()), dataMap(from.getDPIListInfo()));
        QCOMPARE(dataList(to.getKeyInfoList({0, 1, 2}, 0)), dataList(from.getKeyInfoList({0, 1, 2}, 0)));
        QCOMPARE(dataMap(to.getParameterListInfo()), dataMap(from.getParameterListInfo()));
        from.closeDevice();
        to.closeDevice();
    }
};

TAVIX_TEST_MAIN(TestProfileRoundTrip)
#include "tst_profileroundtrip.moc"
