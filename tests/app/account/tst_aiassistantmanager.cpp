#include "FakeLauncher.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "account/AccountTiming.h"
#include "account/AiAssistantManager.h"
#include "account/SchemeHandlers.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/http/HttpDownload.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <memory>

using Response = LocalHttpServer::Response;
Q_DECLARE_METATYPE(Response)

namespace {

const QString AddressPath = QStringLiteral("/v1/update/latestAiOffice/macos/x64");
const QByteArray Installer(64 * 1024, 'I');

} // namespace

// The assistant launcher against a local assistant server, with a desktop
// stand-in that records what it was asked to open.
class TestAiAssistantManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<FakeLauncher> launcher;
    std::unique_ptr<LocalHttpServer> server;
    // Serves the installers: they are taken over https only.
    std::unique_ptr<LocalHttpServer> secure;
    std::unique_ptr<PromptManager> prompt;
    QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();

    static QString installerFolder() { return HttpDownload::downloadRoot() + QStringLiteral("/aiSortware"); }

    void offer(const QString& address)
    {
        server->on(AddressPath,
                   Response::json(200, "{\"code\": 200, \"msg\": \"ok\", \"data\": \"" + address.toUtf8() + "\"}"));
    }

private slots:
    void init()
    {
        AccountTiming::setForTest({5000, 4000, 3000, 0});
        env = std::make_unique<TestAppEnvironment>();
        launcher = std::make_unique<FakeLauncher>();
        server = std::make_unique<LocalHttpServer>();
        secure = std::make_unique<LocalHttpServer>(LocalHttpServer::Mode::Tls);
        QSslConfiguration trusting = untrusting;
        trusting.addCaCertificate(LocalHttpServer::certificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        prompt = std::make_unique<PromptManager>();
        PointerCenter::instance().initPromptManager(prompt.get());
        AiAssistantManager::setServerForTests(server->baseUrl());
        AiAssistantManager::setArchitectureForTests(QStringLiteral("x86_64"));
    }

    void cleanup()
    {
        AiAssistantManager::setArchitectureForTests({});
        AiAssistantManager::setServerForTests({});
        PointerCenter::instance().initPromptManager(nullptr);
        prompt.reset();
        QSslConfiguration::setDefaultConfiguration(untrusting);
        secure.reset();
        server.reset();
        launcher.reset();
        env.reset();
        AccountTiming::setForTest({});
    }

    void installedFollowsTheDesktop_data()
    {
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<bool>("installed");
        QTest::newRow("handled") << QStringList {"tavix-ai-assistant"} << true;
        QTest::newRow("not handled") << QStringList {"other"} << false;
    }

    void installedFollowsTheDesktop()
    {
        QFETCH(QStringList, schemes);
        QFETCH(bool, installed);
        launcher->setHandledSchemes(schemes);
        AiAssistantManager assistant;
        QSignalSpy changes(&assistant, &AiAssistantManager::installedChanged);
        QVERIFY(!assistant.installed());
        QTest::qWait(50);
        QCOMPARE(assistant.installed(), installed);
        QCOMPARE(changes.size(), installed ? 1 : 0);
    }

    void processorWords_data()
    {
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<QString>("word");
        QTest::newRow("x86_64") << "x86_64"
                                << "x64";
        QTest::newRow("amd64") << "amd64"
                               << "x64";
        QTest::newRow("i386") << "i386"
                              << "x86";
        QTest::newRow("i686") << "i686"
                              << "x86";
        QTest::newRow("aarch64") << "aarch64"
                                 << "arm64";
        QTest::newRow("arm prefix") << "arm64"
                                    << "arm64";
        QTest::newRow("upper case") << "X86_64"
                                    << "";
        QTest::newRow("riscv") << "riscv64"
                               << "";
    }

    void processorWords()
    {
        QFETCH(QString, architecture);
        QFETCH(QString, word);
        QCOMPARE(AiAssistantManager::processorWord(architecture), word);
    }

    void aCompleteDownloadIsHandedToTheDesktop()
    {
        secure->on("/files/AI Setup.deb", Response::ok(Installer).paced(16 * 1024, 20));
        offer(secure->url("/files/AI%20Setup.deb"));
        AiAssistantManager assistant;
        QSignalSpy done(&assistant, &AiAssistantManager::downloadSuccessed);
        QSignalSpy progress(&assistant, &AiAssistantManager::progressValueChanged);
        assistant.downloadAiAssistant();

        const LocalHttpServer::Request request = server->requests().first();
        QCOMPARE(request.path, AddressPath);
        QVERIFY(!request.query.queryItemValue("t").isEmpty());
        QCOMPARE(request.header("lang"), QByteArray("zh"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json;charset=UTF-8"));

        QTRY_COMPARE(done.size(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(assistant.progressValue(), Installer.size());
        QCOMPARE(assistant.progressMaxValue(), Installer.size());
        QVERIFY(assistant.installed());
        const QString path = installerFolder() + QStringLiteral("/AI Setup.deb");
        QCOMPARE(launcher->openedFiles(), QStringList {path});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Installer);
        // Handed over, never made runnable.
        QVERIFY(!(file.permissions() & QFileDevice::ExeUser));
    }

    void failedOrCancelledDownloadsOpenNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("failed") << false;
        QTest::newRow("cancelled") << true;
    }

    void failedOrCancelledDownloadsOpenNothing()
    {
        QFETCH(bool, cancel);
        secure->on("/files/setup.deb",
                   cancel ? Response::ok(Installer).paced(4 * 1024, 30) : Response::status(500, "gone"));
        offer(secure->url("/files/setup.deb"));
        AiAssistantManager assistant;
        QSignalSpy errors(&assistant, &AiAssistantManager::downloadError);
        QSignalSpy done(&assistant, &AiAssistantManager::downloadSuccessed);
        ToastLog toasts(prompt.get());
        assistant.downloadAiAssistant();
        if (cancel) {
            QTRY_VERIFY(assistant.progressValue() > 0);
            assistant.cancelDownloadAiAssistant();
        }
        QTRY_COMPARE(errors.size(), 1);
        QTest::qWait(50);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(done.size(), 0);
        // A cancel is the user's own doing.
        QCOMPARE(toasts.shown(), cancel ? QStringList() : QStringList {"error: Failed to download AI assistant"});
        QVERIFY(!assistant.installed());
        QVERIFY(launcher->openedFiles().isEmpty());
        QVERIFY(!QFile::exists(installerFolder() + QStringLiteral("/setup.deb")));
    }

    void unacceptableAddressesFetchNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("plain http") << "http:/files/setup.deb"
                                    << "not https";
        QTest::newRow("no scheme") << "127.0.0.1/files/setup.deb"
                                   << "not https";
        QTest::newRow("parent step") << "https:/files/..%2Fx"
                                     << "file name";
        QTest::newRow("parent") << "https:/files/.."
                                << "file name";
        QTest::newRow("other host") << "https://127.0.0.1:1/files/setup.deb"
                                    << "not from the assistant server";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "not https";
        QTest::newRow("empty") << ""
                               << "";
    }

    // An address with a path alone ("http:/files/x") names that path on
    // whichever local server speaks the scheme, where the installer waits.
    // The title bar is told, so it leaves its progress, and so is the user.
    void unacceptableAddressesFetchNothing()
    {
        QFETCH(QString, address);
        QFETCH(QString, refusal);
        server->on("/files/setup.deb", Response::ok(Installer));
        secure->on("/files/setup.deb", Response::ok(Installer));
        if (address.startsWith("http:/f"))
            address = server->url(address.mid(5));
        else if (address.startsWith("https:/f"))
            address = secure->url(address.mid(6));
        offer(address);
        LogCapture log(LogCapture::Quiet);
        AiAssistantManager assistant;
        QSignalSpy errors(&assistant, &AiAssistantManager::downloadError);
        ToastLog toasts(prompt.get());
        assistant.downloadAiAssistant();
        QTest::qWait(50);
        QCOMPARE(server->requestCount(), 1);
        QCOMPARE(secure->requestCount(), 0);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to download AI assistant"});
        QVERIFY(!assistant.installed());
        QVERIFY(launcher->openedFiles().isEmpty());
        QVERIFY(!QFile::exists(installerFolder() + QStringLiteral("/setup.deb")));
        if (!refusal.isEmpty()) {
            const QStringList critical = log.texts(QtCriticalMsg);
            QCOMPARE(critical.size(), 1);
            QVERIFY2(critical.first().contains(refusal), qPrintable(critical.first()));
        }
    }

    void noAddressWithoutAnAnswer_data()
    {
        QTest::addColumn<Response>("answer");
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<int>("requests");
        QTest::newRow("unknown processor") << Response::json(200, "{}") << "riscv64" << 0;
        QTest::newRow("refused") << Response::json(200, "{\"code\": 500, \"msg\": \"busy\"}") << "x86_64" << 1;
        QTest::newRow("not json") << Response::ok("<html/>") << "x86_64" << 1;
        QTest::newRow("no text") << Response::json(200, "{\"code\": 200, \"data\": 7}") << "x86_64" << 1;
        QTest::newRow("server error") << Response::status(503) << "x86_64" << 1;
    }

    void noAddressWithoutAnAnswer()
    {
        QFETCH(Response, answer);
        QFETCH(QString, architecture);
        QFETCH(int, requests);
        server->on(AddressPath, answer);
        AiAssistantManager::setArchitectureForTests(architecture);
        AiAssistantManager assistant;
        QVERIFY(assistant.getAiAssistantUrl().isEmpty());
        QCOMPARE(server->requestCount(), requests);
    }

    void openingGoesThroughTheScheme_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("opened") << true << QStringList();
        QTest::newRow("failed") << false << QStringList {"error: Failed to open AI assistant"};
    }

    void openingGoesThroughTheScheme()
    {
        QFETCH(bool, opens);
        QFETCH(QStringList, toasts);
        launcher->setOpening(opens);
        ToastLog shown(prompt.get());
        AiAssistantManager assistant;
        assistant.openAiAssistant();
        QCOMPARE(launcher->openedUrls(), QList<QUrl> {QUrl("tavix-ai-assistant://open")});
        QCOMPARE(shown.shown(), toasts);
        QVERIFY(!assistant.installed());
    }

    void schemeHandlersOnTheDesktop()
    {
        QTemporaryDir home;
        const QString applications = home.path() + "/share/applications";
        const QString config = home.path() + "/config";
        const QString mime = QStringLiteral("x-scheme-handler/tavix-ai-assistant");
        QVERIFY(!SchemeHandlers::hasHandler("tavix-ai-assistant", {applications}, {config}));

        TestAppEnvironment::writeFile(applications + "/hidden.desktop",
                                      "[Desktop Entry]\nMimeType=" + mime.toUtf8() + ";\nHidden=true\n");
        TestAppEnvironment::writeFile(applications + "/other.desktop",
                                      "[Desktop Action x]\nMimeType=" + mime.toUtf8() + ";\n");
        QVERIFY(!SchemeHandlers::hasHandler("tavix-ai-assistant", {applications}, {config}));

        // Named by an association list, for an entry that exists.
        TestAppEnvironment::writeFile(config + "/mimeapps.list",
                                      "[Removed Associations]\n" + mime.toUtf8()
                                          + "=other.desktop\n"
                                            "[Default Applications]\n"
                                          + mime.toUtf8() + "=vendor-assistant.desktop;\n");
        QVERIFY(!SchemeHandlers::hasHandler("tavix-ai-assistant", {applications}, {config}));
        TestAppEnvironment::writeFile(applications + "/vendor/assistant.desktop", "[Desktop Entry]\nName=A\n");
        QVERIFY(SchemeHandlers::hasHandler("tavix-ai-assistant", {applications}, {config}));

        // Declared by the entry itself.
        QDir(config).removeRecursively();
        QVERIFY(!SchemeHandlers::hasHandler("tavix-ai-assistant", {applications}, {config}));
        TestAppEnvironment::writeFile(applications + "/ai.desktop",
                                      "[Desktop Entry]\nExec=ai %u\nMimeType=text/plain;" + mime.toUtf8() + ";\n");
        QVERIFY(SchemeHandlers::hasHandler("tavix-ai-assistant", {applications}, {config}));
        QVERIFY(!SchemeHandlers::hasHandler("tavix-ai", {applications}, {config}));
    }
};

TAVIX_TEST_MAIN(TestAiAssistantManager)
#include "tst_aiassistantmanager.moc"
