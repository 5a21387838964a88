#pragma once

#include "LocalHttpServer.h"

#include "FixtureMutex.h"

// What the test's thread and the server's thread share: the routes and the
// request log, under one lock (a standard one, which the thread checker sees).
struct LocalHttpState
{
    struct Route
    {
        QByteArray method; // empty: any
        QString path;
        LocalHttpServer::Handler handler;
    };

    void addRoute(const QByteArray& method, const QString& path, const LocalHttpServer::Handler& handler);
    // Logs the request and picks the answer; the handler runs outside the lock.
    LocalHttpServer::Response respond(const LocalHttpServer::Request& request);

    mutable FixtureMutex mutex;
    QList<Route> routes;
    QList<LocalHttpServer::Request> requests;
};
