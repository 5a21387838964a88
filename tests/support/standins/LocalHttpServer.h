#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <functional>
#include <memory>

class JoinableThread;
class LocalHttpListener;
struct LocalHttpState;

// An HTTP/1.1 server on 127.0.0.1 for tests that talk to "the servers". It
// runs on a thread of its own, so a client may block the test's thread in any
// way it likes. Routes map a path to a canned response; every request is
// logged. With Tls it serves https with a self-signed certificate that no
// client trusts unless a test adds it on purpose. Request bodies need a
// Content-Length, as Qt sends for every body of known size.
//
//     LocalHttpServer server;
//     server.on("/fw.zip", LocalHttpServer::Response::ok(bytes).paced(256, 50));
//     server.on("/old", LocalHttpServer::Response::redirect(302, "/fw.zip"));
//     client.get(server.url("/old?lang=en"));
//     QCOMPARE(server.lastRequest().query.queryItemValue("lang"), "en");
class LocalHttpServer
{
public:
    enum class Mode { Plain, Tls };

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QString path; // decoded, without the query
        QUrlQuery query;
        Headers headers;
        QByteArray body;

        // Case-insensitive, as HTTP header names are; empty when absent.
        QByteArray header(const QByteArray& name) const;
    };

    // A canned answer. The builders return a changed copy, so they chain:
    // Response::ok(body).header("X-A", "1").delayed(300).
    struct Response
    {
        int statusCode = 200;
        Headers headers;
        QByteArray body;
        int delayMs = 0;            // before the status line
        int sliceSize = 0;          // > 0: the body goes out in slices of this size
        int sliceDelayMs = 0;       // between slices
        bool chunkedCoding = false; // slices as chunks, total unknown to the client
        bool withLength = true;     // false: no Content-Length, the body ends with the connection
        qint64 stallAfter = -1;     // >= 0: send this many body bytes, then go silent
        bool silent = false;        // read the request, never answer

        static Response ok(const QByteArray& body, const QByteArray& contentType = "application/octet-stream");
        static Response json(int status, const QByteArray& body);
        static Response status(int status, const QByteArray& body = QByteArray());
        static Response redirect(int status, const QByteArray& location);
        static Response silence();

        Response header(const QByteArray& name, const QByteArray& value) const;
        Response delayed(int ms) const;
        // With Content-Length, in slices: the client sees steady progress.
        Response paced(int size, int delayBetweenMs) const;
        // Chunked transfer coding: the client learns the size only at the end.
        Response chunked(int size, int delayBetweenMs = 0) const;
        Response withoutLength() const;
        Response stalledAfter(qint64 bytes) const;
    };

    // Runs on the server's thread; keep what it touches thread-safe.
    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(Mode mode = Mode::Plain);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://localhost:<port>/" (or https): a host name, which is
    // looked up first like the servers' names, ending with "/" like the
    // program's own server base addresses.
    QString baseUrl() const;
    // The full address of a path, which may carry a query.
    QString url(const QString& pathAndQuery) const;

    // A path without a route answers 404. A later route for the same path
    // and method replaces the earlier one; an empty method matches any.
    void on(const QString& path, const Response& response);
    void on(const QByteArray& method, const QString& path, const Response& response);
    void on(const QString& path, const Handler& handler);

    QList<Request> requests() const;
    Request lastRequest() const;
    int requestCount(const QString& path = QString()) const;
    void clearRequests();
    // Processes the calling thread's events while it waits.
    bool waitForRequests(int count, int timeoutMs = 5000) const;

    // The certificate the Tls mode presents, for a test that trusts it.
    static QSslCertificate certificate();

private:
    Mode m_mode;
    // Set on the server's thread while the constructor waits for it.
    std::atomic<quint16> m_port {0};
    std::shared_ptr<LocalHttpState> m_state;
    JoinableThread* m_thread;
    LocalHttpListener* m_listener;
};
