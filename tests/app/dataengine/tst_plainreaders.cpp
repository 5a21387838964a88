#include "TestMain.h"

#include "EngineUnderTest.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadEntry.h"

#include <functional>

namespace {

using Request = std::function<void(ReadDataHandler&)>;

const QVariantList Keys {QVariantMap {{"KeyID", 4}}, QVariantMap {{"KeyID", 5}}};

// Every reader that passes one device answer on, by its request.
struct PlainReader
{
    const char* name;
    Request request;
    const char* operation;
    QVariantList arguments;
    const char* signal;
};

const QList<PlainReader>& plainReaders()
{
    static const QList<PlainReader> readers {
        {"key list",
         [](ReadDataHandler& e) { e.setReadKeyInfoList(Keys, 2); },
         "getKeyInfoList",
         {Keys, 2},
         "emitKeyInfoListChanged"},
        {"trigger list",
         [](ReadDataHandler& e) { e.setReadTriggerInfoList(Keys); },
         "getTriggerInfoList",
         {QVariant(Keys)},
         "emitTriggerInfoListChanged"},
        {"dynamic lighting",
         [](ReadDataHandler& e) { e.setDynamicLightList(); },
         "getTrendLightModelInfo",
         {},
         "emitDynamicLightListChanged"},
        {"fixed lighting",
         [](ReadDataHandler& e) { e.setFixedLightList(); },
         "getCustomLightModelInfo",
         {},
         "emitFixedLightListChanged"},
        {"macro list",
         [](ReadDataHandler& e) { e.setReadTypeToMacroInfo(); },
         "getMacroInfo",
         {},
         "emitMacroInfoListChanged"},
        {"one macro", [](ReadDataHandler& e) { e.setReadTypeToMacro(7); }, "getMacro", {7}, "emitMacroChanged"},
        {"performance mode",
         [](ReadDataHandler& e) { e.setReadTypeToPerformanceMode(); },
         "getPerformanceMode",
         {},
         "emitPerformanceModeChanged"},
        {"WASD shake", [](ReadDataHandler& e) { e.setReadWASDShake(); }, "getWASDShake", {}, "emitWASDShakeChanged"},
        {"profiles", [](ReadDataHandler& e) { e.setReadConfigInfo(); }, "getConfigInfo", {}, "emitConfigInfoChanged"},
        {"profiles of the remap page",
         [](ReadDataHandler& e) { e.setReadTypeAsGetRemapConfig(); },
         "getConfigInfo",
         {},
         "emitRemapConfigChanged"},
        {"current profile",
         [](ReadDataHandler& e) { e.setReadCurConfigInfo(); },
         "getCurConfig",
         {},
         "emitCurConfigInfoChanged"},
        {"lighting mode",
         [](ReadDataHandler& e) { e.setReadTypeToGetCurLightModel(); },
         "getCurLightModel",
         {},
         "emitCurLightModelChanged"},
        {"DPI list",
         [](ReadDataHandler& e) { e.setReadCurDPIListInfo(); },
         "getDPIListInfo",
         {},
         "emitCurDPIListInfoChanged"},
        {"sensor parameters",
         [](ReadDataHandler& e) { e.setReadMsParameterInfo(); },
         "getParameterListInfo",
         {},
         "emitMsParameterChanged"},
        {"DPI level",
         [](ReadDataHandler& e) { e.setReadDPICurLevelInfo(); },
         "getCurDPIGear",
         {},
         "emitCurDPILevelInfoChanged"},
        {"DPI key list",
         [](ReadDataHandler& e) { e.setReadDPIKeyList(Keys, 1); },
         "getDPIKeyInfoList",
         {Keys, 1},
         "emitDPIKeyInfoListChanged"},
        {"rapid-trigger configuration",
         [](ReadDataHandler& e) { e.setReadTypeAsGetGlobalRTConfigID(); },
         "getGlobalRTConfigID",
         {},
         "emitGetGlobalRTConfigID"},
        {"backlight switch",
         [](ReadDataHandler& e) { e.setReadTypeToGetBacklightSwitch(); },
         "getBacklightSwitch",
         {},
         "emitGetBacklightSwitch"},
        {"roller keys",
         [](ReadDataHandler& e) { e.setReadRollerKeyInfoList(); },
         "getRollerKeyInfoList",
         {},
         "emitRollerKeyInfoListChanged"},
        {"station lighting mode",
         [](ReadDataHandler& e) { e.setReadTypeAsGetDgCurLightModel(0); },
         "getDgCurLightModel",
         {},
         "emitGetDgCurLightModel"},
        {"station lighting details",
         [](ReadDataHandler& e) { e.setReadTypeAsGetDgLightModelInfo(3, 0); },
         "getDgLightModelInfo",
         {3},
         "emitGetDgLightModelInfo"},
        {"logo lighting details",
         [](ReadDataHandler& e) { e.setReadTypeAsGetDgLightModelInfo(3, 1); },
         "getDgLogoLightModelInfo",
         {3},
         "emitGetDgLightModelInfo"},
        {"one station lighting mode",
         [](ReadDataHandler& e) { e.setReadTypeAsGetSingleDgLightModelInfo(4); },
         "getDgSingleLightModelInfo",
         {4},
         "emitGetSingleDgLightModelInfo"},
        {"picture names",
         [](ReadDataHandler& e) { e.setReadTypeAsGetImageName(); },
         "getImageName",
         {},
         "emitGetImageName"},
        {"play order",
         [](ReadDataHandler& e) { e.setReadTypeAsGetPlayOrderList(); },
         "getPlayOrder",
         {},
         "emitGetPlayOrderList"},
        {"display times",
         [](ReadDataHandler& e) { e.setReadTypeAsGetScreenTimeList(); },
         "getScreenCvtTime",
         {},
         "emitGetScreenTimeList"},
        {"home background",
         [](ReadDataHandler& e) { e.setReadScreenBackground(); },
         "getHomeBackground",
         {},
         "emitGetScreenBackGround"},
    };
    return readers;
}

// Each reader by the first device operation it calls, and whether it
// answers even when a newer request came while it read.
struct Reader
{
    const char* name;
    Request request;
    const char* firstOperation;
    const char* signal;
    bool answersAnyway;
};

const QList<Reader>& everyReader()
{
    static QList<Reader> readers;
    if (!readers.isEmpty())
        return readers;
    for (const PlainReader& plain : plainReaders()) {
        const bool alwaysAnswers = QLatin1String(plain.signal) == QLatin1String("emitFixedLightListChanged")
            || QLatin1String(plain.signal) == QLatin1String("emitCurConfigInfoChanged");
        readers.append({plain.name, plain.request, plain.operation, plain.signal, alwaysAnswers});
    }
    readers += {
        {"several macros", [](ReadDataHandler& e) { e.setReadTypeAsGetMacros({1}); }, "getMacro", "emitGetMacros",
         false},
        {"keyboard settings", [](ReadDataHandler& e) { e.setReadKBSetInfo(); }, "getFWVersion",
         "emitKBSetInfoListChanged", true},
        {"firmware versions", [](ReadDataHandler& e) { e.setReadTypeToFwVersion(); }, "getFWVersion",
         "emitFwVersionChanged", true},
        {"custom lighting count", [](ReadDataHandler& e) { e.setReadTypeToGetFixedCustomLightNum(); },
         "getFixedCustomLightNum", "emitFixedCustomLightNum", false},
        {"mouse settings", [](ReadDataHandler& e) { e.setReadMsSetInfo(); }, "getFWVersion", "emitMsSetInfoListChanged",
         true},
        {"mouse performance", [](ReadDataHandler& e) { e.setReadMsPerformanceInfo(); }, "getDgFWVersion",
         "emitMsPerformanceChanged", false},
        {"select rapid-trigger configuration", [](ReadDataHandler& e) { e.setReadTypeAsSetGlobalRTConfigID(2); },
         "setGlobalRTConfigID", "emitSetGlobalRTConfigID", false},
        {"logo lighting mode", [](ReadDataHandler& e) { e.setReadTypeAsGetDgCurLightModel(1); }, "getDgCurLightModel",
         "emitGetDgCurLightModel", false},
        {"own lighting mode", [](ReadDataHandler& e) { e.setReadTypeAsGetDgCurLightModel(2); }, "getLightModelInfo",
         "emitGetDgCurLightModel", false},
        {"station settings", [](ReadDataHandler& e) { e.setReadStSetInfo(); }, "isBaseScreenNull",
         "emitStSetInfoListChanged", true},
        {"headset settings", [](ReadDataHandler& e) { e.setReadHpSetInfo(); }, "getFWVersion",
         "emitHpSetInfoListChanged", true},
        {"receiver cross-device information", [](ReadDataHandler& e) { e.setReadMsCrossInfo(); }, "getDeviceRFBuffer",
         "emitGetMsCrossInfoChanged", false},
    };
    return readers;
}

// Writes that only pass a value on.
struct Forward
{
    const char* name;
    Request request;
    const char* operation;
    QVariantList arguments;
};

} // namespace

