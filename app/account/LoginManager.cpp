#include "LoginManager.h"

#include "AccountKeyring.h"
#include "AccountMessages.h"
#include "AccountReply.h"
#include "AccountRequest.h"
#include "AccountTiming.h"
#include "WeChatScan.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigEngine.h"
#include "shell/MQuickView.h"
#include "shell/http/HttpPolicy.h"

#include <QDebug>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace {

// The saved sign-in in config.json. "PassWord" only ever holds the old
// encoding of a password, read once and then blanked.
const QString IsLoginKey = QStringLiteral("IsLogin");
const QString UserNameKey = QStringLiteral("UserName");
const QString PassWordKey = QStringLiteral("PassWord");
const QString PassWordSaltKey = QStringLiteral("PassWordSalt");

QVariantMap refusal()
{
    return {{QStringLiteral("error"), QStringLiteral("request_pending")}};
}

QVariantMap failure(const QString& error, const QString& description)
{
    return {{QStringLiteral("error"), error}, {QStringLiteral("error_description"), description}};
}

// The smallest whole number among the role ids. Anything else is no role:
// it would read as 0, above every administrator.
std::optional<int> smallestRole(const QVariant& roleIds)
{
    std::optional<int> smallest;
    for (const QVariant& role : roleIds.toList()) {
        if (const std::optional<int> id = AccountReply::wholeNumber(role))
            smallest = smallest ? std::min(*smallest, *id) : *id;
    }
    return smallest;
}

} // namespace

// Marks an operation as waiting for as long as it lives; refused (false)
// when one of the same operation waits already.
class LoginManager::Pending
{
public:
    Pending(LoginManager* manager, Operation operation)
        : m_manager(manager)
        , m_bit(1u << static_cast<int>(operation))
        , m_acquired(!(manager->m_pending & m_bit))
    {
        if (m_acquired)
            manager->m_pending |= m_bit;
        else
            qDebug().noquote() << "LoginManager: a request of this kind is waiting already; refused";
    }
    ~Pending()
    {
        if (m_acquired && m_manager)
            m_manager->m_pending &= ~m_bit;
    }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    explicit operator bool() const { return m_acquired; }

private:
    const QPointer<LoginManager> m_manager;
    const quint32 m_bit;
    const bool m_acquired;
};

struct LoginManager::CodeStep
{
    Operation operation;
    const char* logName;
    // Shown when the server was not reached, and when its answer was no JSON.
    const char* networkText;
    const char* unreadableText;
    std::optional<QString> (*table)(int code);
};

LoginManager::LoginManager(MQuickView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (m_view)
        m_view->setLoginSuccess(false);
    moveOldPassword();
}

void LoginManager::setLoginSuccess(bool success)
{
    if (assignIfChanged(m_loginSuccess, success))
        emit loginSuccessChanged();
}

void LoginManager::setRegisSuccess(bool success)
{
    if (assignIfChanged(m_regisSuccess, success))
        emit regisSuccessChanged();
}

void LoginManager::setRegisterTip(const QString& tip)
{
    if (assignIfChanged(m_registerTip, tip))
        emit registerTipChanged();
}

void LoginManager::setPoPupTip(const QString& tip)
{
    if (assignIfChanged(m_poPupTip, tip))
        emit poPupTipChanged();
}

void LoginManager::setWeixinBind(bool bound)
{
    if (assignIfChanged(m_weixinBind, bound))
        emit weixinBindChanged();
}

void LoginManager::setWeixinLogin(bool byScan)
{
    if (assignIfChanged(m_weixinLogin, byScan))
        emit weixinLoginChanged();
}

void LoginManager::setScanBind(bool bind)
{
    if (assignIfChanged(m_scanBind, bind))
        emit scanBindChanged();
}

void LoginManager::setVerifySuccess(bool verified)
{
    if (assignIfChanged(m_verifySuccess, verified))
        emit verifySuccessChanged();
}

void LoginManager::setUserAccount(const QString& account)
{
    if (assignIfChanged(m_userAccount, account))
        emit userAccountChanged();
}

void LoginManager::setUseEmail(const QString& email)
{
    if (assignIfChanged(m_useEmail, email))
        emit useEmailChanged();
}

void LoginManager::setNickName(const QString& name)
{
    if (assignIfChanged(m_nickName, name))
        emit nickNameChanged();
}

