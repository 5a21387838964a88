#include "WebAccessManager.h"

#include "HttpPolicy.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

namespace {

// A reply that fails at once, reported the way Qt reports an unknown scheme:
// error, then finished, both after the caller connected its handlers.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        QNetworkReply::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ProtocolUnknownError, QStringLiteral("Only http and https addresses are served"));
        setFinished(true);
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(error());
            emit finished();
        });
    }

    void abort() override { }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

bool WebAccessManager::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QNetworkReply* WebAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                               QIODevice* outgoingData)
{
    if (isWebAddress(request.url()))
        return counted(QNetworkAccessManager::createRequest(operation, request, outgoingData));
    qCritical().noquote() << "Refused a request that is not http or https:" << HttpPolicy::loggable(request.url());
    return counted(new RefusedReply(operation, request, this));
}

QNetworkReply* WebAccessManager::counted(QNetworkReply* reply)
{
    ++m_replies;
    connect(reply, &QObject::destroyed, &m_replyWatch, [this] {
        if (--m_replies == 0)
            emit lastReplyGone();
    });
    return reply;
}
