#pragma once

#include "HttpServerHandler.h"

#include <QObject>
#include <QQueue>

// Fetches the server files of an update flow (version files, update logs,
// firmware archives, the program's version file), one at a time, and reports
// the progress in percent. Each page keeps its own and starts the next
// download from the previous one's downloadFinished.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject* parent = nullptr);

    // Replaces the file at filePath only with a complete answer; its folder
    // must exist. A download still running is abandoned without a signal.
    void downloadUpdate(const QString& url, const QString& filePath);
    // Queues a download behind the ones still waiting; each runs in turn to
    // its end and is reported by requestFinished with the number returned
    // here, never before this call returned. downloadUpdate drops the queue.
    int queueDownload(const QString& url, const QString& filePath);
    // Posts body and reads the version fields of the answer, reporting nothing.
    void checkForUpdates(const QString& url, const QByteArray& body);

    // The fields of the software-update server's answer; code 0 and no
    // version when it holds none.
    struct VersionAnswer
    {
        int code = 0;
        QString version;
    };
    static VersionAnswer readVersionAnswer(const QByteArray& answer);

signals:
    // 0 to 100; 0 while the size is unknown, 100 once a download completed.
    void downloadProgress(int percent);
    void downloadFinished(bool success);
    void requestFinished(int request, bool success);
    void httpRequestFinished(bool state, QByteArray data);

private slots:
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished(bool success, QString filePath);
    void onVersionCheckFinished(bool state, QByteArray data);

private:
    void emitProgress(int percent);
    void startDownload(const QString& url, const QString& filePath);
    void startNextQueued();

    struct QueuedDownload
    {
        int request;
        QString url;
        QString filePath;
    };

    HttpServerHandler m_client;
    int m_lastPercent = -1;
    QQueue<QueuedDownload> m_queue;
    int m_lastRequest = 0;
    // The queued download running now; 0 when none.
    int m_runningRequest = 0;
};
