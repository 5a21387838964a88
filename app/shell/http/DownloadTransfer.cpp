#include "DownloadTransfer.h"

#include "HttpPolicy.h"
#include "WebAccess.h"
#include "shell/CommitSaveFile.h"

#include <QDebug>
#include <QNetworkReply>
#include <QSaveFile>

DownloadTransfer::DownloadTransfer(QObject* parent)
    : QObject(parent)
{
}

DownloadTransfer::~DownloadTransfer()
{
    abandon();
}

bool DownloadTransfer::start(WebAccess& access, QNetworkRequest request, const QString& filePath)
{
    m_filePath = filePath;
    m_cancelled = false;
    m_file = std::make_unique<QSaveFile>(filePath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        qInfo().noquote() << "download: cannot create" << filePath << ":" << m_file->errorString();
        m_file.reset();
        return false;
    }
    HttpPolicy::prepare(request);
    qDebug().noquote() << "download url:" << HttpPolicy::loggable(request.url());
    m_reply = access.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DownloadTransfer::progress);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadTransfer::onFinished);
    return true;
}

void DownloadTransfer::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void DownloadTransfer::abandon()
{
    if (m_reply)
        HttpPolicy::drop(m_reply, this);
    m_reply = nullptr;
    m_file.reset();
}

void DownloadTransfer::onReadyRead()
{
    if (!m_reply || !m_reply->isOpen() || !m_file)
        return;
    const QByteArray data = m_reply->readAll();
    if (m_file->write(data) != data.size()) {
        qInfo().noquote() << "download: cannot write" << m_filePath << ":" << m_file->errorString();
        m_reply->abort();
    }
}

void DownloadTransfer::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    onReadyRead();
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    const Outcome outcome = conclude(reply);
    emit finished(outcome);
}

DownloadTransfer::Outcome DownloadTransfer::conclude(QNetworkReply* reply)
{
    const std::unique_ptr<QSaveFile> file = std::move(m_file);
    if (m_cancelled) {
        qDebug().noquote() << "download cancelled:" << HttpPolicy::loggable(reply->url());
        return Cancelled;
    }
    if (!HttpPolicy::succeeded(reply)) {
        qInfo().noquote() << "download failed:" << HttpPolicy::failureText(reply) << "for"
                          << HttpPolicy::loggable(reply->url());
        return Failed;
    }
    if (!file || !commitSaveFile(*file)) {
        qInfo().noquote() << "download: cannot save" << m_filePath << ":" << (file ? file->errorString() : QString());
        return Failed;
    }
    return Saved;
}
