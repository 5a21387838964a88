#include "TestMain.h"

#include "AccountSession.h"
#include "CheckingBuild.h"
#include "GuiExchangeCheck.h"
#include "OpenedNordic54Mouse.h"
#include "ToastLog.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "settings/CloudProfileClient.h"
#include "settings/ConfigureManager.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/models/CloudProfileModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>

#include <memory>

namespace {

const QString MouseModel = QStringLiteral("Oskel X1");
const QString Token = QStringLiteral("tok-1");
const QVariantList UploadedLevels {400, 800, 1600};
const QVariantList ChangedLevels {1000, 2000, 3000};

QByteArray envelope(int code, const QJsonValue& data = QJsonValue())
{
    return QJsonDocument(QJsonObject {{"code", code}, {"msg", "m"}, {"data", data}}).toJson();
}

QJsonObject bodyOf(const LocalHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QString tempFile(const QString& name)
{
    return DeviceConfigEngine::tempFolder() + "/" + MouseModel + "/" + name;
}

QVariantList dpiLevels(BaseDevice& mouse)
{
    return mouse.getDPIListInfo().value("DataMap").toMap().value("DPIListX").toList();
}

} // namespace

// The cloud profiles of the configurations page over a simulated nRF54 mouse,
// the real data engine and translator, and a local cloud server.
class tst_CloudProfiles : public QObject, private AccountSession
{
    Q_OBJECT

    std::unique_ptr<OpenedNordic54Mouse> mouse;
    std::unique_ptr<ReadDataHandler> engine;
    std::unique_ptr<PromptManager> prompts;
    std::unique_ptr<ToastLog> toasts;
    std::unique_ptr<ConfigureManager> manager;
    // The profile file the upload service received last.
    QMutex storedLock;
    QByteArray stored;

    CloudProfileModel* rows() const { return manager->cloudProfileModel(); }

    void serveCloud()
    {
        server->on("/v1/file/upload", [this](const LocalHttpServer::Request& request) {
            const QByteArray& body = request.body;
            QMutexLocker locker(&storedLock);
            stored = body.mid(body.indexOf('{'), body.lastIndexOf('}') - body.indexOf('{') + 1);
            return LocalHttpServer::Response::json(200,
                                                   envelope(0, QJsonObject {{"filePath", server->url("files/p1")}}));
        });
        server->on("/v1/driver/config3/save", LocalHttpServer::Response::json(200, envelope(0)));
        server->on("/files/p1", [this](const LocalHttpServer::Request&) {
            QMutexLocker locker(&storedLock);
            return LocalHttpServer::Response::ok(stored, "application/json");
        });
    }

    void listRows(const QJsonArray& list)
    {
        server->on("/v1/driver/config3/get", LocalHttpServer::Response::json(200, envelope(0, list)));
        manager->getCloudProfileList();
    }

    static QJsonObject row(int id, const QString& name, const QString& path)
    {
        return {{"id", id},
                {"filePath", path},
                {"configType", MouseModel},
                {"name", name},
                {"uploadTime", "2025-03-07T10:05:00.000"}};
    }

    bool waitForToast(const QString& toast)
    {
        return QTest::qWaitFor([&] { return toasts->shown().contains(toast); }, 20000);
    }

private slots:
    void init()
    {
        // A checking build's first exchange, with Qt Network loading on a
        // busy machine, took over two seconds.
        openSession({2000 * kCheckingBuildSlowdown, 4000, 3000, 100});
        DataEngineTiming timing;
        timing.readTaskPauseMs = 1;
        timing.mouseWriteTaskPauseMs = 1;
        timing.keyboardWriteTaskPauseMs = 1;
        DataEngineTiming::setForTest(timing);
        CloudProfileClient::setServerForTests(server->baseUrl());
        view->setToken(Token);
        view->setLoginSuccess(true);

        mouse = std::make_unique<OpenedNordic54Mouse>(MouseModel, "wired");
        mouse->plugged.setVersion(0, {1, 105, 0});
        mouse->plugged.setVersion(1, {1, 210, 0});
        QVERIFY(mouse->open());
        engine = std::make_unique<ReadDataHandler>();
        engine->setDevice(&mouse->device);
        engine->start();
        prompts = std::make_unique<PromptManager>();
        toasts = std::make_unique<ToastLog>(prompts.get());
        manager = std::make_unique<ConfigureManager>(view.get(), nullptr, engine.get(), prompts.get());
        manager->setDeviceName(MouseModel);
        PointerCenter::instance().initConfigManager(1, MouseModel, 0, engine.get());
        serveCloud();
    }

