#include "HttpDownload.h"

#include "HttpPolicy.h"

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

QString HttpDownload::downloadRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/downloads");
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
    // A bare path becomes a file: address above; nothing but the web is read.
    if (!WebAccessManager::isWebAddress(stamped)) {
        qCritical().noquote() << "download: refused an address that is not http or https:"
                              << HttpPolicy::loggable(stamped);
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
    const QString folder = downloadFolder(folderName);
    if (folder.isEmpty())
        return false;
    m_fileName = folder + QLatin1Char('/') + name;
    return startRequest(stamped);
}

// The folder of that name below the downloads root, created when missing;
// empty when it cannot be made or leads out of the root (a link).
QString HttpDownload::downloadFolder(const QString& folderName)
{
    const QString root = downloadRoot();
    const QString folder = root + QLatin1Char('/') + folderName;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        qCritical().noquote() << "download: cannot create folder" << folder;
        return QString();
    }
    if (!isInsideFolder(QFileInfo(folder).canonicalFilePath(), QFileInfo(root).canonicalFilePath())) {
        qCritical().noquote() << "download: refused a folder that leads out of" << root << ":" << folder;
        return QString();
    }
    return folder;
}

bool HttpDownload::startRequest(const QUrl& url)
{
    if (m_fileName.isEmpty())
        return false;
    m_transfer.abandon();
    return m_transfer.start(m_access, QNetworkRequest(url), m_fileName);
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
    m_lastOutcome = outcome;
    if (outcome == DownloadTransfer::Saved)
        keepOnlyDownloadedFile();
    emit sig_SortFinished();
    if (outcome == DownloadTransfer::Failed)
        emit sig_DownloadError();
}

// Only the downloader writes below its root, so every plain file beside the
// new one is an older download of its own. Folders and what links point at
// are left alone.
void HttpDownload::keepOnlyDownloadedFile() const
{
    const QFileInfo kept(m_fileName);
    QDir folder = kept.absoluteDir();
    const auto entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == kept.fileName())
            continue;
        const bool removed = folder.remove(entry.fileName());
        qDebug().noquote() << "download: removed older" << entry.fileName() << (removed ? "true" : "false");
    }
}
