#include "AccountRequest.h"

#include "AccountTiming.h"
#include "shell/BuildConstants.h"

#include <QJsonDocument>
#include <QSslConfiguration>
#include <QUrl>

namespace {

QString serverOverride;

// The headers every account request carries after its own ones, in order.
const QList<QPair<QByteArray, QByteArray>> CommonHeaders = {
    {"User-Agent",
     "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/91.0.4472.124 "
     "Safari/537.36"},
    {"Accept", "application/xml, text/xml, */*; q=0.01"},
    {"Accept-Language", "en-US,en;q=0.9"},
    {"Connection", "keep-alive"},
};

} // namespace

void AccountRequest::setServerForTests(const QString& baseUrl)
{
    serverOverride = baseUrl;
}

QString AccountRequest::server()
{
    return serverOverride.isEmpty() ? LoginUrl : serverOverride;
}

QUrl AccountRequest::url() const
{
    QUrl address((base.isEmpty() ? server() : base) + path);
    if (!query.isEmpty())
        address.setQuery(query);
    return address;
}

QNetworkRequest AccountRequest::build() const
{
    QNetworkRequest request {url()};
    for (const QPair<QByteArray, QByteArray>& header : headers)
        request.setRawHeader(header.first, header.second);
    if (withLanguage)
        request.setRawHeader("lang", "zh");
    const QByteArray methodType = method == Method::Post ? QByteArrayLiteral("application/json;charset=UTF-8")
                                                         : QByteArrayLiteral("application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType.isEmpty() ? methodType : contentType);
    if (!bearerToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearerToken.toUtf8());
    for (const QPair<QByteArray, QByteArray>& header : CommonHeaders)
        request.setRawHeader(header.first, header.second);
    request.setTransferTimeout(AccountTiming::current().requestTimeoutMs);
    // Passwords and tokens travel here: nothing older than TLS 1.2.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    return request;
}

HttpServerSyncHandler::Result AccountRequest::send() const
{
    const int timeoutMs = AccountTiming::current().requestTimeoutMs;
    if (method == Method::Get)
        return HttpServerSyncHandler::get(build(), timeoutMs);
    return HttpServerSyncHandler::post(build(), QJsonDocument(body).toJson(QJsonDocument::Compact), timeoutMs);
}
