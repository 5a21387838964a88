#include "FakeDevice.h"
#include "FirmwareUpdateWatch.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "SignalLog.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ZipArchive.h"

#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "keyboard/KBSetManager.h"
#include "shell/ConfigEngine.h"
#include "shell/firmware/FirmwareUpdateFlow.h"
#include "shell/firmware/FirmwareUpdateLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using Response = LocalHttpServer::Response;

namespace {

const QString Model = QStringLiteral("Morvi HE65");
using FirmwareUpdateWatch::versionFile;

QString base()
{
    return ConfigEngine::localBasePath();
}

} // namespace

// The keyboard settings page's firmware update against a local firmware
// server: the checks of the keyboard, its light controller and its
// receiver, the packages, the two upgrade steps by chip, and the logs.
class tst_KBFirmwareUpdate : public QObject
{
    Q_OBJECT

    LocalHttpServer server;
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<DeviceHandler> handler;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<KBSetManager> manager;
    std::unique_ptr<SignalLog> log;

    // A keyboard of a chip on a connection, showing these versions.
    void open(const QString& connection, const QVariantMap& versions, int chip = 2, int wirelessChip = 11)
    {
        manager.reset();
        device = std::make_unique<FakeDevice>(Model, connection);
        device->setInfo({{"ChipType", chip}, {"WirelessChipType", wirelessChip}, {"DeviceName", Model}});
        manager = std::make_unique<KBSetManager>(nullptr, handler.get(), device.get(), nullptr, nullptr);
        manager->updateFlow()->setFirmwareServer(server.baseUrl());
        manager->onKBSetInfo(versions);
        log = std::make_unique<SignalLog>();
        FirmwareUpdateWatch::watch(*log, page());
    }

    SettingsPageManager* page() const { return manager.get(); }

    QStringList tips() const { return FirmwareUpdateWatch::tips(*log); }
    QList<int> progress() const { return FirmwareUpdateWatch::progress(*log); }

    void serveOffer(const QString& folder, const QJsonObject& element)
    {
        FirmwareUpdateWatch::serveOffer(server, folder, element, {"app", "stack", "light"});
    }

    // An offer of the main chip's and the light controller's firmware.
    void serveBothSteps()
    {
        serveOffer(Model,
                   {{"FirmwareVersion", "1.3"},
                    {"FirmwareURL", "app.zip"},
                    {"TransparentVersion", "1.1"},
                    {"TransparentURL", "light.zip"}});
    }

    bool checked()
    {
        manager->getRemoteFWVersion();
        return QTest::qWaitFor([this] { return !tips().isEmpty(); }, 5000);
    }

    // Both upgraders of a keyboard take their step.
    void upgradersTake()
    {
        device->setAnswer("firmwareUpgrade", FakeDevice::upgradeStarted());
        device->setAnswer("inLightMCU", true);
        device->scriptUpgrade({0, 50, 100});
        device->scriptUpgrade({0, 50, 100});
    }

    static FirmwareUpdateFlow::Timing quickSteps()
    {
        FirmwareUpdateFlow::Timing quick;
        quick.stepPauseMs = 20;
        quick.masterPauseMs = 20;
        quick.lightLoaderPauseMs = 20;
        return quick;
    }

