#pragma once

#include "DownloadTransfer.h"
#include "WebAccess.h"

#include <QObject>
#include <QSslError>

class QNetworkReply;

// One asynchronous exchange at a time, reported by signal: a JSON POST whose
// answer body is handed back, or a download of a package archive into a
// file. Starting an exchange abandons the one still running, which then
// reports nothing.
class HttpServerHandler : public QObject
{
    Q_OBJECT
public:
    explicit HttpServerHandler(QObject* parent = nullptr);
    ~HttpServerHandler() override;

    void httpRequest(const QString& url, const QByteArray& body);
    // The file at filePath is replaced only by a complete 2xx answer; its
    // folder must exist. A file that cannot be created fails at once with
    // downloadFinished(false, filePath).
    void downloadFile(const QString& url, const QString& filePath);

signals:
    void httpRequestFinished(bool state, QByteArray data);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    // true with the file's path; false with an empty path once a request ran.
    void downloadFinished(bool success, QString filePath);

private slots:
    void onHttpRequestFinished();
    void onDownloadFinished(DownloadTransfer::Outcome outcome);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void abandonCurrent();

    WebAccess m_access;
    QNetworkReply* m_reply = nullptr;
    DownloadTransfer* m_download = nullptr;
};