void LoginManager::setWechatQRUrl(const QString& url)
{
    if (assignIfChanged(m_wechatQRUrl, url))
        emit wechatQRUrlChanged();
}

void LoginManager::setTureTip(bool success)
{
    if (assignIfChanged(m_tureTip, success))
        emit tureTipChanged();
}

void LoginManager::setServerForTests(const QString& baseUrl)
{
    AccountRequest::setServerForTests(baseUrl);
}

QVariantMap LoginManager::readReply(const QByteArray& body)
{
    return AccountReply::read(body).map();
}

std::optional<LoginManager::Result> LoginManager::send(const AccountRequest& request)
{
    return waitFor([&request] { return request.send(); });
}

std::optional<AccountReply> LoginManager::fetchAnswer(const AccountRequest& request, const AnswerFailure& failure)
{
    const auto result = send(request);
    if (!result)
        return std::nullopt;
    if (!result->first) {
        qCritical().noquote() << failure.networkLog << QString::fromUtf8(result->second);
        (this->*failure.show)(failure.networkTip);
        return std::nullopt;
    }
    AccountReply reply = AccountReply::read(result->second);
    if (!reply.readable()) {
        qCritical().noquote() << failure.parseLog << reply.parseError();
        (this->*failure.show)(failure.parseTip);
        return std::nullopt;
    }
    return reply;
}

std::optional<LoginManager::Result> LoginManager::waitFor(const std::function<Result()>& call)
{
    const QPointer<LoginManager> alive(this);
    const Result result = call();
    if (!alive)
        return std::nullopt;
    return result;
}

bool LoginManager::hasCode(const AccountReply& reply)
{
    if (reply.readable() && reply.code())
        return true;
    qCritical().noquote() << "JSON parse error:" << (reply.readable() ? QStringLiteral("no code") : reply.parseError());
    setRegisterTip(tr("Data parsing failed"));
    return false;
}

QVariantMap LoginManager::loginUser(const QString& username, const QString& password)
{
    const Pending pending(this, Operation::Login);
    if (!pending)
        return refusal();
    AccountRequest request;
    request.path = QStringLiteral("authLogin/login");
    request.withLanguage = true;
    request.body = {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}};
    const auto result = send(request);
    if (!result)
        return {};
    if (!result->first) {
        qCritical().noquote() << "[login] Network error:" << result->second;
        return failure(QStringLiteral("network_error"), QString::fromUtf8(result->second));
    }
    const AccountReply reply = AccountReply::read(result->second);
    if (!hasCode(reply))
        return {};
    const int code = *reply.code();
    if (code != 0) {
        setRegisterTip(AccountMessages::login(code).value_or(AccountMessages::unknownError(code)));
        return reply.map();
    }
    if (!reply.hasData() || !startSession(username, password, reply.data())) {
        qCritical().noquote() << "[login] the answer carries no account data or token";
        setRegisterTip(tr("Data parsing failed"));
        return {};
    }
    return reply.map();
}

bool LoginManager::startSession(const QString& typedName, const QString& password, const QVariantMap& data)
{
    const QString token = data.value(QStringLiteral("token")).toString();
    if (token.isEmpty())
        return false;
    setRegisSuccess(false);
    setWeixinLogin(false);
    const QString serverName = data.value(QStringLiteral("username")).toString();
    setUserAccount(serverName);
    setUseEmail(data.value(QStringLiteral("email")).toString());
    setNickName(data.value(QStringLiteral("nickname")).toString());
    if (data.contains(QStringLiteral("isBindVx")))
        setWeixinBind(data.value(QStringLiteral("isBindVx")).toBool());

    const std::optional<int> permission = smallestRole(data.value(QStringLiteral("roleIds")));
    if (permission && m_view) {
        m_view->setPermission(*permission);
        emit logStateChanged(*permission, true);
    }

    m_token = token;
    if (m_view) {
        m_view->setToken(token);
        m_view->setLoginSuccess(true);
    }
    setLoginSuccess(true);
    saveSignIn(typedName, serverName, password);
    return true;
}

