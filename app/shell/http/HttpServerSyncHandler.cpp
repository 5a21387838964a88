#include "HttpServerSyncHandler.h"

#include "HttpPolicy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QPointer>
#include <QSslError>
#include <QTimer>

namespace {

const char* errorName(QNetworkReply::NetworkError error)
{
    return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
}

} // namespace

HttpServerSyncHandler::Result HttpServerSyncHandler::get(const QNetworkRequest& request, int timeoutMs)
{
    HttpServerSyncHandler handler;
    QByteArray out;
    const bool ok = handler.get(request, out, timeoutMs);
    return {ok, out};
}

HttpServerSyncHandler::Result HttpServerSyncHandler::get(const QString& url, int timeoutMs)
{
    return get(QNetworkRequest(QUrl(url)), timeoutMs);
}

HttpServerSyncHandler::Result HttpServerSyncHandler::post(const QNetworkRequest& request, const QByteArray& body,
                                                          int timeoutMs)
{
    const auto [ok, headers, out] = post2(request, body, timeoutMs);
    Q_UNUSED(headers)
    return {ok, out};
}

HttpServerSyncHandler::Result HttpServerSyncHandler::post(const QNetworkRequest& request, int timeoutMs)
{
    return post(request, QByteArray(), timeoutMs);
}

HttpServerSyncHandler::Result HttpServerSyncHandler::post(const QString& url, const QByteArray& body, int timeoutMs)
{
    QNetworkRequest request((QUrl(url)));
    request.setRawHeader("Content-Type", "application/json;charset=UTF-8");
    return post(request, body, timeoutMs);
}

std::tuple<bool, HttpHeaders, QByteArray> HttpServerSyncHandler::post2(const QNetworkRequest& request,
                                                                       const QByteArray& body, int timeoutMs)
{
    HttpServerSyncHandler handler;
    HttpHeaders headers;
    QByteArray out;
    const bool ok = handler.post(request, body, headers, out, timeoutMs);
    return {ok, headers, out};
}

HttpServerSyncHandler::Result HttpServerSyncHandler::post(const QNetworkRequest& request,
                                                          const QSharedPointer<QHttpMultiPart>& multiPart,
                                                          int timeoutMs)
{
    HttpServerSyncHandler handler;
    QByteArray out;
    const bool ok = handler.post(request, multiPart, out, timeoutMs);
    return {ok, out};
}

bool HttpServerSyncHandler::get(const QNetworkRequest& request, QByteArray& out, int timeoutMs)
{
    const QNetworkRequest safe = prepared(request);
    qDebug().noquote() << "get url:" << HttpPolicy::loggable(safe.url());
    return wait(m_access.get(safe), nullptr, out, timeoutMs);
}

bool HttpServerSyncHandler::post(const QNetworkRequest& request, const QByteArray& body, HttpHeaders& headersOut,
                                 QByteArray& out, int timeoutMs)
{
    return wait(m_access.post(prepared(request), body), &headersOut, out, timeoutMs);
}

bool HttpServerSyncHandler::post(const QNetworkRequest& request, const QSharedPointer<QHttpMultiPart>& multiPart,
                                 QByteArray& out, int timeoutMs)
{
    const QNetworkRequest safe = prepared(request);
    qDebug().noquote() << "post1 url:" << HttpPolicy::loggable(safe.url());
    return wait(m_access.post(safe, multiPart.data()), nullptr, out, timeoutMs);
}

void HttpServerSyncHandler::get(const QNetworkRequest& request, const SuccessCallback& onSuccess,
                                const ErrorCallback& onError, int timeoutMs)
{
    const QNetworkRequest safe = prepared(request);
    qDebug().noquote() << "get1 url:" << HttpPolicy::loggable(safe.url());
    handle(m_access.get(safe), timeoutMs, onSuccess, onError,
           [onError] { onError({}, QNetworkReply::TimeoutError, QByteArray()); });
}

