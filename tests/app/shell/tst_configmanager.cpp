#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "FakeDevice.h"
#include "profiles/KbConfigManager.h"
#include "profiles/MsConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/PointerCenter.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <memory>

class TestConfigManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;

    QString deviceFile(const QString& device, const QString& config) const
    {
        return env->configurationsFolder() + '/' + device + '/' + config + ".json";
    }

    QJsonObject storedIn(const QString& device, const QString& config) const
    {
        return QJsonDocument::fromJson(TestAppEnvironment::readFile(deviceFile(device, config))).object();
    }

    static QVariantMap readResults()
    {
        return {
            {"blank", "   "},
            {"padded", " a "},
            {"number", "12"},
            {"word", "abc"},
            {"count", 7},
            {"list", QVariantList {1, 2}},
            {"emptyList", QVariantList {}},
            {"emptyMap", QVariantMap {}},
            {"none", QVariant()},
            {"Light", QVariantMap {{"Mode", QVariantMap {{"Name", "Wave"}, {"Speed", 3}}}}},
        };
    }

private slots:
    void init() { env = std::make_unique<TestAppEnvironment>(); }
    void cleanup() { env.reset(); }

    void nestedTypedReads_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");

        const QVariant noText("-");
        QTest::newRow("blank text") << QStringList() << "blank" << noText << noText;
        QTest::newRow("padded text untrimmed") << QStringList() << "padded" << noText << QVariant(" a ");
        QTest::newRow("missing text") << QStringList() << "absent" << noText << noText;
        QTest::newRow("null value") << QStringList() << "none" << noText << noText;
        QTest::newRow("text through path") << QStringList {"Light", "Mode"} << "Name" << noText << QVariant("Wave");

        QTest::newRow("number text") << QStringList() << "number" << QVariant(-1) << QVariant(12);
        QTest::newRow("non-number text") << QStringList() << "word" << QVariant(-1) << QVariant(0);
        QTest::newRow("missing number") << QStringList() << "absent" << QVariant(-1) << QVariant(-1);
        QTest::newRow("number through path") << QStringList {"Light", "Mode"} << "Speed" << QVariant(-1) << QVariant(3);
        QTest::newRow("path through a text")
            << QStringList {"padded", "Mode"} << "Speed" << QVariant(-1) << QVariant(-1);
        QTest::newRow("path through a number") << QStringList {"count"} << "Speed" << QVariant(-1) << QVariant(-1);
        QTest::newRow("missing path") << QStringList {"Dpi"} << "Speed" << QVariant(-1) << QVariant(-1);

        const QVariant noList(QVariantList {"default"});
        QTest::newRow("list") << QStringList() << "list" << noList << QVariant(QVariantList {1, 2});
        QTest::newRow("empty list") << QStringList() << "emptyList" << noList << noList;

        const QVariant noMap(QVariantMap {{"default", 1}});
        QTest::newRow("whole map") << QStringList() << "" << noMap << QVariant(readResults());
        QTest::newRow("map at path end") << QStringList {"Light"} << "" << noMap << readResults().value("Light");
        QTest::newRow("empty map") << QStringList {"emptyMap"} << "" << noMap << noMap;
    }

    void nestedTypedReads()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);
        MsConfigManager translator("M1", 0, nullptr);
        const QVariantMap map = readResults();

        switch (defaultValue.userType()) {
        case QMetaType::QString:
            QCOMPARE(translator.getNestedTypedValueOrEmpty(map, path, key, defaultValue.toString()),
                     expected.toString());
            break;
        case QMetaType::Int:
            QCOMPARE(translator.getNestedTypedValueOrEmpty(map, path, key, defaultValue.toInt()), expected.toInt());
            break;
        case QMetaType::QVariantList:
            QCOMPARE(translator.getNestedTypedValueOrEmpty(map, path, key, defaultValue.toList()), expected.toList());
            break;
        default:
            QCOMPARE(translator.getNestedTypedValueOrEmpty(map, path, key, defaultValue.toMap()), expected.toMap());
        }
    }

    void loadingCreatesAndReadsTheDeviceFile()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("K1", "Default")), QByteArray("{}"));
        QVERIFY(translator.configuration().isEmpty());
        QVERIFY(!translator.shouldWriteConfig());

        TestAppEnvironment::writeFile(deviceFile("K1", "Game"), "{\"Light\": {\"Mode\": 2}}");
        QVERIFY(translator.loadConfigForDevice("Game"));
        QCOMPARE(translator.configuration(), (QJsonObject {{"Light", QJsonObject {{"Mode", 2}}}}));
        QVERIFY(translator.shouldWriteConfig());
        translator.setIsFirstWrite(false);
        QVERIFY(!translator.shouldWriteConfig());
    }

    void settingsAreStoredAndReadBack()
    {
        MsConfigManager translator("M1", 0, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("motionSync", {{"motionSync", 1}});
        translator.setDeviceContext("Ignored", {});
        translator.setDeviceContext("", {{"motionSync", 0}});

        const QJsonObject stored =
            QJsonDocument::fromJson(TestAppEnvironment::readFile(deviceFile("M1", "Default"))).object();
        QCOMPARE(stored, (QJsonObject {{"motionSync", 1}, {"deviceName", "M1"}, {"chipType", 0}}));
        QCOMPARE(translator.deviceContext("motionSync"), (QVariantMap {{"MotionSync", 1}}));
        QCOMPARE(translator.getAllDeviceContext(QString()), (QVariantMap {{"MotionSync", 1}}));
    }

    void wholeProfiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("object") << QByteArray("{\"motionSync\": 2}") << QVariantMap {{"MotionSync", 2}};
        QTest::newRow("empty object") << QByteArray("{}") << QVariantMap();
        QTest::newRow("array") << QByteArray("[1]") << QVariantMap();
        QTest::newRow("broken") << QByteArray("{\"motionSync\": ") << QVariantMap();
    }

    void wholeProfiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariantMap, expected);
        const QString exported = env->configLocation() + "/export/profile.json";
        TestAppEnvironment::writeFile(exported, content);
        MsConfigManager mouse("M1", 0, nullptr);
        QCOMPARE(mouse.getAllDeviceContext(exported), expected);
    }

    // A translator writes only into the file it loaded itself.
    void settingsStayWithTheirOwnFile()
    {
        KbConfigManager keyboard("K1", 3, nullptr);
        MsConfigManager mouse("M1", 0, nullptr);
        LogCapture capture(LogCapture::Quiet);
        keyboard.setDeviceContext("sleepTime", {{"sleepTime", 30}});
        QCOMPARE(keyboard.configuration().value("sleepTime").toInt(), 30);
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder()), QStringList());

        QVERIFY(keyboard.loadConfigForDevice("Default"));
        QVERIFY(mouse.loadConfigForDevice("Default"));
        keyboard.setDeviceContext("sleepTime", {{"sleepTime", 30}});
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Default")), QByteArray("{}"));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("K1", "Default")), QByteArray("{}"));
        QCOMPARE(capture.texts(QtCriticalMsg).size(), 2);
        QVERIFY(capture.texts(QtCriticalMsg).first().contains("kept in memory"));

        // Its own file is still what it reads.
        TestAppEnvironment::writeFile(deviceFile("K1", "Default"), R"({"sleepTime": 12})");
        QCOMPARE(keyboard.deviceContext("sleepTime"), (QVariantMap {{"SleepTime", 12}}));
        mouse.setDeviceContext("motionSync", {{"motionSync", 2}});
        QCOMPARE(QJsonDocument::fromJson(TestAppEnvironment::readFile(deviceFile("M1", "Default"))).object(),
                 (QJsonObject {{"motionSync", 2}, {"deviceName", "M1"}, {"chipType", 0}}));
    }

    // A disk that refuses the write (here a file size limit) leaves the file
    // as it was; the change stays in memory and goes with the next save.
    void failedSaveKeepsTheFile()
    {
        KbConfigManager translator("K1", 3, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("sleepTime", {{"sleepTime", 30}});
        const QByteArray before = TestAppEnvironment::readFile(deviceFile("K1", "Default"));
        {
            FileSizeLimit limit(8);
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deviceConfig is not created"));
            translator.setDeviceContext("curLightModel", {{"ModelID", 4}});
        }
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("K1", "Default")), before);
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder()), QStringList {"K1/Default.json"});
        translator.setDeviceContext("backLightSwitch", {{"State", 1}});
        const QJsonObject stored =
            QJsonDocument::fromJson(TestAppEnvironment::readFile(deviceFile("K1", "Default"))).object();
        QCOMPARE(stored.value("curLightModel").toInt(), 4);
        QCOMPARE(stored.value("backLightSwitch").toInt(), 1);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");
        QTest::newRow("broken") << QByteArray("{\"Dpi\": ") << true;
        QTest::newRow("array") << QByteArray("[1, 2]") << true;
        QTest::newRow("empty") << QByteArray("\n") << false;
        QTest::newRow("object") << QByteArray("{\"Dpi\": 1}") << false;
    }

    // What the translator could not read is kept before the first save
    // replaces it, once.
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        const QString file = deviceFile("M1", "Default");
        TestAppEnvironment::writeFile(file, content);
        MsConfigManager translator("M1", 0, nullptr);
        QVERIFY(translator.loadConfigForDevice("Default"));
        translator.setDeviceContext("motionSync", {{"motionSync", 1}});
        translator.setDeviceContext("motionSync", {{"motionSync", 2}});
        QCOMPARE(QJsonDocument::fromJson(TestAppEnvironment::readFile(file)).object().value("motionSync"),
                 QJsonValue(2));
        QCOMPARE(QFileInfo::exists(file + ".bad"), kept);
        if (kept)
            QCOMPARE(TestAppEnvironment::readFile(file + ".bad"), content);
    }

    void readResultsBecomeAnUploadCopy()
    {
        MsConfigManager translator("M1", 0, nullptr);
        QSignalSpy saved(&translator, &ConfigManager::cloudConfigSaved);
        const QVariantMap results {{"deviceName", "M1"},
                                   {"chipType", 0},
                                   {"keyScanRate", QVariantMap {{"DataMap", QVariantMap {{"KeyScanRate", 2}}}}}};

        translator.onDeviceData(results, "Cloud 1");
        QCOMPARE(saved.count(), 1);
        const QString copy = DeviceConfigEngine::instance().getCloudDriverConfigPath();
        QCOMPARE(copy, env->configLocation() + "/temp/M1/Cloud 1_upload.json");
        QCOMPARE(QJsonDocument::fromJson(TestAppEnvironment::readFile(copy)).object(),
                 (QJsonObject {{"deviceName", "M1"}, {"chipType", 0}, {"keyScanRate", 2}}));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Create Device Temp Config Error"));
        translator.onDeviceData(results, "../../Cloud 2");
        QCOMPARE(saved.count(), 1);
    }

    // A setting stored while the device object is in a configuration whose
    // file is not loaded waits for that file; a translator made anew for the
    // model (the configurations window makes one) goes on with it, and it
    // reaches the file once that configuration is loaded.
    void aWaitingSettingGoesOnInATranslatorMadeAnew()
    {
        FakeDevice device;
        device.enterConfiguration(0, BaseDevice::ConfigEntry::Read);
        auto* first = new MsConfigManager("M1", 0, nullptr);
        PointerCenter::instance().setConfigManager(first);
        QVERIFY(first->loadConfigForDevice("Office", &device, device.entryCount()));
        device.enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        first->setDeviceContext("motionSync", {{"motionSync", 1}});

        auto* second = new MsConfigManager("M1", 0, nullptr);
        PointerCenter::instance().setConfigManager(second);
        QVERIFY(second->loadConfigForDevice("Second", &device, device.entryCount()));
        PointerCenter::instance().setConfigManager(nullptr);
        QCOMPARE(storedIn("M1", "Second"), (QJsonObject {{"motionSync", 1}, {"deviceName", "M1"}, {"chipType", 0}}));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Office")), QByteArray("{}"));
    }

    // The device moved on again before the configuration a setting landed
    // in was loaded: the setting goes to that configuration's file, named by
    // the read of where the device is, and the file loaded stays current.
    void aSettingGoesToTheFileOfTheConfigurationItLandedIn()
    {
        FakeDevice device;
        device.enterConfiguration(0, BaseDevice::ConfigEntry::Read);
        MsConfigManager translator("M1", 0, nullptr);
        QVERIFY(translator.loadConfigForDevice("Office", &device, device.entryCount()));
        device.enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        translator.setDeviceContext("motionSync", {{"motionSync", 1}});
        QCOMPARE(translator.waitingSlots(), QList<int> {1});
        device.enterConfiguration(2, BaseDevice::ConfigEntry::Read);

        QVERIFY(translator.loadConfigForDevice("Third", &device, device.entryCount(), {{1, "Second"}, {2, "Third"}}));
        QCOMPARE(storedIn("M1", "Second"), (QJsonObject {{"motionSync", 1}, {"deviceName", "M1"}, {"chipType", 0}}));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Office")), QByteArray("{}"));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Third")), QByteArray("{}"));
        QCOMPARE(DeviceConfigEngine::instance().currentFilePath(), deviceFile("M1", "Third"));
        QVERIFY(translator.waitingSlots().isEmpty());
    }

    // Where the program knows the name of the configuration a setting
    // landed in (the configurations list), no read of where the device is is
    // needed: the setting goes to that file at once. One that landed in a
    // configuration deleted since has no file.
    void aSettingInANamedConfigurationNeedsNoRead()
    {
        FakeDevice device;
        device.enterConfiguration(0, BaseDevice::ConfigEntry::Read);
        MsConfigManager translator("M1", 0, nullptr);
        QVERIFY(translator.loadConfigForDevice("Office", &device, device.entryCount()));
        translator.knowNames(&device, {{0, "Office"}, {1, "Second"}}, ConfigManager::Names::Whole);
        QSignalSpy wanted(&translator, &ConfigManager::configurationFileWanted);
        device.enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        translator.setDeviceContext("motionSync", {{"motionSync", 1}});
        QCOMPARE(storedIn("M1", "Second"), (QJsonObject {{"motionSync", 1}, {"deviceName", "M1"}, {"chipType", 0}}));
        QVERIFY(!translator.isWaiting());
        QVERIFY(wanted.isEmpty());
        QCOMPARE(DeviceConfigEngine::instance().currentFilePath(), deviceFile("M1", "Office"));

        device.enterConfiguration(2, BaseDevice::ConfigEntry::Read);
        translator.setDeviceContext("motionSync", {{"motionSync", 0}});
        QVERIFY(translator.isWaiting());
        QSignalSpy ended(&translator, &ConfigManager::waitingEnded);
        LogCapture log(LogCapture::Quiet);
        translator.forgetConfiguration(&device, 2, "Added", false);
        QVERIFY(!translator.isWaiting());
        QCOMPARE(ended.size(), 1);
        QVERIFY(log.texts(QtCriticalMsg).join(" ").contains("kept in no file: its configuration was deleted"));
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder() + "/M1"),
                 (QStringList {"Office.json", "Second.json"}));
    }

    // Renamed on the device, the loaded configuration's file goes with its
    // name: what follows is stored beside what was.
    void aRenamedConfigurationKeepsStoringInItsFile()
    {
        FakeDevice device;
        device.enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        MsConfigManager translator("M1", 0, nullptr);
        QVERIFY(translator.loadConfigForDevice("Second", &device, device.entryCount()));
        translator.setDeviceContext("motionSync", {{"motionSync", 1}});
        QVERIFY(DeviceConfigEngine::instance().renameDeviceConfig("M1", "Second", "Renamed", {}));
        translator.followRename(&device, 1, "Second", "Renamed");
        translator.setDeviceContext("linear", {{"linear", 1}});
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder() + "/M1"), QStringList {"Renamed.json"});
        QCOMPARE(storedIn("M1", "Renamed"),
                 (QJsonObject {{"motionSync", 1}, {"linear", 1}, {"deviceName", "M1"}, {"chipType", 0}}));
    }

    void deletingThroughTheTranslator()
    {
        KbConfigManager translator("K1", 0, nullptr);
        QVERIFY(translator.loadConfigForDevice("Game"));
        QVERIFY(translator.loadConfigForDevice("Default"));
        QVERIFY(translator.deleteDeviceConfig("K1", "Game", 0));
        QVERIFY(translator.deleteDeviceConfig());
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder()), QStringList());
    }
};

TAVIX_TEST_MAIN(TestConfigManager)
#include "tst_configmanager.moc"
