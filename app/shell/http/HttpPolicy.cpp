#include "HttpPolicy.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QStringList>
#include <QUrl>

namespace {

int stallTimeoutOverrideMs = 0;

} // namespace

namespace HttpPolicy {

int stallTimeoutMs()
{
    return stallTimeoutOverrideMs > 0 ? stallTimeoutOverrideMs : StallTimeoutMs;
}

void setStallTimeoutMsForTests(int ms)
{
    stallTimeoutOverrideMs = ms;
}

void prepare(QNetworkRequest& request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    if (request.transferTimeout() == 0)
        request.setTransferTimeout(stallTimeoutMs());
}

int statusCode(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool succeeded(const QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    const int status = statusCode(reply);
    return status == 0 || (status >= 200 && status < 300);
}

QString failureText(const QNetworkReply* reply)
{
    const int status = statusCode(reply);
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("aborted or stalled (no data for %1 ms)").arg(reply->request().transferTimeout());
    if (reply->error() == QNetworkReply::NoError || status >= 400)
        return QStringLiteral("the server answered with status %1").arg(status);
    // Some of Qt's texts quote the whole address.
    QString text = reply->errorString();
    for (const QUrl& url : {reply->url(), reply->request().url()})
        text.replace(url.toString(), loggable(url));
    return text;
}

QString sslErrorText(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts << error.errorString();
    return texts.join(QLatin1Char('\n'));
}

void drop(QNetworkReply* reply, const QObject* receiver)
{
    QObject::disconnect(reply, nullptr, receiver, nullptr);
    reply->abort();
    reply->deleteLater();
}

QString loggable(const QUrl& url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

} // namespace HttpPolicy
