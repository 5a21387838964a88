#include "UpdateManager.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace {

// Truncated toward zero, so 1023 of 1024 is 99: only a complete file shows 100.
int percentOf(qlonglong received, qlonglong total)
{
    if (total <= 0 || received <= 0)
        return 0;
    return int(qMin<qlonglong>(received, total) * 100 / total);
}

} // namespace

UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent)
{
}

void UpdateManager::downloadUpdate(const QString& url, const QString& filePath)
{
    m_queue.clear();
    m_runningRequest = 0;
    startDownload(url, filePath);
}

int UpdateManager::queueDownload(const QString& url, const QString& filePath)
{
    m_queue.enqueue({++m_lastRequest, url, filePath});
    // Started from the event loop, so even a file that cannot be opened is
    // reported after the caller knows the request's number.
    if (m_runningRequest == 0 && m_queue.size() == 1)
        QMetaObject::invokeMethod(this, &UpdateManager::startNextQueued, Qt::QueuedConnection);
    return m_lastRequest;
}

void UpdateManager::startNextQueued()
{
    if (m_runningRequest != 0 || m_queue.isEmpty())
        return;
    const QueuedDownload next = m_queue.dequeue();
    m_runningRequest = next.request;
    startDownload(next.url, next.filePath);
}

void UpdateManager::startDownload(const QString& url, const QString& filePath)
{
    // One connection of each kind, however many downloads this manager made.
    m_client.disconnect();
    connect(&m_client, &HttpServerHandler::downloadProgress, this, &UpdateManager::onDownloadProgress);
    connect(&m_client, &HttpServerHandler::downloadFinished, this, &UpdateManager::onDownloadFinished);
    m_lastPercent = -1;
    m_client.downloadFile(url, filePath);
}

void UpdateManager::checkForUpdates(const QString& url, const QByteArray& body)
{
    m_client.disconnect();
    connect(&m_client, &HttpServerHandler::httpRequestFinished, this, &UpdateManager::onVersionCheckFinished);
    m_client.httpRequest(url, body);
}

void UpdateManager::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    emitProgress(percentOf(bytesReceived, bytesTotal));
}

void UpdateManager::onDownloadFinished(bool success, QString filePath)
{
    Q_UNUSED(filePath)
    // A transfer of unknown size never reported its end as a percentage.
    if (success && m_lastPercent != 100)
        emitProgress(100);
    emit downloadFinished(success);
    const int request = std::exchange(m_runningRequest, 0);
    if (request == 0)
        return;
    emit requestFinished(request, success);
    startNextQueued();
}

void UpdateManager::onVersionCheckFinished(bool state, QByteArray data)
{
    if (!state)
        return;
    const VersionAnswer answer = readVersionAnswer(data);
    qDebug().noquote() << "version check: code" << answer.code << "version" << answer.version;
}

UpdateManager::VersionAnswer UpdateManager::readVersionAnswer(const QByteArray& answer)
{
    const QJsonObject fields = QJsonDocument::fromJson(answer).object();
    return {fields.value(QStringLiteral("code")).toInt(),
            fields.value(QStringLiteral("data")).toObject().value(QStringLiteral("version")).toString()};
}

void UpdateManager::emitProgress(int percent)
{
    m_lastPercent = percent;
    emit downloadProgress(percent);
}
