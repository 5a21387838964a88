#include "AccountSession.h"
#include "LogCapture.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

using Response = LocalHttpServer::Response;
Q_DECLARE_METATYPE(Response)

// The account client against a local account server, with the session on a
// main view, the saved sign-in in a clean config.json and the password in a
// stand-in keyring.
class TestLoginManager : public QObject, private AccountSession
{
    Q_OBJECT

private:
    static QByteArray signInReply(const QByteArray& roleIds = "[4, 2, 7]")
    {
        return "{\"code\": 0, \"msg\": \"ok\", \"data\": {\"username\": \"ana\", \"email\": \"ana@mail.example\", "
               "\"nickname\": \"Ana\", \"isBindVx\": true, \"roleIds\": "
               + roleIds + ", \"token\": \"tok-123\"}}";
    }

    void signIn()
    {
        server->on("/authLogin/login", Response::json(200, signInReply()));
        QVERIFY(login->loginUser("ana@mail.example", "s3cret!").contains("data"));
        QVERIFY(login->loginSuccess());
        QTRY_COMPARE(keyring->password("ana"), QStringLiteral("s3cret!"));
    }

    void verifyHeaderTable(const LocalHttpServer::Request& request)
    {
        QCOMPARE(request.header("User-Agent"),
                 QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                            "Chrome/91.0.4472.124 Safari/537.36"));
        QCOMPARE(request.header("Accept"), QByteArray("application/xml, text/xml, */*; q=0.01"));
        QCOMPARE(request.header("Accept-Language"), QByteArray("en-US,en;q=0.9"));
        QCOMPARE(request.header("Connection").toLower(), QByteArray("keep-alive"));
    }

    static QJsonObject bodyOf(const LocalHttpServer::Request& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

private slots:
    void init() { openSession({5000, 4000}); }

    void cleanup() { closeSession(); }

    void signInStartsTheSession()
    {
        QSignalSpy states(login.get(), &LoginManager::logStateChanged);
        server->on("/authLogin/login", Response::json(200, signInReply()));
        const QVariantMap reply = login->loginUser("ana@mail.example", "s3cret!");

        QCOMPARE(reply.value("code").toInt(), 0);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0), QVariantList({2, true}));
        QCOMPARE(view->permission(), 2);
        QCOMPARE(view->token(), QStringLiteral("tok-123"));
        QVERIFY(view->loginSuccess());
        QVERIFY(login->loginSuccess());
        QCOMPARE(login->userAccount(), QStringLiteral("ana"));
        QCOMPARE(login->useEmail(), QStringLiteral("ana@mail.example"));
        QCOMPARE(login->nickName(), QStringLiteral("Ana"));
        QVERIFY(login->weixinBind());

        // The name the server knows, not the typed e-mail address; the
        // password in the keyring only.
        QCOMPARE(stored("IsLogin"), QStringLiteral("true"));
        QCOMPARE(stored("UserName"), QStringLiteral("ana"));
        QTRY_COMPARE(keyring->password("ana"), QStringLiteral("s3cret!"));
        const QByteArray file = env->readConfig();
        QVERIFY(!file.contains("s3cret!"));
        QVERIFY(!file.contains(login->encodePassword("s3cret!").toUtf8()));

        const LocalHttpServer::Request request = server->lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/authLogin/login"));
        QCOMPARE(request.header("lang"), QByteArray("zh"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
        QVERIFY(request.header("Authorization").isEmpty());
        verifyHeaderTable(request);
        QCOMPARE(bodyOf(request),
                 QJsonObject({{"username", "ana@mail.example"}, {"password", "s3cret!"}}));
    }

    void permissionFromRoles_data()
    {
        QTest::addColumn<QByteArray>("roleIds");
        QTest::addColumn<int>("permission");
        QTest::newRow("smallest") << QByteArray("[4, 2, 7]") << 2;
        QTest::newRow("empty") << QByteArray("[]") << -1;
        QTest::newRow("none") << QByteArray("null") << -1;
        // A text would read as 0, an administrator above all.
        QTest::newRow("only whole numbers") << QByteArray("[\"1\", 4, 2.5]") << 4;
    }

    void permissionFromRoles()
    {
        QFETCH(QByteArray, roleIds);
        QFETCH(int, permission);
        QSignalSpy states(login.get(), &LoginManager::logStateChanged);
        server->on("/authLogin/login", Response::json(200, signInReply(roleIds)));
        login->loginUser("ana", "pw");
        QVERIFY(view->loginSuccess());
        QCOMPARE(view->permission(), permission < 0 ? MQuickView::SignedOutPermission : permission);
        QCOMPARE(states.size(), permission < 0 ? 0 : 1);
    }

    void refusedSignIn_data()
    {
        QTest::addColumn<Response>("answer");
        QTest::addColumn<QString>("tip");
        QTest::newRow("wrong password") << Response::json(200, "{\"code\": 10003, \"msg\": \"x\"}")
                                        << "Incorrect username or password";
        QTest::newRow("frozen") << Response::json(200, "{\"code\": 10020}")
                                << "Account is frozen or has been deactivated";
        QTest::newRow("unknown code") << Response::json(200, "{\"code\": 12345}") << QString("未知错误 (12345)");
        QTest::newRow("no code") << Response::json(200, "{\"msg\": \"ok\", \"data\": {\"token\": \"t\"}}")
                                 << "Data parsing failed";
        QTest::newRow("code as text") << Response::json(200, "{\"code\": \"0\", \"data\": {\"token\": \"t\"}}")
                                      << "Data parsing failed";
        QTest::newRow("no data") << Response::json(200, "{\"code\": 0}") << "Data parsing failed";
        QTest::newRow("no token") << Response::json(200, "{\"code\": 0, \"data\": {\"username\": \"ana\"}}")
                                  << "Data parsing failed";
        QTest::newRow("no JSON") << Response::ok("<html>", "text/html") << "Data parsing failed";
        QTest::newRow("JSON array") << Response::json(200, "[0]") << "Data parsing failed";
    }

    void refusedSignIn()
    {
        QFETCH(Response, answer);
        QFETCH(QString, tip);
        QSignalSpy states(login.get(), &LoginManager::logStateChanged);
        server->on("/authLogin/login", answer);
        login->loginUser("ana", "pw");
        QCOMPARE(login->registerTip(), tip);
        QVERIFY(!login->loginSuccess());
        QVERIFY(!view->loginSuccess());
        QVERIFY(view->token().isEmpty());
        QCOMPARE(view->permission(), MQuickView::SignedOutPermission);
        QCOMPARE(states.size(), 0);
        QVERIFY(stored("IsLogin").isEmpty());
        QTest::qWait(20);
        QVERIFY(keyring->passwords().isEmpty());
    }

    void signInNotReachingTheServer()
    {
        server->on("/authLogin/login", Response::json(503, "busy"));
        const QVariantMap reply = login->loginUser("ana", "pw");
        QCOMPARE(reply.value("error").toString(), QStringLiteral("network_error"));
        QCOMPARE(reply.value("error_description").toString(), QStringLiteral("busy"));
        QVERIFY(login->registerTip().isEmpty());
        QVERIFY(!login->loginSuccess());
    }

    void signOutEndsTheSession_data()
    {
        QTest::addColumn<Response>("answer");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("tip");
        QTest::newRow("confirmed") << Response::json(200, "{\"code\": 0}") << 1 << QString();
        QTest::newRow("refused") << Response::json(200, "{\"code\": 10011}") << 1 << "Failed to log out";
        QTest::newRow("no JSON") << Response::ok("oops") << 1 << QString();
        QTest::newRow("unreachable") << Response::status(503) << 3 << QString();
    }

    void signOutEndsTheSession()
    {
        QFETCH(Response, answer);
        QFETCH(int, tries);
        QFETCH(QString, tip);
        signIn();
        server->on("/authLogin/logout", answer);
        QSignalSpy states(login.get(), &LoginManager::logStateChanged);
        login->logOutSign();

        QCOMPARE(server->requestCount("/authLogin/logout"), tries);
        const LocalHttpServer::Request request = server->lastRequest();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-123"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        verifyHeaderTable(request);

        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0), QVariantList({2, false}));
        QVERIFY(!login->loginSuccess());
        QVERIFY(!view->loginSuccess());
        QVERIFY(view->token().isEmpty());
        QCOMPARE(view->permission(), MQuickView::SignedOutPermission);
        QCOMPARE(stored("IsLogin"), QStringLiteral("false"));
        QVERIFY(stored("UserName").isEmpty());
        QTRY_VERIFY(!keyring->holds("ana"));
        QCOMPARE(login->poPupTip(), tip);
        QVERIFY(!login->tureTip());

        // A sign-out after the session went sends no stale token, and the
        // next unreachable sign-out starts again with all its tries.
        login->logOutSign();
        QCOMPARE(server->requestCount("/authLogin/logout"), 2 * tries);
        QVERIFY(server->lastRequest().header("Authorization").isEmpty());
    }

    void registration_data()
    {
        QTest::addColumn<Response>("answer");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("tip");
        QTest::newRow("registered") << Response::json(200, "{\"code\": 0}") << true << QString();
        QTest::newRow("taken") << Response::json(200, "{\"code\": 10106}") << false
                               << "This username is already in use";
        QTest::newRow("unknown code") << Response::json(200, "{\"code\": 99}") << false << QString("未知错误 (99)");
        // An error status still carries the server's envelope.
        QTest::newRow("error status") << Response::json(400, "{\"code\": 10010}") << false << "Invalid email format";
        QTest::newRow("no code") << Response::json(200, "{\"msg\": \"ok\"}") << false << "Data parsing failed";
        QTest::newRow("unreachable") << Response::status(503) << false << "Data parsing failed";
    }

    void registration()
    {
        QFETCH(Response, answer);
        QFETCH(bool, registered);
        QFETCH(QString, tip);
        server->on("/authLogin/register", answer);
        const QVariantMap reply = login->registerUser("ana", "pw1", "pw1", "ana@mail.example");
        QCOMPARE(login->regisSuccess(), registered);
        QCOMPARE(login->registerTip(), tip);
        QCOMPARE(reply.isEmpty(), tip == "Data parsing failed");
        // Registering signs nobody in.
        QVERIFY(!login->loginSuccess());
        QVERIFY(view->token().isEmpty());
        QVERIFY(stored("IsLogin").isEmpty());

        const LocalHttpServer::Request request = server->lastRequest();
        QCOMPARE(request.header("lang"), QByteArray("zh"));
        verifyHeaderTable(request);
        QCOMPARE(bodyOf(request), QJsonObject({{"username", "ana"},
                                               {"password", "pw1"},
                                               {"rePassword", "pw1"},
                                               {"email", "ana@mail.example"},
                                               {"userGroup", "tavix"}}));
    }

    void forgottenPasswordSteps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<Response>("answer");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("success");
        const Response unreachable = Response::status(503);
        const Response noJson = Response::ok("<html>");
        QTest::newRow("code sent") << "receive" << Response::json(200, "{\"code\": 0}")
                                   << "Verification code sent successfully" << true;
        QTest::newRow("code limit") << "receive" << Response::json(200, "{\"code\": 20002}")
                                    << "Exceeded verification code sending limit" << false;
        QTest::newRow("server text") << "receive" << Response::json(200, "{\"code\": 777, \"msg\": \"slow down\"}")
                                     << "slow down" << false;
        QTest::newRow("no text") << "receive" << Response::json(200, "{\"code\": 777, \"msg\": \"\"}")
                                 << QString("未知错误") << false;
        QTest::newRow("no code") << "receive" << Response::json(200, "{\"msg\": \"hm\"}") << "hm" << false;
        QTest::newRow("receive unreachable") << "receive" << unreachable << "ReceiveCode network error" << false;
        QTest::newRow("receive no JSON") << "receive" << noJson << "ReceiveCode network error" << false;
        QTest::newRow("verified") << "validate" << Response::json(200, "{\"code\": 0}") << "Verification successful"
                                  << true;
        QTest::newRow("verified before") << "validate" << Response::json(200, "{\"code\": 20004}")
                                         << "Already verified, no need to repeat" << false;
        QTest::newRow("validate unreachable") << "validate" << unreachable << "VerificationCode post network error"
                                              << false;
        QTest::newRow("validate no JSON") << "validate" << noJson << "VerificationCode get network error" << false;
        QTest::newRow("password set") << "find" << Response::json(200, "{\"code\": 0}") << "Update successful"
                                      << true;
        QTest::newRow("stale code") << "find" << Response::json(200, "{\"code\": 20005}")
                                    << "Incorrect verification code: Please enter the correct code you previously "
                                       "verified"
                                    << false;
        QTest::newRow("find unreachable") << "find" << unreachable << "FindPassword post network error" << false;
        QTest::newRow("find no JSON") << "find" << noJson << "FindPassword get network error" << false;
    }

    void forgottenPasswordSteps()
    {
        QFETCH(QString, step);
        QFETCH(Response, answer);
        QFETCH(QString, tip);
        QFETCH(bool, success);
        struct Step
        {
            QString path;
            QJsonObject body;
            std::function<void()> run;
        };
        const QHash<QString, Step> steps = {
            {"receive",
             {"/authLogin/findPassword", {{"email", "a@b.example"}}, [&] { login->receiveCode("a@b.example"); }}},
            {"validate",
             {"/authLogin/validatePassword",
              {{"email", "a@b.example"}, {"captcha", "4711"}},
              [&] { login->vaildateCode("a@b.example", "4711"); }}},
            {"find",
             {"/authLogin/newPassword",
              {{"email", "a@b.example"}, {"captcha", "4711"}, {"password", "fresh"}},
              [&] { login->findPassword("a@b.example", "4711", "fresh"); }}},
        };
        server->on(steps[step].path, answer);
        steps[step].run();
        QCOMPARE(login->poPupTip(), tip);
        QCOMPARE(login->tureTip(), success);
        QCOMPARE(login->verifySuccess(), step == "validate" && success);
        QCOMPARE(bodyOf(server->lastRequest()), steps[step].body);
        QVERIFY(server->lastRequest().header("lang").isEmpty());
        verifyHeaderTable(server->lastRequest());
        // A reset of the saved sign-in is not a sign-in.
        QVERIFY(stored("IsLogin").isEmpty());
    }

    // Each readable answer clears its message later; a network failure's
    // message stays until the dialog is cancelled.
    void messagesClearThemselves()
    {
        AccountTiming::setForTest({5000, 150});
        server->on("/authLogin/findPassword", Response::json(200, "{\"code\": 0}"));
        login->receiveCode("a@b.example");
        QVERIFY(login->tureTip());
        QTRY_VERIFY(login->poPupTip().isEmpty());
        QVERIFY(!login->tureTip());

        server->on("/authLogin/findPassword", Response::status(503));
        login->receiveCode("a@b.example");
        QTest::qWait(400);
        QCOMPARE(login->poPupTip(), QStringLiteral("ReceiveCode network error"));
    }

    // An error right after a success is shown as an error.
    void errorAfterSuccessShowsRed()
    {
        server->on("/authLogin/findPassword", Response::json(200, "{\"code\": 0}"));
        server->on("/authLogin/validatePassword", Response::json(200, "{\"code\": 10017}"));
        login->receiveCode("a@b.example");
        QVERIFY(login->tureTip());
        login->vaildateCode("a@b.example", "0000");
        QCOMPARE(login->poPupTip(), QStringLiteral("Incorrect verification code"));
        QVERIFY(!login->tureTip());
    }

    void passwordChange_data()
    {
        QTest::addColumn<Response>("answer");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("kept");
        QTest::newRow("changed") << Response::json(200, "{\"code\": 0}") << "Update successful" << QString()
                                 << "n3w";
        QTest::newRow("wrong original") << Response::json(200, "{\"code\": 10012}") << "Incorrect original password"
                                        << QString() << "s3cret!";
        QTest::newRow("unknown code") << Response::json(200, "{\"code\": 10010}") << QString("未知错误 (10010)")
                                      << QString() << "s3cret!";
        QTest::newRow("no code") << Response::json(200, "{\"msg\": \"ok\"}") << "Data parsing failed"
                                 << "invalid_response" << "s3cret!";
        QTest::newRow("no JSON") << Response::ok("<html>") << "UpdatePassword response Error:"
                                 << "invalid_response" << "s3cret!";
        QTest::newRow("unreachable") << Response::status(503) << "UpdatePassword Network Error:" << "network_error"
                                     << "s3cret!";
    }

    void passwordChange()
    {
        QFETCH(Response, answer);
        QFETCH(QString, tip);
        QFETCH(QString, error);
        QFETCH(QString, kept);
        signIn();
        server->on("/authLogin/changePassword", answer);
        const QVariantMap reply = login->updatePassword("s3cret!", "n3w", "n3w");
        QCOMPARE(reply.value("error").toString(), error);
        QCOMPARE(login->poPupTip(), tip);
        QCOMPARE(login->tureTip(), tip == "Update successful");
        QTest::qWait(20);
        QCOMPARE(keyring->password("ana"), kept);
        QVERIFY(!env->readConfig().contains("n3w"));

        const LocalHttpServer::Request request = server->lastRequest();
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-123"));
        QVERIFY(request.header("lang").isEmpty());
        verifyHeaderTable(request);
        QCOMPARE(request.body, QByteArray("{\"newPassword\":\"n3w\",\"password\":\"s3cret!\",\"rePassword\":\"n3w\"}"));
    }

    // A second request of the same operation, made while the first waits in
    // its local event loop, is refused; another operation is not.
    void oneRequestOfAKindAtATime()
    {
        server->on("/authLogin/login", Response::json(200, signInReply()).delayed(300));
        server->on("/authLogin/findPassword", Response::json(200, "{\"code\": 0}"));
        QVariantMap second;
        QTimer::singleShot(50, this, [&] {
            second = login->loginUser("ana", "pw");
            login->receiveCode("a@b.example");
        });
        login->loginUser("ana", "pw");
        QCOMPARE(second.value("error").toString(), QStringLiteral("request_pending"));
        QCOMPARE(server->requestCount("/authLogin/login"), 1);
        QCOMPARE(server->requestCount("/authLogin/findPassword"), 1);
        QVERIFY(login->loginSuccess());
    }

    void oldSavedPasswordMoves_data()
    {
        QTest::addColumn<bool>("keyringAnswers");
        QTest::addColumn<QString>("salt");
        QTest::newRow("to the keyring") << true << QString();
        QTest::newRow("salt from the settings") << true << "other-salt-14c";
        QTest::newRow("no keyring") << false << QString();
    }

    void oldSavedPasswordMoves()
    {
        QFETCH(bool, keyringAnswers);
        QFETCH(QString, salt);
        keyring->setAvailable(keyringAnswers);
        const QString usedSalt = salt.isEmpty() ? QString::fromLatin1(LoginManager::DefaultPasswordSalt) : salt;
        const QString encoded = QString::fromLatin1((QStringLiteral("s3cret!") + usedSalt).toUtf8().toBase64());
        QJsonObject saved {{"IsLogin", "true"}, {"UserName", "ana"}, {"PassWord", encoded}};
        if (!salt.isEmpty())
            saved.insert("PassWordSalt", salt);
        startWith(saved);
        QCOMPARE(stored("PassWord"), QString());
        QTest::qWait(20);
        QCOMPARE(keyring->password("ana"), keyringAnswers ? QStringLiteral("s3cret!") : QString());

        // The next saved sign-in takes it from there.
        server->on("/authLogin/login", Response::json(200, signInReply()));
        login->signInSaved("ana");
        QTest::qWait(50);
        QCOMPARE(server->requestCount("/authLogin/login"), keyringAnswers ? 1 : 0);
        if (keyringAnswers)
            QCOMPARE(bodyOf(server->lastRequest()).value("password").toString(), QStringLiteral("s3cret!"));
    }

    void oldEncoding_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << "s3cret!";
        QTest::newRow("non-Latin") << "pässwörd密码";
        QTest::newRow("longest") << "abcdefghij0123456789";
    }

    void oldEncoding()
    {
        QFETCH(QString, password);
        const QString encoded = login->encodePassword(password);
        QCOMPARE(encoded, QString::fromLatin1((password + "TorvaNexPea%&*").toUtf8().toBase64()));
        QCOMPARE(login->decodePassword(encoded), password);
    }

    void oldEncodingOddTexts()
    {
        QCOMPARE(login->decodePassword(QString()), QString());
        // Shorter than the salt: returned whole.
        QCOMPARE(login->decodePassword(QString::fromLatin1(QByteArray("short").toBase64())), QStringLiteral("short"));
        // Read up to the first zero byte.
        QCOMPARE(login->decodePassword(QString::fromLatin1(QByteArray("pw\0ignored", 10).toBase64())),
                 QStringLiteral("pw"));
    }

    // Secrets never reach the log: not the password, the token or a code.
    void noSecretIsLogged()
    {
        LogCapture log(LogCapture::Quiet);
        signIn();
        server->on("/authLogin/changePassword", Response::json(200, "{\"code\": 0}"));
        login->updatePassword("s3cret!", "n3w-pass", "n3w-pass");
        server->on("/authLogin/validatePassword", Response::json(200, "{\"code\": 10017, \"msg\": \"no\"}"));
        login->vaildateCode("a@b.example", "94711");
        server->on("/authLogin/logout", Response::status(503));
        login->logOutSign();
        QVERIFY(!log.lines().isEmpty());
        for (const LogCapture::Line& line : log.lines()) {
            for (const char* secret : {"s3cret!", "n3w-pass", "tok-123", "94711"})
                QVERIFY2(!line.text.contains(QLatin1String(secret)), qPrintable(line.text));
        }
    }
};

TAVIX_TEST_MAIN(TestLoginManager)
#include "tst_loginmanager.moc"
