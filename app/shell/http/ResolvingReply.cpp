#include "ResolvingReply.h"

#include "HttpPolicy.h"
#include "transport/ThreadHandOff.h"

#include <QHostInfo>

namespace {

// Every attribute a reply of Qt's may carry.
constexpr int LastAttribute = QNetworkRequest::AutoDeleteReplyOnFinishAttribute;

} // namespace

ResolvingReply::ResolvingReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, Send send,
                               QObject* parent)
    : QNetworkReply(parent)
    , m_send(std::move(send))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    QNetworkReply::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const int limitMs = request.transferTimeout() > 0 ? request.transferTimeout() : HttpPolicy::stallTimeoutMs();
    m_lookupLimit.setSingleShot(true);
    connect(&m_lookupLimit, &QTimer::timeout, this, &ResolvingReply::giveUp);
    m_lookupLimit.start(limitMs);
    // Qt answers from its cache of names, or from a lookup thread; either
    // way after the caller connected to this reply.
    m_lookup = QHostInfo::lookupHost(request.url().host(), this, SLOT(onLookedUp(QHostInfo)));
}

ResolvingReply::~ResolvingReply()
{
    if (m_lookup >= 0)
        QHostInfo::abortHostLookup(m_lookup);
    if (m_sent) {
        m_sent->disconnect(this);
        m_sent->deleteLater();
    }
}

void ResolvingReply::abort()
{
    // The reply sent reports its end through this one.
    if (m_sent) {
        m_sent->abort();
        return;
    }
    if (!isFinished())
        giveUp();
}

void ResolvingReply::giveUp()
{
    m_lookupLimit.stop();
    QHostInfo::abortHostLookup(m_lookup);
    m_lookup = -1;
    end(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 ResolvingReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + (m_sent ? m_sent->bytesAvailable() : 0);
}

qint64 ResolvingReply::readData(char* data, qint64 maxSize)
{
    if (m_sent)
        return m_sent->read(data, maxSize);
    return isFinished() ? -1 : 0;
}

void ResolvingReply::onLookedUp(const QHostInfo& info)
{
    // An abort cannot recall an answer Qt has already posted.
    if (info.lookupId() != m_lookup)
        return;
    m_lookup = -1;
    m_lookupLimit.stop();
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        // Qt's own words for a name that does not resolve.
        end(HostNotFoundError, QStringLiteral("Host %1 not found").arg(url().host()));
        return;
    }
    adopt(m_send());
}

void ResolvingReply::adopt(QNetworkReply* sent)
{
    // The request and its body are the sent reply's now.
    m_send = nullptr;
    m_sent = sent;
    relay(&QNetworkReply::metaDataChanged, &ResolvingReply::onSentMetaData);
    relay(&QIODevice::readyRead, &QIODevice::readyRead);
    relay(&QNetworkReply::downloadProgress, &QNetworkReply::downloadProgress);
    relay(&QNetworkReply::uploadProgress, &QNetworkReply::uploadProgress);
    relay(&QNetworkReply::redirected, &QNetworkReply::redirected);
    relay(&QNetworkReply::sslErrors, &QNetworkReply::sslErrors);
    relay(&QNetworkReply::errorOccurred, &ResolvingReply::onSentError);
    relay(&QNetworkReply::finished, &ResolvingReply::onSentFinished);
}

// Qt Network's own thread may free the connections to the sent reply, once
// its lock lets it: each carries its hand-off, so that the checker sees the
// free come after the connection was made and after each call.
template<typename Signal, typename Slot>
void ResolvingReply::relay(Signal signal, Slot slot)
{
    connect(m_sent, signal, this, OrderedCall([this, slot](const auto&... values) { (this->*slot)(values...); }));
}

void ResolvingReply::takeMetaData()
{
    for (const QByteArray& name : rawHeaderList()) {
        if (!m_sent->hasRawHeader(name))
            setRawHeader(name, QByteArray());
    }
    for (const RawHeaderPair& header : m_sent->rawHeaderPairs())
        setRawHeader(header.first, header.second);
    for (int code = 0; code <= LastAttribute; ++code) {
        const auto attribute = QNetworkRequest::Attribute(code);
        setAttribute(attribute, m_sent->attribute(attribute));
    }
    setUrl(m_sent->url());
}

void ResolvingReply::end(NetworkError error, const QString& text)
{
    // Nothing is sent any more: the request's body goes.
    m_send = nullptr;
    setError(error, text);
    setFinished(true);
    emit errorOccurred(error);
    emit finished();
}

void ResolvingReply::onSentMetaData()
{
    takeMetaData();
    emit metaDataChanged();
}

void ResolvingReply::onSentError(NetworkError error)
{
    takeMetaData();
    setError(error, m_sent->errorString());
    emit errorOccurred(error);
}

void ResolvingReply::onSentFinished()
{
    takeMetaData();
    setError(m_sent->error(), m_sent->errorString());
    setFinished(true);
    emit finished();
}
