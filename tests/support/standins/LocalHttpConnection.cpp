#include "LocalHttpConnection.h"

#include "LocalHttpState.h"

#include <QHash>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int MaxHeadBytes = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    static const QHash<int, QByteArray> phrases = {
        {200, "OK"},
        {201, "Created"},
        {204, "No Content"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {500, "Internal Server Error"},
        {503, "Service Unavailable"},
    };
    return phrases.value(status, "Status");
}

} // namespace

LocalHttpConnection::LocalHttpConnection(QTcpSocket* socket, std::shared_ptr<LocalHttpState> state, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_state(std::move(state))
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &LocalHttpConnection::readRequest);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            deleteLater();
    });
}

void LocalHttpConnection::readRequest()
{
    m_buffer += m_socket->readAll();
    if (m_requestRead)
        return;
    LocalHttpServer::Request request;
    if (!parseRequest(request)) {
        if (m_buffer.size() > MaxHeadBytes)
            close();
        return;
    }
    m_requestRead = true;
    m_response = m_state->respond(request);
    if (m_response.silent)
        return;
    QTimer::singleShot(m_response.delayMs, this, &LocalHttpConnection::answer);
}

bool LocalHttpConnection::parseRequest(LocalHttpServer::Request& request)
{
    const int headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    const QUrl target = QUrl::fromEncoded(requestLine.value(1));
    request.path = target.path(QUrl::FullyDecoded);
    request.query = QUrlQuery(target);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    length = request.header("Content-Length").toLongLong();
    const int bodyStart = headEnd + 4;
    if (m_buffer.size() - bodyStart < length)
        return false;
    request.body = m_buffer.mid(bodyStart, int(length));
    return true;
}

void LocalHttpConnection::answer()
{
    const LocalHttpServer::Response& r = m_response;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.statusCode) + ' ' + reasonPhrase(r.statusCode) + "\r\n";
    for (const auto& header : r.headers)
        head += header.first + ": " + header.second + "\r\n";
    if (r.chunkedCoding)
        head += "Transfer-Encoding: chunked\r\n";
    else if (r.withLength)
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    m_socket->write(head);

    if (r.stallAfter >= 0) {
        // Keep the connection open and say nothing more: the client must give up.
        m_socket->write(r.body.left(int(r.stallAfter)));
        return;
    }
    if (r.sliceSize > 0) {
        sendSlice(0);
        return;
    }
    m_socket->write(r.body);
    close();
}

void LocalHttpConnection::sendSlice(int offset)
{
    const QByteArray slice = m_response.body.mid(offset, m_response.sliceSize);
    const bool chunked = m_response.chunkedCoding;
    if (slice.isEmpty()) {
        if (chunked)
            m_socket->write("0\r\n\r\n");
        close();
        return;
    }
    m_socket->write(chunked ? QByteArray::number(slice.size(), 16) + "\r\n" + slice + "\r\n" : slice);
    const int next = offset + slice.size();
    QTimer::singleShot(m_response.sliceDelayMs, this, [this, next] { sendSlice(next); });
}

void LocalHttpConnection::close()
{
    m_socket->disconnectFromHost();
}
