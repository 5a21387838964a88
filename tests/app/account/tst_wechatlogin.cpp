#include "AccountSession.h"
#include "LogCapture.h"
#include "TestMain.h"

#include "account/WeChatScan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using Response = LocalHttpServer::Response;
Q_DECLARE_METATYPE(Response)

namespace {

const QString ParametersPath = QStringLiteral("/v1/vxAuth/getAuthUrl/xml");
const QString PagePath = QStringLiteral("/wechat/page");
const QString PollPath = QStringLiteral("/long/connect/l/qrconnect");
const QString ResultPath = QStringLiteral("/v1/vxAuth/getAuthResult");
const QString LoginPath = QStringLiteral("/v1/vxAuth/login");
const QString BindPath = QStringLiteral("/v1/vxAuth/bind");

constexpr int PollMs = 40;

QByteArray poll(int status, const QByteArray& code = QByteArray())
{
    QByteArray script = "window.wx_errcode=" + QByteArray::number(status) + ";";
    if (!code.isEmpty())
        script += "window.wx_code='" + code + "';";
    return script;
}

QByteArray signedIn(const QByteArray& extra)
{
    return "{\"code\": 0, \"data\": {\"username\": \"wx_ana\", \"nickname\": \"Ana\", \"email\": \"ana@mail.example\", "
           "\"isBindVx\": false, \"token\": \"wx-token\""
        + extra + "}}";
}

} // namespace

// The WeChat QR-code sign-in and binding against a local account server
// that also plays WeChat's open platform and long-poll service.
class TestWeChatLogin : public QObject, private AccountSession
{
    Q_OBJECT

private:
    void serveCode(const QByteArray& uuidPage = "<xml><appid>a</appid><uuid>abc</uuid></xml>")
    {
        server->on(ParametersPath,
                   Response::json(200,
                                  "{\"code\": 0, \"data\": {\"url\": \"" + server->url(PagePath).toUtf8()
                                      + "\", \"state\": \"ST8\"}}"));
        server->on(PagePath, Response::ok(uuidPage, "text/xml"));
    }

    // A code on show, polled until the poll answers status.
    void showCode(int status = 408)
    {
        serveCode();
        server->on(PollPath, Response::ok(poll(status)));
        login->getWechatQRcode();
        QCOMPARE(login->wechatQRUrl(), server->url("/open/connect/qrcode/abc"));
    }

    void scan(const QByteArray& result)
    {
        server->on(ResultPath, Response::json(200, result));
        server->on(PollPath, Response::ok(poll(405, "C1")));
        QVERIFY(server->waitForRequests(server->requestCount() + 1));
        QTRY_VERIFY(server->requestCount(ResultPath) > 0);
    }

    LocalHttpServer::Request lastRequestTo(const QString& path) const
    {
        const QList<LocalHttpServer::Request> requests = server->requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->path == path)
                return *request;
        }
        return {};
    }

    int pollsWithin(int ms) const
    {
        const int before = server->requestCount(PollPath);
        QTest::qWait(ms);
        return server->requestCount(PollPath) - before;
    }

