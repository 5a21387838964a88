#include "TestMain.h"

#include "EngineUnderTest.h"
#include "dataengine/DataEngineTiming.h"

#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Test Task Keyboard");
const QString Mouse = QStringLiteral("Test Task Mouse");
constexpr int KeyboardType = 0;
constexpr int MouseType = 1;

const QStringList KeyboardFlags {"supCurFwVersion",
                                 "supCurDongleFwVersion",
                                 "supSleepTime",
                                 "supPerformanceMode",
                                 "supReturnRate",
                                 "supCurLightModel",
                                 "supTrendLightModeInfo",
                                 "supCustomLight",
                                 "supBackLightSwitch",
                                 "supOtherLightSwitch",
                                 "supCurSideLightModel",
                                 "supChargeLightModelInfo",
                                 "supAtmosphereLightModelInfo",
                                 "supSideLightModeInfo",
                                 "supKey",
                                 "supGlobalRTConfigID",
                                 "supGlobalRTConfigInfo",
                                 "supTriggerInfoList",
                                 "supMacro",
                                 "supTriggerTravel",
                                 "supContRapidTrigger",
                                 "supSensitivity",
                                 "supDeadZone"};
const QStringList MouseFlags {"supSilentHeight",
                              "supMotionSync",
                              "supBtnPressDelay",
                              "supBtnLiftDelay",
                              "supSleepTime",
                              "supLinear",
                              "supRipple",
                              "supSensorAngle",
                              "supGlassOver",
                              "supRFStrengthenSwitch",
                              "supSensorMode",
                              "supLowPowerSwitch",
                              "supWireless8KSwitch",
                              "supCurLightModel",
                              "supMacro",
                              "supMulMacro",
                              "supKey",
                              "supDPIList",
                              "supCurFwVersion",
                              "supCurDongleFwVersion",
                              "supReturnRate",
                              "supKeyScanRate",
                              "supSendPackageType"};

const QStringList KeyboardGetters {"getFWVersion",           "getDgFWVersion",          "getSleepTime",
                                   "getPerformanceMode",     "getReturnRate",           "getCurLightModel",
                                   "getTrendLightModelInfo", "getBacklightSwitch",      "getOtherlightSwitch",
                                   "getCurSideLightModel",   "getChargeLightModelInfo", "getAtmosphereLightModelInfo",
                                   "getSideLightModelInfo",  "getGlobalRTConfigID",     "getTriggerInfoList"};
const QStringList MouseGetters {"getFWVersion",          "getDgFWVersion",    "getDPIListInfo",  "getParameterListInfo",
                                "getRFStrengthenSwitch", "getLowPowerSwitch", "getCurLightModel"};

QVariantMap flags(const QStringList& names)
{
    QVariantMap support;
    for (const QString& name : names)
        support.insert(name, true);
    return support;
}

QVariantMap macroEntry(int id)
{
    return {{"ID", id}, {"Name", QStringLiteral("M%1").arg(id)}};
}

