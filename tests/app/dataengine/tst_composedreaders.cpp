#include "TestMain.h"

#include "EngineUnderTest.h"
#include "dataengine/DataEngineTiming.h"

namespace {

// What a scripted device answers, by operation.
using Answers = QVariantMap;

QVariantMap versions(const QString& version, const QString& second, const QString& chip = QString())
{
    QVariantMap data {{"Version", version}, {"VersionSec", second}};
    if (!chip.isEmpty())
        data.insert("ChipID", chip);
    return FakeDevice::success(data);
}

const QVariantMap Failed = FakeDevice::failed();

// The operations a reader called, in order, leaving out the identity reads.
QStringList deviceCalls(const FakeDevice& device)
{
    QStringList calls = device.calls();
    calls.removeAll(QStringLiteral("getDeviceInfo"));
    return calls;
}

} // namespace

// The readers that put one map together from several device answers: the
// settings summaries of keyboards, mice, stations and headsets, the version
// map, the mouse performance summary, the station's lighting mode, the macro
// read and the receiver's cross-device information. Their keys per device
// kind and connection, what a failed read leaves, and the order of the calls.
class TestComposedReaders : public QObject
{
    Q_OBJECT

private:
    // Runs one request against a device with these identity entries and
    // answers; the map the reader emitted on signal.
    QVariantMap readSummary(EngineUnderTest& fixture, const Answers& answers,
                            const std::function<void(ReadDataHandler&)>& request, const QString& signal)
    {
        for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer)
            fixture.device.setAnswer(answer.key(), answer.value());
        request(fixture.engine);
        if (!fixture.settle())
            return {{"timed out", true}};
        const QList<QVariantList> emitted = fixture.log.arguments(signal);
        return emitted.size() == 1 ? emitted.at(0).at(0).toMap() : QVariantMap {{"emitted", emitted.size()}};
    }

