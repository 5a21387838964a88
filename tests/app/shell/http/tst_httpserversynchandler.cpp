#include "LocalHttpServer.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "shell/http/HttpServerSyncHandler.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QSslConfiguration>
#include <QTimer>

using Response = LocalHttpServer::Response;

class TestHttpServerSyncHandler : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer server;

    QNetworkRequest request(const QString& path) const { return QNetworkRequest(QUrl(server.url(path))); }

    static QNetworkRequest trusting(QNetworkRequest request)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(LocalHttpServer::certificate());
        request.setSslConfiguration(tls);
        return request;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        server.on("/ok", Response::ok("hello"));
        server.on("/missing", Response::json(404, R"({"code":404,"msg":"no such user"})"));
        server.on("/broken", Response::status(500, "oops"));
        server.on("/moved", Response::redirect(302, "final?x=1"));
        server.on("/final", Response::ok("final"));
        server.on("/choose", Response::status(300, "pick one"));
        server.on("/loop", Response::redirect(302, "/loop"));
        server.on("/silent", Response::silence());
        server.on("/late", Response::ok("late").delayed(600));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << "/ok" << true << QByteArray("hello");
        QTest::newRow("404 keeps the error body")
            << "/missing" << false << QByteArray(R"({"code":404,"msg":"no such user"})");
        QTest::newRow("500") << "/broken" << false << QByteArray("oops");
        QTest::newRow("relative redirect is followed") << "/moved" << true << QByteArray("final");
        QTest::newRow("3xx without Location") << "/choose" << false << QByteArray("pick one");
        QTest::newRow("endless redirects") << "/loop" << false << QByteArray();
    }

    void answers()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        QFETCH(QByteArray, body);
        const auto result = HttpServerSyncHandler::get(request(path), 30000);
        QCOMPARE(result.first, ok);
        if (!body.isEmpty() || ok)
            QCOMPARE(result.second, body);
    }

    void onlyTheWebIsRead_data()
    {
        QTest::addColumn<QUrl>("url");
        const QString local = TestPaths::source(QStringLiteral("README.md"));
        QTest::newRow("bare path") << QUrl(local);
        QTest::newRow("local file") << QUrl::fromLocalFile(local);
        QTest::newRow("resource") << QUrl("qrc:/Image/Log/prompt_error.svg");
        QTest::newRow("data") << QUrl("data:text/plain,secret");
    }

    void onlyTheWebIsRead()
    {
        QFETCH(QUrl, url);
        QCOMPARE(HttpServerSyncHandler::get(QNetworkRequest(url), 5000), HttpServerSyncHandler::Result(false, {}));
        QCOMPARE(HttpServerSyncHandler::post(QNetworkRequest(url), QByteArray("{}"), 5000),
                 HttpServerSyncHandler::Result(false, {}));
    }

    void silentServerTimesOut()
    {
        QElapsedTimer clock;
        clock.start();
        const auto result = HttpServerSyncHandler::get(request("/silent"), 300);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(result, HttpServerSyncHandler::Result(false, QByteArray()));
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(elapsed >= 280 && elapsed < 2000, QByteArray::number(elapsed));
    }

    void lateAnswerIsIgnored()
    {
        HttpServerSyncHandler handler;
        QByteArray out = "stale";
        QVERIFY(!handler.get(request("/late"), out, 300));
        QVERIFY(out.isEmpty());
        // The answer arrives after the call returned; nothing may touch the call's state.
        QVERIFY(server.waitForRequests(1));
        QTest::qWait(600);
        QVERIFY(out.isEmpty());
    }

    void quittingEndsTheWait()
    {
        QTimer::singleShot(100, qApp, [] { QMetaObject::invokeMethod(qApp, "aboutToQuit"); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!HttpServerSyncHandler::get(request("/silent"), 0).first);
        QVERIFY(clock.elapsed() < 5000);
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::newRow("self-signed certificate is refused") << false << "/ok" << false;
        QTest::newRow("trusted certificate") << true << "/ok" << true;
        QTest::newRow("redirect from https to http is refused") << true << "/to-http" << false;
    }

    void tls()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, path);
        QFETCH(bool, ok);
        LocalHttpServer secure(LocalHttpServer::Mode::Tls);
        secure.on("/ok", Response::ok("secret"));
        secure.on("/to-http", Response::redirect(302, server.url("/ok").toUtf8()));
        QNetworkRequest req(QUrl(secure.url(path)));
        if (trusted)
            req = trusting(req);
        const auto result = HttpServerSyncHandler::get(req, 30000);
        QCOMPARE(result.first, ok);
        QCOMPARE(result.second, ok ? QByteArray("secret") : QByteArray());
    }

    void logShowsNoQuery_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("answered") << "/ok";
        QTest::newRow("error status") << "/missing";
        QTest::newRow("redirected") << "/moved";
        QTest::newRow("timed out") << "/silent";
    }

    void logShowsNoQuery()
    {
        QFETCH(QString, path);
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
        HttpServerSyncHandler::get(server.url(path + "?token=s3cret&phone=123"), 300);
        qInstallMessageHandler(previous);

        QVERIFY(logged.contains("get url: " + server.url(path)));
        for (const QString& line : qAsConst(logged))
            QVERIFY2(!line.contains("s3cret"), qPrintable(line));
    }

    void postSendsBodyAndReturnsHeaders()
    {
        server.on("POST", "/login", Response::json(200, R"({"code":0})").header("X-Session", "42"));
        server.clearRequests();
        QNetworkRequest login = request("/login");
        login.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const auto [ok, headers, body] = HttpServerSyncHandler::post2(login, R"({"user":"a"})", 30000);
        QVERIFY(ok);
        QCOMPARE(body, QByteArray(R"({"code":0})"));
        QVERIFY(headers.contains({"X-Session", "42"}));
        const LocalHttpServer::Request sent = server.lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.body, QByteArray(R"({"user":"a"})"));

        QVERIFY(HttpServerSyncHandler::post(server.url("/login"), "{}", 30000).first);
        QCOMPARE(server.lastRequest().header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    }

    void multipartUpload()
    {
        server.on("POST", "/upload", Response::json(200, R"({"code":0})"));
        auto multiPart = QSharedPointer<QHttpMultiPart>::create(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="file"; filename="a.json")");
        part.setBody("{\"dpi\":1600}");
        multiPart->append(part);
        QVERIFY(HttpServerSyncHandler::post(request("/upload"), multiPart, 30000).first);
        QVERIFY(server.lastRequest().header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(server.lastRequest().body.contains("{\"dpi\":1600}"));
    }

    void callbackTimeoutReportsTimeoutError()
    {
        HttpServerSyncHandler handler;
        bool succeeded = false;
        QList<QNetworkReply::NetworkError> errors;
        HttpHeaders seenHeaders = {{"x", "y"}};
        handler.get(
            request("/silent"), [&](const HttpHeaders&, const QByteArray&) { succeeded = true; },
            [&](const HttpHeaders& headers, QNetworkReply::NetworkError error, const QByteArray& body) {
                errors << error;
                seenHeaders = headers;
                QVERIFY(body.isEmpty());
            },
            200);
        QTRY_COMPARE(errors, QList<QNetworkReply::NetworkError> {QNetworkReply::TimeoutError});
        QTest::qWait(100);
        QCOMPARE(errors.size(), 1);
        QVERIFY(!succeeded);
        QVERIFY(seenHeaders.isEmpty());
    }
};

TAVIX_TEST_MAIN(TestHttpServerSyncHandler)
#include "tst_httpserversynchandler.moc"
