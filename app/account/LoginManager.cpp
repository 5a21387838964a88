#include "LoginManager.h"

#include "AccountKeyring.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/MQuickView.h"
#include "shell/http/HttpServerSyncHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

LoginManager::LoginManager(MQuickView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (m_view)
        m_view->setLoginSuccess(false);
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

namespace {

QString serverOverride;

// The account server's sign-in answer is awaited at most this long.
constexpr int LoginTimeoutMs = 30000;

QString loginUrl()
{
    return (serverOverride.isEmpty() ? LoginUrl : serverOverride) + QStringLiteral("authLogin/login");
}

} // namespace

void LoginManager::setServerForTests(const QString& baseUrl)
{
    serverOverride = baseUrl;
}

QVariantMap LoginManager::loginUser(const QString& username, const QString& password)
{
    QNetworkRequest request {QUrl(loginUrl())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QJsonObject body {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}};
    const HttpServerSyncHandler::Result result =
        HttpServerSyncHandler::post(request, QJsonDocument(body).toJson(QJsonDocument::Compact), LoginTimeoutMs);
    if (!result.first) {
        qDebug().noquote() << "[login] Network error:" << result.second;
        return {{QStringLiteral("error"), QStringLiteral("network_error")},
                {QStringLiteral("error_description"), QString::fromUtf8(result.second)}};
    }
    const QVariantMap reply = readReply(result.second);
    if (reply.value(QStringLiteral("code")).toInt() == 0 && reply.contains(QStringLiteral("data")))
        startSession(reply.value(QStringLiteral("data")).toMap());
    return reply;
}

QVariantMap LoginManager::readReply(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qDebug().noquote() << "JSON parse error:" << parseError.errorString();
        return {};
    }
    return document.object().toVariantMap();
}

void LoginManager::startSession(const QVariantMap& data)
{
    setRegisSuccess(false);
    const QVariantList roles = data.value(QStringLiteral("roleIds")).toList();
    if (m_view && !roles.isEmpty()) {
        int permission = roles.first().toInt();
        for (const QVariant& role : roles)
            permission = std::min(permission, role.toInt());
        m_view->setPermission(permission);
        emit logStateChanged(permission, true);
    }
    if (m_view) {
        m_view->setToken(data.value(QStringLiteral("token")).toString());
        m_view->setLoginSuccess(true);
    }
    setLoginSuccess(true);
}

void LoginManager::signInSaved(const QString& username)
{
    AccountKeyring::readPassword(username, this, [this, username](const QString& password) {
        if (!password.isEmpty())
            loginUser(username, password);
    });
}
