#include "FakeKeyring.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "account/AccountTiming.h"
#include "account/LoginManager.h"
#include "account/WeChatScan.h"
#include "devices/HomeAdvertisements.h"
#include "shell/ViewHandler.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include <memory>

using Response = LocalHttpServer::Response;

// The account pages in the real main window against a local account
// server: the user centre, the user popup and the two password dialogs.
class TestAccountPages : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;
    std::unique_ptr<FakeKeyring> keyring;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<LogCapture> log;

    LoginManager* login() const { return view->loginManager(); }

    QQuickItem* shown(const QString& name) const
    {
        QQuickItem* found = harness.shown(name);
        if (!found)
            qInfo() << "not shown:" << name;
        return found;
    }

    QQuickItem* inside(const QString& parent, const QString& name) const
    {
        return MainViewHarness::visualChild(harness.shown(parent), name);
    }

    static QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

    void click(QQuickItem* item) const
    {
        QVERIFY(item);
        harness.click(item);
    }

    void type(QQuickItem* field, const QString& text) const
    {
        QVERIFY(field);
        harness.click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar character : text)
            QTest::keyClick(view, character.toLatin1());
    }

    void signIn()
    {
        server->on("/authLogin/login",
                   Response::json(200, "{\"code\": 0, \"data\": {\"username\": \"ana\", \"email\": \"ana@mail.example\", "
                                       "\"nickname\": \"Ana\", \"isBindVx\": false, \"roleIds\": [3], "
                                       "\"token\": \"tok\"}}"));
        login()->loginUser("ana", "s3cret!");
        QVERIFY(login()->loginSuccess());
    }

    // WeChat's side: a code "abc" whose picture the page can load, never
    // scanned.
    void serveWeChatCode()
    {
        server->on("/v1/vxAuth/getAuthUrl/xml",
                   Response::json(200, "{\"code\": 0, \"data\": {\"url\": \"" + server->url("/page").toUtf8()
                                           + "\", \"state\": \"st\"}}"));
        server->on("/page", Response::ok("<xml><uuid>abc</uuid></xml>", "text/xml"));
        server->on("/long/connect/l/qrconnect", Response::ok("window.wx_errcode=408;"));
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        server->on("/open/connect/qrcode/abc", Response::ok(png.data(), "image/png"));
    }

    void openUserPopup()
    {
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("logOutButton"));
    }

