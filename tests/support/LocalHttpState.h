#pragma once

#include "LocalHttpServer.h"

#include <QMutex>

// What the test's thread and the server's thread share: the routes and the
// request log, under one lock.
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

    mutable QMutex mutex;
    QList<Route> routes;
    QList<LocalHttpServer::Request> requests;
};