void LoginManager::saveSignIn(const QString& typedName, const QString& serverName, const QString& password)
{
    ConfigEngine* store = settings();
    if (!store)
        return;
    if (store->context(IsLoginKey).toString() != QLatin1String("true"))
        store->setContext(IsLoginKey, QStringLiteral("true"));
    // The name the server knows the account by, which the next start uses
    // (the typed one may be an e-mail address).
    const QString name = serverName.isEmpty() ? typedName : serverName;
    const QString savedName = store->context(UserNameKey).toString();
    if (savedName != name) {
        AccountKeyring::removePassword(savedName, this);
        store->setContext(UserNameKey, name);
    }
    if (!store->context(PassWordKey).toString().isEmpty())
        store->setContext(PassWordKey, QString());
    AccountKeyring::writePassword(name, password, this);
}

void LoginManager::logOutSign()
{
    const Pending pending(this, Operation::Logout);
    if (!pending || !signOutAtServer())
        return;
    endSession();
}

bool LoginManager::signOutAtServer()
{
    AccountRequest request;
    request.path = QStringLiteral("authLogin/logout");
    request.method = AccountRequest::Method::Get;
    request.bearerToken = m_token;
    QByteArray body;
    for (;;) {
        const auto result = send(request);
        if (!result)
            return false;
        if (result->first) {
            body = result->second;
            break;
        }
        qCritical().noquote() << "Failed to logOutSign. Error:" << result->second;
        if (m_logoutRetryCount == AccountTiming::LogoutTries - 1) {
            m_logoutRetryCount = 0;
            return true;
        }
        ++m_logoutRetryCount;
        qDebug() << "retryCount:" << m_logoutRetryCount;
    }
    m_logoutRetryCount = 0;
    const AccountReply reply = AccountReply::read(body);
    if (!reply.readable()) {
        qCritical().noquote() << "JSON解析错误:" << reply.parseError();
    } else if (reply.code() != 0) {
        // The session ends here all the same; the message only says the
        // server did not confirm it.
        qCritical().noquote() << "退出登陆失败";
        showTip(tr("Failed to log out"), false);
        clearTipLater();
    }
    return true;
}

void LoginManager::endSession()
{
    const int permission = m_view ? m_view->permission() : MQuickView::SignedOutPermission;
    emit logStateChanged(permission, false);
    if (m_view) {
        m_view->setPermission(MQuickView::SignedOutPermission);
        m_view->setLoginSuccess(false);
        m_view->setToken(QString());
    }
    m_token.clear();
    setLoginSuccess(false);
    setScanBind(false);
    ConfigEngine* store = settings();
    if (!store)
        return;
    AccountKeyring::removePassword(store->context(UserNameKey).toString(), this);
    store->setContext(IsLoginKey, QStringLiteral("false"));
    store->setContext(UserNameKey, QString());
    store->setContext(PassWordKey, QString());
}

QVariantMap LoginManager::registerUser(const QString& username, const QString& password, const QString& rePassword,
                                       const QString& email)
{
    const Pending pending(this, Operation::Register);
    if (!pending)
        return refusal();
    AccountRequest request;
    request.path = QStringLiteral("authLogin/register");
    request.withLanguage = true;
    request.body = {{QStringLiteral("username"), username},
                    {QStringLiteral("password"), password},
                    {QStringLiteral("rePassword"), rePassword},
                    {QStringLiteral("email"), email},
                    {QStringLiteral("userGroup"), QStringLiteral("tavix")}};
    const auto result = send(request);
    if (!result)
        return {};
    // An error status may still carry an envelope: it is read all the same.
    const AccountReply reply = AccountReply::read(result->second);
    if (!hasCode(reply))
        return {};
    handleRegisterResult(*reply.code());
    return reply.map();
}

void LoginManager::handleRegisterResult(int code)
{
    if (code == 0) {
        setLoginSuccess(false);
        setRegisSuccess(true);
        return;
    }
    setRegisterTip(AccountMessages::registration(code).value_or(AccountMessages::unknownError(code)));
}

std::optional<int> LoginManager::runCodeStep(const CodeStep& step, const AccountRequest& request)
{
    const Pending pending(this, step.operation);
    if (!pending)
        return std::nullopt;
    const auto result = send(request);
    if (!result)
        return std::nullopt;
    if (!result->first) {
        qCritical().noquote() << step.logName << "network error:" << result->second;
        showTip(tr(step.networkText), false);
        return std::nullopt;
    }
    const AccountReply reply = AccountReply::read(result->second);
    if (!reply.readable()) {
        qCritical().noquote() << step.logName << "JSON parse error:" << reply.parseError();
        showTip(tr(step.unreadableText), false);
        return std::nullopt;
    }
    const int code = reply.code().value_or(-1);
    qDebug().noquote() << step.logName << "Response code:" << code << "Message:" << reply.message();
    showTip(step.table(code).value_or(AccountMessages::serverMessage(reply.message())), code == 0);
    clearTipLater();
    return code;
}

