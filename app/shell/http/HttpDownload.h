#pragma once

#include "DownloadTransfer.h"
#include "WebAccess.h"

#include <QObject>
#include <QUrl>

class QFile;

// Downloads one http or https URL into a folder of its own below the
// downloader's root ("downloads" under the application's configuration
// location), named after the URL's last path segment. After a complete
// download the folder holds that file alone; a failed or cancelled one leaves
// the folder as it was. Nothing outside the root is written or deleted.
class HttpDownload : public QObject
{
    Q_OBJECT
public:
    explicit HttpDownload(QObject* parent = nullptr);

    // False, with no signal, when nothing was started: an empty or invalid
    // URL, one that is not http or https, a URL whose last segment is no safe
    // file name, an unsafe folder name, or a folder or file that cannot be
    // created.
    bool downloadFile(const QString& url, const QString& folderName);
    // The network half of downloadFile, into the file it chose; false when
    // no file was chosen yet or it cannot be created.
    bool startRequest(const QUrl& url);
    QFile* openFileForWrite(const QString& fileName);

    QString localFilePath() const { return m_fileName; }
    // How the last download ended (Failed before any ended).
    DownloadTransfer::Outcome lastOutcome() const { return m_lastOutcome; }
    static QString downloadRoot();

public slots:
    void cancelDownload();

signals:
    void sig_SaveProcess(qlonglong bytesRead, qlonglong totalBytes);
    void sig_SortFinished();
    void sig_DownloadError();

private slots:
    void httpFinished(DownloadTransfer::Outcome outcome);

private:
    static QString downloadFolder(const QString& folderName);
    void keepOnlyDownloadedFile() const;

    WebAccess m_access;
    DownloadTransfer m_transfer;
    QString m_fileName;
    DownloadTransfer::Outcome m_lastOutcome = DownloadTransfer::Failed;
};