QVariantMap keyRecord(int keyId, int layer)
{
    return {{"KeyID", keyId}, {"LayoutID", layer}, {"KeyType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}};
}

} // namespace

// The keyboard and mouse profile task lists, run by the engine on a fake
// device: which tasks a device gets, what the assembled parts hold, what a
// stored profile writes, and how failures end a run.
class TestProfileTaskLists : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineUnderTest> m_fixture;

    FakeDevice& device() { return m_fixture->device; }
    SignalLog& log() { return m_fixture->log; }

    void open(int deviceType, const QString& connectType, const QVariantMap& support)
    {
        const QString name = deviceType == KeyboardType ? Keyboard : Mouse;
        m_fixture = std::make_unique<EngineUnderTest>(
            QVariantMap {{"DeviceType", deviceType}, {"ConnectType", connectType}, {"DeviceName", name}}, name);
        device().setAnswer("getSupportParameterInfo", FakeDevice::success(support));
    }

    // Every getter of a full keyboard answers.
    void scriptKeyboard()
    {
        for (const QString& getter : KeyboardGetters)
            device().setAnswer(getter, FakeDevice::success({{"From", getter}}));
        device().setAnswer("getCustomLightModelInfo", FakeDevice::successList({}));
        device().setAnswer("getKeyInfoList", FakeDevice::successList({QVariantMap {{"KeyID", 1}}}));
        device().setAnswer("getMacroInfo", FakeDevice::successList({macroEntry(1)}));
        device().setAnswer("getMacro", FakeDevice::success({{"ID", 1}}));
    }

    void scriptMouse()
    {
        for (const QString& getter : MouseGetters)
            device().setAnswer(getter, FakeDevice::success({{"From", getter}}));
        device().setAnswer("getReturnRate", FakeDevice::success({{"ReturnRate", 2}}));
        device().setAnswer("getSensorModeInfo", FakeDevice::successList({1, 2}));
        device().setAnswer("getKeyInfoList", FakeDevice::successList({}));
        device().setAnswer("getMacroInfo", FakeDevice::successList({}));
        device().setAnswer("getKeyScanRate", 1);
        device().setAnswer("getSendPackageType", 0);
    }

    // The profile a read handed on; empty when it failed.
    QVariantMap readProfile()
    {
        m_fixture->engine.getDeviceData("profile");
        if (!QTest::qWaitFor([this] { return log().count("emitReadDeviceData") + log().count("readDataError") > 0; }))
            return QVariantMap();
        const QList<QVariantList> profiles = log().arguments("emitReadDeviceData");
        return profiles.isEmpty() ? QVariantMap() : profiles.first().first().toMap();
    }

    QString readError() const { return m_fixture->log.arguments("readDataError").value(0).value(0).toString(); }

    // Writes data as a local profile; true when the run finished.
    bool write(const QVariantMap& data, bool local = true)
    {
        log().clear();
        if (local)
            m_fixture->engine.setWriteLocalConfig(data);
        else
            m_fixture->engine.setWriteCloudConfig(data);
        const auto ended = [this] {
            const QList<QVariantList> progress = log().arguments("writeProgressChanged");
            return log().count("writeDataError") > 0 || (!progress.isEmpty() && progress.last().at(0).toInt() == 100);
        };
        return QTest::qWaitFor(ended) && log().count("writeDataError") == 0;
    }

    // The operations the lists called, without the engine's identity reads.
    QStringList deviceCalls() const
    {
        QStringList calls = m_fixture->device.calls();
        calls.removeAll("getDeviceInfo");
        return calls;
    }

    QVariantList argumentsOf(const QString& operation, int argument = 0) const
    {
        QVariantList values;
        for (const FakeDevice::Call& call : m_fixture->device.callsOf(operation))
            values.append(call.arguments.at(argument));
        return values;
    }

private slots:
    void initTestCase()
    {
        DataEngineTiming timing;
        timing.readTaskPauseMs = 1;
        timing.keyboardWriteTaskPauseMs = 1;
        timing.mouseWriteTaskPauseMs = 1;
        DataEngineTiming::setForTest(timing);
    }

    void cleanup() { m_fixture.reset(); }

    // Only a keyboard or mouse behind a receiver, spelled "wireless", reads
    // the receiver's version, second.
    void tasksByConnection_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("tasks");
        QTest::newRow("wired keyboard") << KeyboardType << "wired" << 17;
        QTest::newRow("ble keyboard") << KeyboardType << "ble" << 17;
        QTest::newRow("wireless keyboard") << KeyboardType << "wireless" << 18;
        QTest::newRow("Wireless keyboard") << KeyboardType << "Wireless" << 17;
        QTest::newRow("wired mouse") << MouseType << "wired" << 13;
        QTest::newRow("wireless mouse") << MouseType << "wireless" << 14;
    }

    void tasksByConnection()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, connectType);
        QFETCH(int, tasks);
        open(deviceType, connectType, flags(deviceType == KeyboardType ? KeyboardFlags : MouseFlags));
        deviceType == KeyboardType ? scriptKeyboard() : scriptMouse();

        const QVariantMap profile = readProfile();
        QVERIFY2(!profile.isEmpty(), qPrintable(readError()));
        QCOMPARE(log().count("readProgressChanged"), tasks);
        QCOMPARE(profile.contains("CurDongleVersion"), connectType == QLatin1String("wireless"));
        QCOMPARE(deviceCalls().indexOf("getDgFWVersion") == 2, connectType == QLatin1String("wireless"));
        QCOMPARE(profile.value("deviceName").toString(), deviceType == KeyboardType ? Keyboard : Mouse);
    }

    // Nothing supported: nothing read, no profile, and the user told so.
    void emptySupportMap_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::newRow("keyboard") << KeyboardType;
        QTest::newRow("mouse") << MouseType;
    }

    void emptySupportMap()
    {
        QFETCH(int, deviceType);
        open(deviceType, "wireless", {});
        deviceType == KeyboardType ? scriptKeyboard() : scriptMouse();
        QVERIFY(readProfile().isEmpty());
        QCOMPARE(deviceCalls(), QStringList {"getSupportParameterInfo"});
        QCOMPARE(readError(), QStringLiteral("The device has no settings to read."));
    }

    // Both layers of the profile read with the same six keys, numbered by
    // position; a failing layer drops them all.
    void keyLayers()
    {
        open(KeyboardType, "wired", flags({"supKey"}));
        device().setAnswer("getKeyInfoList", FakeDevice::successList({QVariantMap {{"KeyID", 1}}}));
        const QVariantMap profile = readProfile();
        const QVariantList ids {1, 2, 3, 4, 5, 6};
        QCOMPARE(argumentsOf("getKeyInfoList"), (QVariantList {ids, ids}));
        QCOMPARE(argumentsOf("getKeyInfoList", 1), (QVariantList {0, 1}));
        QCOMPARE(profile.value("key").toMap().keys(), (QStringList {"Win Default", "Win Fn"}));

        open(KeyboardType, "wired", flags({"supKey"}));
        device().queueAnswers("getKeyInfoList", {FakeDevice::successList({}), FakeDevice::failed()});
        QVERIFY(readProfile().isEmpty());
        QCOMPARE(readError(), QStringLiteral("读取按键功能失败"));
    }

    // A macro that does not read fails the read with its message; no macros
    // at all is a profile without them.
    void macros_data()
    {
        QTest::addColumn<QVariantList>("listed");
        QTest::addColumn<QVariantList>("macros");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("stored");
        const QVariantMap macro = FakeDevice::success({{"ID", 1}});
        QTest::newRow("all read") << QVariantList {macroEntry(1), macroEntry(2)} << QVariantList {macro, macro}
                                  << QString() << 2;
        QTest::newRow("second fails") << QVariantList {macroEntry(1), macroEntry(2), macroEntry(3)}
                                      << QVariantList {macro, FakeDevice::failed("macro 2 unread"), macro}
                                      << "macro 2 unread" << 0;
        QTest::newRow("none") << QVariantList() << QVariantList() << QString() << -1;
    }

    void macros()
    {
        QFETCH(QVariantList, listed);
        QFETCH(QVariantList, macros);
        QFETCH(QString, error);
        QFETCH(int, stored);
        open(KeyboardType, "wired", flags({"supMacro", "supSleepTime"}));
        device().setAnswer("getSleepTime", FakeDevice::success({{"SleepTime", 5}}));
        device().setAnswer("getMacroInfo", FakeDevice::successList(listed));
        device().queueAnswers("getMacro", macros);

        const QVariantMap profile = readProfile();
        QCOMPARE(readError(), error);
        QCOMPARE(profile.contains("macro"), stored > 0);
        if (stored > 0) {
            const QVariantList read = profile.value("macro").toMap().value("DataList").toList();
            QCOMPARE(read.size(), stored);
            QCOMPARE(read.at(1).toMap().value("Name"), QVariant("M2"));
        }
    }

    // Solid modes are read in full with the list's details; no custom modes
    // is a part like any other.
    void customLight()
    {
        open(KeyboardType, "wired", flags({"supCustomLight"}));
        const QVariantMap wave {{"ID", 5}, {"Type", 2}, {"Name", "Wave"}, {"Brightness", 3}};
        device().setAnswer("getCustomLightModelInfo",
                           FakeDevice::successList(
                               {wave, QVariantMap {{"ID", 7}, {"Type", 1}, {"Name", "Solid"}, {"Brightness", 4}}}));
        device().setAnswer("getCustomLightModel", FakeDevice::successList({QVariantMap {{"R", 1}}}));
        const QVariantList modes = readProfile().value("customLight").toMap().value("DataList").toList();
        QCOMPARE(modes.size(), 2);
        QCOMPARE(modes.at(0).toMap(), wave);
        const QVariantMap solid = modes.at(1).toMap();
        QCOMPARE(argumentsOf("getCustomLightModel"), QVariantList {7});
        QCOMPARE(solid.value("Name"), QVariant("Solid"));
        QCOMPARE(solid.value("Brightness"), QVariant(4));
        QCOMPARE(solid.value("DataList").toList().size(), 1);

        open(KeyboardType, "wired", flags({"supCustomLight"}));
        device().setAnswer("getCustomLightModelInfo", FakeDevice::successList({}));
        QCOMPARE(readProfile().value("customLight").toMap(), (QVariantMap {{"DataList", QVariantList()}}));
    }

    // The rates under the profile's names, by how many rates the mouse has.
    void mouseReturnRate_data()
    {
        QTest::addColumn<int>("rates");
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QVariantMap>("stored");
        const QVariantList seven {125, 250, 500, 1000, 2000, 4000, 8000};
        QTest::newRow("four rates") << 4 << FakeDevice::success({{"ReturnRate", 3}}) << QVariantMap {{"returnRate", 3}};
        QTest::newRow("four rates, none given") << 4 << FakeDevice::success({}) << QVariantMap {{"returnRate", 0}};
        QTest::newRow("seven rates") << 7 << FakeDevice::success({{"WiredReturnRate", 1}, {"WirelessReturnRate", 4}})
                                     << QVariantMap {{"wiredReturnRate", 1}, {"wirelessReturnRate", 4}};
        QTest::newRow("code 2") << 7 << QVariantMap {{"code", "2"}, {"DataMap", QVariantMap {{"ReturnRate", 1}}}}
                                << QVariantMap();
    }

    void mouseReturnRate()
    {
        QFETCH(int, rates);
        QFETCH(QVariantMap, answer);
        QFETCH(QVariantMap, stored);
        QVariantMap support = flags({"supReturnRate"});
        support.insert("reportList", QVariantList {125, 250, 500, 1000, 2000, 4000, 8000}.mid(0, rates));
        open(MouseType, "wired", support);
        device().setAnswer("getReturnRate", answer);
        const QVariantMap profile = readProfile();
        QCOMPARE(profile.value("returnRate").toMap(), stored);
        QCOMPARE(readError(), stored.isEmpty() ? QStringLiteral("读取回报率失败") : QString());
    }

    // The buttons of the mouse's profile that have a key, in order; bare
    // numbers become maps; a failed number ends the read.
    void mouseShapedParts()
    {
        open(MouseType, "wired", flags({"supKey", "supKeyScanRate", "supSendPackageType"}));
        device().setAnswer("getKeyInfoList", FakeDevice::successList({}));
        device().setAnswer("getKeyScanRate", 0);
        device().setAnswer("getSendPackageType", -1);
        const QVariantMap profile = readProfile();
        QCOMPARE(argumentsOf("getKeyInfoList"), (QVariantList {QVariant(QVariantList {0, 1, 4})}));
        QVERIFY(profile.isEmpty());
        QCOMPARE(readError(), QStringLiteral("读取RF发包类型失败"));
        QCOMPARE(log().count("readProgressChanged"), 2);
    }

    // Every progress report of a list carries the write type of its request.
    void writeType_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("writeType");
        QTest::newRow("local") << true << 1;
        QTest::newRow("cloud") << false << 0;
    }

    void writeType()
    {
        QFETCH(bool, local);
        QFETCH(int, writeType);
        open(KeyboardType, "wired", flags({"supSleepTime", "supBackLightSwitch"}));
        device().setAnswer("setSleepTime", true);
        device().setAnswer("setBacklightSwitch", true);
        QVERIFY(write({{"SleepTime", 3}, {"BackLightSwitch", 1}}, local));
        const QList<QVariantList> progress = log().arguments("writeProgressChanged");
        QCOMPARE(progress.size(), 2);
        for (const QVariantList& report : progress)
            QCOMPARE(report.at(2).toInt(), writeType);
    }

    // The first refused macro ends the run: the later macros and tasks stay
    // unwritten.
    void refusedMacroEndsTheWrite()
    {
        open(KeyboardType, "wired", flags({"supMacro", "supKey"}));
        device().queueAnswers("setMacro", {true, true, false, true, true});
        device().setAnswer("setKeyNotCache", true);
        QVariantList macros;
        for (int id = 1; id <= 5; ++id)
            macros.append(QVariantMap {{"ID", id}});
        QVERIFY(!write({{"macro", macros}, {"key", QVariantList {keyRecord(1, 0)}}}));
        QCOMPARE(device().callCount("setMacro"), 3);
        QCOMPARE(log().arguments("writeDataError"),
                 QList<QVariantList> {{"Write failed: 0 of 2 parts written; the device may hold part of the profile; "
                                       "write it again when it is back."}});
        QCOMPARE(device().callCount("setKeyNotCache"), 0);
    }

    // Records land on the layer their group names, by the keyboard's layer
    // list or else the four names, or on their own as a number (0 when they
    // name none); an unknown name writes nothing.
    void keyLayerWrites_data()
    {
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<QVariantList>("layers");
        QTest::addColumn<bool>("written");
        QTest::newRow("Mac Default") << QVariantList {QVariantMap {
            {"Mac Default", QVariantList {keyRecord(1, 0), keyRecord(2, 0)}}}}
                                     << QVariantList {2, 2} << true;
        QTest::newRow("two layers in one element") << QVariantList {QVariantMap {
            {"Win Fn", QVariantList {keyRecord(1, 0)}}, {"Mac Fn", QVariantList {keyRecord(2, 0)}}}}
                                                   << QVariantList {3, 1} << true;
        QTest::newRow("records") << QVariantList {keyRecord(1, 0), keyRecord(1, 1)} << QVariantList {0, 1} << true;
        QVariantMap withoutLayer = keyRecord(1, 0);
        withoutLayer.remove("LayoutID");
        QVariantMap textLayer = keyRecord(2, 0);
        textLayer.insert("LayoutID", "2");
        QTest::newRow("record without a layer, or with its number as text")
            << QVariantList {withoutLayer, textLayer} << QVariantList {0, 2} << true;
        QTest::newRow("unknown layer") << QVariantList {keyRecord(1, 0), QVariantMap {{"Fn 2", QVariantList {}}},
                                                        keyRecord(2, 0)}
                                       << QVariantList {0} << false;
    }

    void keyLayerWrites()
    {
        QFETCH(QVariantList, keys);
        QFETCH(QVariantList, layers);
        QFETCH(bool, written);
        open(KeyboardType, "wired", flags({"supKey"}));
        device().setAnswer("setKeyNotCache", true);
        QCOMPARE(write({{"key", keys}}), written);
        QVariantList wroteLayers;
        for (const QVariant& record : argumentsOf("setKeyNotCache"))
            wroteLayers.append(record.toMap().value("LayoutID"));
        QCOMPARE(wroteLayers, layers);
    }

    // Key maps the device cannot hold are left out and counted for the
    // user; a map it refuses to write still ends the run.
    void keysTheDeviceCannotHold_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("setter");
        QTest::newRow("keyboard") << KeyboardType << "setKeyNotCache";
        QTest::newRow("mouse") << MouseType << "setKey";
    }

    void keysTheDeviceCannotHold()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, setter);
        const QVariantMap data {{"key", QVariantList {keyRecord(1, 0), keyRecord(2, 0), keyRecord(3, 0)}}};
        open(deviceType, "wired", flags({"supKey"}));
        device().queueAnswers("canHoldKey", {true, false, true});
        device().setAnswer(setter, true);
        QVERIFY(write(data));
        QCOMPARE(device().callCount(setter), 2);
        QCOMPARE(log().arguments("keyMapsSkipped"), QList<QVariantList> {{1}});

        open(deviceType, "wired", flags({"supKey"}));
        device().queueAnswers(setter, {true, false});
        QVERIFY(!write(data));
        QCOMPARE(device().callCount(setter), 2);
        QCOMPARE(log().count("keyMapsSkipped"), 0);
    }

    // The side light as a read captured it (every mode) or as one mode.
    void sideLight()
    {
        open(KeyboardType, "wired", flags({"supSideLightModeInfo"}));
        device().setAnswer("updateSideeLightModeInfo", true);
        const QVariantMap mode {{"ID", 1}, {"Brightness", 2}};
        QVERIFY(write({{"SideLightModelInfo", QVariantList {mode, mode, mode}}}));
        QCOMPARE(device().callCount("updateSideeLightModeInfo"), 3);
        device().clearCalls();
        QVERIFY(write({{"SideLightModelInfo", mode}}));
        QCOMPARE(argumentsOf("updateSideeLightModeInfo"), QVariantList {mode});
    }

    // Sensor modes go slot by slot, 25 ms apart; the silent height as a
    // whole level.
    void mouseSensorModesAndHeight()
    {
        open(MouseType, "wired", flags({"supSensorMode", "supSilentHeight"}));
        device().setAnswer("setSensorMode", true);
        device().setAnswer("setSilentHeight", true);
        QVERIFY(write({{"rateVariantList", QVariantList {2, 0, 1}}, {"SilentHeight", 2.9}}));
        const QList<FakeDevice::Call> calls = device().callsOf("setSensorMode");
        QCOMPARE(calls.size(), 3);
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(calls.at(slot).arguments, (QVariantList {slot, QVariantList {2, 0, 1}.at(slot)}));
        QVERIFY(calls.at(1).atMs - calls.at(0).atMs >= DataEngineTiming::DefaultSensorModeWritePauseMs);
        QVERIFY(calls.at(2).atMs - calls.at(1).atMs >= DataEngineTiming::DefaultSensorModeWritePauseMs);
        QCOMPARE(argumentsOf("setSilentHeight"), QVariantList {2});
    }

    // Without levels the DPI table is left alone: a level alone is set, no
    // level writes nothing.
    void mouseDpi_data()
    {
        QTest::addColumn<QVariantMap>("dpi");
        QTest::addColumn<QStringList>("calls");
        const QVariantList none;
        QTest::newRow("no levels, no level")
            << QVariantMap {{"DPIListX", none}, {"DPIListY", none}, {"CurDpiGear", 0}} << QStringList();
        QTest::newRow("no levels, level 3")
            << QVariantMap {{"DPIListX", none}, {"DPIListY", none}, {"CurDpiGear", 3}} << QStringList {"setCurDPIGear"};
        QTest::newRow("levels") << QVariantMap {{"DPIListX", QVariantList {400, 800}},
                                                {"DPIListY", QVariantList {400, 800}},
                                                {"CurDpiGear", 2},
                                                {"Size", 2}}
                                << QStringList {"setDPIListInfo"};
        QTest::newRow("null X") << QVariantMap {{"DPIListX", QVariant()},
                                                {"DPIListY", QVariantList {400}},
                                                {"CurDpiGear", 1}}
                                << QStringList();
    }

    void mouseDpi()
    {
        QFETCH(QVariantMap, dpi);
        QFETCH(QStringList, calls);
        open(MouseType, "wired", flags({"supDPIList"}));
        device().setAnswer("setDPIListInfo", true);
        device().setAnswer("setCurDPIGear", true);
        QVERIFY(write(dpi));
        QStringList made = deviceCalls();
        made.removeAll("getSupportParameterInfo");
        QCOMPARE(made, calls);
    }

    // The rate of the connection the mouse is on, else its one rate.
    void mouseReturnRateWrite_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QVariantMap>("rates");
        QTest::addColumn<QVariantList>("written");
        const QVariantMap all {{"wiredReturnRate", 1}, {"wirelessReturnRate", 4}, {"returnRate", 6}};
        QTest::newRow("wired") << "wired" << all << QVariantList {QVariant(QVariantList {0, 1})};
        QTest::newRow("wireless") << "wireless" << all << QVariantList {QVariant(QVariantList {0, 4})};
        QTest::newRow("ble, one rate") << "ble" << QVariantMap {{"wiredReturnRate", 1}, {"returnRate", 6}}
                                       << QVariantList {QVariant(QVariantList {0, 6})};
        QTest::newRow("wireless profile, wired mouse")
            << "wired" << QVariantMap {{"wirelessReturnRate", 4}} << QVariantList();
    }

    void mouseReturnRateWrite()
    {
        QFETCH(QString, connectType);
        QFETCH(QVariantMap, rates);
        QFETCH(QVariantList, written);
        open(MouseType, connectType, flags({"supReturnRate"}));
        device().setAnswer("setReturnRate", true);
        QVERIFY(write(rates));
        QVariantList made;
        for (const FakeDevice::Call& call : device().callsOf("setReturnRate"))
            made.append(QVariant(call.arguments));
        QCOMPARE(made, written);
    }
};

TAVIX_TEST_MAIN(TestProfileTaskLists)
#include "tst_profiletasklists.moc"
