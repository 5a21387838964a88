#include "LocalHttpServer.h"
#include "MainViewHarness.h"
#include "ScriptedDialogs.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "settings/AboutTexts.h"
#include "settings/AutoStartEntry.h"
#include "settings/ConfigSetManager.h"
#include "settings/MaintenanceTool.h"
#include "settings/SoftwareUpdateTiming.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

namespace {

const QString VersionPath = QStringLiteral("/repository/version.json");
const QString LogPath = QStringLiteral("/repository/software_update_log.json");

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject logWith(const QJsonArray& packages)
{
    return {{"Package", packages}};
}

} // namespace

class TestConfigSetManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<MQuickView> view;
    std::unique_ptr<ConfigEngine> config;
    std::unique_ptr<LocalHttpServer> server;
    QTemporaryDir scratch;
    QByteArray realHome;

    void startWith(const QJsonObject& stored, const QJsonObject& defaults = {})
    {
        view.reset();
        config.reset();
        env = std::make_unique<TestAppEnvironment>();
        env->writeDefaultConfig(defaults);
        if (!stored.isEmpty())
            env->writeConfig(QJsonDocument(stored).toJson());
        config = std::make_unique<ConfigEngine>();
        config->setAppInfo(appInfoConstants());
        view = std::make_unique<MQuickView>(20, 3);
        view->setConfig(config.get());
    }

    QJsonObject storedConfig() const { return QJsonDocument::fromJson(env->readConfig()).object(); }

    // A maintenance tool that runs the shell lines given.
    void installTool(const QByteArray& script)
    {
        const QString path = scratch.filePath("tool dir/ORVELMaintenanceTool");
        TestAppEnvironment::writeFile(path, "#!/bin/sh\n" + script + "\n");
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MaintenanceTool::setProgramForTests(path);
    }

    static QString softwareFile(const QString& name)
    {
        return ConfigEngine::localBasePath() + QStringLiteral("/software/") + name;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        realHome = qgetenv("HOME");
        server = std::make_unique<LocalHttpServer>();
        QVERIFY(server->isListening());
        ConfigSetManager::setUpdateServerForTests(server->url("/repository/"));
    }

    void cleanupTestCase() { ConfigSetManager::setUpdateServerForTests(QString()); }

    void cleanup()
    {
        view.reset();
        config.reset();
        env.reset();
        qputenv("HOME", realHome);
        MaintenanceTool::setProgramForTests(QString());
        MaintenanceTool::setRelaunchForTests({});
        SoftwareUpdateTiming::setForTest({});
    }

    void firstStartWritesTheDefaults()
    {
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        const QJsonObject expected = {{"StartUpAuto", "false"},    {"PopWindow", "false"},
                                      {"OrvelPopup", "true"},      {"WindowsPopup", "true"},
                                      {"MinimizeOnClose", "true"}, {"MinimizeOnStartUp", "false"},
                                      {"TrayIconColor", "0"},      {"HomepageAdDisplay", "true"}};
        QCOMPARE(storedConfig(), expected);
    }

    void storedAndDefaultSwitchesAreKept()
    {
        startWith({{"StartUpAuto", "yes"}, {"PopWindow", "true"}, {"TrayIconColor", "2"}},
                  {{"MinimizeOnClose", "false"}, {"HomepageAdDisplay", "false"}});
        ConfigSetManager settings(view.get(), nullptr);
        const QJsonObject stored = storedConfig();
        QCOMPARE(stored.value("StartUpAuto"), QJsonValue("false"));
        QCOMPARE(stored.value("TrayIconColor"), QJsonValue("2"));
        QVERIFY(settings.popWindow());
        QVERIFY(!settings.minimizeOnClose());
        QVERIFY(!settings.homepageAdDisplay());
        QVERIFY(!stored.contains("PreviousRecordedVersion"));

        // Neither "0" nor "1": the colour set last in this run.
        settings.setTrayIconColor(1);
        config->setContext("TrayIconColor", "7");
        QCOMPARE(settings.trayIconColor(), 1);
    }

    void settersWriteOnlyChanges()
    {
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        QSignalSpy changed(&settings, &ConfigSetManager::minimizeOnCloseChanged);
        QSignalSpy stored(config.get(), &ConfigEngine::configChanged);

        const QByteArray before = env->readConfig();
        settings.setMinimizeOnClose(true);
        QCOMPARE(env->readConfig(), before);
        QCOMPARE(changed.count(), 0);

        QVERIFY(settings.setProperty("minimizeOnClose", false));
        QCOMPARE(storedConfig().value("MinimizeOnClose"), QJsonValue("false"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("MinimizeOnClose"));
        QVERIFY(!settings.minimizeOnClose());

        // Read from the file at every read: another writer is seen at once.
        config->setContext("MinimizeOnClose", "true");
        QVERIFY(settings.minimizeOnClose());
    }

    void homepageAdsOffRecordTheVersion()
    {
        startWith({{"HomepageAdDisplay", "true"}});
        ConfigSetManager settings(view.get(), nullptr);
        QSignalSpy changed(&settings, &ConfigSetManager::homepageAdDisplayChanged);
        settings.writeHomepageAdDisplay(true);
        QCOMPARE(changed.count(), 0);
        settings.writeHomepageAdDisplay(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedConfig().value("HomepageAdDisplay"), QJsonValue("false"));
        QCOMPARE(storedConfig().value("PreviousRecordedVersion"), QJsonValue(AppVersion));
    }

    void startAtLoginWritesTheAutostartEntry()
    {
        const QString home = scratch.filePath("home with blank");
        qputenv("HOME", QFile::encodeName(home));
        startWith({{"StartUpAuto", "false"}});
        ConfigSetManager settings(view.get(), nullptr);
        const QString entry = AutoStartEntry::path();
        QVERIFY2(entry.startsWith(home + "/"), qPrintable(entry));
        QSignalSpy changed(&settings, &ConfigSetManager::isStartUpAuto);

        settings.setStartUpAuto(true);
        QVERIFY(settings.startUpAuto());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(TestAppEnvironment::readFile(entry),
                 AutoStartEntry::contents(QCoreApplication::applicationFilePath()));

        // The same value again touches nothing.
        QFile::remove(entry);
        settings.setStartUpAuto(true);
        QVERIFY(!QFile::exists(entry));
        QCOMPARE(changed.count(), 1);

        TestAppEnvironment::writeFile(entry, "x");
        settings.setStartUpAuto(false);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(QFile::exists(home));
        QCOMPARE(storedConfig().value("StartUpAuto"), QJsonValue("false"));
    }

    void execLineQuotesThePath()
    {
        const QByteArray entry = AutoStartEntry::contents(QStringLiteral("/opt/my \"app\"/$bin\\100%"));
        QVERIFY2(entry.contains("\nExec=\"/opt/my \\\\\"app\\\\\"/\\\\$bin\\\\\\\\100%%\"\n"), entry.constData());
        QVERIFY(!AutoStartEntry::install(QStringLiteral("/opt/a\nb")));
    }

    void failedAutostartWriteTurnsTheSwitchOff()
    {
        const QString home = scratch.filePath("blocked home");
        qputenv("HOME", QFile::encodeName(home));
        startWith({{"StartUpAuto", "false"}});
        PromptManager prompt;
        PointerCenter::instance().initPromptManager(&prompt);
        ToastLog toasts(&prompt);
        ConfigSetManager settings(view.get(), nullptr);
        // A file where the autostart folder belongs.
        TestAppEnvironment::writeFile(QFileInfo(AutoStartEntry::path()).absolutePath(), "not a folder");

        settings.setStartUpAuto(true);
        PointerCenter::instance().initPromptManager(nullptr);
        QVERIFY(!settings.startUpAuto());
        QCOMPARE(storedConfig().value("StartUpAuto"), QJsonValue("false"));
        QCOMPARE(toasts.count(), 1);
        QVERIFY(toasts.shown().first().startsWith("error: "));
    }

    void versionFileSetsUpdated_data()
    {
        QTest::addColumn<QJsonValue>("isPush");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("updated");
        const QJsonValue push("1");
        QTest::newRow("1.1.1") << push << "1.1.1" << true;
        QTest::newRow("1.2") << push << "1.2" << true;
        QTest::newRow("1.1.0.1") << push << "1.1.0.1" << true;
        QTest::newRow("1.1") << push << "1.1" << false;
        QTest::newRow("1.1.0") << push << "1.1.0" << false;
        QTest::newRow("1.0.9") << push << "1.0.9" << false;
        QTest::newRow("leading V") << push << "V1.2.0" << false;
        QTest::newRow("IsPush number") << QJsonValue(1) << "1.2.0" << false;
        QTest::newRow("IsPush 0") << QJsonValue("0") << "1.2.0" << false;
    }

    void versionFileSetsUpdated()
    {
        QFETCH(QJsonValue, isPush);
        QFETCH(QString, version);
        QFETCH(bool, updated);
        server->on(VersionPath, LocalHttpServer::Response::ok(json({{"IsPush", isPush}, {"Version", version}})));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        // The file appears when its download completed and was read.
        QTRY_VERIFY(QFile::exists(softwareFile("version.json")));
        QCOMPARE(settings.updated(), updated);
    }

    // Both requests of the first start complete: the major-update log is
    // written and the version is read.
    void firstStartWritesTheMajorUpdateLog()
    {
        server->on(VersionPath, LocalHttpServer::Response::ok(json({{"IsPush", "1"}, {"Version", "1.2.0"}})));
        const QJsonObject entry = {{"Version", "1.2.0"}, {"Date", "2026-01-05"}, {"DescriptionEn", "a\nb"}};
        server->on(LogPath, LocalHttpServer::Response::ok(json(logWith({entry}))));
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        QTRY_VERIFY(settings.updated());
        QTRY_VERIFY(QFile::exists(ConfigSetManager::majorUpdateLogPath()));
        const QJsonArray stored =
            QJsonDocument::fromJson(TestAppEnvironment::readFile(ConfigSetManager::majorUpdateLogPath()))
                .object()
                .value("Package")
                .toArray();
        QJsonObject expected = entry;
        expected.insert("Displayed", false);
        QCOMPARE(stored, QJsonArray {expected});
        QCOMPARE(settings.softwareVersion(), QStringLiteral("1.2.0"));
        QCOMPARE(settings.latestUpdateLog(), QString::fromUtf8("\xE2\x80\xA2 a\n\xE2\x80\xA2 b"));
        // Not the running version: no welcome page.
        QVERIFY(!settings.welcomePageVisible());
    }

    // The newest entry's version shows as the log gives it; a log without
    // entries leaves the version shown as it was.
    void newestEntryVersionShowsAsLogged_data()
    {
        QTest::addColumn<QJsonArray>("packages");
        QTest::addColumn<QString>("version");
        QTest::newRow("entry") << QJsonArray {QJsonObject {{"Version", "V1.2.0"}, {"DescriptionEn", "a"}}} << "V1.2.0";
        QTest::newRow("no entry") << QJsonArray {} << "1.1.0";
    }

    void newestEntryVersionShowsAsLogged()
    {
        QFETCH(QJsonArray, packages);
        QFETCH(QString, version);
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::ok(json(logWith(packages))));
        startWith({});
        TestAppEnvironment::writeFile(ConfigSetManager::majorUpdateLogPath(),
                                      json(logWith({QJsonObject {{"Version", "V1.1.0"}}})));
        ConfigSetManager settings(view.get(), nullptr);
        QCOMPARE(settings.softwareVersion(), QStringLiteral("1.1.0"));

        settings.getRemoteDriverUpdateLog(true);
        QJsonObject stored = packages.isEmpty() ? QJsonObject() : packages.first().toObject();
        stored.insert("Displayed", false);
        QTRY_COMPARE(QJsonDocument::fromJson(TestAppEnvironment::readFile(ConfigSetManager::majorUpdateLogPath()))
                         .object()
                         .value("Package")
                         .toArray(),
                     QJsonArray {stored});
        QCOMPARE(settings.softwareVersion(), version);
    }

    void wholeLogIsEscapedRichText()
    {
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath,
                   LocalHttpServer::Response::ok(json(logWith(
                       {QJsonObject {{"Version", "1.2.0"}, {"Date", "2026-01-05"}, {"DescriptionEn", "a\n<b>x</b>"}},
                        QJsonObject {{"Version", "1.1.0"}, {"Date", "2025-12-01"}, {"DescriptionEn", "c"}}}))));
        MainViewHarness harness;
        ViewHandler* window = harness.start();
        window->setIsUserControlScale(true);
        window->setUserScale(1.0f);
        window->setScale(1.0f);
        QCOMPARE(window->scale(), 1.0f);
        ConfigSetManager* settings = window->configSetManager();
        QSignalSpy appended(settings, &ConfigSetManager::driverUpdateLogAppended);
        QSignalSpy opened(settings, &ConfigSetManager::driverUpdateLogPopupOpened);
        settings->openDriverUpdateLogPopup();
        QCOMPARE(opened.count(), 1);
        QTRY_COMPARE(appended.count(), 2);
        const QString bullet = QString::fromUtf8("\xE2\x80\xA2 ");
        QCOMPARE(appended.at(0).at(0).toString(),
                 QString::fromUtf8("<span style=\"font-size: 14px;\">1.2.0\xEF\xBC\x88"
                                   "2026-01-05\xEF\xBC\x89<br><br></span>")
                     + bullet + "a<br>" + bullet + "&lt;b&gt;x&lt;/b&gt;<br><br>");
        QVERIFY(appended.at(1).at(0).toString().endsWith("c<br><br>"));
    }

    void welcomePageShowsOnceForTheRunningMajorUpdate()
    {
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        startWith({});
        server->clearRequests();
        const QJsonObject entry = {{"Version", "V1.1.0"},
                                   {"Date", "2026-01-05"},
                                   {"MajorUpdatesIncluded", true},
                                   {"Displayed", false},
                                   {"DescriptionEn_2", "fast\nquiet"}};
        TestAppEnvironment::writeFile(ConfigSetManager::majorUpdateLogPath(), json(logWith({entry})));
        {
            ConfigSetManager settings(view.get(), nullptr);
            QVERIFY(settings.welcomePageVisible());
            QCOMPARE(settings.softwareVersion(), QStringLiteral("1.1.0"));
            QCOMPARE(settings.date(), QStringLiteral("2026/01/05"));
            QCOMPARE(settings.welcomePageContent2(), QString::fromUtf8("\xE2\x80\xA2 fast\n\xE2\x80\xA2 quiet"));
            QCOMPARE(settings.welcomePageContent1(), QString::fromUtf8("\xE2\x80\xA2 "));
            settings.setDisplayed();
        }
        ConfigSetManager again(view.get(), nullptr);
        QVERIFY(!again.welcomePageVisible());
        QCOMPARE(server->requestCount(LogPath), 0);

        QFile::remove(ConfigSetManager::majorUpdateLogPath());
        again.setDisplayed();
        QCOMPARE(TestAppEnvironment::readFile(ConfigSetManager::majorUpdateLogPath()).simplified(), QByteArray("{ }"));
    }

    void toolAnswers_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("updated");
        QTest::newRow("update") << QByteArray("echo '<updates><update version=\"1.2.0\"/></updates>'") << "lowVersion"
                                << true;
        QTest::newRow("none listed") << QByteArray(
            "echo '<updates><update name=\"x\"/><update version=\"2\"/></updates>'")
                                     << "noVersion" << false;
        QTest::newRow("no updates") << QByteArray("echo 'There are currently no updates available.'") << "noVersion"
                                    << true;
        QTest::newRow("network error") << QByteArray(
            "echo '<updates><update version=\"1.2.0\"/></updates> Network error'")
                                       << "failUpdate" << true;
        QTest::newRow("remote tree") << QByteArray("echo 'Cannot retrieve remote tree'") << "failUpdate" << true;
        // The tool's exit code does not count.
        QTest::newRow("no updates, exit 1")
            << QByteArray("echo 'There are currently no updates available.'; exit 1") << "noVersion" << true;
        QTest::newRow("never ends") << QByteArray("exec sleep 60") << "failUpdate" << true;
    }

    void toolAnswers()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, signal);
        QFETCH(bool, updated);
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        // Long enough for a loaded machine to run the script, short for the test.
        SoftwareUpdateTiming::setForTest({3000});
        installTool(script);
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        settings.setUpdated(true);
        QSignalSpy low(&settings, &ConfigSetManager::lowVersion);
        QSignalSpy none(&settings, &ConfigSetManager::noVersion);
        QSignalSpy failed(&settings, &ConfigSetManager::failUpdate);
        settings.checkForUpdates();
        // The window goes on while the tool runs.
        QCOMPARE(low.count() + none.count() + failed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(low.count() + none.count() + failed.count(), 1, 10000);
        const QMap<QString, int> counts = {
            {"lowVersion", low.count()}, {"noVersion", none.count()}, {"failUpdate", failed.count()}};
        QCOMPARE(counts.value(signal), 1);
        QCOMPARE(settings.updated(), updated);
    }

    void missingToolFails()
    {
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        MaintenanceTool::setProgramForTests(scratch.filePath("nowhere/ORVELMaintenanceTool"));
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        QSignalSpy failed(&settings, &ConfigSetManager::failUpdate);
        settings.checkForUpdates();
        QTRY_COMPARE(failed.count(), 1);
    }

    // Settings let go while the tool checks end the tool at once, however
    // long it would run.
    void checkRunningWhenTheSettingsGo()
    {
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        const QString pidFile = scratch.filePath("tool.pid");
        installTool("echo $$ > '" + pidFile.toUtf8() + "'; exec sleep 60");
        startWith({});
        auto settings = std::make_unique<ConfigSetManager>(view.get(), nullptr);
        settings->checkForUpdates();
        QTRY_VERIFY(TestAppEnvironment::readFile(pidFile).endsWith('\n'));
        const pid_t tool = TestAppEnvironment::readFile(pidFile).trimmed().toInt();
        QElapsedTimer clock;
        clock.start();
        settings.reset();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(::kill(tool, 0), -1);
    }

    void updaterRelaunchesOnlyAfterSuccess_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("relaunched");
        QTest::newRow("exit 0") << QByteArray("[ \"$1\" = --updater ] && exit 0; exit 3") << true;
        QTest::newRow("exit 1") << QByteArray("exit 1") << false;
    }

    void updaterRelaunchesOnlyAfterSuccess()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, relaunched);
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        installTool(script + "\n");
        int relaunches = 0;
        MaintenanceTool::setRelaunchForTests([&relaunches] { ++relaunches; });
        startWith({});
        ConfigSetManager settings(view.get(), nullptr);
        settings.performUpdate();
        if (relaunched) {
            QTRY_COMPARE(relaunches, 1);
        } else {
            QTest::qWait(300);
            QCOMPARE(relaunches, 0);
        }
    }

    void openLogWithoutFolderSaysSo()
    {
        server->on(VersionPath, LocalHttpServer::Response::status(404));
        server->on(LogPath, LocalHttpServer::Response::status(404));
        startWith({});
        ScriptedDialogs dialogs;
        ConfigSetManager settings(view.get(), nullptr);
        settings.openLog();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked().at(0).title, QString::fromUtf8("\xE4\xBF\xA1\xE6\x81\xAF"));
        QCOMPARE(dialogs.asked().at(0).text,
                 QString::fromUtf8("\xE9\x94\x99\xE8\xAF\xAF\xE6\x97\xA5\xE5\xBF\x97"
                                   "\xE4\xB8\x8D\xE5\xAD\x98\xE5\x9C\xA8."));
        QVERIFY(!settings.openWebsite("file:///tmp"));
    }

    void editionTable_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("contact");
        QTest::addColumn<bool>("trayColour");
        QTest::addColumn<QString>("website");
        QTest::newRow("Game") << "Game"
                              << "0" << false << true << "tavix official website";
        QTest::newRow("General") << "General"
                                 << "0" << true << false << "corvane official website";
        QTest::newRow("General region 1") << "General"
                                          << "1" << false << false << "tavix official website";
    }

    void editionTable()
    {
        QFETCH(QString, series);
        QFETCH(QString, region);
        const AboutTexts texts = AboutTexts::forEdition(series, region);
        QTEST(texts.showContactUs, "contact");
        QTEST(texts.trayIconColorShow, "trayColour");
        QTEST(texts.websiteText, "website");
        QCOMPARE(texts.weChatCodeDark.isEmpty(), series != "General");
    }
};

TAVIX_TEST_MAIN(TestConfigSetManager)
#include "tst_configsetmanager.moc"