    QVariantList upgradeCall(int i) const { return device->callsOf("firmwareUpgrade").value(i).arguments; }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        FirmwareUpdateFlow::Timing::setForTest(quickSteps());
    }

    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        handler = std::make_unique<DeviceHandler>(1);
        server.clearRequests();
    }

    void cleanup()
    {
        FirmwareUpdateFlow::Timing::setForTest(quickSteps());
        manager.reset();
        device.reset();
        handler.reset();
        env.reset();
    }

    void versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");

        QTest::newRow("1.10 over 1.9") << "1.10"
                                       << "1.9" << true;
        QTest::newRow("1.2 equals 1.2.0") << "1.2"
                                          << "1.2.0" << false;
        QTest::newRow("1.2.0 equals 1.2") << "1.2.0"
                                          << "1.2" << false;
        QTest::newRow("leading V dropped") << "2.0"
                                           << "V1.9" << true;
        QTest::newRow("nothing over empty") << "2"
                                            << "" << false;
        QTest::newRow("no number") << "1.x"
                                   << "1.0" << false;
    }

    void versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(FirmwareUpdateFlow::isNewerVersion(a, b), newer);
    }

    // The light controller's version as text and as its 16-bit value.
    void lightControllerVersions()
    {
        QCOMPARE(FirmwareUpdateFlow::toVersionFormat(258), QStringLiteral("1.2"));
        QCOMPARE(FirmwareUpdateFlow::toVersionFormat(16), QStringLiteral("0.10"));
        QCOMPARE(FirmwareUpdateFlow::toVersionFormat(0x0A1F), QStringLiteral("a.1f"));
        QCOMPARE(FirmwareUpdateFlow::lightControllerValue("258"), 258);
        QCOMPARE(FirmwareUpdateFlow::lightControllerValue("V1.2"), 258);
        QCOMPARE(FirmwareUpdateFlow::lightControllerValue("a.1f"), 0x0A1F);
        QCOMPARE(FirmwareUpdateFlow::lightControllerValue("70000"), -1);
        QCOMPARE(FirmwareUpdateFlow::lightControllerValue("1.2.3"), -1);
        QCOMPARE(FirmwareUpdateFlow::lightControllerValue(""), -1);
    }

    // Each check gets exactly one answer; the light controller is compared
    // as the number the keyboard gives.
    void checkAnswers_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QVariantMap>("current");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("lastVersion");

        const QJsonObject appNewer {
            {"FirmwareVersion", "1.3"}, {"FirmwareURL", "app.zip"}, {"StackVersion", "1.1"}, {"StackURL", "stack.zip"}};
        const QVariantMap v12 {{"CurFWVersion", "V1.2"}};
        QTest::newRow("newer firmware") << "wired" << 200 << appNewer << v12 << "lowFwVersionTip"
                                        << "1.3";
        QTest::newRow("through the receiver") << "wireless" << 200 << appNewer << v12 << "needWiredTip"
                                              << "1.3";
        QTest::newRow("no version file") << "wired" << 404 << appNewer << v12 << "noFwVersionTip"
                                         << "";
        QTest::newRow("no versions read") << "wired" << 200 << appNewer << QVariantMap() << "noFwVersionTip"
                                          << "";
        const QJsonObject light {{"FirmwareVersion", "1.3"},
                                 {"FirmwareURL", "app.zip"},
                                 {"lightControlVersion", "258"},
                                 {"lightControlURL", "light.zip"}};
        QTest::newRow("light controller current")
            << "wired" << 200 << light << QVariantMap {{"CurFWVersion", "V1.3"}, {"CurTransparentVersion", "258"}}
            << "lastFwVersionTip"
            << "1.3-1.2";
        QTest::newRow("light controller older")
            << "wired" << 200 << light << QVariantMap {{"CurFWVersion", "V1.3"}, {"CurTransparentVersion", "257"}}
            << "lowFwVersionTip"
            << "1.3-1.2";
        QJsonObject outside = light;
        outside.insert("lightControlURL", "/etc/light.zip");
        QTest::newRow("light package outside the folder")
            << "wired" << 200 << outside << QVariantMap {{"CurFWVersion", "V1.3"}, {"CurTransparentVersion", "1"}}
            << "noFwVersionTip"
            << "1.3-1.2";
    }

    void checkAnswers()
    {
        QFETCH(QString, connect);
        QFETCH(int, status);
        QFETCH(QJsonObject, element);
        QFETCH(QVariantMap, current);
        QFETCH(QString, tip);
        QFETCH(QString, lastVersion);
        open(connect, current);
        server.on("/" + Model + "/version.json", Response::json(status, versionFile(element)));

        QVERIFY(checked());
        QTest::qWait(50);
        QCOMPARE(tips(), QStringList {tip});
        QCOMPARE(manager->lastFWVersion(), lastVersion);
        QCOMPARE(server.lastRequest().path, "/" + Model + "/version.json");
    }

    // "Update now" fetches what is newer alone, unpacks it and hands the
    // folder to the keyboard's own upgrader.
    void updatesTheApplicationAlone()
    {
        open("wired", {{"CurFWVersion", "V1.2"}});
        serveOffer(Model,
                   {{"FirmwareVersion", "1.3"},
                    {"FirmwareURL", "app.zip"},
                    {"StackVersion", "1.1"},
                    {"StackURL", "stack.zip"}});
        upgradersTake();
        QVERIFY(checked());
        QCOMPARE(manager->curFWVersion(), QStringLiteral("1.2"));

        LogCapture lines;
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(progress(), (QList<int> {0, 50, 100}));
        QVERIFY(lines.texts(QtDebugMsg).contains(QStringLiteral("APP extraction successful!")));
        QCOMPARE(server.requestCount("/" + Model + "/app.zip"), 1);
        QCOMPARE(server.requestCount("/" + Model + "/stack.zip"), 0);
        const QString unpacked = base() + "/fw/firmwareUpgrade";
        QCOMPARE(TestAppEnvironment::readFile(unpacked + "/app/app.bin"), QByteArray("APP"));
        QCOMPARE(upgradeCall(0), (QVariantList {unpacked, 2, QVariantMap()}));
        QTRY_VERIFY(handler->isFindingDevices());
    }

    // The light controller goes first, reached by its chip's rule; the
    // progress fills half per step.
    void lightControllerFirst_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("lightUpgrader");
        QTest::addColumn<int>("masterUpgrader");

        QTest::newRow("chip 0 through its loader") << 0 << 2 << 0;
        QTest::newRow("chip 6") << 6 << 11 << 14;
        QTest::newRow("chip 8") << 8 << 11 << 8;
        QTest::newRow("chip 11") << 11 << 11 << 14;
    }

    void lightControllerFirst()
    {
        QFETCH(int, chip);
        QFETCH(int, lightUpgrader);
        QFETCH(int, masterUpgrader);
        open("wired", {{"CurFWVersion", "V1.0"}, {"CurTransparentVersion", "V1.0"}, {"LightMCUPid", "4660"}}, chip);
        serveBothSteps();
        upgradersTake();
        QVERIFY(checked());
        QCOMPARE(manager->lastFWVersion(), QStringLiteral("1.3-1.1"));
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(progress(), (QList<int> {0, 25, 50, 50, 75, 100}));
        QTRY_VERIFY(handler->isFindingDevices());

        const QString unpacked = base() + "/fw/firmwareUpgrade";
        QCOMPARE(TestAppEnvironment::readFile(unpacked + "/transparent/light.bin"), QByteArray("LIGHT"));
        QCOMPARE(upgradeCall(0).at(0).toString(), unpacked + "/transparent");
        QCOMPARE(upgradeCall(0).at(1).toInt(), lightUpgrader);
        QCOMPARE(upgradeCall(1).at(0).toString(), unpacked);
        QCOMPARE(upgradeCall(1).at(1).toInt(), masterUpgrader);
        const QVariantMap lightInfo = upgradeCall(0).at(2).toMap();
        if (chip == 0) {
            QCOMPARE(device->callCount("inLightMCU"), 1);
            QCOMPARE(lightInfo.value("Pid").toString(), QStringLiteral("4660"));
            QCOMPARE(lightInfo.value("Iface").toInt(), 2);
        } else {
            QCOMPARE(device->callsOf("setNordicL15UpdateMethod").at(0).arguments.at(0).toBool(), true);
            QCOMPARE(lightInfo.value("ChipType").toInt(), chip);
        }
        const QVariantMap masterInfo = upgradeCall(1).at(2).toMap();
        QCOMPARE(masterInfo.value("Iface").toInt(), masterUpgrader == 14 ? 2 : 0);
    }

    // A light controller that cannot be reached, or a device error mid-way,
    // ends the update with the error and discovery running again.
    void stepFailures_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<bool>("entersLoader");
        QTest::addColumn<int>("deviceError");
        QTest::addColumn<int>("upgradeCalls");

        QTest::newRow("chip without a rule") << 5 << true << 0 << 0;
        QTest::newRow("loader refused") << 0 << false << 0 << 0;
        QTest::newRow("device error") << 6 << true << 3 << 1;
    }

    void stepFailures()
    {
        QFETCH(int, chip);
        QFETCH(bool, entersLoader);
        QFETCH(int, deviceError);
        QFETCH(int, upgradeCalls);
        open("wired", {{"CurFWVersion", "V1.0"}, {"CurTransparentVersion", "V1.0"}}, chip);
        serveBothSteps();
        device->setAnswer("firmwareUpgrade", FakeDevice::upgradeStarted());
        device->setAnswer("inLightMCU", entersLoader);
        device->scriptUpgrade({0, 40}, deviceError, "lost");
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(log->count("updateError"), 1);
        QTest::qWait(100);
        QCOMPARE(log->count("updateError"), 1);
        QVERIFY(handler->isFindingDevices());
        QCOMPARE(device->callCount("firmwareUpgrade"), upgradeCalls);
    }

    // Between the light controller's step and the main chip's the keyboard
    // stays the update's: a profile export asked in the pause is refused,
    // and the update goes on to its end.
    void profileRunBetweenStepsIsRefused()
    {
        FirmwareUpdateFlow::Timing paused = quickSteps();
        paused.masterPauseMs = 3000;
        FirmwareUpdateFlow::Timing::setForTest(paused);
        open("wired", {{"CurFWVersion", "V1.0"}, {"CurTransparentVersion", "V1.0"}}, 6);
        serveBothSteps();
        upgradersTake();
        ReadDataHandler engine;
        engine.setDevice(device.get());
        engine.start();
        QSignalSpy refusals(&engine, &ReadDataHandler::readDataError);
        QSignalSpy stepEnds(device.get(), &BaseDevice::emitUpdateDfuFinished);
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(stepEnds.count(), 1);

        engine.getDeviceData(QStringLiteral("export.json"));
        QTRY_COMPARE(refusals.count(), 1);
        QCOMPARE(refusals.at(0).at(0).toString(),
                 QStringLiteral("The device is being upgraded or paired; the profile was not read."));
        QCOMPARE(device->callCount("firmwareUpgrade"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(progress().value(5), 100, 10000);
        QTRY_VERIFY(handler->isFindingDevices());
        QVERIFY(!device->isTakenOver());
        engine.releaseDevice(device.get());
    }

    // A check after "Cancel" starts with no step of the earlier offer: the
    // next update runs its own step alone, at the device's own percentage.
    void noStepLeftOver()
    {
        open("wired", {{"CurFWVersion", "V1.0"}, {"CurTransparentVersion", "V1.0"}});
        serveBothSteps();
        QVERIFY(checked());
        serveOffer(Model, {{"FirmwareVersion", "1.3"}, {"FirmwareURL", "app.zip"}});
        log->clear();
        upgradersTake();
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(progress(), (QList<int> {0, 50, 100}));
        QTest::qWait(100);
        QCOMPARE(device->callCount("firmwareUpgrade"), 1);
        QCOMPARE(server.requestCount("/" + Model + "/light.zip"), 0);
    }

    // The receiver's check, files and steps are its own: its folder by the
    // wireless chip, its packages under "/Dongle", its chip for the steps.
    void updatesTheReceiver()
    {
        open("wireless", {{"CurFWVersion", "V1.0"}, {"CurDongleVersion", "V1.0"}, {"CurDongleTransVersion", "0.1"}}, 2,
             11);
        QCOMPARE(manager->dongleName(), QStringLiteral("Dongle_NordicL5"));
        serveOffer("Dongle_NordicL5",
                   {{"FirmwareVersion", "1.1"},
                    {"FirmwareURL", "app.zip"},
                    {"TransparentVersion", "0.2"},
                    {"TransparentURL", "light.zip"}});
        upgradersTake();
        manager->getRemoteDongleVersion();
        QTRY_COMPARE(tips(), QStringList {"lowFwVersionTip"});
        QCOMPARE(manager->lastDongleVersion(), QStringLiteral("1.1-0.2"));

        LogCapture lines;
        manager->downloadDongleUpgradeFile();
        QTRY_COMPARE(progress().size(), 6);
        // The receiver's application package is not logged, its transparent one is.
        QVERIFY(!lines.texts(QtDebugMsg).contains(QStringLiteral("APP extraction successful!")));
        QVERIFY(lines.texts(QtDebugMsg).contains(QStringLiteral("transparent extraction successful!")));
        QVERIFY(QFile::exists(base() + "/Dongle/app.zip"));
        QVERIFY(QFile::exists(base() + "/Dongle/transparent.zip"));
        QVERIFY(!QDir(base() + "/fw").exists());
        const QString unpacked = base() + "/Dongle/firmwareUpgrade";
        QCOMPARE(upgradeCall(0).at(0).toString(), unpacked + "/transparent");
        QCOMPARE(upgradeCall(0).at(1).toInt(), 11);
        QCOMPARE(upgradeCall(1).at(0).toString(), unpacked);
        QCOMPARE(upgradeCall(1).at(1).toInt(), 14);
    }

    void logEntries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("description");

        const QJsonObject twoLines {{"DescriptionZh", "zh"}, {"DescriptionEn", "a\nb"}};
        QTest::newRow("two lines") << "English" << twoLines << "• a<br>• b";
        QTest::newRow("Japanese without its text") << "日本語" << twoLines << "• a<br>• b";
        QTest::newRow("markup shows as text")
            << "English" << QJsonObject {{"DescriptionEn", "<b>x</b>"}} << "• &lt;b&gt;x&lt;/b&gt;";
    }

    void logEntries()
    {
        QFETCH(QString, language);
        QFETCH(QJsonObject, entry);
        QFETCH(QString, description);
        entry.insert("Version", "1.3");
        entry.insert("Date", "2026-05-01");
        const QByteArray file = QJsonDocument(QJsonObject {{"Package", QJsonArray {entry}}}).toJson();
        const QStringList texts = FirmwareUpdateLog::entries(file, language, 1.5);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.at(0).startsWith("<span style=\"font-size: 21px;\">1.3"), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(0).contains("<span style='color: #9A9EA6 ;'>" + description + "<br><br> </span>"),
                 qPrintable(texts.at(0)));
    }

    // The receiver's log comes from its own folder.
    void receiverLog()
    {
        open("wireless", {{"CurDongleVersion", "V1.0"}}, 2, 0);
        const QJsonObject entry {{"Version", "1.1"}, {"Date", "d"}, {"DescriptionEn", "pairs faster"}};
        server.on("/Dongle_Realtek/dongle_update_log.json",
                  Response::json(200, QJsonDocument(QJsonObject {{"Package", QJsonArray {entry}}}).toJson()));
        SignalLog popup;
        popup.watch(page(), &SettingsPageManager::dongleUpdateLogCleared, "cleared");
        popup.watch(page(), &SettingsPageManager::dongleUpdateLogPopupOpened, "opened");
        popup.watch(page(), &SettingsPageManager::dongleUpdateLogAppended, "appended");
        manager->openDongleUpdateLogPopup();
        QTRY_COMPARE(popup.names(), (QStringList {"cleared", "opened", "appended"}));
        QVERIFY(popup.arguments("appended").at(0).at(0).toString().contains("pairs faster"));
    }
};

TAVIX_TEST_MAIN(tst_KBFirmwareUpdate)
#include "tst_kbfirmwareupdate.moc"
