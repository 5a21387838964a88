#include "FakeDevice.h"
#include "FirmwareUpdateWatch.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "ScriptedDialogs.h"
#include "SignalLog.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ZipArchive.h"

#include "devices/DeviceHandler.h"
#include "mouse/MSSettingManager.h"
#include "shell/ConfigEngine.h"
#include "shell/firmware/FirmwareUpdateFlow.h"
#include "shell/firmware/FirmwareUpdateLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

using Response = LocalHttpServer::Response;

namespace {

const QString Model = QStringLiteral("Oskel X1");
const QString Folder = QStringLiteral("Oskel X1 Black");
const QString ReceiverFolder = QStringLiteral("Dongle_NordicH20");
using FirmwareUpdateWatch::versionFile;

QString base()
{
    return ConfigEngine::localBasePath();
}

} // namespace

// The firmware update of the mouse settings page against a local firmware
// server: the version check and its four answers, the packages, the checked
// unpacking, the upgrade steps through the device and the update log.
class tst_FirmwareUpdateFlow : public QObject
{
    Q_OBJECT

    LocalHttpServer server;
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<DeviceHandler> handler;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<MSSettingManager> manager;
    std::unique_ptr<SignalLog> log;
    // Whether discovery ran when each progress value arrived.
    QList<bool> findingAtProgress;

    // A mouse of a chip on a connection, showing these versions.
    void open(int chip, const QString& connection, const QVariantMap& versions)
    {
        manager.reset();
        device = std::make_unique<FakeDevice>(Model, connection);
        device->setInfo({{"ChipType", chip}, {"DeviceName", Model}, {"DeviceRealName", Folder}});
        manager = std::make_unique<MSSettingManager>(nullptr, handler.get(), device.get(), nullptr, nullptr);
        manager->updateFlow()->setFirmwareServer(server.baseUrl());
        manager->onMsSetInfo(versions);
        log = std::make_unique<SignalLog>();
        FirmwareUpdateWatch::watch(*log, page());
        connect(page(), &SettingsPageManager::progressNum, this,
                [this] { findingAtProgress.append(handler->isFindingDevices()); });
        findingAtProgress.clear();
    }

    SettingsPageManager* page() const { return manager.get(); }

    QStringList tips() const { return FirmwareUpdateWatch::tips(*log); }
    QList<int> progress() const { return FirmwareUpdateWatch::progress(*log); }

    // Device packages and a version file offering them.
    void serveOffer(const QString& folder, const QJsonObject& element)
    {
        FirmwareUpdateWatch::serveOffer(server, folder, element, {"app", "stack", "transparent"});
    }

    bool checked()
    {
        manager->getRemoteFWVersion();
        return QTest::qWaitFor([this] { return !tips().isEmpty(); }, 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        FirmwareUpdateFlow::Timing quick;
        quick.stepPauseMs = 20;
        FirmwareUpdateFlow::Timing::setForTest(quick);
    }

    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        handler = std::make_unique<DeviceHandler>(1);
        server.clearRequests();
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
        handler.reset();
        env.reset();
    }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");