    void cleanup()
    {
        PointerCenter::instance().setConfigManager(nullptr);
        manager.reset();
        engine->setDevice(nullptr);
        engine.reset();
        toasts.reset();
        prompts.reset();
        mouse.reset();
        CloudProfileClient::setServerForTests({});
        DataEngineTiming::setForTest({});
        closeSession();
    }

    void uploadThenDownloadRestoresTheMouse()
    {
        {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            QVERIFY(mouse->device.setDPIListInfo(
                {{"DPIListX", UploadedLevels}, {"DPIListY", UploadedLevels}, {"CurDpiGear", 1}, {"Size", 3}}));
            // A fresh simulated mouse reads its lift-off height as unknown,
            // which it then refuses to take back.
            QVERIFY(mouse->device.setSilentHeight(1));
        }
        manager->readDeviceProfile("P1");
        QVERIFY(manager->isReadyToRead());
        QVERIFY(waitForToast("normal: Succeed to upload the cloud profile path"));
        QVERIFY(QFile::exists(tempFile("P1_upload.json")));

        const QList<LocalHttpServer::Request> sent = server->requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).path, QStringLiteral("/v1/file/upload"));
        QVERIFY(sent.at(0).body.contains("name=\"file\"; filename=\"profile.json\""));
        QVERIFY(sent.at(0).body.contains("Authorization: Bearer " + Token.toUtf8()));
        QCOMPARE(sent.at(1).path, QStringLiteral("/v1/driver/config3/save"));
        QCOMPARE(sent.at(1).header("Authorization"), "Bearer " + Token.toUtf8());
        QCOMPARE(bodyOf(sent.at(1)).value("filePath").toString(), server->url("files/p1"));
        QCOMPARE(bodyOf(sent.at(1)).value("name").toString(), QStringLiteral("P1_upload.json"));
        QCOMPARE(bodyOf(sent.at(1)).value("configType").toString(), MouseModel);

        listRows({row(7, "P1_upload.json", server->url("files/p1"))});
        QCOMPARE(rows()->rowCount(), 1);
        QCOMPARE(rows()->rows().at(0).profile, QStringLiteral("P1"));
        QCOMPARE(rows()->rows().at(0).date, QStringLiteral("2025/3/7"));
        QCOMPARE(bodyOf(server->lastRequest()).value("configType").toString(), MouseModel);

