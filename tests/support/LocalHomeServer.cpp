#include "LocalHomeServer.h"

#include "devices/HomeAdvertisements.h"
#include "devices/HomeListTiming.h"

LocalHomeServer::LocalHomeServer()
{
    HomeListTiming::setWaitsForTests(false);
    on(QStringLiteral("/v1/ads/openApi/list"), Response::json(200, "{\"code\": 0, \"data\": []}"));
    HomeAdvertisements::setServerForTests(baseUrl());
}

LocalHomeServer::~LocalHomeServer()
{
    HomeAdvertisements::setServerForTests({});
}