Q_DECLARE_METATYPE(Request)

// The readers that pass a device answer on unchanged, the writes the engine
// forwards, and which readers keep a result nobody wants any more.
class TestPlainReaders : public QObject
{
    Q_OBJECT

private:
    static QVariantMap answer(const char* operation)
    {
        return FakeDevice::success({{"from", QLatin1String(operation)}});
    }

    // The lists a page builds its changes from also say where they were
    // read; the rest is the device's answer.
    static QVariantList unstamped(QVariantList arguments)
    {
        if (!arguments.isEmpty() && arguments.first().type() == QVariant::Map) {
            QVariantMap answer = arguments.first().toMap();
            answer.remove(ReadEntry::Key);
            arguments.first() = answer;
        }
        return arguments;
    }

private slots:
    void initTestCase()
    {
        DataEngineTiming shortened;
        shortened.fwVersionDelayMs = 10;
        DataEngineTiming::setForTest(shortened);
    }

    void plainReader_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("signal");
        for (const PlainReader& reader : plainReaders())
            QTest::newRow(reader.name) << reader.request << reader.operation << reader.arguments << reader.signal;
    }

    // The request's parameters reach the device; its answer reaches the page
    // unchanged, a failure like a success.
    void plainReader()
    {
        QFETCH(Request, request);
        QFETCH(QString, operation);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, signal);

        EngineUnderTest fixture;
        for (const QVariantMap& answer : {answer(qPrintable(operation)), FakeDevice::failed("X")}) {
            fixture.device.setAnswer(operation, answer);
            request(fixture.engine);
            QVERIFY(fixture.settle());
            QCOMPARE(unstamped(fixture.log.arguments(signal).last()), QVariantList {answer});
        }
        QCOMPARE(fixture.log.names(), (QStringList {signal, signal}));
        const QList<FakeDevice::Call> calls = fixture.device.callsOf(operation);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).arguments, arguments);
    }

    void customLightCount()
    {
        EngineUnderTest fixture;
        fixture.device.setAnswer("getFixedCustomLightNum", 7);
        fixture.engine.setReadTypeToGetFixedCustomLightNum();
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.log.arguments("emitFixedCustomLightNum"), QList<QVariantList> {{7}});
    }

    void supersededDuringTheCall_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("answersAnyway");
        for (const Reader& reader : everyReader())
            QTest::newRow(reader.name) << reader.request << reader.firstOperation << reader.signal
                                       << reader.answersAnyway;
    }

    // A request of another kind arrives while the reader talks to the
    // device: only the readers of settings summaries, the fixed lighting,
    // the firmware versions and the current profile answer all the same.
    void supersededDuringTheCall()
    {
        QFETCH(Request, request);
        QFETCH(QString, operation);
        QFETCH(QString, signal);
        QFETCH(bool, answersAnyway);

        EngineUnderTest fixture;
        fixture.device.setAnswer("getMacro", FakeDevice::success({}));
        fixture.device.hold(operation);
        request(fixture.engine);
        QVERIFY(fixture.device.waitUntilHeld(operation));
        if (signal == "emitConfigInfoChanged")
            fixture.engine.setReadTypeAsGetRemapConfig();
        else
            fixture.engine.setReadConfigInfo();
        fixture.device.release(operation);
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.log.count(signal), answersAnyway ? 1 : 0);
    }

    void forwardedWrites_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("refusal"); // empty: the same signals either way
        QTest::newRow("enter demo mode") << Request([](ReadDataHandler& e) { e.setInDemoMode(); }) << "inDemoMode"
                                         << QVariantList() << QStringList() << "The device did not enter demo mode.";
        QTest::newRow("leave demo mode") << Request([](ReadDataHandler& e) { e.setExitDemoMode(); }) << "exitDemoMode"
                                         << QVariantList() << QStringList() << "The device did not leave demo mode.";
        QTest::newRow("WASD shake") << Request([](ReadDataHandler& e) { e.setWASDShake(3); }) << "setWASDShake"
                                    << QVariantList {3} << QStringList()
                                    << "The device did not take the WASD shake setting.";
        QTest::newRow("select profile") << Request([](ReadDataHandler& e) { e.setWriteCurConfigInfo(2); })
                                        << "setCurConfig" << QVariantList {2} << QStringList()
                                        << "The device did not switch to the profile.";
        QTest::newRow("select rapid-trigger configuration")
            << Request([](ReadDataHandler& e) { e.setReadTypeAsSetGlobalRTConfigID(5); }) << "setGlobalRTConfigID"
            << QVariantList {5} << QStringList {"emitSetGlobalRTConfigID"} << QString();
    }

    // A write the device takes says nothing more; one it refuses reaches
    // the page as a refusal of its own.
    void forwardedWrites()
    {
        QFETCH(Request, request);
        QFETCH(QString, operation);
        QFETCH(QVariantList, arguments);
        QFETCH(QStringList, emitted);
        QFETCH(QString, refusal);

        for (const bool taken : {true, false}) {
            EngineUnderTest fixture;
            fixture.device.setAnswer(operation, taken);
            request(fixture.engine);
            QVERIFY(fixture.settle());
            const QList<FakeDevice::Call> calls = fixture.device.callsOf(operation);
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls.at(0).arguments, arguments);
            const bool refused = !taken && !refusal.isEmpty();
            // Told apart from a profile write's failure.
            QCOMPARE(fixture.log.names(), refused ? emitted + QStringList {"forwardedWriteError"} : emitted);
            if (refused)
                QCOMPARE(fixture.log.arguments("forwardedWriteError"), QList<QVariantList> {{refusal}});
        }
    }

    // Type 27 is a write: a newer read queued behind it no longer costs the
    // user the setting.
    void rapidTriggerSelectionIsNotDisplaced()
    {
        EngineUnderTest fixture;
        fixture.device.hold("getCurConfig");
        fixture.engine.setReadCurConfigInfo();
        QVERIFY(fixture.device.waitUntilHeld("getCurConfig"));
        fixture.engine.setReadTypeAsSetGlobalRTConfigID(5);
        fixture.engine.setReadConfigInfo();
        fixture.device.release("getCurConfig");
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.device.callCount("setGlobalRTConfigID"), 1);
        QCOMPARE(fixture.log.count("emitSetGlobalRTConfigID"), 0);
        QCOMPARE(fixture.log.count("emitConfigInfoChanged"), 1);
    }

    void withoutADevice_data()
    {
        QTest::addColumn<Request>("request");
        for (const Reader& reader : everyReader())
            QTest::newRow(reader.name) << reader.request;
    }

    // No device: nothing is emitted, except an empty cross-device map while
    // that request is the newest.
    void withoutADevice()
    {
        QFETCH(Request, request);
        EngineUnderTest fixture;
        fixture.engine.setDevice(nullptr);
        request(fixture.engine);
        QVERIFY(fixture.settle());
        const bool crossInfo = QByteArray(QTest::currentDataTag()) == "receiver cross-device information";
        QCOMPARE(fixture.log.names(), crossInfo ? QStringList {"emitGetMsCrossInfoChanged"} : QStringList());
        if (crossInfo)
            QCOMPARE(fixture.log.arguments("emitGetMsCrossInfoChanged"), QList<QVariantList> {{QVariantMap()}});
    }
};

TAVIX_TEST_MAIN(TestPlainReaders)
#include "tst_plainreaders.moc"