void LoginManager::receiveCode(const QString& email)
{
    static const CodeStep step {Operation::ReceiveCode, "[receiveCode]", QT_TR_NOOP("ReceiveCode network error"),
                                QT_TR_NOOP("ReceiveCode network error"), &AccountMessages::receiveCode};
    AccountRequest request;
    request.path = QStringLiteral("authLogin/findPassword");
    request.body = {{QStringLiteral("email"), email}};
    runCodeStep(step, request);
}

void LoginManager::vaildateCode(const QString& email, const QString& code)
{
    static const CodeStep step {Operation::ValidateCode, "[vaildateCode]",
                                QT_TR_NOOP("VerificationCode post network error"),
                                QT_TR_NOOP("VerificationCode get network error"), &AccountMessages::validateCode};
    AccountRequest request;
    request.path = QStringLiteral("authLogin/validatePassword");
    request.body = {{QStringLiteral("email"), email}, {QStringLiteral("captcha"), code}};
    const QPointer<LoginManager> alive(this);
    if (runCodeStep(step, request) == 0 && alive)
        setVerifySuccess(true);
}

void LoginManager::findPassword(const QString& email, const QString& vcode, const QString& newPassword)
{
    static const CodeStep step {Operation::FindPassword, "[findPassword]",
                                QT_TR_NOOP("FindPassword post network error"),
                                QT_TR_NOOP("FindPassword get network error"), &AccountMessages::findPassword};
    AccountRequest request;
    request.path = QStringLiteral("authLogin/newPassword");
    request.body = {{QStringLiteral("email"), email},
                    {QStringLiteral("captcha"), vcode},
                    {QStringLiteral("password"), newPassword}};
    runCodeStep(step, request);
}

QVariantMap LoginManager::updatePassword(const QString& originPassword, const QString& newPassword,
                                         const QString& rePassword)
{
    const Pending pending(this, Operation::UpdatePassword);
    if (!pending)
        return refusal();
    AccountRequest request;
    request.path = QStringLiteral("authLogin/changePassword");
    request.bearerToken = m_token;
    request.body = {{QStringLiteral("password"), originPassword},
                    {QStringLiteral("newPassword"), newPassword},
                    {QStringLiteral("rePassword"), rePassword}};
    const auto result = send(request);
    if (!result)
        return {};
    if (!result->first) {
        qCritical().noquote() << "OAuth Network Error:" << result->second;
        showTip(tr("UpdatePassword Network Error:"), false);
        return failure(QStringLiteral("network_error"), QString::fromUtf8(result->second));
    }
    const AccountReply reply = AccountReply::read(result->second);
    if (!reply.readable()) {
        qCritical().noquote() << "OAuth JSON Parse Error:" << reply.parseError();
        showTip(tr("UpdatePassword response Error:"), false);
        return failure(QStringLiteral("invalid_response"), reply.parseError());
    }
    if (!reply.code()) {
        qCritical().noquote() << "OAuth JSON Parse Error: no code";
        showTip(tr("Data parsing failed"), false);
        return failure(QStringLiteral("invalid_response"), QStringLiteral("no code"));
    }
    const int code = *reply.code();
    if (code == 0) {
        ConfigEngine* store = settings();
        if (store)
            AccountKeyring::writePassword(store->context(UserNameKey).toString(), newPassword, this);
    }
    showTip(AccountMessages::updatePassword(code).value_or(AccountMessages::unknownError(code)), code == 0);
    clearTipLater();
    return reply.map();
}

void LoginManager::showTip(const QString& tip, bool success)
{
    setTureTip(success);
    setPoPupTip(tip);
}

void LoginManager::clearTipLater()
{
    QTimer::singleShot(AccountTiming::current().tipResetMs, this, [this] {
        setPoPupTip(QString());
        setTureTip(false);
    });
}

void LoginManager::signInSaved(const QString& username)
{
    AccountKeyring::readPassword(username, this, [this, username](const QString& password) {
        if (!password.isEmpty())
            loginUser(username, password);
    });
}