        {
            const GuiExchangeCheck::TestOwnExchanges change;
            QVERIFY(mouse->device.setDPIListInfo(
                {{"DPIListX", ChangedLevels}, {"DPIListY", ChangedLevels}, {"CurDpiGear", 1}, {"Size", 3}}));
        }
        QSignalSpy written(PointerCenter::instance().getConfigManager(), &ConfigManager::writeDeviceData);
        manager->downloadConfig(0);
        QVERIFY(!manager->isReadyToRead());
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).at(1).toInt(), 0);
        QVERIFY(QFile::exists(tempFile("P1_download.json")));
        QVERIFY2(waitForToast("normal: Succeed to write the profile of device"),
                 qPrintable(toasts->shown().join("|") + manager->error()));
        const GuiExchangeCheck::TestOwnExchanges readBack;
        QCOMPARE(dpiLevels(mouse->device), UploadedLevels);
    }

    void uploadFailures_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        const QString upload = "error: Failed to upload the profile";
        const QString save = "error: Failed to upload the cloud profile path";
        QTest::newRow("upload refused") << QByteArray("/v1/file/upload") << 500 << envelope(0) << upload;
        QTest::newRow("upload not JSON") << QByteArray("/v1/file/upload") << 200 << QByteArray("<html/>") << upload;
        QTest::newRow("upload code") << QByteArray("/v1/file/upload") << 200 << envelope(3) << upload;
        QTest::newRow("save code") << QByteArray("/v1/driver/config3/save") << 200 << envelope(3) << save;
        QTest::newRow("save not JSON") << QByteArray("/v1/driver/config3/save") << 200 << QByteArray("ok") << save;
    }

    void uploadFailures()
    {
        QFETCH(QByteArray, route);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        server->on(QString::fromLatin1(route), LocalHttpServer::Response::json(status, reply));
        QSignalSpy failed(manager.get(), &ConfigureManager::errorOccur);
        manager->readDeviceProfile("P2");
        QVERIFY(waitForToast(toast));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(manager->error(), toast.section(": ", 1));
        if (route.endsWith("upload"))
            QCOMPARE(server->requestCount("/v1/driver/config3/save"), 0);
    }

    // Refused before any read or request: a name that would leave the
    // temporary folder, or no translator to read with.
    void uploadRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("translator");
        QTest::newRow("parent folder") << "../x" << true;
        QTest::newRow("separator") << "a/b" << true;
        QTest::newRow("no translator") << "P3" << false;
    }

    void uploadRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, translator);
        if (!translator)
            PointerCenter::instance().setConfigManager(nullptr);
        QSignalSpy progress(engine.get(), &ReadDataHandler::readProgressChanged);
        QSignalSpy failed(manager.get(), &ConfigureManager::errorOccur);
        manager->readDeviceProfile(name);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!manager->error().isEmpty());
        QCOMPARE(toasts->shown().size(), 1);
        QTest::qWait(200);
        QCOMPARE(progress.size(), 0);
        QCOMPARE(server->requestCount(), 0);
    }

    // The mouse's own switch during the upload's read stops it, though the
    // program had not read its configuration yet: the user is told why, no
    // upload copy is left and nothing is sent. The read keeps its real
    // pause, so that the switch is heard before it ends.
    void switchDuringTheReadUploadsNothing()
    {
        DataEngineTiming timing = DataEngineTiming::current();
        timing.readTaskPauseMs = DataEngineTiming::DefaultReadTaskPauseMs;
        DataEngineTiming::setForTest(timing);
        bool pressed = false;
        connect(engine.get(), &ReadDataHandler::readProgressChanged, this, [this, &pressed](int, const QString& part) {
            if (pressed || part != QStringLiteral("DPI"))
                return;
            pressed = true;
            mouse->plugged.pressConfigurationButton(1);
        });
        QSignalSpy failed(manager.get(), &ConfigureManager::errorOccur);
        manager->readDeviceProfile("P4");
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
        QCOMPARE(manager->error(),
                 QStringLiteral("The device switched to another configuration while the profile was "
                                "read; nothing was saved or uploaded"));
        QTRY_VERIFY_WITH_TIMEOUT(!engine->busy(), 20000);
        QTest::qWait(200);
        QVERIFY(!QFile::exists(tempFile("P4_upload.json")));
        QCOMPARE(server->requestCount(), 0);
    }

    void downloadFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("saved");
        const QString failed = "error: Failed to download the profile";
        QTest::newRow("file scheme") << "file:///x/y" << 200 << QByteArray("{}") << failed << false;
        QTest::newRow("other host") << "http://example.invalid/files/p1" << 200 << QByteArray("{}") << failed << false;
        QTest::newRow("server error") << "files/p1" << 500 << QByteArray("{}") << failed << false;
        QTest::newRow("not JSON") << "files/p1" << 200 << QByteArray("<html/>") << failed << false;
        QTest::newRow("array") << "files/p1" << 200 << QByteArray("[1]") << failed << false;
        QTest::newRow("nothing to write") << "files/p1" << 200 << QByteArray("{\"unknown\":1}")
                                          << "error: The downloaded profile holds no settings of this device" << true;
    }

    void downloadFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, document);
        QFETCH(QString, toast);
        QFETCH(bool, saved);
        server->on("/files/p1", LocalHttpServer::Response::json(status, document));
        const bool local = !path.contains(':');
        listRows({row(7, "P1_upload.json", local ? server->url(path) : path)});
        // What an earlier download of the same name left.
        const QString file = tempFile("P1_download.json");
        TestAppEnvironment::writeFile(file, R"({"DeviceName":"Oskel X1","stale":true})");
        server->clearRequests();
        QSignalSpy written(PointerCenter::instance().getConfigManager(), &ConfigManager::writeDeviceData);
        QSignalSpy failed(manager.get(), &ConfigureManager::errorOccur);
        manager->downloadConfig(0);
        QCOMPARE(toasts->shown().last(), toast);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(written.size(), 0);
        QCOMPARE(server->requestCount(), local ? 1 : 0);
        QCOMPARE(QFile::exists(file), saved);
        if (saved)
            QVERIFY(!TestAppEnvironment::readFile(file).contains("stale"));
    }

    // A server's name never leaves the device's temporary folder.
    void downloadNamesItsFileSafely()
    {
        listRows({row(9, "../../evil_upload.json", server->url("files/p1"))});
        QCOMPARE(rows()->rows().at(0).profile, QStringLiteral("../../evil"));
        {
            QMutexLocker locker(&storedLock);
            stored = R"({"DeviceName":"Oskel X1"})";
        }
        manager->downloadConfig(0);
        QVERIFY(QFile::exists(tempFile("profile_9_download.json")));
        QVERIFY(!QFile::exists(DeviceConfigEngine::tempFolder() + "/evil_download.json"));
        manager->downloadConfig(1);
        QCOMPARE(toasts->shown().last(), QStringLiteral("error: Failed to download the profile"));
    }

    void listFailureKeepsTheRows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("server error") << 500 << envelope(0, QJsonArray {});
        QTest::newRow("code") << 200 << envelope(2, QJsonArray {});
        QTest::newRow("not JSON") << 200 << QByteArray("nope");
    }

    void listFailureKeepsTheRows()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        listRows({row(7, "P1_upload.json_upload.json", "x"), row(8, "P2", "y")});
        QCOMPARE(rows()->rows().at(0).profile, QStringLiteral("P1"));
        server->on("/v1/driver/config3/get", LocalHttpServer::Response::json(status, reply));
        QSignalSpy failed(manager.get(), &ConfigureManager::errorOccur);
        manager->getCloudProfileList();
        QCOMPARE(toasts->shown().last(), QStringLiteral("error: Failed to get the list of cloud profiles"));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(rows()->rowCount(), 2);
    }

    void deleteTriesASilentServerThreeTimes()
    {
        AccountTiming timing;
        timing.requestTimeoutMs = 300;
        AccountTiming::setForTest(timing);
        listRows({row(7, "P1", "x"), row(8, "P2", "y")});
        server->clearRequests();
        server->on("/v1/driver/config3/delete/8", LocalHttpServer::Response::silence());
        manager->deleteConfig(1);
        QCOMPARE(server->requestCount("/v1/driver/config3/delete/8"), 3);
        QCOMPARE(toasts->shown().last(), QStringLiteral("error: Failed to delete the profile"));
        QCOMPARE(rows()->rowCount(), 2);
    }

    void deleteAndRenameFollowTheReply_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("changed");
        QTest::newRow("success") << 0 << true;
        QTest::newRow("error code") << 4 << false;
    }

    void deleteAndRenameFollowTheReply()
    {
        QFETCH(int, code);
        QFETCH(bool, changed);
        listRows({row(7, "P1", "x"), row(8, "P2", "y")});
        server->on("/v1/driver/config3/delete/7", LocalHttpServer::Response::json(200, envelope(code)));
        server->on("//v1/driver/config3/update", LocalHttpServer::Response::json(200, envelope(code)));
        server->on("/v1/driver/config3/update", LocalHttpServer::Response::json(200, envelope(code)));

        manager->renameConfig(1, "Night");
        QCOMPARE(bodyOf(server->lastRequest()), (QJsonObject {{"id", 8}, {"name", "Night"}}));
        QCOMPARE(server->lastRequest().header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
        QCOMPARE(rows()->rows().at(1).profile, changed ? QStringLiteral("Night") : QStringLiteral("P2"));
        manager->deleteConfig(0);
        QCOMPARE(server->requestCount("/v1/driver/config3/delete/7"), 1);
        QCOMPARE(server->lastRequest().method, QByteArray("GET"));
        QCOMPARE(server->lastRequest().header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
        QCOMPARE(rows()->rowCount(), changed ? 1 : 2);
        QCOMPARE(toasts->shown().last(),
                 changed ? QStringLiteral("normal: Succeed to delete the profile")
                         : QStringLiteral("error: Failed to delete the profile"));
    }

    void renameSendsNothingForTheSameOrAnUnsafeName()
    {
        listRows({row(7, "P1", "x")});
        server->clearRequests();
        manager->renameConfig(0, "P1");
        QVERIFY(toasts->shown().isEmpty());
        manager->renameConfig(0, "../x");
        manager->renameConfig(3, "Q");
        QCOMPARE(server->requestCount(), 0);
        QCOMPARE(rows()->rows().at(0).profile, QStringLiteral("P1"));
        QCOMPARE(toasts->shown().size(), 1);
    }
};

TAVIX_TEST_MAIN(tst_CloudProfiles)
#include "tst_cloudprofiles.moc"
