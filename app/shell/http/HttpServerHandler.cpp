#include "HttpServerHandler.h"

#include "HttpPolicy.h"

#include <QDebug>
#include <QNetworkReply>

namespace {

// What the package servers expect of a download request.
constexpr char ArchiveAccept[] = "application/zip, application/x-zip-compressed, application/x-zip";
constexpr char BrowserUserAgent[] = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                    "Chrome/58.0.3029.110 Safari/537.36";

} // namespace

HttpServerHandler::HttpServerHandler(QObject* parent)
    : QObject(parent)
    , m_access([this](WebAccessManager* manager) {
        connect(manager, &QNetworkAccessManager::sslErrors, this, &HttpServerHandler::sslErrors);
    })
{
}

HttpServerHandler::~HttpServerHandler()
{
    abandonCurrent();
}

void HttpServerHandler::httpRequest(const QString& url, const QByteArray& body)
{
    abandonCurrent();
    QNetworkRequest request((QUrl(url)));
    request.setRawHeader("lang", "zh");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    HttpPolicy::prepare(request);
    qDebug().noquote() << "post url:" << HttpPolicy::loggable(request.url());
    m_reply = m_access.post(request, body);
    connect(m_reply, &QNetworkReply::finished, this, &HttpServerHandler::onHttpRequestFinished);
}

void HttpServerHandler::onHttpRequestFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    const bool ok = HttpPolicy::succeeded(reply);
    const QByteArray body = ok ? reply->readAll() : QByteArray();
    if (!ok)
        qInfo().noquote() << "post failed:" << HttpPolicy::failureText(reply) << "for"
                          << HttpPolicy::loggable(reply->url());
    // The manager, and its connections with it, goes with its last reply.
    reply->deleteLater();
    m_reply = nullptr;
    emit httpRequestFinished(ok, body);
}

void HttpServerHandler::downloadFile(const QString& url, const QString& filePath)
{
    abandonCurrent();
    QNetworkRequest request((QUrl(url)));
    request.setRawHeader("Accept", ArchiveAccept);
    request.setRawHeader("User-Agent", BrowserUserAgent);
    m_download = new DownloadTransfer(this);
    connect(m_download, &DownloadTransfer::progress, this, &HttpServerHandler::downloadProgress);
    connect(m_download, &DownloadTransfer::finished, this, &HttpServerHandler::onDownloadFinished);
    if (!m_download->start(m_access, request, filePath)) {
        abandonCurrent();
        emit downloadFinished(false, filePath);
    }
}

void HttpServerHandler::onDownloadFinished(DownloadTransfer::Outcome outcome)
{
    DownloadTransfer* download = m_download;
    m_download = nullptr;
    download->deleteLater();
    if (outcome == DownloadTransfer::Saved)
        emit downloadFinished(true, download->filePath());
    else
        emit downloadFinished(false, QString());
}

void HttpServerHandler::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // Never ignored: the exchange fails.
    qInfo().noquote() << "errorString:" << HttpPolicy::sslErrorText(errors) << "for"
                      << HttpPolicy::loggable(reply->url());
}

void HttpServerHandler::abandonCurrent()
{
    if (m_reply)
        HttpPolicy::drop(m_reply, this);
    m_reply = nullptr;
    if (m_download) {
        m_download->disconnect(this);
        m_download->abandon();
        m_download->deleteLater();
        m_download = nullptr;
    }
}