        QTest::newRow("1.10 over 1.9") << "1.10"
                                       << "1.9" << true;
        QTest::newRow("1.9 under 1.10") << "1.9"
                                        << "1.10" << false;
        QTest::newRow("1.2 equals 1.2.0") << "1.2"
                                          << "1.2.0" << false;
        QTest::newRow("1.2.0 equals 1.2") << "1.2.0"
                                          << "1.2" << false;
        QTest::newRow("V2.0 reads as 0.0") << "V2.0"
                                           << "0.1" << false;
        QTest::newRow("nothing over empty") << "2"
                                            << "" << false;
        QTest::newRow("empty over nothing") << ""
                                            << "0.1" << false;
        QTest::newRow("empty part counts 0") << "1..2"
                                             << "1.0.1" << true;
        QTest::newRow("V1.5 under 0.12") << "V1.5"
                                         << "0.12" << false;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(FirmwareUpdateFlow::compareVersion(a, b), newer);
    }

    // Each check gets exactly one answer.
    void versionCheckAnswers_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("lastVersion");

        const QJsonObject newer {{"FirmwareVersion", "1.4"}, {"FirmwareURL", "app.zip"}};
        QTest::newRow("newer firmware") << "wired" << 200 << newer << "V1.3"
                                        << "lowFwVersionTip"
                                        << "1.4";
        QTest::newRow("same firmware") << "wired" << 200 << QJsonObject {{"FirmwareVersion", "1.3.0"}} << "V1.3"
                                       << "lastFwVersionTip"
                                       << "1.3.0";
        QTest::newRow("only for newer programs")
            << "wired" << 200 << QJsonObject {{"SoftVersion", "1.1.0"}, {"FirmwareVersion", "1.4"}} << "V1.3"
            << "lastFwVersionTip"
            << "";
        QTest::newRow("through the receiver") << "wireless" << 200 << newer << "V1.3"
                                              << "needWiredTip"
                                              << "1.4";
        QTest::newRow("over Bluetooth") << "ble" << 200 << newer << "V1.3"
                                        << "needWiredTip"
                                        << "1.4";
        QTest::newRow("no version file") << "wired" << 404 << newer << "V1.3"
                                         << "noFwVersionTip"
                                         << "";
        QTest::newRow("no version file over Bluetooth") << "ble" << 404 << newer << "V1.3"
                                                        << "noFwVersionTip"
                                                        << "";
        QTest::newRow("no Device list") << "wired" << 200 << QJsonObject() << "V1.3"
                                        << "noFwVersionTip"
                                        << "";
        QTest::newRow("no current version") << "wired" << 200 << newer << ""
                                            << "noFwVersionTip"
                                            << "";
        QTest::newRow("package outside the folder")
            << "wired" << 200 << QJsonObject {{"FirmwareVersion", "1.4"}, {"FirmwareURL", "../other/app.zip"}} << "V1.3"
            << "noFwVersionTip"
            << "1.4";
        QTest::newRow("package on another server")
            << "wired" << 200 << QJsonObject {{"FirmwareVersion", "1.4"}, {"FirmwareURL", "https:evil.example"}}
            << "V1.3"
            << "noFwVersionTip"
            << "1.4";
    }

    void versionCheckAnswers()
    {
        QFETCH(QString, connect);
        QFETCH(int, status);
        QFETCH(QJsonObject, element);
        QFETCH(QString, current);
        QFETCH(QString, tip);
        QFETCH(QString, lastVersion);
        open(0, connect, {{"CurFWVersion", current}});
        const QByteArray body = element.isEmpty() ? QByteArray("{}") : versionFile(element);
        server.on("/" + Folder + "/version.json", Response::json(status, body));

        QVERIFY(checked());
        QTest::qWait(50);
        QCOMPARE(tips(), QStringList {tip});
        QCOMPARE(manager->lastFWVersion(), lastVersion);
        const LocalHttpServer::Request request = server.lastRequest();
        QCOMPARE(request.path, "/" + Folder + "/version.json");
        QVERIFY(QRegularExpression("^\\d{14}$").match(request.query.queryItemValue("key")).hasMatch());
        if (tip == "lowFwVersionTip")
            QCOMPARE(manager->curFWVersion(), QStringLiteral("1.3"));
    }

    // A chip-6 mouse whose receiver runs old firmware is reminded first,
    // then checked all the same.
    void remindsToUpgradeTheReceiverFirst()
    {
        ScriptedDialogs dialogs;
        open(6, "wired", {{"CurFWVersion", "V1.3"}, {"CurTransparentVersion", "V1.2"}});
        serveOffer(Folder, {{"FirmwareVersion", "1.4"}, {"FirmwareURL", "app.zip"}});
        QVERIFY(checked());
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked().at(0).title,
                 QStringLiteral("Important reminder: The receiver firmware needs to be upgraded first!"));
        QCOMPARE(manager->curTransparentVersion(), QStringLiteral("1.2"));
    }

    // The whole update on chip 6: both packages unpacked, master first at
    // once, the transparent step after the real pause, progress split in
    // halves, discovery paused throughout.
    void updatesInSteps()
    {
        FirmwareUpdateFlow::Timing::setForTest({});
        open(6, "wired", {{"CurFWVersion", "V1.0"}, {"CurTransparentVersion", "V1.9"}});
        serveOffer(Folder,
                   {{"FirmwareVersion", "1.4"},
                    {"FirmwareURL", "app.zip"},
                    {"TransparentVersion", "2.0"},
                    {"TransparentURL", "transparent.zip"}});
        device->setAnswer("firmwareUpgrade", FakeDevice::upgradeStarted());
        device->setAnswer("firmwareUpgradeForTransparent", FakeDevice::upgradeStarted());
        device->scriptUpgrade({0, 50, 100});
        device->scriptUpgrade({0, 50, 100});
        QVERIFY(checked());
        QCOMPARE(tips(), QStringList {"lowFwVersionTip"});
        QCOMPARE(manager->lastFWVersion(), QStringLiteral("1.4-2.0"));

        manager->downloadFWUpgradeFile();
        QTRY_COMPARE_WITH_TIMEOUT(progress().size(), 6, 10000);
        FirmwareUpdateFlow::Timing::setForTest({20});

        QCOMPARE(progress(), (QList<int> {0, 25, 50, 50, 75, 100}));
        QCOMPARE(findingAtProgress, (QList<bool> {false, false, false, false, false, false}));
        QTRY_VERIFY(handler->isFindingDevices());
        QCOMPARE(log->count("updateError"), 0);
        const QString unpacked = base() + "/fw/firmwareUpgrade";
        QCOMPARE(TestAppEnvironment::readFile(unpacked + "/app/app.bin"), QByteArray("APP"));
        QCOMPARE(TestAppEnvironment::readFile(unpacked + "/transparent/transparent.bin"), QByteArray("TRANSPARENT"));
        QCOMPARE(server.requestCount("/" + Folder + "/app.zip"), 1);
        QCOMPARE(server.requestCount("/" + Folder + "/transparent.zip"), 1);

        QCOMPARE(device->calls().filter("Upgrade").join(","),
                 QStringLiteral("firmwareUpgradeForTransparent,firmwareUpgrade"));
        const QVariantList master = device->callsOf("firmwareUpgradeForTransparent").at(0).arguments;
        QCOMPARE(master.at(0).toString(), unpacked);
        QCOMPARE(master.at(1).toMap(), (QVariantMap {{"Iface", 2}}));
        const QVariantList transparent = device->callsOf("firmwareUpgrade").at(0).arguments;
        QCOMPARE(transparent.at(1).toInt(), -1);
        QCOMPARE(device->callsOf("setNordicL15UpdateMethod").at(0).arguments.at(0).toBool(), true);
        const qint64 pause =
            device->callsOf("firmwareUpgrade").at(0).atMs - device->callsOf("firmwareUpgradeForTransparent").at(0).atMs;
        QVERIFY2(pause >= FirmwareUpdateFlow::Timing::DefaultStepPauseMs, qPrintable(QString::number(pause)));
    }

    // A worker's error ends the update: the error reaches the page, no
    // step stays pending, and the next update counts only its own steps.
    void workerErrorLeavesNoStep()
    {
        open(0, "wired", {{"CurFWVersion", "1.0"}, {"CurTransparentVersion", "1.0"}});
        serveOffer(Folder,
                   {{"FirmwareVersion", "1.4"},
                    {"FirmwareURL", "app.zip"},
                    {"TransparentVersion", "2.0"},
                    {"TransparentURL", "transparent.zip"}});
        device->setAnswer("firmwareUpgrade", FakeDevice::upgradeStarted());
        device->scriptUpgrade({0, 40}, 3, "lost");
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(log->count("updateError"), 1);
        QVERIFY(handler->isFindingDevices());
        QCOMPARE(device->callCount("firmwareUpgrade"), 1);

        serveOffer(Folder, {{"StackVersion", "1.5"}, {"StackURL", "stack.zip"}});
        device->scriptUpgrade({30, 100});
        log = std::make_unique<SignalLog>();
        log->watch(page(), &SettingsPageManager::progressNum, "progress");
        log->watch(page(), &SettingsPageManager::lowFwVersionTip, "lowFwVersionTip");
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(progress(), (QList<int> {30, 100}));
        QCOMPARE(device->callCount("firmwareUpgrade"), 2);
    }

    // A device that refuses to start leaves discovery running and says so.
    void refusedStepEndsTheUpdate()
    {
        open(0, "wired", {{"CurFWVersion", "1.0"}});
        serveOffer(Folder, {{"FirmwareVersion", "1.4"}, {"FirmwareURL", "app.zip"}});
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(log->count("updateError"), 1);
        QVERIFY(handler->isFindingDevices());
        QVERIFY(progress().isEmpty());
    }

    // Archives that reach outside their folder, or hold nothing, end the
    // update with an error before any device call.
    void refusedArchives_data()
    {
        QTest::addColumn<QByteArray>("archive");

        ZipArchive escaping;
        escaping.add("app.bin", "APP");
        escaping.add("../x", "escaped");
        ZipArchive linked;
        linked.addLink("app.bin", "/etc/passwd");
        QTest::newRow("parent step") << escaping.bytes();
        QTest::newRow("symbolic link") << linked.bytes();
        QTest::newRow("empty archive") << ZipArchive().bytes();
        QTest::newRow("not an archive") << QByteArray("not a zip");
    }

    void refusedArchives()
    {
        QFETCH(QByteArray, archive);
        open(0, "wired", {{"CurFWVersion", "1.0"}});
        serveOffer(Folder, {{"FirmwareVersion", "1.4"}, {"FirmwareURL", "app.zip"}});
        server.on("/" + Folder + "/app.zip", Response::ok(archive));
        QVERIFY(checked());
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(log->count("updateError"), 1);
        QVERIFY(!QFile::exists(base() + "/fw/firmwareUpgrade/x"));
        QVERIFY(!QFile::exists(base() + "/fw/firmwareUpgrade/app/app.bin"));
        QCOMPARE(device->calls().filter("Upgrade"), QStringList());
        QVERIFY(handler->isFindingDevices());
    }

    // The receiver's packages go to its own folder, whichever dialog
    // started them.
    void receiverPackagesGoUnderDongle()
    {
        open(6, "wireless",
             {{"CurTransparentVersion", "2.0"}, {"CurDongleVersion", "V1.0"}, {"curDongleChipID", "120"}});
        QCOMPARE(manager->dongleName(), ReceiverFolder);
        serveOffer(ReceiverFolder,
                   {{"FirmwareVersion", "1.1"},
                    {"FirmwareURL", "app.zip"},
                    {"TransparentVersion", "0.1"},
                    {"TransparentURL", "transparent.zip"}});
        device->setAnswer("firmwareUpgrade", FakeDevice::upgradeStarted());
        device->setAnswer("firmwareUpgradeForTransparent", FakeDevice::upgradeStarted());
        device->scriptUpgrade({100});
        device->scriptUpgrade({100});
        manager->getRemoteDongleVersion();
        QTRY_COMPARE(tips(), QStringList {"lowFwVersionTip"});
        QCOMPARE(manager->lastDongleVersion(), QStringLiteral("1.1-0.1"));

        LogCapture lines;
        manager->downloadFWUpgradeFile();
        QTRY_COMPARE(progress().value(progress().size() - 1), 100);
        QTRY_COMPARE(device->calls().filter("Upgrade").size(), 2);
        // A mouse logs neither the application's unpacking nor the receiver's transparent.
        for (const char* line : {"APP extraction successful!", "transparent extraction successful!"})
            QVERIFY(!lines.texts(QtDebugMsg).contains(QLatin1String(line)));
        QVERIFY(QFile::exists(base() + "/Dongle/app.zip"));
        QVERIFY(QFile::exists(base() + "/Dongle/transparent.zip"));
        QVERIFY(QFile::exists(base() + "/Dongle/firmwareUpgrade/app/app.bin"));
        QVERIFY(!QDir(base() + "/fw").exists());
    }

    // "Update" while the version file still loads starts nothing more.
    void oneDownloadAtATime()
    {
        open(0, "wired", {{"CurFWVersion", "1.4"}});
        server.on("/" + Folder + "/version.json",
                  Response::json(200, versionFile({{"FirmwareVersion", "1.4"}})).delayed(300));
        manager->getRemoteFWVersion();
        manager->getRemoteFWVersion();
        manager->getRemoteDongleVersion();
        QTRY_COMPARE(tips(), QStringList {"lastFwVersionTip"});
        QTest::qWait(100);
        QCOMPARE(tips().size(), 1);
        QCOMPARE(server.requestCount(), 1);
    }

    // "Update log" while the version file still loads: the check answers,
    // then the log fills the popup.
    void updateLogAfterTheCheck()
    {
        open(0, "wired", {{"CurFWVersion", "1.4"}});
        server.on("/" + Folder + "/version.json",
                  Response::json(200, versionFile({{"FirmwareVersion", "1.4"}})).delayed(300));
        const QJsonObject entry {{"Version", "1.4"}, {"Date", "d"}, {"DescriptionEn", "fixed"}};
        server.on("/" + Folder + "/firmware_update_log.json",
                  Response::json(200, QJsonDocument(QJsonObject {{"Package", QJsonArray {entry}}}).toJson()));
        SignalLog popup;
        popup.watch(page(), &SettingsPageManager::firmwareUpdateLogCleared, "cleared");
        popup.watch(page(), &SettingsPageManager::firmwareUpdateLogPopupOpened, "opened");
        popup.watch(page(), &SettingsPageManager::firmwareUpdateLogAppended, "appended");
        manager->getRemoteFWVersion();
        manager->openFirmwareUpdateLogPopup();
        QTRY_COMPARE(popup.names(), (QStringList {"cleared", "opened", "appended"}));
        QCOMPARE(tips(), QStringList {"lastFwVersionTip"});
        QCOMPARE(server.requestCount("/" + Folder + "/firmware_update_log.json"), 1);
        QVERIFY(popup.arguments("appended").at(0).at(0).toString().contains("fixed"));
    }

    void updateLogShowsServerTextAsText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");

        QTest::newRow("simplified Chinese") << "中文(简体)"
                                            << "zh";
        QTest::newRow("Japanese") << "日本語"
                                  << "ja";
        QTest::newRow("traditional Chinese") << "中文(繁体)"
                                             << "en";
        QTest::newRow("none selected") << ""
                                       << "en";
    }

    void updateLogShowsServerTextAsText()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        const QJsonObject entry {{"Version", "1.2<b>"},
                                 {"Date", "2026-05-01"},
                                 {"DescriptionZh", "zh"},
                                 {"DescriptionJa", "ja"},
                                 {"DescriptionEn", "en <img src='http://x/y.png'>\nsecond"}};
        const QStringList texts =
            FirmwareUpdateLog::entries(QJsonDocument(QJsonObject {{"Package", QJsonArray {entry}}}).toJson(), language);
        QCOMPARE(texts.size(), 1);
        const QString bullet = shown == "en" ? "en &lt;img src='http://x/y.png'&gt;<br>• second" : shown;
        QCOMPARE(texts.at(0),
                 QStringLiteral("<span style=\"font-size: 14px;\">1.2&lt;b&gt;（2026-05-01）<br><br></span>"
                                "<span style='color: #9A9EA6 ;'>• ")
                     + bullet + QStringLiteral("<br><br> </span>"));
    }

    // The log popup is emptied, opened, then filled from the server.
    void updateLogComesFromTheDeviceFolder()
    {
        open(0, "wired", {{"CurFWVersion", "1.0"}});
        const QJsonObject entry {{"Version", "1.4"}, {"Date", "d"}, {"DescriptionEn", "fixed"}};
        server.on("/" + Folder + "/firmware_update_log.json",
                  Response::json(200, QJsonDocument(QJsonObject {{"Package", QJsonArray {entry, entry}}}).toJson()));
        SignalLog popup;
        popup.watch(page(), &SettingsPageManager::firmwareUpdateLogCleared, "cleared");
        popup.watch(page(), &SettingsPageManager::firmwareUpdateLogPopupOpened, "opened");
        popup.watch(page(), &SettingsPageManager::firmwareUpdateLogAppended, "appended");
        manager->openFirmwareUpdateLogPopup();
        QTRY_COMPARE(popup.names(), (QStringList {"cleared", "opened", "appended", "appended"}));
        QVERIFY(popup.arguments("appended").at(0).at(0).toString().contains("fixed"));
    }
};

TAVIX_TEST_MAIN(tst_FirmwareUpdateFlow)
#include "tst_firmwareupdateflow.moc"
