#include "LocalHttpServer.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "shell/http/HttpPolicy.h"
#include "shell/http/HttpServerHandler.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using Response = LocalHttpServer::Response;

class TestHttpServerHandler : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer server;
    LocalHttpServer secure {LocalHttpServer::Mode::Tls};
    const QByteArray package = QByteArray(4096, 'p');

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        server.on("/fw.zip", Response::ok(package).paced(1024, 10));
        server.on("/unsized.zip", Response::ok(package).chunked(1000));
        server.on("/absolute", Response::redirect(301, server.url("/fw.zip").toUtf8()));
        server.on("/relative", Response::redirect(302, "fw.zip"));
        server.on("/missing", Response::status(404, "not here"));
        server.on("/broken", Response::status(500, "oops"));
        server.on("/choose", Response::status(300, "pick one"));
        server.on("/stall", Response::ok(package).stalledAfter(1000));
        secure.on("/fw.zip", Response::ok(package));
        server.on("/tofile",
                  Response::redirect(302, "file://" + TestPaths::source(QStringLiteral("README.md")).toUtf8()));
    }

    void cleanup() { HttpPolicy::setStallTimeoutMsForTests(0); }

    // Whatever happens, the target holds either the old file or the whole new one.
    void download_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("success");
        QTest::newRow("200") << server.url("/fw.zip") << true;
        QTest::newRow("size unknown") << server.url("/unsized.zip") << true;
        QTest::newRow("absolute redirect") << server.url("/absolute") << true;
        QTest::newRow("relative redirect") << server.url("/relative") << true;
        QTest::newRow("404") << server.url("/missing") << false;
        QTest::newRow("500") << server.url("/broken") << false;
        QTest::newRow("3xx without Location") << server.url("/choose") << false;
        QTest::newRow("stalled transfer") << server.url("/stall") << false;
        QTest::newRow("self-signed certificate") << secure.url("/fw.zip") << false;
        QTest::newRow("nobody listening") << "http://127.0.0.1:1/fw.zip" << false;
        // Only the web is read, never a local file.
        const QString local = TestPaths::source(QStringLiteral("README.md"));
        QTest::newRow("bare path") << local << false;
        QTest::newRow("local file") << QUrl::fromLocalFile(local).toString() << false;
        QTest::newRow("resource") << "qrc:/Image/Log/prompt_error.svg" << false;
        QTest::newRow("redirect to a local file") << server.url("/tofile") << false;
    }

    void download()
    {
        QFETCH(QString, url);
        QFETCH(bool, success);
        HttpPolicy::setStallTimeoutMsForTests(300);
        QTemporaryDir folder;
        const QString target = folder.filePath("fw.zip");
        writeFile(target, "old package");
        HttpServerHandler client;
        QSignalSpy finished(&client, &HttpServerHandler::downloadFinished);

        client.downloadFile(url, target);

        QVERIFY(finished.wait(10000));
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), success);
        QCOMPARE(finished.at(0).at(1).toString(), success ? target : QString());
        QCOMPARE(readFile(target), success ? package : QByteArray("old package"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"fw.zip"});
    }

    void downloadSendsArchiveHeaders()
    {
        QTemporaryDir folder;
        HttpServerHandler client;
        QSignalSpy finished(&client, &HttpServerHandler::downloadFinished);
        client.downloadFile(server.url("/fw.zip"), folder.filePath("fw.zip"));
        QVERIFY(finished.wait());
        const LocalHttpServer::Request sent = server.lastRequest();
        QCOMPARE(sent.header("Accept"), QByteArray("application/zip, application/x-zip-compressed, application/x-zip"));
        QVERIFY(sent.header("User-Agent").startsWith("Mozilla/5.0"));
    }

    void targetThatCannotBeCreatedFailsAtOnce()
    {
        HttpServerHandler client;
        QSignalSpy finished(&client, &HttpServerHandler::downloadFinished);
        server.clearRequests();
        const QString target = QDir::tempPath() + "/no-such-folder-for-tavix/fw.zip";
        client.downloadFile(server.url("/fw.zip"), target);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0), (QList<QVariant> {false, target}));
        QTest::qWait(50);
        QCOMPARE(server.requestCount(), 0);
    }

    void newDownloadAbandonsTheRunningOne()
    {
        server.on("/slow.zip", Response::ok("slow").delayed(300));
        QTemporaryDir folder;
        HttpServerHandler client;
        QSignalSpy finished(&client, &HttpServerHandler::downloadFinished);
        client.downloadFile(server.url("/slow.zip"), folder.filePath("slow.zip"));
        client.downloadFile(server.url("/fw.zip"), folder.filePath("fw.zip"));
        QVERIFY(finished.wait());
        QTest::qWait(500);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toString(), folder.filePath("fw.zip"));
        QVERIFY(!QFile::exists(folder.filePath("slow.zip")));
    }

    // A handler that goes while its exchange runs takes it along: its
    // replies go with the network access, and the target keeps its old file.
    void handlerGoesWithAnExchangeRunning_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("post") << false;
        QTest::newRow("download") << true;
    }

    void handlerGoesWithAnExchangeRunning()
    {
        QFETCH(bool, download);
        server.on("/silent", Response::silence());
        server.clearRequests();
        QTemporaryDir folder;
        const QString target = folder.filePath("fw.zip");
        writeFile(target, "old package");
        {
            HttpServerHandler client;
            if (download)
                client.downloadFile(server.url("/silent"), target);
            else
                client.httpRequest(server.url("/silent"), "{}");
            QVERIFY(server.waitForRequests(1));
        }
        QTest::qWait(50);
        QCOMPARE(readFile(target), QByteArray("old package"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"fw.zip"});
    }

    void post_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("state");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("answered") << "/version" << true << QByteArray(R"({"code":0})");
        QTest::newRow("error status drops the body") << "/missing" << false << QByteArray();
    }

    void post()
    {
        QFETCH(QString, path);
        QFETCH(bool, state);
        QFETCH(QByteArray, data);
        server.on("POST", "/version", Response::json(200, R"({"code":0})"));
        HttpServerHandler client;
        QSignalSpy finished(&client, &HttpServerHandler::httpRequestFinished);
        client.httpRequest(server.url(path), R"({"model":"M1"})");
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0), (QList<QVariant> {state, data}));
        const LocalHttpServer::Request sent = server.lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.header("lang"), QByteArray("zh"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.body, QByteArray(R"({"model":"M1"})"));
    }

    // The one check at the real stall time-out.
    void stalledDownloadEndsAtTheRealTimeout()
    {
        QTemporaryDir folder;
        HttpServerHandler client;
        QSignalSpy finished(&client, &HttpServerHandler::downloadFinished);
        QElapsedTimer clock;
        clock.start();
        client.downloadFile(server.url("/stall"), folder.filePath("fw.zip"));
        QVERIFY(finished.wait(HttpPolicy::StallTimeoutMs + 10000));
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= HttpPolicy::StallTimeoutMs * 0.94, QByteArray::number(clock.elapsed()));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

TAVIX_TEST_MAIN(TestHttpServerHandler)
#include "tst_httpserverhandler.moc"