private slots:
    void init()
    {
        openSession({5000, 4000, PollMs});
        WeChatScan::setRootsForTests(server->url("/open/"), server->url("/long/"));
    }

    void cleanup()
    {
        login.reset();
        WeChatScan::setRootsForTests({}, {});
        closeSession();
    }

    void aCodeIsShownAndPolled()
    {
        showCode();
        QVERIFY(server->waitForRequests(4));
        const QList<LocalHttpServer::Request> requests = server->requests();
        QCOMPARE(requests.at(0).path, ParametersPath);
        QCOMPARE(requests.at(0).header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(requests.at(1).path, PagePath);
        QCOMPARE(requests.at(1).header("Content-Type"), QByteArray("application/xml"));
        const LocalHttpServer::Request pollRequest = requests.at(2);
        QCOMPARE(pollRequest.path, PollPath);
        QCOMPARE(pollRequest.query.queryItemValue("uuid"), QStringLiteral("abc"));
        QCOMPARE(pollRequest.query.queryItemValue("last"), QStringLiteral("404"));
        QCOMPARE(pollRequest.header("Referer"), server->url("/open/").toUtf8());
        // 408: nothing happens, the next tick asks again.
        QVERIFY(pollsWithin(10 * PollMs) >= 2);
        QCOMPARE(server->requestCount(ParametersPath), 1);

        login->stopScanPolling();
        QCOMPARE(pollsWithin(5 * PollMs), 0);
    }

    void noCodeWithoutParametersOrUuid_data()
    {
        QTest::addColumn<Response>("parameters");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("no uuid on the page") << Response() << QByteArray("<xml><uuidx>abc</uuidx></xml>") << false;
        QTest::newRow("no data") << Response::json(200, "{\"code\": 0}") << QByteArray() << true;
        QTest::newRow("empty state") << Response::json(200,
                                                       "{\"code\": 0, \"data\": {\"url\": \"x\", \"state\": \"\"}}")
                                     << QByteArray() << true;
        QTest::newRow("refused") << Response::json(200, "{\"code\": 3, \"data\": {}}") << QByteArray() << true;
        QTest::newRow("server error") << Response::status(500) << QByteArray() << true;
    }

    void noCodeWithoutParametersOrUuid()
    {
        QFETCH(Response, parameters);
        QFETCH(QByteArray, page);
        QFETCH(bool, cleared);
        showCode();
        login->stopScanPolling();
        const QString shown = login->wechatQRUrl();
        serveCode(page.isEmpty() ? QByteArray("<uuid>new</uuid>") : page);
        if (parameters.statusCode != 200 || !parameters.body.isEmpty())
            server->on(ParametersPath, parameters);
        login->getWechatQRcode();
        QCOMPARE(login->wechatQRUrl(), cleared ? QString() : shown);
        QCOMPARE(pollsWithin(5 * PollMs), 0);
    }

    void uuidReading_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("uuid");
        QTest::newRow("first") << QByteArray("<a><uuid>u1</uuid><uuid>u2</uuid></a>") << "u1";
        QTest::newRow("nested") << QByteArray("<a><b><uuid>u3</uuid></b></a>") << "u3";
        QTest::newRow("case matters") << QByteArray("<a><UUID>u4</UUID></a>") << "";
        QTest::newRow("empty element") << QByteArray("<a><uuid/><uuid>u5</uuid></a>") << "u5";
        QTest::newRow("broken") << QByteArray("<a><b></a><uuid>u6</uuid>") << "";
        QTest::newRow("no xml") << QByteArray("window.x=1;") << "";
    }

    void uuidReading()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, uuid);
        QCOMPARE(LoginManager::parseWechatXmlResponse(page), uuid);
    }

    void pollReading_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("scanned") << poll(405, "C1") << 405 << "C1";
        QTest::newRow("no status") << QByteArray("window.wx_code='C2';") << -1 << "C2";
        QTest::newRow("too large") << QByteArray("window.wx_errcode=99999999999;") << -1 << "";
        QTest::newRow("empty code") << QByteArray("window.wx_errcode=405;window.wx_code='';") << 405 << "";
    }

    void pollReading()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, status);
        QFETCH(QString, code);
        const WeChatScan::PollAnswer answer = WeChatScan::readPoll(script);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.code, code);
    }

    void aConfirmedScanSignsIn_data()
    {
        QTest::addColumn<QByteArray>("roles");
        QTest::addColumn<int>("permission");
        QTest::newRow("without roles") << QByteArray() << 3;
        QTest::newRow("empty roles") << QByteArray(", \"roleIds\": []") << 3;
        QTest::newRow("roles") << QByteArray(", \"roleIds\": [4, 2]") << 2;
    }

    void aConfirmedScanSignsIn()
    {
        QFETCH(QByteArray, roles);
        QFETCH(int, permission);
        LogCapture log(LogCapture::Quiet);
        QSignalSpy success(login.get(), &LoginManager::weixinLoginSuccess);
        QSignalSpy states(login.get(), &LoginManager::logStateChanged);
        server->on(LoginPath, Response::json(200, signedIn(roles)));
        showCode();
        scan("{\"code\": 0, \"data\": [{\"id\": 5, \"username\": \"u\"}]}");
        QTRY_COMPARE(success.size(), 1);

        const LocalHttpServer::Request result = lastRequestTo(ResultPath);
        QCOMPARE(result.query.queryItemValue("code"), QStringLiteral("C1"));
        QCOMPARE(result.query.queryItemValue("state"), QStringLiteral("ST8"));
        QCOMPARE(result.header("lang"), QByteArray("zh"));
        QCOMPARE(QJsonDocument::fromJson(lastRequestTo(LoginPath).body).object(),
                 QJsonObject({{"state", "ST8"}, {"id", 5}}));

        QVERIFY(view->loginSuccess());
        QCOMPARE(view->token(), QStringLiteral("wx-token"));
        QCOMPARE(view->permission(), permission);
        QCOMPARE(states.size(), permission == 3 ? 0 : 1);
        QVERIFY(login->loginSuccess());
        QVERIFY(login->weixinLogin());
        QCOMPARE(login->userAccount(), QStringLiteral("wx_ana"));
        QCOMPARE(login->registerTip(), QStringLiteral("登录成功"));
        // A WeChat sign-in saves nothing, and the scan is over.
        QVERIFY(stored("IsLogin").isEmpty());
        QCOMPARE(pollsWithin(5 * PollMs), 0);

        for (const LogCapture::Line& line : log.lines()) {
            QVERIFY2(!line.text.contains("C1"), qPrintable(line.text));
            QVERIFY2(!line.text.contains("ST8"), qPrintable(line.text));
        }
    }

    void pollStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("renewed");
        QTest::newRow("expired") << 402 << true;
        QTest::newRow("waiting") << 408 << false;
        QTest::newRow("unknown") << 999 << false;
    }

    void pollStatuses()
    {
        QFETCH(int, status);
        QFETCH(bool, renewed);
        showCode(status);
        QTRY_VERIFY(server->requestCount(PollPath) >= 3);
        QCOMPARE(server->requestCount(ParametersPath) > 1, renewed);
        QVERIFY(pollsWithin(10 * PollMs) >= 2);
    }

    void resultCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("renewed");
        QTest::newRow("not scanned") << 2 << "Not scanned" << true;
        QTest::newRow("expired") << 10101 << "WeChat authorization expired" << true;
        QTest::newRow("no user info") << 10103 << "Failed to fetch WeChat user info" << true;
        QTest::newRow("unknown") << 12345 << "未知错误 (12345)" << false;
    }

    void resultCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, tip);
        QFETCH(bool, renewed);
        showCode();
        scan("{\"code\": " + QByteArray::number(code) + "}");
        QTRY_COMPARE(login->registerTip(), tip);
        QCOMPARE(server->requestCount(ParametersPath) > 1, renewed);
        QCOMPARE(server->requestCount(LoginPath), 0);
        // Either way the scan goes on.
        QVERIFY(pollsWithin(10 * PollMs) >= 2);
    }

    void anEmptyResultKeepsPolling()
    {
        showCode();
        scan("{\"code\": 0, \"data\": []}");
        QVERIFY(pollsWithin(10 * PollMs) >= 2);
        QCOMPARE(server->requestCount(LoginPath), 0);
    }

    void aRefusedSignInRenewsTheCode()
    {
        server->on(LoginPath, Response::json(200, "{\"code\": 10006}"));
        showCode();
        scan("{\"code\": 0, \"data\": [{\"id\": 5}]}");
        QTRY_COMPARE(login->registerTip(), QStringLiteral("This account is already in use"));
        QCOMPARE(server->requestCount(ParametersPath), 2);
        QVERIFY(!login->loginSuccess());
        QVERIFY(!view->loginSuccess());
    }

    void ticksNeverOverlap()
    {
        showCode();
        // Each poll waits far longer than the period.
        server->on(PollPath, Response::ok(poll(408)).delayed(8 * PollMs));
        const int polls = pollsWithin(40 * PollMs);
        QVERIFY2(polls <= 6, qPrintable(QString::number(polls)));
        QVERIFY(polls >= 2);
    }

    void anAccountBindNeedsBothFields()
    {
        showCode();
        login->stopScanPolling();
        const int before = server->requestCount();
        login->wechatBindUser(1, "ana", QString());
        login->wechatBindUser(1, QString(), "pw");
        QCOMPARE(server->requestCount(), before);
    }

    void aRefusedBindShowsItsTipForFourSeconds()
    {
        showCode();
        login->stopScanPolling();
        server->on(BindPath, Response::json(200, "{\"code\": 10003, \"msg\": \"bad\"}"));
        login->wechatBindUser(1, "ana", "pw");
        QCOMPARE(login->poPupTip(), QStringLiteral("Incorrect username or password"));
        QTest::qWait(3500);
        QCOMPARE(login->poPupTip(), QStringLiteral("Incorrect username or password"));
        QTRY_VERIFY_WITH_TIMEOUT(login->poPupTip().isEmpty(), 1500);
    }

    void anAccountBindSavesTheSignInInTheKeyring()
    {
        QSignalSpy bound(login.get(), &LoginManager::bindSuccessful);
        showCode();
        login->stopScanPolling();
        server->on(BindPath,
                   Response::json(200,
                                  "{\"code\": 0, \"data\": {\"username\": \"ana\", \"email\": \"a@m\", "
                                  "\"nickname\": \"Ana\", \"isBindVx\": true, \"roleIds\": [2]}}"));
        login->wechatBindUser(1, "ana", "pw9!");
        QCOMPARE(bound.size(), 1);
        const LocalHttpServer::Request request = server->lastRequest();
        QCOMPARE(QJsonDocument::fromJson(request.body).object(),
                 QJsonObject({{"state", "ST8"}, {"userName", "ana"}, {"password", "pw9!"}}));
        QVERIFY(login->weixinBind());
        QCOMPARE(view->permission(), 2);
        QCOMPARE(stored("IsLogin"), QStringLiteral("true"));
        QCOMPARE(stored("UserName"), QStringLiteral("ana"));
        QTRY_COMPARE(keyring->password("ana"), QStringLiteral("pw9!"));
        const QByteArray file = env->readConfig();
        QVERIFY(!file.contains("pw9!"));
        QVERIFY(!file.contains(login->encodePassword("pw9!").toUtf8()));
    }

    void aScanBindKeepsTheSavedSignIn()
    {
        startWith({{"IsLogin", "true"}, {"UserName", "ana"}});
        server->on("/authLogin/login",
                   Response::json(200,
                                  "{\"code\": 0, \"data\": {\"username\": \"ana\", "
                                  "\"token\": \"tok\", \"roleIds\": [3]}}"));
        login->loginUser("ana", "s3cret!");
        QTRY_COMPARE(keyring->password("ana"), QStringLiteral("s3cret!"));
        QSignalSpy bound(login.get(), &LoginManager::bindSuccessful);
        server->on(BindPath,
                   Response::json(200, "{\"code\": 0, \"data\": {\"username\": \"ana\", \"isBindVx\": true}}"));
        login->setScanBind(true);
        showCode();
        scan("{\"code\": 0, \"data\": [{\"id\": 5}]}");
        QTRY_COMPARE(bound.size(), 1);
        const LocalHttpServer::Request request = lastRequestTo(BindPath);
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), QJsonObject({{"state", "ST8"}}));
        QVERIFY(login->weixinBind());
        QCOMPARE(stored("IsLogin"), QStringLiteral("true"));
        QCOMPARE(stored("UserName"), QStringLiteral("ana"));
        QCOMPARE(keyring->password("ana"), QStringLiteral("s3cret!"));
        QCOMPARE(server->requestCount(LoginPath), 0);

        // From now on the result request carries the session.
        showCode();
        scan("{\"code\": 7}");
        QCOMPARE(lastRequestTo(ResultPath).header("Authorization"), QByteArray("Bearer tok"));
    }
};

TAVIX_TEST_MAIN(TestWeChatLogin)
#include "tst_wechatlogin.moc"
