#include "HttpDownload.h"

#include "shell/SafeName.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrlQuery>

HttpDownload::HttpDownload(QObject* parent)
    : QObject(parent)
{
    connect(&m_transfer, &DownloadTransfer::progress, this, &HttpDownload::sig_SaveProcess);
    connect(&m_transfer, &DownloadTransfer::finished, this, &HttpDownload::httpFinished);
}

bool HttpDownload::downloadFile(const QString& url, const QString& folderName)
{
    if (url.isEmpty())
        return false;
    QUrl stamped = QUrl::fromUserInput(url);
    if (!stamped.isValid()) {
        qDebug().noquote() << "download: invalid url";
        return false;
    }
    // Keeps caches between here and the server from answering an old file.
    QUrlQuery query(stamped);
    query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    stamped.setQuery(query);

    const QString name = stamped.fileName(QUrl::FullyDecoded);
    if (!isSafePathName(name) || !isSafePathName(folderName)) {
        qInfo().noquote() << "download: refused file name" << name << "in folder" << folderName;
        return false;
    }
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + folderName;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        qInfo().noquote() << "download: cannot create folder" << folder;
        return false;
    }
    m_fileName = folder + QLatin1Char('/') + name;
    return startRequest(stamped);
}

bool HttpDownload::startRequest(const QUrl& url)
{
    if (m_fileName.isEmpty())
        return false;
    m_transfer.abandon();
    return m_transfer.start(&m_manager, QNetworkRequest(url), m_fileName);
}

QFile* HttpDownload::openFileForWrite(const QString& fileName)
{
    auto* file = new QFile(fileName);
    if (!file->open(QIODevice::WriteOnly)) {
        qInfo().noquote() << "download: cannot open" << fileName << ":" << file->errorString();
        delete file;
        return nullptr;
    }
    return file;
}

void HttpDownload::cancelDownload()
{
    m_transfer.cancel();
}

void HttpDownload::httpFinished(DownloadTransfer::Outcome outcome)
{
    if (outcome == DownloadTransfer::Saved)
        keepOnlyDownloadedFile();
    emit sig_SortFinished();
    if (outcome == DownloadTransfer::Failed)
        emit sig_DownloadError();
}

void HttpDownload::keepOnlyDownloadedFile() const
{
    const QFileInfo kept(m_fileName);
    QDir folder = kept.absoluteDir();
    const auto entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == kept.fileName())
            continue;
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                                 : folder.remove(entry.fileName());
        qDebug().noquote() << "download: removed older" << entry.fileName() << (removed ? "true" : "false");
    }
}
