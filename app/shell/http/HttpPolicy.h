#pragma once

#include <QList>
#include <QString>

class QNetworkReply;
class QNetworkRequest;
class QObject;
class QSslError;
class QUrl;

// The rules every HTTP client of the program follows, and their limits:
// certificate errors are never ignored, redirects are followed only when
// they are no less safe, a stalled transfer ends with an error, only a 2xx
// final status counts as success, and no query string reaches the log.
namespace HttpPolicy {

// Redirects followed in a row before a request fails.
constexpr int MaxRedirects = 10;
// A transfer that moves no byte for this long is ended with an error.
constexpr int StallTimeoutMs = 30000;

int stallTimeoutMs();
// The one test hook for the waits above; 0 restores the real value.
void setStallTimeoutMsForTests(int ms);

// Follows redirects (a relative Location included) unless they lead from
// https to http, at most MaxRedirects of them, and gives the request the
// stall time-out unless the caller chose a transfer time-out of its own.
void prepare(QNetworkRequest& request);

// The HTTP status of a reply, 0 when it has none.
int statusCode(const QNetworkReply* reply);
// No network error and, for HTTP, a 2xx final status.
bool succeeded(const QNetworkReply* reply);
// Why a reply did not succeed, for the log.
QString failureText(const QNetworkReply* reply);
// The certificate problems of a refused https exchange, one per line.
QString sslErrorText(const QList<QSslError>& errors);
// Ends a reply that nobody waits for any more; receiver hears nothing of it.
void drop(QNetworkReply* reply, const QObject* receiver);
// A URL as the log may show it: no query, user info or fragment, which can
// carry credentials or personal data.
QString loggable(const QUrl& url);

} // namespace HttpPolicy