private slots:
    void initTestCase()
    {
        DataEngineTiming shortened;
        shortened.fwVersionDelayMs = 10;
        DataEngineTiming::setForTest(shortened);
    }

    void keyboardSettings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QVariantMap>("summary");

        const Answers plain {{"getFWVersion", versions("V1.5", "V0.3")},
                             {"getSleepTime", FakeDevice::success({{"SleepTime", 5}})}};
        const QVariantMap plainSummary {{"CurFWVersion", "V1.5"}, {"CurTransparentVersion", "V0.3"}, {"SleepTime", 5}};
        QTest::newRow("wired keyboard") << "Fake Keyboard"
                                        << "wired" << plain << plainSummary;
        QTest::newRow("wired keyboard, nothing read")
            << "Fake Keyboard"
            << "wired" << Answers {{"getFWVersion", Failed}, {"getSleepTime", Failed}}
            << QVariantMap {{"CurFWVersion", ""}, {"CurTransparentVersion", ""}};

        Answers answers = plain;
        answers.insert("getDgFWVersion", versions("V2.0", "V2.1"));
        QVariantMap summary = plainSummary;
        summary.insert("CurDongleVersion", "V2.0");
        summary.insert("CurDongleTransVersion", "V2.1");
        QTest::newRow("wireless keyboard") << "Fake Keyboard"
                                           << "wireless" << answers << summary;
        answers.insert("getDgFWVersion", Failed);
        summary.insert("CurDongleVersion", "");
        summary.insert("CurDongleTransVersion", "");
        QTest::newRow("wireless keyboard, receiver not read") << "Fake Keyboard"
                                                              << "wireless" << answers << summary;

        answers = plain;
        answers.insert("getLightMCUInfo", FakeDevice::success({{"Version", "V4.2"}, {"Pid", 0}}));
        summary = plainSummary;
        summary.insert("CurTransparentVersion", "V4.2");
        summary.insert("LightMCUPid", "23369");
        QTest::newRow("light controller without product id") << "Morvi HE65"
                                                             << "wired" << answers << summary;
        answers.insert("getLightMCUInfo", FakeDevice::success({{"Version", "V4.2"}, {"Pid", 0x508C}}));
        summary.insert("LightMCUPid", "20620");
        QTest::newRow("light controller") << "Morvi HE75"
                                          << "wired" << answers << summary;
        answers.insert("getLightMCUInfo", Failed);
        summary.insert("CurTransparentVersion", "");
        summary.insert("LightMCUPid", "");
        QTest::newRow("light controller not read") << "Morvi HE65"
                                                   << "wired" << answers << summary;

        const QVariantMap rates {{"WiredReturnRate", 3}, {"WirelessReturnRate", 6}};
        answers = plain;
        answers.insert("getReturnRate", FakeDevice::success(rates));
        summary = plainSummary;
        summary.insert("UsbReport", 3);
        QTest::newRow("report-rate model, wired") << "Korrin K104"
                                                  << "wired" << answers << summary;
        summary.insert("UsbReport", 6);
        QTest::newRow("report-rate model, Bluetooth") << "Korrin K104"
                                                      << "ble" << answers << summary;
        answers.insert("getDgFWVersion", versions("V2.0", "V2.1"));
        summary.insert("CurDongleVersion", "V2.0");
        summary.insert("CurDongleTransVersion", "V2.1");
        QTest::newRow("DIY series, wireless") << "K680diy 68"
                                              << "wireless" << answers << summary;
        answers.remove("getDgFWVersion");
        summary.remove("CurDongleVersion");
        summary.remove("CurDongleTransVersion");
        answers.insert("getReturnRate", Failed);
        summary.remove("UsbReport");
        QTest::newRow("report rate not read") << "Korrin K104"
                                              << "ble" << answers << summary;
    }

    void keyboardSettings()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(Answers, answers);
        QFETCH(QVariantMap, summary);

        EngineUnderTest fixture({{"ConnectType", connectType}}, model);
        QCOMPARE(readSummary(fixture, answers, &ReadDataHandler::setReadKBSetInfo, "emitKBSetInfoListChanged"),
                 summary);
    }

    void versionMap_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("calls");

        const Answers device {{"getFWVersion", versions("V1.5", "V0.3", "C1")}, {"isBaseScreenNull", false}};
        const QVariantMap deviceKeys {
            {"CurFWVersion", "V1.5"}, {"CurTransparentVersion", "V0.3"}, {"CurChipID", "C1"}, {"isHaveScreen", false}};
        QTest::newRow("wired keyboard without screen") << QVariantMap {{"ConnectType", "wired"}} << device << deviceKeys
                                                       << QStringList {"getFWVersion", "isBaseScreenNull"};

        Answers answers = device;
        answers.insert("getDgFWVersion", Failed);
        QVariantMap expected = deviceKeys;
        expected.insert("CurDongleVersion", "");
        expected.insert("CurDongleTransVersion", "");
        expected.insert("curDongleChipID", "");
        QTest::newRow("wireless, receiver not read")
            << QVariantMap {{"ConnectType", "wireless"}} << answers << expected
            << QStringList {"getFWVersion", "getDgFWVersion", "isBaseScreenNull"};
        answers.insert("getDgFWVersion", versions("V3.0", "V3.1", "R7"));
        expected.insert("CurDongleVersion", "V3.0");
        expected.insert("CurDongleTransVersion", "V3.1");
        expected.insert("curDongleChipID", "R7");
        QTest::newRow("wired, behind a receiver before")
            << QVariantMap {{"ConnectType", "wired"}, {"OldDeviceType", 6}} << answers << expected
            << QStringList {"getFWVersion", "getDgFWVersion", "isBaseScreenNull"};
        QTest::newRow("chip 12: receiver, screen, device")
            << QVariantMap {{"ConnectType", "wireless"}, {"ChipType", 12}} << answers << expected
            << QStringList {"getDgFWVersion", "isBaseScreenNull", "getFWVersion"};

        answers = device;
        answers.insert("isBaseScreenNull", true);
        answers.insert("getScreenVersion", FakeDevice::success({{"Version", "S9"}}));
        expected = deviceKeys;
        expected.insert("isHaveScreen", true);
        expected.insert("curScreenVersion", "S9");
        QTest::newRow("screen") << QVariantMap() << answers << expected
                                << QStringList {"getFWVersion", "isBaseScreenNull", "getScreenVersion"};
        answers.insert("getScreenVersion", Failed);
        answers.insert("getScreenIsBootloader", FakeDevice::success({{"isRestore", true}}));
        expected.insert("curScreenVersion", "");
        expected.insert("isBootloader", true);
        QTest::newRow("screen in its boot loader")
            << QVariantMap() << answers << expected
            << QStringList {"getFWVersion", "isBaseScreenNull", "getScreenVersion", "getScreenIsBootloader"};

        answers = {{"getBaseStandVersion", versions("B1", "B2", "B3")}, {"isBaseScreenNull", false}};
        expected = {
            {"CurFWVersion", "B1"}, {"CurTransparentVersion", "B2"}, {"CurChipID", "B3"}, {"isHaveScreen", false}};
        QTest::newRow("station") << QVariantMap {{"DeviceType", 4}} << answers << expected
                                 << QStringList {"getBaseStandVersion", "isBaseScreenNull"};
        answers = {{"getDgFWVersion", versions("B1", "B2", "B3")}, {"isBaseScreenNull", false}};
        QTest::newRow("receiver") << QVariantMap {{"DeviceType", 5}} << answers << expected
                                  << QStringList {"getDgFWVersion", "isBaseScreenNull"};
    }

    void versionMap()
    {
        QFETCH(QVariantMap, info);
        QFETCH(Answers, answers);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, calls);

        EngineUnderTest fixture(info);
        QCOMPARE(readSummary(fixture, answers, &ReadDataHandler::setReadTypeToFwVersion, "emitFwVersionChanged"),
                 expected);
        QCOMPARE(deviceCalls(fixture.device), calls);
    }

    // At the real wait: the versions are read a second after the request,
    // and a read queued before them is served first.
    void versionsWaitASecond()
    {
        DataEngineTiming::setForTest(DataEngineTiming());
        EngineUnderTest fixture;
        fixture.engine.setReadCurDPIListInfo();
        fixture.engine.setReadTypeToFwVersion();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.log.count("emitFwVersionChanged"), 1, 5000);
        const qint64 dpiAt = fixture.device.callsOf("getDPIListInfo").at(0).atMs;
        const qint64 versionsAt = fixture.device.callsOf("getFWVersion").at(0).atMs;
        QVERIFY2(versionsAt - dpiAt >= DataEngineTiming::DefaultFwVersionDelayMs,
                 qPrintable(QString::number(versionsAt - dpiAt)));
        QCOMPARE(fixture.log.count("emitCurDPIListInfoChanged"), 1);
        initTestCase();
    }

    void mouseSettings_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QVariantMap>("summary");

        const Answers answers {{"getFWVersion", versions("V1", "V2", "C")},
                               {"getDgFWVersion", versions("D1", "D2", "DC")},
                               {"getSleepTime", FakeDevice::success({{"SleepTime", 10}})},
                               {"getLowPowerSwitch", FakeDevice::success({{"SwitchState", 1}})}};
        const QVariantMap wired {{"CurFWVersion", "V1"},
                                 {"CurTransparentVersion", "V2"},
                                 {"CurChipID", "C"},
                                 {"SleepTime", 10},
                                 {"SwitchState", 1}};
        QTest::newRow("wired") << "wired" << answers << wired;
        QTest::newRow("Bluetooth") << "ble" << answers << wired;
        QVariantMap wireless = wired;
        wireless.insert("CurDongleVersion", "D1");
        wireless.insert("CurDongleTransVersion", "D2");
        wireless.insert("curDongleChipID", "DC");
        QTest::newRow("wireless") << "wireless" << answers << wireless;
        // Settings not read are left out: the page keeps what it shows.
        QTest::newRow("wireless, nothing read") << "wireless"
                                                << Answers {{"getFWVersion", Failed},
                                                            {"getDgFWVersion", Failed},
                                                            {"getSleepTime", Failed},
                                                            {"getLowPowerSwitch", Failed}}
                                                << QVariantMap {{"CurFWVersion", ""},
                                                                {"CurTransparentVersion", ""},
                                                                {"CurChipID", ""},
                                                                {"CurDongleVersion", ""},
                                                                {"CurDongleTransVersion", ""},
                                                                {"curDongleChipID", ""}};
    }

    void mouseSettings()
    {
        QFETCH(QString, connectType);
        QFETCH(Answers, answers);
        QFETCH(QVariantMap, summary);
        EngineUnderTest fixture({{"ConnectType", connectType}});
        QCOMPARE(readSummary(fixture, answers, &ReadDataHandler::setReadMsSetInfo, "emitMsSetInfoListChanged"),
                 summary);
    }

    void mousePerformance_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QVariantMap>("summary");
        QTest::addColumn<QStringList>("calls");

        const QVariantList modes {QVariantMap {{"Mode", 1}}, QVariantMap {{"Mode", 2}}};
        const Answers answers {{"getDgFWVersion", versions("D1", "D2")},
                               {"getReturnRate", FakeDevice::success({{"ReturnRate", 4}})},
                               {"getSensorModeInfo", FakeDevice::successList(modes)},
                               {"getRFStrengthenSwitch", FakeDevice::success({{"RFSwitchState", 1}})},
                               {"getKeyScanRate", 2},
                               {"getSendPackageType", 1}};
        const QStringList everyCall {"getDgFWVersion",        "getReturnRate",  "getSensorModeInfo",
                                     "getRFStrengthenSwitch", "getKeyScanRate", "getSendPackageType"};
        const QVariantMap summary {{"VersionSec", "D2"},       {"connectType", "wireless"}, {"returnRate", 4},
                                   {"rateVariantList", modes}, {"rfStrength", 1},           {"keyScanRate", 2},
                                   {"SendPackageType", 1},     {"returnRateRead", true}};
        QTest::newRow("everything read") << answers << summary << everyCall;

        Answers failing = answers;
        failing.insert("getReturnRate", Failed);
        failing.insert("getDgFWVersion", Failed);
        QTest::newRow("report rate not read") << failing
                                              << QVariantMap {{"VersionSec", ""},
                                                              {"connectType", "wireless"},
                                                              {"returnRate", -1},
                                                              {"returnRateRead", false},
                                                              {"rateVariantList", QVariantList()},
                                                              {"rfStrength", false}}
                                              << QStringList {"getDgFWVersion", "getReturnRate"};

        failing = answers;
        failing.insert("getSensorModeInfo", Failed);
        failing.insert("getRFStrengthenSwitch", Failed);
        QVariantMap partial = summary;
        partial.remove("rateVariantList");
        partial.insert("rfStrength", 0);
        QTest::newRow("sensor modes and RF strengthening not read") << failing << partial << everyCall;
    }

    void mousePerformance()
    {
        QFETCH(Answers, answers);
        QFETCH(QVariantMap, summary);
        QFETCH(QStringList, calls);
        EngineUnderTest fixture({{"ConnectType", "wireless"}});
        QCOMPARE(readSummary(fixture, answers, &ReadDataHandler::setReadMsPerformanceInfo, "emitMsPerformanceChanged"),
                 summary);
        QCOMPARE(deviceCalls(fixture.device), calls);
    }

    void stationSettings_data()
    {
        QTest::addColumn<int>("chipType");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QVariantMap>("summary");
        QTest::addColumn<QStringList>("calls");

        const QVariantMap none {
            {"CurFWVersion", ""}, {"CurTransparentVersion", ""}, {"CurChipID", ""}, {"isHaveScreen", false}};
        QTest::newRow("chip 3: no version read")
            << 3 << Answers {{"isBaseScreenNull", false}} << none << QStringList {"isBaseScreenNull"};
        const QVariantMap read {
            {"CurFWVersion", "V1"}, {"CurTransparentVersion", "V2"}, {"CurChipID", "C"}, {"isHaveScreen", false}};
        QTest::newRow("chip 2: base stand")
            << 2 << Answers {{"isBaseScreenNull", false}, {"getBaseStandVersion", versions("V1", "V2", "C")}} << read
            << QStringList {"getBaseStandVersion", "isBaseScreenNull"};
        for (int chip : {6, 9, 11}) {
            QTest::addRow("chip %d: receiver", chip)
                << chip << Answers {{"isBaseScreenNull", false}, {"getDgFWVersion", versions("V1", "V2", "C")}} << read
                << QStringList {"getDgFWVersion", "isBaseScreenNull"};
        }

        Answers screen {{"isBaseScreenNull", true},
                        {"getScreenVersion", FakeDevice::success({{"Version", "S1"}})},
                        {"getScreenLight", 0}};
        QVariantMap withScreen = none;
        withScreen.insert("isHaveScreen", true);
        withScreen.insert("curScreenVersion", "S1");
        const QStringList screenCalls {"isBaseScreenNull", "getScreenVersion", "getScreenLight"};
        QTest::newRow("screen, light off") << 3 << screen << withScreen << screenCalls;
        screen.insert("getScreenLight", 7);
        withScreen.insert("screenLight", 7);
        QTest::newRow("screen, light on") << 3 << screen << withScreen << screenCalls;

        screen.insert("getScreenVersion", Failed);
        screen.insert("getScreenIsBootloader", Failed);
        withScreen.remove("screenLight");
        withScreen.insert("curScreenVersion", "");
        withScreen.insert("isBootloader", false);
        QTest::newRow("screen version and boot loader not read")
            << 3 << screen << withScreen
            << QStringList {"isBaseScreenNull", "getScreenVersion", "getScreenIsBootloader"};
    }

    void stationSettings()
    {
        QFETCH(int, chipType);
        QFETCH(Answers, answers);
        QFETCH(QVariantMap, summary);
        QFETCH(QStringList, calls);
        EngineUnderTest fixture({{"DeviceType", 4}, {"ChipType", chipType}});
        QCOMPARE(readSummary(fixture, answers, &ReadDataHandler::setReadStSetInfo, "emitStSetInfoListChanged"),
                 summary);
        QCOMPARE(deviceCalls(fixture.device), calls);
    }

    void headsetSettings_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QVariant>("receiver");
        QTest::addColumn<QVariantMap>("summary");
        QTest::addColumn<QStringList>("calls");

        const QVariantMap wired {{"CurFWVersion", "V1"}, {"CurTransparentVersion", "V2"}, {"CurChipID", "C"}};
        QTest::newRow("wired") << "wired" << QVariant(versions("D1", "D2", "DC")) << wired
                               << QStringList {"getFWVersion"};
        QVariantMap wireless = wired;
        wireless.insert("CurDongleVersion", "D1");
        wireless.insert("CurDongleTransVersion", "D2");
        QTest::newRow("wireless: the receiver first") << "wireless" << QVariant(versions("D1", "D2", "DC")) << wireless
                                                      << QStringList {"getDgFWVersion", "getFWVersion"};
        wireless.insert("CurDongleVersion", "");
        wireless.insert("CurDongleTransVersion", "");
        QTest::newRow("wireless, receiver not read")
            << "wireless" << QVariant(Failed) << wireless << QStringList {"getDgFWVersion", "getFWVersion"};
    }

    void headsetSettings()
    {
        QFETCH(QString, connectType);
        QFETCH(QVariant, receiver);
        QFETCH(QVariantMap, summary);
        QFETCH(QStringList, calls);
        EngineUnderTest fixture({{"ConnectType", connectType}});
        const Answers answers {{"getFWVersion", versions("V1", "V2", "C")}, {"getDgFWVersion", receiver}};
        QCOMPARE(readSummary(fixture, answers, &ReadDataHandler::setReadHpSetInfo, "emitHpSetInfoListChanged"),
                 summary);
        QCOMPARE(deviceCalls(fixture.device), calls);
    }

    void stationLightingMode_data()
    {
        QTest::addColumn<int>("lightType");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QVariantMap>("emitted");
        QTest::addColumn<QStringList>("calls");

        const QVariantMap main = FakeDevice::success({{"Mode", 3}, {"ONOFF", 1}, {"Speed", 2}});
        const QVariantMap logo = BaseDevice::getReturnResults("1", "logo", QVariantMap {{"Mode", 9}, {"Colour", 5}});
        const Answers answers {{"getDgCurLightModel", main},
                               {"getDgLogoCurLightModel", logo},
                               {"getLightModelInfo", FakeDevice::success({{"Own", 1}})}};
        QTest::newRow("main") << 0 << answers << main << QStringList {"getDgCurLightModel"};
        QTest::newRow("logo, with the main lighting's mode and switch")
            << 1 << answers
            << BaseDevice::getReturnResults("1", "logo", QVariantMap {{"Mode", 3}, {"ONOFF", 1}, {"Colour", 5}})
            << QStringList {"getDgCurLightModel", "getDgLogoCurLightModel"};
        Answers mainFails = answers;
        mainFails.insert("getDgCurLightModel", FakeDevice::failed("main failed"));
        QTest::newRow("logo, main lighting not read")
            << 1 << mainFails << BaseDevice::getReturnResults("0", "main failed", QVariantMap())
            << QStringList {"getDgCurLightModel"};
        QTest::newRow("own lighting") << 2 << answers << FakeDevice::success({{"Own", 1}})
                                      << QStringList {"getLightModelInfo"};
        QTest::newRow("unknown") << 3 << answers << QVariantMap() << QStringList();
    }

    void stationLightingMode()
    {
        QFETCH(int, lightType);
        QFETCH(Answers, answers);
        QFETCH(QVariantMap, emitted);
        QFETCH(QStringList, calls);
        EngineUnderTest fixture;
        QCOMPARE(readSummary(
                     fixture, answers,
                     [lightType](ReadDataHandler& engine) { engine.setReadTypeAsGetDgCurLightModel(lightType); },
                     "emitGetDgCurLightModel"),
                 emitted);
        QCOMPARE(deviceCalls(fixture.device), calls);
    }

    // Light types other than the main and the logo lighting have no details.
    void lightingDetailsOfAnotherType()
    {
        EngineUnderTest fixture;
        QCOMPARE(readSummary(
                     fixture, {}, [](ReadDataHandler& engine) { engine.setReadTypeAsGetDgLightModelInfo(1, 2); },
                     "emitGetDgLightModelInfo"),
                 QVariantMap());
        QCOMPARE(deviceCalls(fixture.device), QStringList());
    }

    void macros_data()
    {
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<int>("failingAt"); // 0: none fails
        QTest::addColumn<QList<int>>("progress");

        QTest::newRow("three") << QVariantList {4, 8, 15} << 0 << QList<int> {0, 33, 66, 100, 100};
        QTest::newRow("none") << QVariantList() << 0 << QList<int> {0, 100};
        QTest::newRow("the second of four fails") << QVariantList {4, 8, 15, 16} << 2 << QList<int> {0, 25};
    }

    // Progress counts the macros read; a failure stops the read, says so and
    // never reports 100.
    void macros()
    {
        QFETCH(QVariantList, ids);
        QFETCH(int, failingAt);
        QFETCH(QList<int>, progress);

        EngineUnderTest fixture;
        QVariantList macros;
        for (int i = 1; i <= ids.size(); ++i) {
            const QVariantMap macro = i == failingAt ? Failed : FakeDevice::success({{"MacroID", ids.at(i - 1)}});
            fixture.device.queueAnswers("getMacro", {macro});
            macros.append(macro);
        }
        fixture.engine.setReadTypeAsGetMacros(ids);
        QVERIFY(fixture.settle());

        QList<int> reported;
        for (const QVariantList& arguments : fixture.log.arguments("readProgressChanged"))
            reported.append(arguments.at(0).toInt());
        QCOMPARE(reported, progress);
        if (failingAt == 0) {
            QCOMPARE(fixture.log.arguments("emitGetMacros"),
                     (QList<QVariantList> {{QVariantMap {{"code", 1}, {"DataList", macros}}}}));
            QCOMPARE(fixture.log.count("readDataError"), 0);
        } else {
            QCOMPARE(fixture.log.arguments("emitGetMacros"), (QList<QVariantList> {{QVariantMap {{"code", 0}}}}));
            QCOMPARE(fixture.log.arguments("readDataError"), QList<QVariantList> {{"Failed to read macros"}});
            QCOMPARE(fixture.device.callCount("getMacro"), failingAt);
        }
    }

    void crossDeviceInformation_data()
    {
        QTest::addColumn<QVariantList>("buffers");
        QTest::addColumn<QVariantList>("addresses");
        QTest::addColumn<int>("bufferReads");
        QTest::addColumn<int>("addressReads");
        QTest::addColumn<QVariantMap>("info");

        const QVector<unsigned int> full {1, 2, 3, 4, 5, 6, 7, 0xFFFFFFFF};
        const QVector<unsigned int> shortBuffer {1, 2};
        const QVariantList fullList {1u, 2u, 3u, 4u, 5u, 6u, 7u, 0xFFFFFFFFu};
        const QVariantMap common {{"deviceArray", QVariantList {3, 1}}, {"currentID", 2}};
        QVariantMap info = common;
        info.insert("rfBuffer", fullList);
        info.insert("dgRF", 0xA1B2C3D4u);
        QTest::newRow("answered at once")
            << QVariantList {QVariant::fromValue(full)} << QVariantList {0xA1B2C3D4u} << 1 << 1 << info;
        info.insert("rfBuffer", QVariantList {1u, 2u});
        info.insert("dgRF", 0u);
        QTest::newRow("short buffer, no address")
            << QVariantList {QVariant::fromValue(shortBuffer)} << QVariantList {0u} << 5 << 6 << info;
        info.insert("rfBuffer", fullList);
        info.insert("dgRF", 9u);
        QTest::newRow("answered on later reads")
            << QVariantList {QVariant::fromValue(shortBuffer), QVariant::fromValue(full)} << QVariantList {0u, 0u, 9u}
            << 2 << 3 << info;
    }

    // The receiver's buffer and address are read again at once while they
    // are short or 0, a few times at most.
    void crossDeviceInformation()
    {
        QFETCH(QVariantList, buffers);
        QFETCH(QVariantList, addresses);
        QFETCH(int, bufferReads);
        QFETCH(int, addressReads);
        QFETCH(QVariantMap, info);

        EngineUnderTest fixture;
        fixture.device.queueAnswers("getDeviceRFBuffer", buffers.mid(0, buffers.size() - 1));
        fixture.device.setAnswer("getDeviceRFBuffer", buffers.last());
        fixture.device.queueAnswers("getDgRFAddress", addresses.mid(0, addresses.size() - 1));
        fixture.device.setAnswer("getDgRFAddress", addresses.last());
        fixture.device.setAnswer("getDeviceArray", QVariant::fromValue(QVector<int> {3, 1}));
        fixture.device.setAnswer("getDeviceID", 2);
        QCOMPARE(readSummary(fixture, {}, &ReadDataHandler::setReadMsCrossInfo, "emitGetMsCrossInfoChanged"), info);
        QCOMPARE(fixture.device.callCount("getDeviceRFBuffer"), bufferReads);
        QCOMPARE(fixture.device.callsOf("getDeviceRFBuffer").at(0).arguments, QVariantList {32});
        QCOMPARE(fixture.device.callCount("getDgRFAddress"), addressReads);
    }
};

TAVIX_TEST_MAIN(TestComposedReaders)
#include "tst_composedreaders.moc"
