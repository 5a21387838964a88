#include "LocalHttpState.h"

void LocalHttpState::addRoute(const QByteArray& method, const QString& path, const LocalHttpServer::Handler& handler)
{
    const std::lock_guard<std::mutex> lock(mutex);
    for (Route& route : routes) {
        if (route.method == method && route.path == path) {
            route.handler = handler;
            return;
        }
    }
    routes.append({method, path, handler});
}

LocalHttpServer::Response LocalHttpState::respond(const LocalHttpServer::Request& request)
{
    LocalHttpServer::Handler handler;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        requests.append(request);
        // A route for the request's method comes before one for any method.
        for (const Route& route : routes) {
            if (route.path != request.path)
                continue;
            if (route.method == request.method)
                handler = route.handler;
            else if (route.method.isEmpty() && !handler)
                handler = route.handler;
        }
    }
    if (handler)
        return handler(request);
    return LocalHttpServer::Response::status(404, "no route for " + request.path.toUtf8());
}
