#pragma once

#include "shell/http/HttpServerSyncHandler.h"

#include <QJsonObject>
#include <QNetworkRequest>
#include <QString>
#include <QUrlQuery>

// One request to the account server, in the shape every account operation
// shares: the server's base address and a path, the fixed header set, a
// JSON body, and a blocking wait of at most the request time-out.
struct AccountRequest
{
    enum class Method { Get, Post };

    QString path;
    Method method = Method::Post;
    QJsonObject body;
    // Empty: the account server.
    QString base;
    QUrlQuery query;
    // Sent before the fixed header set.
    HttpHeaders headers;
    // Empty: the JSON type of the method.
    QByteArray contentType;
    // Sends "lang: zh" (sign-in and registration).
    bool withLanguage = false;
    // Non-empty: sent as "Authorization: Bearer <token>".
    QString bearerToken;

    QNetworkRequest build() const;
    QUrl url() const;
    // Waits in a local event loop; (ok, body) as the HTTP layer reports it.
    HttpServerSyncHandler::Result send() const;

    // The account server; the real one unless a test pointed it elsewhere
    // (empty restores it).
    static void setServerForTests(const QString& baseUrl);
    static QString server();
};