void HttpServerSyncHandler::post(const QNetworkRequest& request, const QByteArray& body,
                                 const SuccessCallback& onSuccess, const ErrorCallback& onError, int timeoutMs)
{
    const QNetworkRequest safe = prepared(request);
    qDebug().noquote() << "post2 url:" << HttpPolicy::loggable(safe.url());
    handle(m_access.post(safe, body), timeoutMs, onSuccess, onError,
           [onError] { onError({}, QNetworkReply::TimeoutError, QByteArray()); });
}

void HttpServerSyncHandler::handle(QNetworkReply* reply, int timeoutMs, const SuccessCallback& onSuccess,
                                   const ErrorCallback& onError, const TimeoutCallback& onTimeout)
{
    watch(reply, timeoutMs, onSuccess, onError, onTimeout);
}

QSharedPointer<bool> HttpServerSyncHandler::watch(QNetworkReply* reply, int timeoutMs, const SuccessCallback& onSuccess,
                                                  const ErrorCallback& onError, const TimeoutCallback& onTimeout)
{
    auto settled = QSharedPointer<bool>::create(false);
    const QString url = HttpPolicy::loggable(reply->url());

    if (timeoutMs != 0) {
        // Owned by the reply, so it goes with it whichever way the request ends.
        auto* timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [=] {
            if (*settled)
                return;
            *settled = true;
            qDebug().noquote() << "HTTP::handle: timed out after" << timeoutMs << "ms:" << url;
            onTimeout();
            reply->abort();
            reply->deleteLater();
        });
        timer->start(timeoutMs);
    }

    // Certificate errors are logged and never ignored: the request then fails.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [url](const QList<QSslError>& errors) {
        qInfo().noquote() << "HTTP::handle: certificate refused for" << url << ":" << HttpPolicy::sslErrorText(errors);
    });

    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [=](QNetworkReply::NetworkError error) {
        qDebug().noquote() << "HTTP::handle: error" << errorName(error) << "for" << url;
        if (*settled)
            return;
        *settled = true;
        onError(reply->rawHeaderPairs(), error, reply->readAll());
        reply->deleteLater();
    });

    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
        if (reply->error() != QNetworkReply::NoError)
            qDebug().noquote() << "Error:" << HttpPolicy::failureText(reply);
        if (*settled)
            return;
        *settled = true;
        const HttpHeaders headers = reply->rawHeaderPairs();
        const QByteArray body = reply->readAll();
        if (HttpPolicy::succeeded(reply)) {
            onSuccess(headers, body);
        } else {
            // A final 3xx that was not followed (no Location) is no answer.
            qDebug().noquote() << "HTTP::handle:" << HttpPolicy::failureText(reply) << "for" << url;
            onError(headers, QNetworkReply::ProtocolFailure, body);
        }
        reply->deleteLater();
    });
    return settled;
}

bool HttpServerSyncHandler::wait(QNetworkReply* reply, HttpHeaders* headersOut, QByteArray& out, int timeoutMs)
{
    out.clear();
    if (headersOut)
        headersOut->clear();

    QEventLoop loop;
    enum { Waiting = -1, Failed = 0, Succeeded = 1 };
    int outcome = Waiting;
    const auto settle = [&](int result, const HttpHeaders& headers, const QByteArray& body) {
        out = body;
        if (headersOut)
            *headersOut = headers;
        outcome = result;
        loop.exit(result);
    };
    QPointer<QNetworkReply> guard(reply);
    const QSharedPointer<bool> settled = watch(
        reply, timeoutMs, [&](const HttpHeaders& headers, const QByteArray& body) { settle(Succeeded, headers, body); },
        [&](const HttpHeaders& headers, QNetworkReply::NetworkError, const QByteArray& body) {
            settle(Failed, headers, body);
        },
        [&] { settle(Failed, {}, QByteArray()); });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);

    if (outcome == Waiting)
        loop.exec();
    if (!*settled) {
        // The application is quitting: this request ends here, unanswered.
        *settled = true;
        if (guard) {
            guard->abort();
            guard->deleteLater();
        }
    }
    return outcome == Succeeded;
}

QNetworkRequest HttpServerSyncHandler::prepared(const QNetworkRequest& request)
{
    QNetworkRequest safe = request;
    HttpPolicy::prepare(safe);
    return safe;
}