private slots:
    void init()
    {
        AccountTiming::setForTest({5000, 4000});
        keyring = std::make_unique<FakeKeyring>();
        server = std::make_unique<LocalHttpServer>();
        LoginManager::setServerForTests(server->baseUrl());
        WeChatScan::setRootsForTests(server->url("/open/"), server->url("/long/"));
        HomeAdvertisements::setServerForTests(server->baseUrl());
        log = std::make_unique<LogCapture>();
        view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

    void cleanup()
    {
        QVERIFY2(log->qmlWarnings().isEmpty(), qPrintable(log->qmlWarnings().join('\n')));
        harness.reset();
        log.reset();
        HomeAdvertisements::setServerForTests({});
        WeChatScan::setRootsForTests({}, {});
        LoginManager::setServerForTests({});
        server.reset();
        keyring.reset();
        AccountTiming::setForTest({});
    }

    void signInThroughTheUserCentre()
    {
        server->on("/authLogin/login",
                   Response::json(200, "{\"code\": 0, \"data\": {\"username\": \"ana\", \"email\": \"ana@mail.example\", "
                                       "\"nickname\": \"Ana\", \"isBindVx\": false, \"roleIds\": [3], "
                                       "\"token\": \"tok\"}}"));
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("userCentrePanel"));
        QCOMPARE(text(shown("heading")), QStringLiteral(":）Cloud Backup, Easily Manage Your Configuration Files"));
        QVERIFY(!shown("submitButton")->isEnabled());

        type(shown("accountField"), "ana");
        QVERIFY(!shown("submitButton")->isEnabled());
        type(shown("passwordField"), "s3cret!");
        QCOMPARE(shown("passwordField")->property("echoMode").toInt(), 2); // TextInput.Password
        click(inside("passwordField", "eye"));
        QCOMPARE(shown("passwordField")->property("echoMode").toInt(), 0);
        QVERIFY(shown("submitButton")->isEnabled());
        QVERIFY(harness.shoot("account-sign-in"));
        click(shown("submitButton"));

        QCOMPARE(server->requestCount("/authLogin/login"), 1);
        QTRY_VERIFY(login()->loginSuccess());
        QVERIFY(view->loginSuccess());
        QTRY_VERIFY(!harness.shown("userCentrePanel"));
        QTRY_COMPARE(keyring->password("ana"), QStringLiteral("s3cret!"));

        openUserPopup();
        QCOMPARE(text(shown("nickName")), QStringLiteral("Nickname: Ana"));
        QCOMPARE(text(shown("account")), QStringLiteral("Account: ana"));
        QCOMPARE(text(shown("email")), QStringLiteral("Email: ana@mail.example"));
        QVERIFY(shown("passwordButton")->isEnabled());
        QVERIFY(harness.shoot("account-popup"));
        QCOMPARE(text(inside("bindButton", "label")), QStringLiteral("Bind WeChat"));
    }

    void failedSignInStaysOpenWithItsMessage()
    {
        server->on("/authLogin/login", Response::json(200, "{\"code\": 10003}"));
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("userCentrePanel"));
        type(shown("accountField"), "ana");
        type(shown("passwordField"), "wrong");
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_COMPARE(text(inside("registerTip", "messageText")), QStringLiteral("Incorrect username or password"));
        QVERIFY(harness.shown("userCentrePanel"));
        QVERIFY(!login()->loginSuccess());
    }

    void registration()
    {
        server->on("/authLogin/register", Response::json(200, "{\"code\": 0}"));
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("switchLink"));
        click(shown("switchLink"));
        QCOMPARE(text(shown("heading")), QStringLiteral("Register"));
        QVERIFY(shown("registerForm"));
        // Blanks and characters outside the allowed set are not taken.
        type(shown("newAccountField"), "an a~");
        QCOMPARE(text(shown("newAccountField")), QStringLiteral("ana"));
        type(shown("newPasswordField"), "pw1");
        type(shown("repeatedPasswordField"), "pw1");
        type(shown("emailField"), "ana@mail.example");
        QVERIFY(harness.shoot("account-registration"));
        click(shown("submitButton"));
        QCOMPARE(server->requestCount("/authLogin/register"), 1);
        QTRY_VERIFY(!harness.shown("userCentrePanel"));
        QVERIFY(!login()->loginSuccess());
        QCOMPARE(QJsonDocument::fromJson(server->lastRequest().body).object().value("username").toString(),
                 QStringLiteral("ana"));
    }

    void forgottenPassword()
    {
        server->on("/authLogin/findPassword", Response::json(200, "{\"code\": 0}"));
        server->on("/authLogin/validatePassword", Response::json(200, "{\"code\": 0}"));
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("forgotLink"));
        click(shown("forgotLink"));
        QTRY_VERIFY(harness.shown("forgetPasswordFrame"));
        QVERIFY(!inside("forgetPasswordFrame", "confirmButton")->isEnabled());
        QVERIFY(!inside("forgetPasswordFrame", "newPasswordField")->isVisible());

        type(inside("forgetPasswordFrame", "emailField"), "ana@mail.example");
        click(inside("forgetPasswordFrame", "sendCodeButton"));
        QCOMPARE(server->requestCount("/authLogin/findPassword"), 1);
        QCOMPARE(text(inside("forgetPasswordFrame", "sendCodeButton")), QStringLiteral("Resend(60s)"));
        QVERIFY(!inside("forgetPasswordFrame", "sendCodeButton")->isEnabled());
        QCOMPARE(text(inside("forgetPasswordFrame", "messageText")),
                 QStringLiteral("Verification code sent successfully"));
        QVERIFY(login()->tureTip());
        QTRY_COMPARE(text(inside("forgetPasswordFrame", "sendCodeButton")), QStringLiteral("Resend(59s)"));

        type(inside("forgetPasswordFrame", "codeField"), "4711");
        click(inside("forgetPasswordFrame", "confirmButton"));
        QVERIFY(login()->verifySuccess());
        QVERIFY(inside("forgetPasswordFrame", "newPasswordField")->isVisible());
        QVERIFY(harness.shoot("account-forgotten-password"));

        // Closing forgets the checked code: the next opening starts over.
        click(inside("forgetPasswordFrame", "cancelButton"));
        QTRY_VERIFY(!harness.shown("forgetPasswordFrame"));
        QVERIFY(!login()->verifySuccess());
        QVERIFY(login()->poPupTip().isEmpty());
    }

    void changePassword()
    {
        signIn();
        server->on("/authLogin/changePassword", Response::json(200, "{\"code\": 0}"));
        openUserPopup();
        click(shown("passwordButton"));
        QTRY_VERIFY(harness.shown("updatePasswordFrame"));
        QVERIFY(!harness.shown("logOutButton"));
        QVERIFY(!inside("updatePasswordFrame", "confirmButton")->isEnabled());

        type(inside("updatePasswordFrame", "originalField"), "s3cret!");
        // No blanks in a password.
        type(inside("updatePasswordFrame", "newPasswordField"), "n3w pw");
        QCOMPARE(text(inside("updatePasswordFrame", "newPasswordField")), QStringLiteral("n3wpw"));
        type(inside("updatePasswordFrame", "confirmField"), "n3wpw");
        click(inside("updatePasswordFrame", "confirmButton"));

        QCOMPARE(server->lastRequest().header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(text(inside("updatePasswordFrame", "messageText")), QStringLiteral("Update successful"));
        QVERIFY(login()->tureTip());
        QVERIFY(text(inside("updatePasswordFrame", "originalField")).isEmpty());
        QTRY_COMPARE(keyring->password("ana"), QStringLiteral("n3wpw"));
        QVERIFY(harness.shown("updatePasswordFrame"));
        QVERIFY(harness.shoot("account-change-password"));

        click(inside("updatePasswordFrame", "cancelButton"));
        QTRY_VERIFY(!harness.shown("updatePasswordFrame"));
    }

    void theScanPaneShowsTheCode()
    {
        serveWeChatCode();
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("scanTab"));
        QCOMPARE(text(shown("scanTab")), QStringLiteral("Scan code"));
        click(shown("scanTab"));
        QVERIFY(shown("scanPane"));
        QVERIFY(!harness.shown("loginForm"));
        QVERIFY(!harness.shown("submitButton"));
        QCOMPARE(text(shown("tab")), QStringLiteral("Account login"));
        QCOMPARE(login()->wechatQRUrl(), server->url("/open/connect/qrcode/abc"));
        QTRY_COMPARE(inside("scanPane", "qrImage")->property("status").toInt(), 1); // Image.Ready
        QVERIFY(harness.shoot("account-scan"));

        // Back to the form; the code stays asked about until the page closes.
        click(shown("tab"));
        QVERIFY(shown("loginForm"));
        QVERIFY(server->waitForRequests(server->requestCount("/long/connect/l/qrconnect") + 1));
        login()->stopScanPolling();
    }

    void bindWeChatFromThePopup()
    {
        serveWeChatCode();
        signIn();
        openUserPopup();
        click(shown("bindButton"));
        QTRY_VERIFY(harness.shown("bindWeixinFrame"));
        QVERIFY(login()->scanBind());
        QTRY_COMPARE(inside("bindWeixinFrame", "qrImage")->property("status").toInt(), 1);
        QVERIFY(harness.shoot("account-bind-wechat"));

        // A click beside the dialog closes it and ends the scan.
        harness.clickAt(shown("dialogMask"), QPointF(5, 5));
        QTRY_VERIFY(!harness.shown("bindWeixinFrame"));
        const int polls = server->requestCount("/long/connect/l/qrconnect");
        QTest::qWait(100);
        QCOMPARE(server->requestCount("/long/connect/l/qrconnect"), polls);
    }

    void bindTheOriginalAccount()
    {
        serveWeChatCode();
        signIn();
        login()->getWechatQRcode();
        login()->stopScanPolling();
        login()->setWeixinLogin(true);
        server->on("/v1/vxAuth/bind", Response::json(200, "{\"code\": 0}"));
        openUserPopup();
        // The entries follow the session as their bindings come to it.
        QTRY_COMPARE(text(inside("passwordButton", "label")),
                     QStringLiteral("Change password (requires account binding)"));
        QVERIFY(!shown("passwordButton")->isEnabled());
        QCOMPARE(text(inside("bindButton", "label")), QStringLiteral("Bind Original Account"));
        click(shown("bindButton"));
        QTRY_VERIFY(harness.shown("bindAccountFrame"));
        QVERIFY(!inside("bindAccountFrame", "confirmButton")->isEnabled());
        type(inside("bindAccountFrame", "accountField"), "ana");
        type(inside("bindAccountFrame", "passwordField"), "pw");
        QVERIFY(harness.shoot("account-bind-original"));
        click(inside("bindAccountFrame", "confirmButton"));
        QTRY_VERIFY(!harness.shown("bindAccountFrame"));
        QCOMPARE(QJsonDocument::fromJson(server->lastRequest().body).object(),
                 QJsonObject({{"state", "st"}, {"userName", "ana"}, {"password", "pw"}}));
    }

    void logOutFromThePopup()
    {
        signIn();
        server->on("/authLogin/logout", Response::json(200, "{\"code\": 0}"));
        openUserPopup();
        click(shown("logOutButton"));
        QVERIFY(!login()->loginSuccess());
        QVERIFY(!view->loginSuccess());
        QVERIFY(!harness.shown("logOutButton"));
        QCOMPARE(harness.stored("IsLogin").toString(), QStringLiteral("false"));
        // Signed out, the user button opens the user centre again.
        click(shown("userButton"));
        QTRY_VERIFY(harness.shown("userCentrePanel"));
    }
};

TAVIX_TEST_MAIN(TestAccountPages)
#include "tst_accountpages.moc"
