#pragma once

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class AccountReply;
class QTimer;
class ConfigEngine;
class MQuickView;
struct AccountRequest;

// The account client ("login_manager"): sign-in and sign-out, registration,
// verification codes and passwords. It keeps the session on the main view
// (token, permission, signed-in flag), where the pages read it, and the
// saved sign-in in config.json ("IsLogin", "UserName") with the password in
// the system keyring. Every request blocks its caller in the HTTP layer's
// local event loop; while one waits, a second of the same operation is
// refused. Passwords, tokens and codes (the WeChat authorisation code and
// state included) are never logged.
class LoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loginSuccess READ loginSuccess WRITE setLoginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(bool regisSuccess READ regisSuccess WRITE setRegisSuccess NOTIFY regisSuccessChanged)
    Q_PROPERTY(QString registerTip READ registerTip WRITE setRegisterTip NOTIFY registerTipChanged)
    Q_PROPERTY(QString poPupTip READ poPupTip WRITE setPoPupTip NOTIFY poPupTipChanged)
    Q_PROPERTY(bool weixinBind READ weixinBind WRITE setWeixinBind NOTIFY weixinBindChanged)
    Q_PROPERTY(bool weixinLogin READ weixinLogin WRITE setWeixinLogin NOTIFY weixinLoginChanged)
    Q_PROPERTY(bool scanBind READ scanBind WRITE setScanBind NOTIFY scanBindChanged)
    Q_PROPERTY(bool verifySuccess READ verifySuccess WRITE setVerifySuccess NOTIFY verifySuccessChanged)
    Q_PROPERTY(QString userAccount READ userAccount WRITE setUserAccount NOTIFY userAccountChanged)
    Q_PROPERTY(QString useEmail READ useEmail WRITE setUseEmail NOTIFY useEmailChanged)
    Q_PROPERTY(QString nickName READ nickName WRITE setNickName NOTIFY nickNameChanged)
    Q_PROPERTY(QString wechatQRUrl READ wechatQRUrl WRITE setWechatQRUrl NOTIFY wechatQRUrlChanged)
    Q_PROPERTY(bool tureTip READ tureTip WRITE setTureTip NOTIFY tureTipChanged)
public:
    // The salt of the old saved-password encoding, unless config.json names
    // another under "PassWordSalt".
    static constexpr const char* DefaultPasswordSalt = "TorvaNexPea%&*";

    explicit LoginManager(MQuickView* view, QObject* parent = nullptr);

    bool loginSuccess() const { return m_loginSuccess; }
    Q_INVOKABLE void setLoginSuccess(bool success);
    bool regisSuccess() const { return m_regisSuccess; }
    Q_INVOKABLE void setRegisSuccess(bool success);
    QString registerTip() const { return m_registerTip; }
    Q_INVOKABLE void setRegisterTip(const QString& tip);
    QString poPupTip() const { return m_poPupTip; }
    Q_INVOKABLE void setPoPupTip(const QString& tip);
    bool weixinBind() const { return m_weixinBind; }
    void setWeixinBind(bool bound);
    bool weixinLogin() const { return m_weixinLogin; }
    void setWeixinLogin(bool byScan);
    bool scanBind() const { return m_scanBind; }
    Q_INVOKABLE void setScanBind(bool bind);
    bool verifySuccess() const { return m_verifySuccess; }
    Q_INVOKABLE void setVerifySuccess(bool verified);
    QString userAccount() const { return m_userAccount; }
    Q_INVOKABLE void setUserAccount(const QString& account);
    Q_INVOKABLE QString useEmail() const { return m_useEmail; }
    Q_INVOKABLE void setUseEmail(const QString& email);
    QString nickName() const { return m_nickName; }
    void setNickName(const QString& name);
    QString wechatQRUrl() const { return m_wechatQRUrl; }
    void setWechatQRUrl(const QString& url);
    bool tureTip() const { return m_tureTip; }
    void setTureTip(bool success);

    // Signs in and returns the server's answer as a map ({"error":
    // "network_error", ...} when the server was not reached, empty when the
    // answer could not be read). Only an answer with code 0 and the account's
    // data and token starts a session.
    Q_INVOKABLE QVariantMap loginUser(const QString& username, const QString& password);
    // Signs out at the server (best effort, a few tries) and always ends the
    // session here: token, permission, saved sign-in and kept password.
    Q_INVOKABLE void logOutSign();
    // Returns the answer as a map, empty when it could not be read; the
    // outcome goes to regisSuccess or registerTip.
    Q_INVOKABLE QVariantMap registerUser(const QString& username, const QString& password, const QString& rePassword,
                                         const QString& email);
    void handleRegisterResult(int code);
    // The forgotten-password flow; outcomes in poPupTip and tureTip.
    Q_INVOKABLE void receiveCode(const QString& email);
    Q_INVOKABLE void vaildateCode(const QString& email, const QString& code);
    Q_INVOKABLE void findPassword(const QString& email, const QString& vcode, const QString& newPassword);
    // Changes the signed-in account's password; outcome in poPupTip and
    // tureTip. Returns the answer, or a map with "error".
    Q_INVOKABLE QVariantMap updatePassword(const QString& originPassword, const QString& newPassword,
                                           const QString& rePassword);

    // Signs user in again with the password the keyring keeps for them; with
    // none kept, nothing happens.
    void signInSaved(const QString& username);

    // The old saved-password encoding: Base64 of the password and the salt.
    QString encodePassword(const QString& password) const;
    QString decodePassword(const QString& stored) const;

    // The account server; the real one unless a test pointed it elsewhere
    // (empty restores it).
    static void setServerForTests(const QString& baseUrl);
    // The map of an account answer; empty when it is no JSON object.
    static QVariantMap readReply(const QByteArray& body);

    // The WeChat QR-code sign-in and binding. getWechatQRcode fetches a new
    // code, shows it (wechatQRUrl) and asks WeChat every few seconds whether
    // it was scanned; a confirmed scan signs in, or binds the signed-in
    // account when scanBind is set.
    Q_INVOKABLE void getWechatQRcode();
    Q_INVOKABLE void stopScanPolling();
    // Bind 1 ties the WeChat identity of this session to the account named;
    // bind 2 (the scan bind) ties it to the signed-in account. The outcome
    // goes to poPupTip, which clears itself.
    Q_INVOKABLE void wechatBindUser(int bind, const QString& account, const QString& password);
    static QString parseWechatXmlResponse(const QByteArray& body);
    void startScanPolling();
    // One poll of WeChat; ticks never overlap.
    void GetScanResultFirst();
    void GetScanResultLast(const QString& code);
    void WechatLogin();

