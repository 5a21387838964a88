#pragma once

#include "WebAccess.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QSharedPointer>

#include <functional>
#include <tuple>

class QHttpMultiPart;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Runs one request to the JSON services and waits for its end on the calling
// thread, spinning a local event loop for at most the time-out (0: no limit).
// The caller builds the request and reads the answer's envelope; this class
// only makes the request follow the HTTP rules (HttpPolicy) and reports
// (ok, body): ok only for a 2xx answer, with the error body otherwise.
class HttpServerSyncHandler
{
public:
    using SuccessCallback = std::function<void(const HttpHeaders& headers, const QByteArray& body)>;
    using ErrorCallback =
        std::function<void(const HttpHeaders& headers, QNetworkReply::NetworkError error, const QByteArray& body)>;
    using TimeoutCallback = std::function<void()>;
    using Result = QPair<bool, QByteArray>;

    // Each runs on a temporary instance, so no connection, cookie or cache
    // outlives the call.
    static Result get(const QNetworkRequest& request, int timeoutMs);
    static Result get(const QString& url, int timeoutMs);
    static Result post(const QNetworkRequest& request, const QByteArray& body, int timeoutMs);
    static Result post(const QNetworkRequest& request, int timeoutMs);
    static Result post(const QString& url, const QByteArray& body, int timeoutMs);
    static std::tuple<bool, HttpHeaders, QByteArray> post2(const QNetworkRequest& request, const QByteArray& body,
                                                           int timeoutMs);
    static Result post(const QNetworkRequest& request, const QSharedPointer<QHttpMultiPart>& multiPart, int timeoutMs);

    bool get(const QNetworkRequest& request, QByteArray& out, int timeoutMs);
    bool post(const QNetworkRequest& request, const QByteArray& body, HttpHeaders& headersOut, QByteArray& out,
              int timeoutMs);
    bool post(const QNetworkRequest& request, const QSharedPointer<QHttpMultiPart>& multiPart, QByteArray& out,
              int timeoutMs);

    // Return at once; the instance must outlive the reply. A time-out reaches
    // the error callback as QNetworkReply::TimeoutError with nothing else.
    void get(const QNetworkRequest& request, const SuccessCallback& onSuccess, const ErrorCallback& onError,
             int timeoutMs);
    void post(const QNetworkRequest& request, const QByteArray& body, const SuccessCallback& onSuccess,
              const ErrorCallback& onError, int timeoutMs);

    // Watches one reply: the first of finish, error and time-out settles it
    // and calls its callback; whatever comes later is only logged.
    void handle(QNetworkReply* reply, int timeoutMs, const SuccessCallback& onSuccess, const ErrorCallback& onError,
                const TimeoutCallback& onTimeout);

private:
    static QSharedPointer<bool> watch(QNetworkReply* reply, int timeoutMs, const SuccessCallback& onSuccess,
                                      const ErrorCallback& onError, const TimeoutCallback& onTimeout);
    static bool wait(QNetworkReply* reply, HttpHeaders* headersOut, QByteArray& out, int timeoutMs);
    static QNetworkRequest prepared(const QNetworkRequest& request);

    WebAccess m_access;
};