QString LoginManager::passwordSalt() const
{
    ConfigEngine* store = settings();
    const QString salt = store ? store->context(PassWordSaltKey).toString() : QString();
    return salt.isEmpty() ? QString::fromLatin1(DefaultPasswordSalt) : salt;
}

QString LoginManager::encodePassword(const QString& password) const
{
    return QString::fromLatin1((password + passwordSalt()).toUtf8().toBase64());
}

QString LoginManager::decodePassword(const QString& stored) const
{
    QByteArray bytes = QByteArray::fromBase64(stored.toUtf8());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString text = QString::fromUtf8(bytes);
    const int saltLength = passwordSalt().length();
    return text.length() < saltLength ? text : text.chopped(saltLength);
}

void LoginManager::moveOldPassword()
{
    ConfigEngine* store = settings();
    if (!store)
        return;
    const QString stored = store->context(PassWordKey).toString();
    if (stored.isEmpty())
        return;
    const QString password = decodePassword(stored);
    // Blanked first: the file never keeps it, whatever the keyring answers.
    store->setContext(PassWordKey, QString());
    AccountKeyring::writePassword(store->context(UserNameKey).toString(), password, this, [](bool ok) {
        if (ok)
            qInfo().noquote() << "LoginManager: the saved password moved to the keyring";
    });
}

ConfigEngine* LoginManager::settings() const
{
    return m_view ? m_view->getConfig() : nullptr;
}

void LoginManager::getWechatQRcode()
{
    renewCode();
}

bool LoginManager::renewCode()
{
    const Pending pending(this, Operation::WeChatCode);
    if (!pending)
        return true;
    stopScanPolling();
    AccountRequest request;
    request.path = QStringLiteral("v1/vxAuth/getAuthUrl/xml");
    request.method = AccountRequest::Method::Get;
    const auto result = send(request);
    if (!result)
        return false;
    const AccountReply reply = AccountReply::read(result->second);
    if (!result->first || !reply.readable() || reply.code() != 0 || !reply.hasData()) {
        qCritical().noquote() << "[getWechatQRcode] no authorisation parameters:"
                              << (!result->first          ? QStringLiteral("the server was not reached")
                                      : !reply.readable() ? reply.parseError()
                                                          : QStringLiteral("refused or without data"));
        setWechatQRUrl(QString());
        return true;
    }
    const QString pageUrl = reply.data().value(QStringLiteral("url")).toString();
    m_wechatState = reply.data().value(QStringLiteral("state")).toString();
    if (pageUrl.isEmpty() || m_wechatState.isEmpty()) {
        qCritical().noquote() << "[getWechatQRcode] the authorisation parameters lack the address or the state";
        setWechatQRUrl(QString());
        return true;
    }
    const std::optional<QString> uuid = fetchUuid(pageUrl);
    if (!uuid)
        return false;
    m_wechatUuid = *uuid;
    // Without a uuid the code on show stays, and nobody asks about it.
    if (m_wechatUuid.isEmpty()) {
        qCritical().noquote() << "[getWechatQRcode] the authorisation page names no QR code";
        return true;
    }
    setWechatQRUrl(WeChatScan::qrImageUrl(m_wechatUuid));
    startScanPolling();
    return true;
}

