#include "LocalHttpServer.h"

#include "LocalHttpListener.h"
#include "LocalHttpState.h"
#include "transport/JoinableThread.h"
#include "transport/ThreadHandOff.h"

#include <QFile>
#include <QTest>

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return QByteArray();
}

LocalHttpServer::Response LocalHttpServer::Response::ok(const QByteArray& body, const QByteArray& contentType)
{
    return status(200, body).header("Content-Type", contentType);
}

LocalHttpServer::Response LocalHttpServer::Response::json(int status, const QByteArray& body)
{
    return Response::status(status, body).header("Content-Type", "application/json");
}

LocalHttpServer::Response LocalHttpServer::Response::status(int status, const QByteArray& body)
{
    Response response;
    response.statusCode = status;
    response.body = body;
    return response;
}

LocalHttpServer::Response LocalHttpServer::Response::redirect(int status, const QByteArray& location)
{
    return Response::status(status, "moved").header("Location", location);
}

LocalHttpServer::Response LocalHttpServer::Response::silence()
{
    Response response;
    response.silent = true;
    return response;
}

LocalHttpServer::Response LocalHttpServer::Response::header(const QByteArray& name, const QByteArray& value) const
{
    Response copy = *this;
    copy.headers.append({name, value});
    return copy;
}

LocalHttpServer::Response LocalHttpServer::Response::delayed(int ms) const
{
    Response copy = *this;
    copy.delayMs = ms;
    return copy;
}

LocalHttpServer::Response LocalHttpServer::Response::paced(int size, int delayBetweenMs) const
{
    Response copy = *this;
    copy.sliceSize = size;
    copy.sliceDelayMs = delayBetweenMs;
    return copy;
}

LocalHttpServer::Response LocalHttpServer::Response::chunked(int size, int delayBetweenMs) const
{
    Response copy = paced(size, delayBetweenMs);
    copy.chunkedCoding = true;
    return copy;
}

LocalHttpServer::Response LocalHttpServer::Response::withoutLength() const
{
    Response copy = *this;
    copy.withLength = false;
    return copy;
}

LocalHttpServer::Response LocalHttpServer::Response::stalledAfter(qint64 bytes) const
{
    Response copy = *this;
    copy.stallAfter = bytes;
    return copy;
}

LocalHttpServer::LocalHttpServer(Mode mode)
    : m_mode(mode)
    , m_state(std::make_shared<LocalHttpState>())
    , m_thread(new JoinableThread)
    , m_listener(new LocalHttpListener(m_state, mode == Mode::Tls))
{
    m_thread->setObjectName(QStringLiteral("LocalHttpServer"));
    m_listener->moveToThread(m_thread);
    m_thread->start();
    invokeOrdered(
        m_listener,
        [this] {
            if (m_listener->listen(QHostAddress::LocalHost, 0))
                m_port = m_listener->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    // The listener and its connections live on the server's thread and end there.
    invokeOrdered(
        m_listener, [this] { delete m_listener; }, Qt::BlockingQueuedConnection);
    m_thread->join();
    delete m_thread;
}

QString LocalHttpServer::baseUrl() const
{
    const QString scheme = m_mode == Mode::Tls ? QStringLiteral("https") : QStringLiteral("http");
    return QStringLiteral("%1://localhost:%2/").arg(scheme).arg(m_port);
}

QString LocalHttpServer::url(const QString& pathAndQuery) const
{
    QString relative = pathAndQuery;
    if (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return baseUrl() + relative;
}

void LocalHttpServer::on(const QString& path, const Response& response)
{
    on(QByteArray(), path, response);
}

void LocalHttpServer::on(const QByteArray& method, const QString& path, const Response& response)
{
    m_state->addRoute(method, path, [response](const Request&) { return response; });
}

void LocalHttpServer::on(const QString& path, const Handler& handler)
{
    m_state->addRoute(QByteArray(), path, handler);
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->requests;
}

LocalHttpServer::Request LocalHttpServer::lastRequest() const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->requests.isEmpty() ? Request() : m_state->requests.last();
}

int LocalHttpServer::requestCount(const QString& path) const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (path.isEmpty())
        return m_state->requests.size();
    return int(std::count_if(m_state->requests.cbegin(), m_state->requests.cend(),
                             [&](const Request& request) { return request.path == path; }));
}

void LocalHttpServer::clearRequests()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->requests.clear();
}

bool LocalHttpServer::waitForRequests(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return requestCount() >= count; }, timeoutMs);
}

QSslCertificate LocalHttpServer::certificate()
{
    QFile file(LocalHttpListener::certificatePath());
    return file.open(QIODevice::ReadOnly) ? QSslCertificate(file.readAll(), QSsl::Pem) : QSslCertificate();
}