signals:
    void loginSuccessChanged();
    void regisSuccessChanged();
    void registerTipChanged();
    void userAccountChanged();
    void useEmailChanged();
    void nickNameChanged();
    void wechatQRCodeReady(QString url);
    void wechatQRUrlChanged();
    void poPupTipChanged();
    void weixinBindChanged();
    void weixinLoginChanged();
    void scanBindChanged();
    void weixinLoginSuccess();
    void bindSuccessful();
    void updataSuccessful();
    void verifySuccessChanged();
    // A sign-in (in) or sign-out with the account's permission level.
    void logStateChanged(int permission, bool in);
    void tureTipChanged();

private:
    enum class Operation {
        Login,
        Logout,
        Register,
        ReceiveCode,
        ValidateCode,
        FindPassword,
        UpdatePassword,
        WeChatCode,
        ScanPoll,
        WeChatBind
    };
    class Pending;
    using Result = QPair<bool, QByteArray>;

    // Sends request and waits; nullopt when this manager went meanwhile.
    std::optional<Result> send(const AccountRequest& request);
    std::optional<Result> waitFor(const std::function<Result()>& call);
    // How a WeChat step tells that the server was not reached or answered
    // no JSON: its log lines and the tip it shows through show.
    struct AnswerFailure
    {
        const char* networkLog;
        const char* parseLog;
        QString networkTip;
        QString parseTip;
        void (LoginManager::*show)(const QString&);
    };
    // Sends request and reads the answer; nullopt once the failure was
    // logged and shown, or when the manager went meanwhile.
    std::optional<AccountReply> fetchAnswer(const AccountRequest& request, const AnswerFailure& failure);
    // False when the manager went while the code was fetched.
    bool renewCode();
    // The authorisation page's uuid; nullopt when it could not be fetched.
    std::optional<QString> fetchUuid(const QString& pageUrl);
    void startWeChatSession(const QVariantMap& data);
    void applyBindData(const QVariantMap& data, const QString& account, const QString& password);
    // False when the manager went while the server was asked.
    bool signOutAtServer();
    // A sign-in or registration answer needs a whole-number code; without
    // one the form says the answer could not be read.
    bool hasCode(const AccountReply& reply);
    bool startSession(const QString& typedName, const QString& password, const QVariantMap& data);
    void saveSignIn(const QString& typedName, const QString& serverName, const QString& password);
    void endSession();
    // The message line of the password dialogs: green for a success.
    void showTip(const QString& tip, bool success);
    void clearTipLater();
    // One step of the forgotten-password flow: its answer's code (-1 when
    // the answer has none), or nullopt when it was refused, the server was
    // not reached or the answer could not be read, each with its message.
    struct CodeStep;
    std::optional<int> runCodeStep(const CodeStep& step, const AccountRequest& request);
    void moveOldPassword();
    ConfigEngine* settings() const;
    QString passwordSalt() const;

    const QPointer<MQuickView> m_view;
    QString m_token;
    quint32 m_pending = 0;
    int m_logoutRetryCount = 0;
    bool m_loginSuccess = false;
    bool m_regisSuccess = false;
    QString m_registerTip;
    QString m_poPupTip;
    bool m_weixinBind = false;
    bool m_weixinLogin = false;
    bool m_scanBind = false;
    bool m_verifySuccess = false;
    QString m_userAccount;
    QString m_useEmail;
    QString m_nickName;
    QString m_wechatQRUrl;
    bool m_tureTip = false;
    QString m_wechatState;
    int m_wechatUserId = -1;
    QString m_wechatUuid;
    int m_bindMode = -1;
    QTimer* m_scanTimer = nullptr;
};