std::optional<QString> LoginManager::fetchUuid(const QString& pageUrl)
{
    QNetworkRequest request {QUrl(pageUrl)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml"));
    const int timeoutMs = AccountTiming::current().requestTimeoutMs;
    const auto page = waitFor([&request, timeoutMs] { return HttpServerSyncHandler::get(request, timeoutMs); });
    if (!page)
        return std::nullopt;
    if (!page->first) {
        qCritical().noquote() << "[getWechatQRcode] the authorisation page could not be fetched";
        setWechatQRUrl(QString());
        return QString();
    }
    return parseWechatXmlResponse(page->second);
}

QString LoginManager::parseWechatXmlResponse(const QByteArray& body)
{
    return WeChatScan::uuidOf(body);
}

void LoginManager::startScanPolling()
{
    if (!m_scanTimer) {
        m_scanTimer = new QTimer(this);
        connect(m_scanTimer, &QTimer::timeout, this, &LoginManager::GetScanResultFirst);
    }
    m_scanTimer->start(AccountTiming::current().scanPollMs);
}

void LoginManager::stopScanPolling()
{
    if (m_scanTimer)
        m_scanTimer->stop();
}

void LoginManager::GetScanResultFirst()
{
    // A tick that falls due while a poll waits is left out.
    const Pending pending(this, Operation::ScanPoll);
    if (!pending)
        return;
    if (m_wechatUuid.isEmpty()) {
        qDebug().noquote() << "UUID is empty, cannot check scan status";
        return;
    }
    AccountRequest request;
    request.base = WeChatScan::longPollRoot();
    request.path = QStringLiteral("connect/l/qrconnect");
    request.method = AccountRequest::Method::Get;
    request.query.addQueryItem(QStringLiteral("uuid"), m_wechatUuid);
    request.query.addQueryItem(QStringLiteral("last"), QStringLiteral("404"));
    request.headers = {{"Referer", WeChatScan::openRoot().toUtf8()}};
    const auto result = send(request);
    if (!result)
        return;
    if (!result->first) {
        qCritical().noquote() << "WeChat scan check failed:" << QString::fromUtf8(result->second);
        return;
    }
    const WeChatScan::PollAnswer answer = WeChatScan::readPoll(result->second);
    qDebug().noquote() << "WeChat scan status - errcode:" << answer.status
                       << "code:" << (answer.code.isEmpty() ? "none" : "received");
    switch (answer.status) {
    case 402:
        qDebug().noquote() << "QR code expired, regenerating...";
        renewCode();
        break;
    case 403:
    case 404:
    case 408:
        break;
    case 405:
        qDebug().noquote() << "QR code scanned, getting final result...";
        GetScanResultLast(answer.code);
        break;
    default:
        qDebug().noquote() << "Unknown WeChat scan status:" << answer.status;
    }
}

void LoginManager::GetScanResultLast(const QString& code)
{
    if (m_wechatState.isEmpty()) {
        qCritical().noquote() << "WeChat state is empty, cannot verify";
        return;
    }
    AccountRequest request;
    request.path = QStringLiteral("v1/vxAuth/getAuthResult");
    request.method = AccountRequest::Method::Get;
    request.withLanguage = true;
    request.contentType = QByteArrayLiteral("application/json;charset=UTF-8");
    if (m_bindMode == 2)
        request.bearerToken = m_token;
    request.query.addQueryItem(QStringLiteral("code"), code);
    request.query.addQueryItem(QStringLiteral("state"), m_wechatState);
    // The code and the state stay out of the log.
    qDebug().noquote() << "Final verify URL:" << HttpPolicy::loggable(request.url());
    const auto result = send(request);
    if (!result)
        return;
    if (!result->first) {
        qCritical().noquote() << "网络出错";
        return;
    }
    const AccountReply reply = AccountReply::read(result->second);
    if (!reply.readable()) {
        qCritical().noquote() << "JSON解析错误:" << reply.parseError();
        return;
    }
    const int replyCode = reply.code().value_or(0);
    if (replyCode != 0) {
        if (const std::optional<QString> tip = AccountMessages::wechatResult(replyCode)) {
            setRegisterTip(*tip);
            renewCode();
        } else {
            setRegisterTip(AccountMessages::unknownError(replyCode));
        }
        return;
    }
    if (!reply.map().contains(QStringLiteral("data")))
        return;
    const QVariantList users = reply.map().value(QStringLiteral("data")).toList();
    if (users.isEmpty()) {
        qCritical().noquote() << "Error: 'data' array is empty!";
        return;
    }
    m_wechatUserId = AccountReply::wholeNumber(users.first().toMap().value(QStringLiteral("id"))).value_or(0);
    stopScanPolling();
    if (m_scanBind)
        wechatBindUser(2, QString(), QString());
    else
        WechatLogin();
}

void LoginManager::WechatLogin()
{
    if (m_wechatUserId < 1) {
        qCritical().noquote() << "用户ID无效" << m_wechatUserId;
        return;
    }
    if (m_wechatState.isEmpty()) {
        qCritical().noquote() << "微信state为空";
        return;
    }
    AccountRequest request;
    request.path = QStringLiteral("v1/vxAuth/login");
    request.body = {{QStringLiteral("state"), m_wechatState}, {QStringLiteral("id"), m_wechatUserId}};
    const QString failed = tr("WeChat login network error");
    const std::optional<AccountReply> reply = fetchAnswer(
        request,
        {"[WechatLogin] 网络错误：", "[WechatLogin] JSON解析错误：", failed, failed, &LoginManager::setRegisterTip});
    if (!reply)
        return;
    const int code = reply->code().value_or(-1);
    if (code != 0) {
        if (!renewCode())
            return;
        const std::optional<QString> tip = AccountMessages::wechatLogin(code);
        if (!tip)
            qCritical().noquote() << "[WechatLogin] 未知错误码：" << code << "信息：" << reply->message();
        setRegisterTip(tip.value_or(AccountMessages::serverMessage(reply->message())));
        return;
    }
    // A success without a session to keep would sign in nobody.
    if (reply->data().value(QStringLiteral("token")).toString().isEmpty()) {
        qCritical().noquote() << "[WechatLogin] the answer carries no account data or token";
        setRegisterTip(tr("Data parsing failed"));
        return;
    }
    startWeChatSession(reply->data());
}

void LoginManager::startWeChatSession(const QVariantMap& data)
{
    setUserAccount(data.value(QStringLiteral("username")).toString());
    setNickName(data.value(QStringLiteral("nickname")).toString());
    setUseEmail(data.value(QStringLiteral("email")).toString());
    const std::optional<int> permission = smallestRole(data.value(QStringLiteral("roleIds")));
    if (permission) {
        qDebug().noquote() << "最小的角色 ID:" << *permission;
        if (m_view)
            m_view->setPermission(*permission);
    }
    m_token = data.value(QStringLiteral("token")).toString();
    // Signed in whether or not the answer named roles.
    if (m_view) {
        m_view->setLoginSuccess(true);
        m_view->setToken(m_token);
    }
    if (permission)
        emit logStateChanged(*permission, true);
    setWeixinBind(data.value(QStringLiteral("isBindVx")).toBool());
    setRegisSuccess(false);
    setLoginSuccess(true);
    setWeixinLogin(true);
    setRegisterTip(QStringLiteral("登录成功"));
    emit weixinLoginSuccess();
}

void LoginManager::wechatBindUser(int bind, const QString& account, const QString& password)
{
    const Pending pending(this, Operation::WeChatBind);
    if (!pending)
        return;
    if (m_wechatState.isEmpty()) {
        qCritical().noquote() << "Error: WeChat state is empty";
        return;
    }
    AccountRequest request;
    request.path = QStringLiteral("v1/vxAuth/bind");
    request.bearerToken = m_token;
    request.body = {{QStringLiteral("state"), m_wechatState}};
    if (bind == 1) {
        if (account.isEmpty() || password.isEmpty()) {
            qCritical().noquote() << "Error: Account or password is empty for bind operation";
            return;
        }
        request.body.insert(QStringLiteral("userName"), account);
        request.body.insert(QStringLiteral("password"), password);
    }
    m_bindMode = bind;
    const std::optional<AccountReply> reply =
        fetchAnswer(request,
                    {"Network request failed:", "JSON parse error:", tr("Network connection failed"),
                     tr("Server data error"), &LoginManager::setPoPupTip});
    if (!reply)
        return;
    const int code = reply->code().value_or(0);
    if (code == 0) {
        if (reply->hasData())
            applyBindData(reply->data(), account, password);
        emit bindSuccessful();
    } else {
        // A scan bind gets a fresh code for another try.
        if (bind == 2 && !renewCode())
            return;
        const std::optional<QString> tip = AccountMessages::wechatBind(code);
        if (!tip)
            qCritical().noquote() << "[WechatBind] Unknown error code:" << code;
        setPoPupTip(tip.value_or(AccountMessages::serverMessage(reply->message())));
    }
    clearTipLater();
}

void LoginManager::applyBindData(const QVariantMap& data, const QString& account, const QString& password)
{
    setUserAccount(data.value(QStringLiteral("username")).toString());
    setUseEmail(data.value(QStringLiteral("email")).toString());
    setNickName(data.value(QStringLiteral("nickname")).toString());
    setWeixinBind(data.value(QStringLiteral("isBindVx")).toBool());
    const std::optional<int> permission = smallestRole(data.value(QStringLiteral("roleIds")));
    if (permission && m_view)
        m_view->setPermission(*permission);
    // Only an account bind names a sign-in to save; a scan bind keeps the
    // saved one as it is.
    if (!account.isEmpty() && !password.isEmpty())
        saveSignIn(account, QString(), password);
}
